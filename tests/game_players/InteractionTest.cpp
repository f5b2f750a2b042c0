// The action prompt and the offer rule, carrying, the start position, the player list and the
// companions across restarts.
#include <gtest/gtest.h>

#include <algorithm>

#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Game/Shared/PlayerActions.h"
#include "PlayerScene.h"
#include "Platform/VirtualKeys.h"

namespace {

using namespace Engine;
using PlayerTest::Logic;
using PlayerTest::PlayerSpec;
using QuilloTest::Scene;

// Runs whole levels through Scene and reads back the player's fields, its companion objects and
// the global gPlayers list. The offer tests call the shared functions directly and step the scene
// where the prompt sprite has to follow; the carrying tests set carriedObject by hand instead of
// walking to a crate. Tests about level starts write their files or take their counts first, then
// tap F7 to load the level again and compare.
std::string WithSwitches() {
    return QuilloTest::LevelText({PlayerTest::PlayerXml({}), PlayerTest::CrateXml("SwitchA", 0, 0),
                                  PlayerTest::CrateXml("SwitchB", 0, 0)});
}

TEST(OfferAction, TheFirstOfferKeepsThePromptUntilItWithdraws) {
    Scene scene(WithSwitches());
    PlayerLogic* player = Logic(scene);
    GameObject* a = scene.Find("SwitchA");
    GameObject* b = scene.Find("SwitchB");
    EXPECT_TRUE(OfferAction(player, a));
    EXPECT_FALSE(OfferAction(player, b));
    EXPECT_EQ(player->interactionTarget, a);
    WithdrawAction(player, b);  // not b's offer: nothing changes
    EXPECT_EQ(player->interactionTarget, a);
    EXPECT_TRUE(player->promptVisible);
    scene.Step();
    // A frame runs between the offer and this check: the player's flag changes at once, the sprite
    // is only held to match it by the next frame. The disabled check further down leaves the same
    // gap.
    EXPECT_TRUE(scene.Get<Sprite>("PAssist")->enabled);

    // Each frame: a withdraws and offers again while touching, so it keeps the prompt.
    RefreshOffer(player, a, true);
    RefreshOffer(player, b, true);
    EXPECT_EQ(player->interactionTarget, a);
    // When a leaves, the prompt is not handed to b, although b tried to offer before. The target
    // stays null until b offers again, which is why an object in reach has to refresh its offer
    // each frame.
    RefreshOffer(player, a, false);
    EXPECT_EQ(player->interactionTarget, nullptr);
    EXPECT_FALSE(player->promptVisible);
    RefreshOffer(player, b, true);
    EXPECT_EQ(player->interactionTarget, b);
    scene.Step();
    RefreshOffer(player, b, false);
    scene.Step();
    EXPECT_FALSE(scene.Get<Sprite>("PAssist")->enabled);
    // A shown prompt without a target (another script's) blocks offers too.
    player->promptVisible = true;
    EXPECT_FALSE(OfferAction(player, a));
    // A null player is an ordinary refusal, so callers may pass on a failed lookup.
    EXPECT_FALSE(OfferAction(nullptr, a));
}

// Frame 0 is player 1's key, frame 1 player 2's key and frame 2 the controller button. The picture
// file follows the player number even with a controller connected. Both players keep the default
// control index 1, so the pad is set in slot 1 for either.
TEST(ActionPrompt, ShowsTheKeyOfItsPlayerOrTheControllerButton) {
    const struct {
        int no;
        bool pad;
        size_t frame;
        const char* source;
    } cases[] = {{1, false, 0, "ActionBtn1.png"}, {2, false, 1, "ActionBtn2.png"}, {1, true, 2, "ActionBtn1.png"},
                 {2, true, 2, "ActionBtn2.png"}};
    for (const auto& c : cases) {
        PlayerSpec spec;
        spec.no = c.no;
        spec.scaleX = 80;
        spec.scaleY = 120;
        Scene scene(PlayerTest::OnePlayer(spec));
        if (c.pad) {
            Platform::JoystickState pad;
            pad.connected = true;
            scene.SetPad(1, pad);
        }
        // The prompt is placed and its frame chosen while the game runs, so one frame has to pass
        // after the pad is connected.
        scene.Step();
        PlayerLogic* player = Logic(scene);
        ASSERT_EQ(player->promptAnimation.frames.size(), 3u);
        Sprite* prompt = scene.Get<Sprite>("PAssist");
        EXPECT_EQ(prompt->frameOffset, player->promptAnimation.frames[c.frame]) << c.no << c.pad;
        EXPECT_EQ(prompt->spriteSource, c.source);
        const Transform* t = scene.Get<Transform>("PAssist");
        EXPECT_FLOAT_EQ(t->translation.x, 60.0f);  // x + scaleX * 3/4
        // One above the player's own z of 10, which PlayerXml writes. The prompt is square, 40 by
        // 40, although the player is 80 by 120.
        EXPECT_FLOAT_EQ(t->translation.z, 11.0f);
        EXPECT_FLOAT_EQ(t->scale.x, 40.0f);
        EXPECT_FLOAT_EQ(t->scale.y, 40.0f);
    }
}

TEST(Carrying, TheCarriedObjectSitsAtTheFacingsReach) {
    // Player 80 by 120: reachX = 50, reachY = 70; straight facings use reachY, diagonals reachX.
    const struct {
        int facing;
        float x, y;
    } cases[] = {{PlayerLogic::kUp, 0, 70},      {PlayerLogic::kDown, 0, -70},    {PlayerLogic::kLeft, -70, 0},
                 {PlayerLogic::kRight, 70, 0},   {PlayerLogic::kUpLeft, -50, 50}, {PlayerLogic::kUpRight, 50, 50},
                 {PlayerLogic::kDownLeft, -50, -50}, {PlayerLogic::kDownRight, 50, -50}};
    PlayerSpec spec;
    spec.scaleX = 80;
    spec.scaleY = 120;
    Scene scene(QuilloTest::LevelText({PlayerTest::PlayerXml(spec), PlayerTest::CrateXml("Crate", 400, 400)}));
    PlayerLogic* player = Logic(scene);
    player->carriedObject = scene.Find("Crate");
    for (const auto& c : cases) {
        // No key is held, so the frame leaves the facing as set here and one scene can serve all
        // eight rows.
        player->facing = c.facing;
        scene.Step();
        const Vec3 p = scene.Get<Transform>("Player1")->translation;
        const Vec3 t = scene.Get<Transform>("Crate")->translation;
        // The offset from the player is compared rather than the crate's position. It also shows
        // that the crate was brought over from (400, 400) within a single frame.
        EXPECT_NEAR(t.x - p.x, c.x, 0.01f) << c.facing;
        EXPECT_NEAR(t.y - p.y, c.y, 0.01f) << c.facing;
        EXPECT_FLOAT_EQ(t.z, p.z - 1.0f);
    }
    // The crate was loaded as an ordinary body; being carried turns it into a ghost. Code that
    // ends a carry has to reckon with this changed state.
    EXPECT_EQ(scene.Get<RigidBody>("Crate")->dynamicState, RigidBody::kGhost);
    EXPECT_FLOAT_EQ(scene.Get<RigidBody>("Crate")->kineticFriction, 1.0f);
}

TEST(Carrying, UsesTheCarryAnimationsAndOnlyACaptureEmptiesTheHands) {
    Scene scene(QuilloTest::LevelText({PlayerTest::PlayerXml({}), PlayerTest::CrateXml("Crate", 400, 400)}));
    PlayerLogic* player = Logic(scene);
    GameObject* crate = scene.Find("Crate");
    player->carriedObject = crate;
    // The test sets both fields itself: carriedObject says what is held, holding is the separate
    // grab flag. The last check relies on the two being independent.
    player->holding = true;
    scene.Press('A');
    scene.Step();
    EXPECT_EQ(scene.Get<Sprite>("Player1")->frameOffset, player->carryLeft.frames[0]);
    scene.Step(30);
    scene.Release('A');
    scene.Step();
    EXPECT_EQ(scene.Get<Sprite>("Player1")->frameOffset, player->carryLeft.frames[0]);  // carrying idle frame
    scene.Tap('E');
    EXPECT_TRUE(player->actionPressed);
    // The press registers, yet the crate must still be in hand forty frames later: the action key
    // alone does not make the player let go.
    scene.Step(40);
    EXPECT_EQ(player->carriedObject, crate);
    EXPECT_TRUE(CatchPlayer(scene.Find("Player1")));
    // CatchPlayer reports success at once, but the empty hands and the poof flag are read after
    // one more frame.
    scene.Step();
    EXPECT_EQ(player->carriedObject, nullptr);
    EXPECT_TRUE(player->poof);
    EXPECT_TRUE(player->holding);  // the capture leaves the grab flag
}

// A start file wins over the checkpoint. A checkpoint cut off in the middle is ignored as a whole,
// so its 7 never reaches x. A complete one with only translationY moves y to -5 and leaves x at 25
// and z at 10 from the level.
TEST(StartPosition, ACheckpointFileMovesThePlayerUnlessAStartFileStands) {
    const char* checkpoint =
        "<CheckPoint><translationX>-140</translationX><translationY>-220</translationY>"
        "<translationZ>12</translationZ></CheckPoint>";
    const struct {
        const char* checkpointText;  // nullptr: no file
        bool startFile;
        float x, y, z;
    } cases[] = {{checkpoint, false, -140, -220, 12},
                 {checkpoint, true, 25, 35, 10},
                 {nullptr, false, 25, 35, 10},
                 {"<CheckPoint><translationX>7", false, 25, 35, 10},
                 {"<CheckPoint><translationY>-5</translationY></CheckPoint>", false, 25, -5, 10}};
    for (const auto& c : cases) {
        PlayerSpec spec;
        spec.x = 25;
        spec.y = 35;
        Scene scene(PlayerTest::OnePlayer(spec));
        // The files go into the scene's own data folder, so they can only be written once the
        // scene exists, after the first start. The F7 tap below is what makes them count.
        if (c.checkpointText) scene.Data().Write("CheckPoint/Player1.xml", c.checkpointText);
        if (c.startFile) scene.Data().Write("Player1.xml", "<Start/>");
        scene.Tap(Vk::F7);  // the start position is taken at each level start
        const Vec3 at = scene.Get<Transform>("Player1")->translation;
        // The distance from the start of the table, which is the row number.
        const std::string label = std::to_string(&c - cases);
        EXPECT_NEAR(at.x, c.x, 0.5f) << label;
        EXPECT_NEAR(at.y, c.y, 0.5f) << label << scene.Output();
        EXPECT_FLOAT_EQ(at.z, c.z) << label;
    }
}

TEST(Players, AreListedInLevelOrderAndACopyLeavesTheListAlone) {
    Scene scene(PlayerTest::TwoPlayers());
    ASSERT_EQ(gPlayers.size(), 2u);
    EXPECT_EQ(gPlayers[0], scene.Find("Player1").get());
    EXPECT_EQ(gPlayers[1], scene.Find("Player2").get());
    {
        // The inner scope destroys the copy before the list is counted again, so neither making
        // nor destroying a clone may add or remove an entry.
        std::shared_ptr<Component> copy = Logic(scene)->Clone();
        // The binding table holds pointers to fields. In a copy they must point at the copy's own
        // keyBindings; if they still pointed at the source, loading keys through one player would
        // change the other.
        EXPECT_EQ(static_cast<PlayerLogic*>(copy.get())->keyBindings[0].value,
                  &static_cast<PlayerLogic*>(copy.get())->keyBindings.keyboardUp);
    }
    EXPECT_EQ(gPlayers.size(), 2u);
    EXPECT_EQ(gPlayers[0], scene.Find("Player1").get());
    // The prototype made without an owner never appears.
    PlayerLogic loose;
    EXPECT_EQ(gPlayers.size(), 2u);
    // Removing the object must also take it off the raw pointer list, or gPlayers would keep a
    // dangling entry.
    scene.Engine().RemoveObject(scene.Find("Player2"));
    ASSERT_EQ(gPlayers.size(), 1u);
    EXPECT_EQ(gPlayers[0], scene.Find("Player1").get());
}

// Counts exact name matches. The companions of both players carry the same names, so a lookup by
// name could not show a surplus one.
size_t Named(Scene& scene, const std::string& name) {
    const auto& objects = scene.Engine().objects;
    return std::count_if(objects.begin(), objects.end(), [&](const auto& o) { return o->name == name; });
}

// Two players own three companions each. A start that made new ones without the old ones going
// would add six objects per restart, 120 by the end of the loop.
TEST(Companions, TwentyRestartsLeaveTheObjectCountWhereItStarted) {
    Scene scene(PlayerTest::TwoPlayers());
    const size_t start = scene.Engine().objects.size();
    EXPECT_EQ(Named(scene, "playerShadow"), 2u);
    EXPECT_EQ(Named(scene, "sweating"), 2u);
    EXPECT_EQ(Named(scene, "PAssist"), 2u);
    for (int i = 0; i < 20; ++i) {
        scene.Tap(Vk::F7);
        scene.Step();
    }
    EXPECT_EQ(scene.Engine().objects.size(), start);
    EXPECT_EQ(Named(scene, "playerShadow"), 2u);
    EXPECT_EQ(gPlayers.size(), 2u);
}

TEST(Companions, FreeTakesThemAllAndASecondStartMakesThemOnce) {
    Scene scene(PlayerTest::OnePlayer());
    PlayerLogic* player = Logic(scene);
    const size_t start = scene.Engine().objects.size();
    player->Initialize();  // an editor's play switch starts the scripts again
    EXPECT_EQ(scene.Engine().objects.size(), start);
    player->Free();
    // The three are the shadow, the sweat object and the prompt. Their pointers must be null
    // afterwards, because the player keeps running below and the next Initialize has to make them
    // anew.
    EXPECT_EQ(scene.Engine().objects.size(), start - 3);
    EXPECT_EQ(player->shadow, nullptr);
    EXPECT_EQ(player->sweatObject, nullptr);
    EXPECT_EQ(player->promptObject, nullptr);
    scene.Step(3);  // a freed player still runs safely
    player->Initialize();
    EXPECT_EQ(scene.Engine().objects.size(), start);
}

TEST(Companions, TheShadowFollowsTheFeet) {
    PlayerSpec spec;
    spec.scaleY = 90;
    Scene scene(PlayerTest::OnePlayer(spec));
    const Transform* shadow = scene.Get<Transform>("playerShadow");
    EXPECT_FLOAT_EQ(shadow->translation.y, -40.0f);  // y - scaleY / 2.25
    // One below the player's z of 10, so the shadow and the prompt lie on either side of the
    // player.
    EXPECT_FLOAT_EQ(shadow->translation.z, 9.0f);
    EXPECT_FLOAT_EQ(shadow->scale.x, 50.0f);
    EXPECT_FLOAT_EQ(shadow->scale.y, 22.5f);
    EXPECT_FLOAT_EQ(scene.Get<Sprite>("playerShadow")->transparency, 0.4f);
    scene.Hold('D', 20);
    const Vec3 p = scene.Get<Transform>("Player1")->translation;
    scene.Step();
    // The player's position was taken before the last step, so the tolerance leaves room for one
    // frame of movement. The check after it rules out a pass in which nothing moved from 0.
    EXPECT_NEAR(shadow->translation.x, p.x, 5.0f);
    EXPECT_GT(shadow->translation.x, 1.0f);
}

}  // namespace
