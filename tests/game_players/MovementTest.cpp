// Walking: eight directions from keys and from a controller, speed, facing and animation choice,
// two players with their own controls files, and the action press.
#include <gtest/gtest.h>

#include <vector>

#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "PlayerScene.h"
#include "Platform/VirtualKeys.h"

namespace {

using namespace Engine;
using PlayerTest::Logic;
using PlayerTest::OnePlayer;
using PlayerTest::PlayerSpec;
using QuilloTest::Scene;

// Feeds keys or controller states into a Scene, steps it, and reads the player's velocity, facing
// and sprite frame together with the force on its body. Input has to be set before the step that
// should see it, and most checks look at the very next frame. The tables build a new scene per row
// where facing must start fresh. Later tests cover the controls file, the action press with its
// waiting time, and the speed cheat, whose flag gSpeedCheat is global and shared by both players.
enum Anim { kFront, kBack, kLeft, kRight };

// Turns a table entry into the animation of one player. The tables cannot hold the animation
// itself, since each row creates its own player. The default branch serves kRight, so every path
// returns a reference that lives as long as the player.
const Animation& WalkAnimation(PlayerLogic* p, Anim a) {
    switch (a) {
        case kFront: return p->walkFront;
        case kBack: return p->walkBack;
        case kLeft: return p->walkLeft;
        default: return p->walkRight;
    }
}

// One row: the keys held together, the expected velocity, which is also the expected force at
// normal speed, and the facing and animation.
struct KeyCase {
    std::vector<int> keys;
    float vx, vy;
    int facing;
    Anim animation;
};

TEST(PlayerWalk, KeysPickTheDirectionFacingAndAnimation) {
    // Diagonals use 707 per axis, about 1000 divided by the square root of 2, so walking slantwise
    // is no faster. They show the back or front animation, never a side one. Of two opposite keys
    // alone, left wins over right and up wins over down.
    const KeyCase cases[] = {
        {{'W'}, 0, 1000, PlayerLogic::kUp, kBack},
        {{'S'}, 0, -1000, PlayerLogic::kDown, kFront},
        {{'A'}, -1000, 0, PlayerLogic::kLeft, kLeft},
        {{'D'}, 1000, 0, PlayerLogic::kRight, kRight},
        {{'A', 'W'}, -707, 707, PlayerLogic::kUpLeft, kBack},
        {{'D', 'W'}, 707, 707, PlayerLogic::kUpRight, kBack},
        {{'A', 'S'}, -707, -707, PlayerLogic::kDownLeft, kFront},
        {{'D', 'S'}, 707, -707, PlayerLogic::kDownRight, kFront},
        // Right, up and down: the walk goes down-right while the animation faces up-right.
        {{'D', 'W', 'S'}, 707, -707, PlayerLogic::kUpRight, kBack},
        {{'A', 'D'}, -1000, 0, PlayerLogic::kLeft, kLeft},
        {{'W', 'S'}, 0, 1000, PlayerLogic::kUp, kBack},
    };
    for (const auto& c : cases) {
        Scene scene(OnePlayer());
        PlayerLogic* player = Logic(scene);
        ASSERT_NE(player, nullptr);
        // Frame 0 is indexed further down, so an animation that failed to load has to stop the
        // test here.
        ASSERT_FALSE(WalkAnimation(player, c.animation).frames.empty());
        for (int key : c.keys) scene.Press(key);
        scene.Step();
        const std::string label = "case " + std::to_string(&c - cases);
        EXPECT_FLOAT_EQ(player->velocity.x, c.vx) << label;
        EXPECT_FLOAT_EQ(player->velocity.y, c.vy) << label;
        EXPECT_FLOAT_EQ(scene.Get<RigidBody>("Player1")->force.x, c.vx) << label;
        EXPECT_FLOAT_EQ(scene.Get<RigidBody>("Player1")->force.y, c.vy) << label;
        EXPECT_EQ(player->facing, c.facing) << label;
        EXPECT_EQ(scene.Get<Sprite>("Player1")->frameOffset, WalkAnimation(player, c.animation).frames[0]) << label;
        scene.Step(20);
        const Vec3 at = scene.Get<Transform>("Player1")->translation;
        // Each pair tests both signs. With a velocity of 0 on an axis both sides are false, so the
        // player must also have stayed within 1 unit of the start on that axis.
        EXPECT_EQ(at.x > 1.0f, c.vx > 0) << label;
        EXPECT_EQ(at.x < -1.0f, c.vx < 0) << label;
        EXPECT_EQ(at.y > 1.0f, c.vy > 0) << label;
        EXPECT_EQ(at.y < -1.0f, c.vy < 0) << label;
    }
}

TEST(PlayerWalk, SpeedScalesTheForceAndStoppingKeepsTheFacing) {
    PlayerSpec fast;
    fast.extra = {{"playerSpeed", "2.5"}};
    Scene scene(OnePlayer(fast));
    PlayerLogic* player = Logic(scene);
    scene.Hold('D', 10);
    // 1000 times the playerSpeed of 2.5. Hold leaves the force of its last walking frame in place;
    // the step after it is the first without the key and brings the force to 0.
    EXPECT_FLOAT_EQ(scene.Get<RigidBody>("Player1")->force.x, 2500.0f);
    scene.Step();
    EXPECT_FLOAT_EQ(scene.Get<RigidBody>("Player1")->force.x, 0.0f);
    EXPECT_EQ(player->facing, PlayerLogic::kRight);
    // Standing still shows the facing's first frame.
    EXPECT_EQ(scene.Get<Sprite>("Player1")->frameOffset, player->walkRight.frames[0]);
}

TEST(PlayerWalk, StepSoundRunsWhileWalking) {
    Scene scene(OnePlayer());
    PlayerLogic* player = Logic(scene);
    scene.Press('W');
    scene.Step();
    EXPECT_TRUE(player->stepSoundPlaying);
    scene.Release('W');
    scene.Step();
    EXPECT_FALSE(player->stepSoundPlaying);
}

// The first frozen frame zeroes the force and sets forceCleared. From then on the player leaves
// its body alone, so the 5 from outside survives three frames. Clearing it every frame would
// cancel pushes by other scripts. The W press changes neither force nor facing.
TEST(PlayerWalk, AFrozenPlayerKeepsItsFacingAndItsForceIsClearedOnce) {
    Scene scene(OnePlayer());
    PlayerLogic* player = Logic(scene);
    scene.Press('A');
    scene.Step();
    player->frozen = true;
    scene.Step();
    RigidBody* body = scene.Get<RigidBody>("Player1");
    EXPECT_FLOAT_EQ(body->force.x, 0.0f);
    EXPECT_TRUE(player->forceCleared);
    body->force = Vec3(5, 0, 0);  // another script pushes the frozen player
    scene.Press('W');
    scene.Step(3);
    EXPECT_FLOAT_EQ(body->force.x, 5.0f);
    EXPECT_EQ(player->facing, PlayerLogic::kLeft);
}

// Builds a connected controller with only the left stick moved. Callers use values up to 100
// either way, and since y counts downwards, walking up takes a negative y.
Platform::JoystickState Stick(float x, float y) {
    Platform::JoystickState pad;
    pad.connected = true;
    pad.axes[Platform::AxisX] = x;
    pad.axes[Platform::AxisY] = y;
    return pad;
}

struct PadCase {
    float x, y;  // left stick, down positive
    float vx, vy;
    int facing;
};

// The stick gives the same speeds as the keys, with y turned round: a stick y of -100 becomes a
// velocity of 1000. In the last row the small push moves nothing, and a player that has not walked
// yet still faces up.
TEST(PlayerWalk, TheControllerStickWalksInEightDirections) {
    const PadCase cases[] = {
        {0, -100, 0, 1000, PlayerLogic::kUp},         {0, 100, 0, -1000, PlayerLogic::kDown},
        {-100, 0, -1000, 0, PlayerLogic::kLeft},      {100, 0, 1000, 0, PlayerLogic::kRight},
        {-100, -100, -707, 707, PlayerLogic::kUpLeft}, {100, -100, 707, 707, PlayerLogic::kUpRight},
        {-100, 100, -707, -707, PlayerLogic::kDownLeft}, {100, 100, 707, -707, PlayerLogic::kDownRight},
        {10, -20, 0, 0, PlayerLogic::kUp},  // inside the dead zone: standing
    };
    for (const auto& c : cases) {
        Scene scene(OnePlayer());  // controller 1
        scene.SetPad(1, Stick(c.x, c.y));
        scene.Step();
        PlayerLogic* player = Logic(scene);
        EXPECT_FLOAT_EQ(player->velocity.x, c.vx) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(player->velocity.y, c.vy) << c.x << "," << c.y;
        EXPECT_EQ(player->facing, c.facing) << c.x << "," << c.y;
    }
}

TEST(PlayerWalk, ControllersOutsideTheTableNeverSteerNorPress) {
    // 8 is the first index past the pads 0 to 7 set below, and 4000000000 does not fit a signed
    // 32-bit int.
    const char* indices[] = {"999", "8", "4000000000"};
    for (const char* index : indices) {
        PlayerSpec spec;
        spec.controlIndex = index;
        Scene scene(OnePlayer(spec));
        // Every pad pushes its stick and holds button 0, so an index that was wrapped or clamped
        // into the table would show up as movement or a press.
        for (int pad = 0; pad < 8; ++pad) {
            Platform::JoystickState state = Stick(-100, -100);
            state.buttons[0] = true;
            scene.SetPad(pad, state);
        }
        scene.Step(3);
        PlayerLogic* player = Logic(scene);
        EXPECT_FLOAT_EQ(player->velocity.x, 0.0f) << index;
        EXPECT_FALSE(player->actionPressed) << index;
        // The prompt shows the keyboard key: no controller counts as connected.
        EXPECT_EQ(scene.Get<Sprite>("PAssist")->frameOffset, player->promptAnimation.frames[0]) << index;
    }
    // Codes of 64 and more (as bytes) name no lock entry and are never active.
    PlayerSpec spec;
    // As bytes these are 64, 200 and 255; 64 is the first code past the valid 0 to 63. The
    // controller index itself is valid here, so only the codes keep the held stick and buttons
    // from acting.
    spec.extra = {{"controlAction", "64"}, {"controlLeft", "200"}, {"controlUp", "-1"}};
    Scene scene(OnePlayer(spec));
    Platform::JoystickState state = Stick(-100, 0);
    for (bool& button : state.buttons) button = true;
    scene.SetPad(1, state);
    scene.Step(3);
    EXPECT_FLOAT_EQ(Logic(scene)->velocity.x, 0.0f);
    EXPECT_FALSE(Logic(scene)->actionPressed);
}

// Every row checks both players, so a key that leaked into the other player's bindings would fail
// as well as one that did nothing.
TEST(PlayerWalk, TwoPlayersEachFollowTheirOwnControlsFile) {
    Scene scene(PlayerTest::TwoPlayers());
    PlayerLogic* one = Logic(scene, "Player1");
    PlayerLogic* two = Logic(scene, "Player2");
    EXPECT_EQ(two->keyBindings.keyboardAction, 'M');
    const struct {
        int key;
        float oneX, oneY, twoX, twoY;
    } cases[] = {
        {'D', 1000, 0, 0, 0},      {'W', 0, 1000, 0, 0},     {Vk::Left, 0, 0, -1000, 0},
        {Vk::Down, 0, 0, 0, -1000}, {Vk::Right, 0, 0, 1000, 0}, {Vk::Up, 0, 0, 0, 1000},
    };
    for (const auto& c : cases) {
        scene.Press(c.key);
        scene.Step();
        EXPECT_FLOAT_EQ(one->velocity.x, c.oneX) << c.key;
        EXPECT_FLOAT_EQ(one->velocity.y, c.oneY) << c.key;
        EXPECT_FLOAT_EQ(two->velocity.x, c.twoX) << c.key;
        EXPECT_FLOAT_EQ(two->velocity.y, c.twoY) << c.key;
        scene.Release(c.key);
        // One frame without the key, so that the next row starts with both players standing.
        scene.Step();
    }
    scene.Tap('M');
    EXPECT_TRUE(two->actionPressed);
    EXPECT_FALSE(one->actionPressed);
    scene.Step(40);
    scene.Tap('E');
    EXPECT_TRUE(one->actionPressed);
    EXPECT_FALSE(two->actionPressed);
}

// The file appears after the first start, so only the restart can pick it up. It names a single
// known key: 38 is the code of the up arrow, the unknown name is passed over, and the left key
// stays A.
TEST(PlayerWalk, TheControlsFileIsReadAgainAtARestart) {
    Scene scene(OnePlayer());
    scene.Data().Write("Controls/Player1.xml",
                       "<Controls><int name=\"keyboardUp\">38</int><int name=\"other\">1</int></Controls>");
    scene.Tap(Vk::F7);
    PlayerLogic* player = Logic(scene);
    EXPECT_EQ(player->keyBindings.keyboardUp, Vk::Up);
    EXPECT_EQ(player->keyBindings.keyboardLeft, 'A');
    scene.Press(Vk::Up);
    scene.Step();
    EXPECT_FLOAT_EQ(player->velocity.y, 1000.0f);
}

TEST(PlayerWalk, WithoutAControlsFileTheKeysAreWASDAndE) {
    // The object keeps the name Player1, so Logic still finds it; only the player number differs
    // from the usual setup.
    Scene scene(OnePlayer({"Player1", 7}));
    PlayerLogic* player = Logic(scene);
    EXPECT_EQ(player->keyBindings.keyboardUp, 'W');
    EXPECT_EQ(player->keyBindings.keyboardDown, 'S');
    EXPECT_EQ(player->keyBindings.keyboardLeft, 'A');
    EXPECT_EQ(player->keyBindings.keyboardRight, 'D');
    EXPECT_EQ(player->keyBindings.keyboardAction, 'E');
    EXPECT_EQ(player->GetKeyBindingType("keyboardAction"), kPropertyInt);
    // An unknown binding name yields 0 rather than a property type, so callers can tell that there
    // is no such key.
    EXPECT_EQ(player->GetKeyBindingType("keyboardJump"), 0);
}

// Looks at the flag after every single step, so a press that stayed set for two frames would count
// as two.
int FramesPressed(Scene& scene, PlayerLogic* player, int frames) {
    int count = 0;
    for (int i = 0; i < frames; ++i) {
        scene.Step();
        if (player->actionPressed) ++count;
    }
    return count;
}

TEST(PlayerAction, AHeldKeyFiresOnceAndASecondPressWaitsHalfASecond) {
    Scene scene(OnePlayer());
    PlayerLogic* player = Logic(scene);
    scene.Press('E');
    // The key stays down for all 60 frames, longer than the wait between presses. The count of 1
    // shows that the end of the wait does not fire a held key again; it has to be released first.
    EXPECT_EQ(FramesPressed(scene, player, 60), 1);
    scene.Release('E');
    scene.Step();
    scene.Tap('E');
    EXPECT_TRUE(player->actionPressed);
    scene.Step(5);
    scene.Tap('E');  // 0.1 s after: ignored
    EXPECT_FALSE(player->actionPressed);
    scene.Step(30);
    scene.Tap('E');
    EXPECT_TRUE(player->actionPressed);
}

TEST(PlayerAction, TheControllerButtonFiresOncePerLock) {
    Scene scene(OnePlayer());
    PlayerLogic* player = Logic(scene);
    Platform::JoystickState pad;
    pad.connected = true;
    pad.buttons[0] = true;
    scene.SetPad(1, pad);
    scene.Step();
    EXPECT_TRUE(player->actionPressed);
    // The lock is kept per controller and code, here controller 1 and button 0. The button is
    // still down in the second frame, and the lock keeps it from firing again.
    EXPECT_TRUE(ControllerCodeLocked(1, 0));
    scene.Step();
    EXPECT_FALSE(player->actionPressed);
}

// The door spans x from 0 to 100 and the player from -50 to 50, so the two overlap from the start.
// The press is swallowed whole: the cooldown must not start either, and the crate stays in hand.
TEST(PlayerAction, PressingWhileCarryingIntoADoorDoesNothing) {
    Scene scene(QuilloTest::LevelText(
        {PlayerTest::PlayerXml({}), PlayerTest::CrateXml("Crate", 300, 300),
         QuilloTest::ObjectXml("FrontDoor", {QuilloTest::TransformXml(50, 0), QuilloTest::BodyXml(1),
                                             QuilloTest::BoxXml(100, 100)})}));
    PlayerLogic* player = Logic(scene);
    // The list is already filled before the first step, so the doors are known as soon as the
    // level has started.
    ASSERT_EQ(player->doorObjects.size(), 1u);
    player->carriedObject = scene.Find("Crate");
    scene.Tap('E');
    EXPECT_FALSE(player->actionPressed);
    EXPECT_FALSE(player->actionCooldownActive);
    EXPECT_EQ(player->carriedObject, scene.Find("Crate").get());
}

// Both players run the same script and see the same key press. If each of them flipped the global
// flag, the two flips would cancel out, so one press must count once and still change the speed of
// both.
TEST(PlayerCheat, AltGTogglesOncePerPressForBothPlayers) {
    Scene scene(PlayerTest::TwoPlayers());
    scene.Press(Vk::LMenu);  // the keyboard reports Alt as left Alt and Alt
    scene.Tap('G');
    EXPECT_TRUE(gSpeedCheat);
    EXPECT_FLOAT_EQ(Logic(scene, "Player1")->currentSpeed, 3.0f);
    EXPECT_FLOAT_EQ(Logic(scene, "Player2")->currentSpeed, 3.0f);
    EXPECT_EQ(scene.Get<RigidBody>("Player1")->dynamicState, RigidBody::kGhost);
    scene.Step();  // G up again
    scene.Tap('G');
    // The second press also puts the global flag back to off, which matters to whatever runs later
    // in the same process.
    EXPECT_FALSE(gSpeedCheat);
    EXPECT_FLOAT_EQ(Logic(scene, "Player1")->currentSpeed, 1.0f);
    EXPECT_EQ(scene.Get<RigidBody>("Player1")->dynamicState, RigidBody::kDynamic);
}

}  // namespace
