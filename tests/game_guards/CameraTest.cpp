// Security cameras and their switches: the sweep, the catch, the dark and the flicker, the chase,
// and the switch's keys, controllers, frames and camera list.
#include <gtest/gtest.h>

#include <cmath>

#include "Game/Logic/SecurityCamera/SecurityCamera.h"
#include "Game/Logic/SecuritySwitch/SecuritySwitch.h"
#include "GuardScene.h"
#include "Platform/Platform.h"

namespace {

using namespace Engine;
using namespace GuardTest;
using QuilloTest::Scene;

// One size serves for both width and height. The logic properties go to the SecurityCamera
// component unchanged.
std::string CameraXml(const std::string& name, float x, float y, PropertyTexts logic, float size = 100) {
    return AreaXml(name, x, y, size, size, "SecurityCamera", logic, "GameObjects/securityCameraLight.png");
}

// The default place is far from the cameras at (900, 900) in the switch tests, so a player at the
// switch is not standing under a light.
std::string SwitchXml(const std::string& cameras, float x = -400, float y = 0, const std::string& editorName = "") {
    return AreaXml("Switch", x, y, 50, 50, "SecuritySwitch", {{"camerasName", cameras}, {"IMGUICameraName", editorName}},
                   "lightswitch_1");
}

SecurityCamera* Camera(Scene& scene, const std::string& name = "Cam") { return scene.Get<SecurityCamera>(name); }

// Movements 0 and 1 run along y, 2 and 3 along x. Nature 0 goes through all four in the order 0,
// 2, 1, 3, and nature 1 swaps between the two of one axis.
TEST(SecurityCamera, StraightPatrolTurnsAtTheEndOfEachLeg) {
    struct Case {
        int nature, movement;
        float lengthX, lengthY;
        std::vector<int> turns;  // the movements in the order they come
        const char* what;
    } cases[] = {
        {0, 0, 100, 60, {0, 2, 1, 3, 0, 2}, "around a rectangle"},
        {1, 2, 100, 60, {2, 3, 2, 3}, "back and forth along x"},
        {1, 1, 100, 60, {1, 0, 1, 0}, "back and forth along y"},
        {0, 3, 0, 0, {3, 0, 2, 1, 3}, "no lengths: a turn after every step"},
    };
    for (const Case& c : cases) {
        Scene scene(LevelOf({CameraXml("Cam", 0, 0,
                                       {{"cameraNature", std::to_string(c.nature)}, {"cameraState", "1"},
                                        {"cameraMovement", std::to_string(c.movement)},
                                        {"lengthX", Num(c.lengthX)}, {"lengthY", Num(c.lengthY)}})}));
        SecurityCamera* camera = Camera(scene);
        // Starts with the movement from the level text, so the expected lists begin with it as
        // well.
        std::vector<int> seen = {camera->cameraMovement};
        // The longest list needs 31 + 51 + 31 + 51 + 31 = 195 frames at 2 units a frame. The cap
        // of 2000 only keeps a camera that does not turn from looping forever.
        for (int frame = 0; frame < 2000 && seen.size() < c.turns.size(); ++frame) {
            scene.Step();
            // Records changes only, so a leg that lasts many frames appears once.
            if (camera->cameraMovement != seen.back()) seen.push_back(camera->cameraMovement);
        }
        EXPECT_EQ(seen, c.turns) << c.what;
    }
    // A rectangle loop brings it back where it started.
    Scene scene(LevelOf({CameraXml("Cam", 0, 0, {{"cameraNature", "0"}, {"cameraState", "1"}, {"cameraMovement", "0"},
                                                  {"lengthX", "100"}, {"lengthY", "60"}})}));
    // After 50 frames the camera has gone exactly 100, which is not yet past the length, so the
    // turn comes on frame 51; in the same way 60 takes 31.
    const int legY = 31, legX = 51;  // 2 units a frame until past the length
    scene.Step(2 * legY + 2 * legX);
    EXPECT_EQ(Camera(scene)->cameraMovement, 0);
    // The whole loop is 164 frames. The tolerance is a little over one step of 2 units.
    EXPECT_NEAR(At(scene, "Cam").x, 0.0f, 2.5f);
    EXPECT_NEAR(At(scene, "Cam").y, 0.0f, 2.5f);
}

// Movement 5 circles the point (100, 0) at radius 100, beginning at the origin with angle 0. After
// 60 frames the angle is 1 radian and the camera is near (46, -84).
TEST(SecurityCamera, OrbitsAtOneRadianASecondAndOtherStatesStandStill) {
    Scene scene(LevelOf({CameraXml("Cam", 0, 0, {{"cameraState", "1"}, {"cameraMovement", "5"}}),
                         CameraXml("Still", 500, 0, {{"cameraState", "0"}, {"cameraMovement", "0"}}),
                         CameraXml("Odd", -500, 0, {{"cameraState", "7"}, {"cameraMovement", "3"}})}));
    scene.Step(60);
    EXPECT_NEAR(Camera(scene)->orbitAngle, 1.0f, 1e-3f);
    EXPECT_NEAR(At(scene, "Cam").x, 100.0f - 100.0f * std::cos(1.0f), 0.1f);
    EXPECT_NEAR(At(scene, "Cam").y, -100.0f * std::sin(1.0f), 0.1f);
    // Both of these cameras have a movement that would patrol in state 1, so it is the state that
    // keeps them still. The comparison is exact because not even a small drift is allowed.
    EXPECT_EQ(At(scene, "Still").x, 500.0f);
    EXPECT_EQ(At(scene, "Odd").x, -500.0f);
}

// The light is 300 wide, so players at -60 and 60 are well inside it, while the third at 900 is
// far outside.
TEST(SecurityCamera, CatchesAtOnceButNotTheHiddenOrTheCaught) {
    Scene scene(LevelOf({CameraXml("Cam", 0, 0, {{"cameraState", "0"}}, 300), PlayerXml("Player1", 1, -60, 0),
                         PlayerXml("Player2", 2, 60, 0), PlayerXml("Player3", 1, 900, 0),
                         AreaXml("Locker", 900, 900, 50, 50, "LockerLogic")}));
    PlayerLogic* second = Player(scene, "Player2");
    // Pointing at a locker is what makes a player hidden; the player itself stays under the light.
    second->hidingLocker = scene.Find("Locker");
    scene.Step();
    EXPECT_TRUE(Player(scene)->caught);
    EXPECT_TRUE(Player(scene)->frozen);
    EXPECT_NEAR(Player(scene)->catchPosition.x, -60.0f, 0.01f);
    EXPECT_FALSE(second->caught);
    EXPECT_FALSE(Player(scene, "Player3")->caught);
    // Several in one frame.
    second->hidingLocker = nullptr;
    // Moves the third player under the light directly, so that two players are there to be caught
    // in the same step.
    At(scene, "Player3") = Vec3(0, 60, 10);
    scene.Step();
    EXPECT_TRUE(second->caught);
    EXPECT_TRUE(Player(scene, "Player3")->caught);
}

// The very long leg of 5000 keeps the camera from turning, so the distance covered can be checked
// at the end.
TEST(SecurityCamera, SwitchedOffItIsDarkThreeSecondsFlickersOneAndKeepsMoving) {
    Scene scene(LevelOf({CameraXml("Cam", 0, 0, {{"cameraNature", "1"}, {"cameraState", "1"}, {"cameraMovement", "3"},
                                                  {"lengthX", "5000"}}, 300),
                         PlayerXml("Player1", 1, 900, 900)}));
    SecurityCamera* camera = Camera(scene);
    Sprite* light = scene.Get<Sprite>("Cam");
    camera->switchedOff = true;
    int shown = 0, frames = 0;
    float x = At(scene, "Cam").x;
    while (camera->switchedOff && frames < 400) {
        // Put back under the light before every step, so that not being caught can only come from
        // the camera being off, not from it having moved away.
        At(scene, "Player1") = At(scene, "Cam");  // under the light all the while
        scene.Step();
        ++frames;
        if (light->enabled) ++shown;
        EXPECT_FALSE(Player(scene)->caught) << "frame " << frames;
        if (frames < 180) EXPECT_FALSE(light->enabled) << "frame " << frames;
    }
    // Three seconds of dark are 180 frames and one second of flicker is 60, which makes 240; the 2
    // allows for rounding when frame times are added up.
    EXPECT_NEAR(frames, 240, 2);
    // 0.05 s is three frames at 1/60, and waiting for more than that may take a fourth. In 60
    // frames this gives about 15 to 20 lit ones, within the bounds of 10 and 21.
    EXPECT_GE(shown, 10);  // single frames each time more than 0.05 s gathered
    EXPECT_LE(shown, 21);
    // At 2 units a frame the camera covers about 480 in this time, so staying above 400 rules out
    // a stop during the dark.
    EXPECT_GT(At(scene, "Cam").x, x + 400.0f);
    // The loop also checks the step in which the camera comes back on, and no catch is expected
    // there. One more step is needed for the light and the catch.
    scene.Step();
    EXPECT_TRUE(light->enabled);
    EXPECT_TRUE(Player(scene)->caught);
}

TEST(SecurityCamera, ChasesPlayerOneByItsForce) {
    const std::string chaser = CameraXml("Cam", 0, 0, {{"cameraState", "2"}});
    {
        // The scene lives in its own block so that it is gone before the next one is created.
        Scene scene(LevelOf({chaser, PlayerXml("Player1", 1, 600, 300)}));
        scene.Step();
        const Vec3 force = scene.Get<RigidBody>("Cam")->force;
        // The force on each axis follows the distance on that axis: 600 gives 150 and 300 gives
        // 75.
        EXPECT_NEAR(force.x, 600.0f / 60.0f * 15.0f, 0.5f);
        EXPECT_NEAR(force.y, 300.0f / 60.0f * 15.0f, 0.5f);
        scene.Step(60);
        EXPECT_GT(At(scene, "Cam").x, 10.0f);
    }
    // The player left here is number 2, and the camera must ignore it: no force and no movement at
    // all.
    Scene alone(LevelOf({chaser, PlayerXml("Player2", 2, 600, 300)}));
    alone.Step(60);
    EXPECT_EQ(alone.Get<RigidBody>("Cam")->force, Vec3());
    EXPECT_EQ(At(alone, "Cam").x, 0.0f);
}

// The connected flag is set along with the button, so the state describes a controller that is
// plugged in.
Platform::JoystickState Button0() {
    Platform::JoystickState pad;
    pad.connected = true;
    pad.buttons[0] = true;
    return pad;
}

// The controllers are crossed: player 1 has E and controller 1, player 2 has M and controller 0.
// Each input is tried with the wrong player as well, so a switch that took any press would fail.
TEST(SecuritySwitch, EachPlayerUsesItsOwnFixedKeyAndController) {
    struct Case {
        const char* at;  // the player standing at the switch
        int key;         // 0: none
        int pad;         // -1: none
        bool off;
        const char* what;
    } cases[] = {
        {"Player1", 'E', -1, true, "player 1 with E"},
        {"Player1", 'M', -1, false, "player 1 with M"},
        {"Player2", 'M', -1, true, "player 2 with M"},
        {"Player2", 'E', -1, false, "player 2 with E"},
        {"Player1", 0, 1, true, "player 1 with controller 1"},
        {"Player1", 0, 0, false, "player 1 with controller 0"},
        {"Player2", 0, 0, true, "player 2 with controller 0"},
        {"Player2", 0, 1, false, "player 2 with controller 1"},
    };
    for (const Case& c : cases) {
        // Chooses who stands 40 units from the switch; the other player waits at (0, -500), out of
        // reach.
        const bool first = std::string(c.at) == "Player1";
        Scene scene(LevelOf({CameraXml("Cam", 900, 900, {}), SwitchXml("Cam"),
                             PlayerXml("Player1", 1, first ? -400 : 0, first ? 40 : -500),
                             PlayerXml("Player2", 2, first ? 0 : -400, first ? -500 : 40)}));
        scene.Step();
        if (c.key) scene.Press(c.key);
        // Controller 0 is a valid choice, so no controller is written as -1, while for keys 0 can
        // stand for none.
        if (c.pad >= 0) scene.SetPad(c.pad, Button0());
        scene.Step();
        EXPECT_EQ(Camera(scene)->switchedOff, c.off) << c.what;
        EXPECT_EQ(scene.Get<SecuritySwitch>("Switch")->pressed, c.off) << c.what;
    }
}

// Both players are 40 units from the switch, on opposite sides. Player 1 comes first in the level
// text, so E works and M does nothing, although M would work if player 2 stood there alone.
TEST(SecuritySwitch, OfTwoPlayersAtTheSwitchOnlyTheFirstCanPress) {
    for (int key : {'M', 'E'}) {
        Scene scene(LevelOf({CameraXml("Cam", 900, 900, {}), SwitchXml("Cam"), PlayerXml("Player1", 1, -400, 40),
                             PlayerXml("Player2", 2, -400, -40)}));
        scene.Press(key);
        scene.Step();
        EXPECT_EQ(Camera(scene)->switchedOff, key == 'E') << static_cast<char>(key);
    }
}

TEST(SecuritySwitch, ShowsPressedWhileACameraIsOffAndOffersItselfOnlyWhenIdle) {
    Scene scene(LevelOf({CameraXml("Cam", 900, 900, {}), SwitchXml("Cam"), PlayerXml("Player1", 1, -400, 40)}));
    SecuritySwitch* button = scene.Get<SecuritySwitch>("Switch");
    Sprite* sprite = scene.Get<Sprite>("Switch");
    PlayerLogic* player = Player(scene);
    // Frames 0 and 1 are indexed below, so a shorter list has to stop the test here.
    ASSERT_GE(button->lightswitchAnimation.frames.size(), 2u);
    scene.Step();
    // Frame 1 is the idle picture and frame 0 the pressed one, the reverse of what the numbers
    // suggest.
    EXPECT_EQ(sprite->frameOffset, button->lightswitchAnimation.frames[1]);
    EXPECT_EQ(player->interactionTarget, scene.Find("Switch").get());
    scene.Tap('E');
    EXPECT_EQ(sprite->frameOffset, button->lightswitchAnimation.frames[0]);
    // The offer is withdrawn by the step after the press, so it is checked one frame later than
    // the picture.
    scene.Step();
    EXPECT_EQ(player->interactionTarget, nullptr);
    EXPECT_FALSE(player->promptVisible);
    // The camera is off for about 240 frames, so a limit of 400 leaves plenty of room.
    StepUntil(scene, [&] { return !Camera(scene)->switchedOff; }, 400);
    // Gives the switch a frame to notice that its camera is on again before its own state is
    // checked.
    scene.Step();
    EXPECT_FALSE(button->pressed);
    EXPECT_EQ(sprite->frameOffset, button->lightswitchAnimation.frames[1]);
    EXPECT_EQ(player->interactionTarget, scene.Find("Switch").get());
}

// The name matches no camera in the level. The pressed state stands for a camera being off, so
// with none to turn off the idle frame must stay.
TEST(SecuritySwitch, WithoutCamerasAPressChangesNoFrame) {
    Scene scene(LevelOf({SwitchXml("Nothing Here"), PlayerXml("Player1", 1, -400, 40)}));
    SecuritySwitch* button = scene.Get<SecuritySwitch>("Switch");
    EXPECT_TRUE(button->cameras.empty());
    scene.Tap('E');
    EXPECT_FALSE(button->pressed);
    EXPECT_EQ(scene.Get<Sprite>("Switch")->frameOffset, button->lightswitchAnimation.frames[1]);
}

TEST(SecuritySwitch, TheEditorsCameraNameJoinsTheListOnce) {
    Scene scene(LevelOf({CameraXml("Cam", 900, 900, {}), SwitchXml("", -400, 0, "Cam")}));
    SecuritySwitch* button = scene.Get<SecuritySwitch>("Switch");
    // Initialize runs again on the same component, so adding the name without checking for it
    // would leave several copies in both lists.
    for (int start = 0; start < 3; ++start) button->Initialize();  // edit and play cycles
    EXPECT_EQ(button->camerasName, std::vector<std::string>{"Cam"});
    EXPECT_EQ(button->cameras.size(), 1u);
}

TEST(SecuritySwitch, WithoutSwitchFramesThePressStillWorks) {
    Scene scene(LevelOf({CameraXml("Cam", 900, 900, {}), SwitchXml("Cam"), PlayerXml("Player1", 1, -400, 40)}),
                {1.0 / 60.0, false});
    // The false in the scene options leaves this level without switch frames, which the next check
    // confirms.
    SecuritySwitch* button = scene.Get<SecuritySwitch>("Switch");
    EXPECT_TRUE(button->lightswitchAnimation.frames.empty());
    // A copy and not a reference, so it keeps the value from before the press for the comparison
    // at the end.
    const Vec2 before = scene.Get<Sprite>("Switch")->frameOffset;
    scene.Tap('E');
    EXPECT_TRUE(Camera(scene)->switchedOff);
    EXPECT_EQ(scene.Get<Sprite>("Switch")->frameOffset, before);
}

}  // namespace
