// Switches driving doors and lights, the black screen, and the backdrop.
#include <gtest/gtest.h>

#include "Game/Logic/Background/Background.h"
#include "Game/Logic/BlackScreen/BlackScreen.h"
#include "Game/Logic/ModularSwitch/ModularSwitch.h"
#include "Game/Logic/PatrolAI/PatrolAI.h"
#include "WorkshopScene.h"

namespace {

using namespace Engine;
using namespace WorkshopTest;
using QuilloTest::LevelText;
using QuilloTest::Scene;

// Builds a 64 by 64 switch. The properties decide whether it drives a door or the lights, and
// whether it works by timer, by holding or for good.
std::string Switch(const std::string& name, float x, float y, const PropertyTexts& props,
                   const std::string& source = "floor_switch_0") {
    return Thing(name, x, y, 64, 64, 2, source, {ComponentXml("ModularSwitch", props)});
}

// Builds a door without a script of its own, since the switch moves it. The flag adds a Door
// component, a combination the switch reports as a conflict.
std::string SlidingDoor(const std::string& name, float x, float y, bool withDoorScript = false) {
    std::vector<std::string> scripts;
    if (withDoorScript) scripts.push_back(ComponentXml("Door", {}));
    return Thing(name, x, y, 128, 32, 1, "newDoorH_0", scripts);
}

int State(Scene& scene, const std::string& name) { return scene.Get<RigidBody>(name)->dynamicState; }

TEST(DoorSwitch, APlayerOnItOpensTheDoorWhichShutsWhenTheTimerRunsOut) {
    Scene scene(LevelText({Switch("Plate", 0, 0, {{"doorName", "Gate"}, {"isTimerBased", "1"}, {"defaultTimer", "1.0"}}),
                           SlidingDoor("Gate", 0, 300), Player(1, 0, 0)}));
    ModularSwitch* plate = scene.Get<ModularSwitch>("Plate");
    PlayerLogic* player = scene.Get<PlayerLogic>("Player1");
    // The offer to interact is worked out during a step, so one has to run before it can be
    // checked.
    scene.Step();
    EXPECT_EQ(player->interactionTarget, scene.Find("Plate").get()) << "offered while off";
    EXPECT_TRUE(player->promptVisible);
    ASSERT_EQ(plate->doorAnimation.frames.size(), 8u);
    scene.Tap('E');
    EXPECT_TRUE(plate->switchOn);
    EXPECT_TRUE(plate->doorActivated);
    // A frame each 1/30 s: solid until half-way, passable from there.
    for (int i = 0; i < 40 && plate->doorAnimation.index < 8; ++i) {
        scene.Step();
        // With 8 frames the door is solid at indices 0 to 3 and passable from 4 on. Index 8, one
        // past the last frame, means fully open. At two steps per frame that takes about 16 steps,
        // well inside the loop's limit of 40.
        EXPECT_EQ(State(scene, "Gate"), plate->doorAnimation.index < 4 ? RigidBody::kStatic : RigidBody::kGhost)
            << plate->doorAnimation.index;
    }
    EXPECT_EQ(plate->doorAnimation.index, 8);
    // Runs on to frame 62 however long the loop above took, which is just past the one second
    // timer. Had the loop ended at frame 20, this would be 42 steps.
    scene.Step(60 - scene.Frame() + 2);
    EXPECT_FALSE(plate->switchOn);
    EXPECT_FALSE(plate->doorActivated);
    for (int i = 0; i < 40 && plate->doorAnimation.index > 0; ++i) scene.Step();
    EXPECT_EQ(plate->doorAnimation.index, 0);
    EXPECT_EQ(State(scene, "Gate"), RigidBody::kStatic) << "solid again from half-way back";
}

TEST(DoorSwitch, WithoutATimerTheDoorOpensForGood) {
    Scene scene(LevelText({Switch("Plate", 0, 0, {{"doorName", "Gate"}}), SlidingDoor("Gate", 0, 300), Player(1, 0, 0)}));
    scene.Tap('E');
    // Ten seconds, so a door that shut by itself after some default time would be noticed.
    scene.Step(600);
    EXPECT_TRUE(scene.Get<ModularSwitch>("Plate")->switchOn);
    EXPECT_EQ(State(scene, "Gate"), RigidBody::kGhost);
}

TEST(DoorSwitch, ADoorItCannotDriveIsReportedAtTheStart) {
    // One switch for each kind of door that cannot be driven: one with its own Door script, one
    // that does not exist, and one whose picture belongs to no sliding door. The player stands on
    // the second switch.
    Scene scene(LevelText({Switch("Plate", 0, 0, {{"doorName", "Gate"}}), SlidingDoor("Gate", 0, 300, true),
                           Switch("Plate2", 300, 0, {{"doorName", "Missing"}}),
                           Switch("Plate3", 600, 0, {{"doorName", "Plain"}}),
                           Thing("Plain", 600, 300, 128, 32, 1, "GameObjects/WhiteBlock.png"), Player(1, 300, 0)}));
    // Read before the first step, so the reports must come from loading the level.
    const std::string out = scene.Output();
    EXPECT_NE(out.find("door \"Gate\" also has a Door component"), std::string::npos);
    EXPECT_NE(out.find("no door \"Missing\""), std::string::npos);
    EXPECT_NE(out.find("door \"Plain\" has no sliding-door frames"), std::string::npos);
    scene.Tap('E');
    scene.Step(30);
    // A switch whose door is missing can still be turned on; it just has nothing to move.
    EXPECT_TRUE(scene.Get<ModularSwitch>("Plate2")->switchOn);
    EXPECT_EQ(State(scene, "Plain"), RigidBody::kStatic);
}

TEST(DoorSwitch, AHoldDownSwitchIsOnOnlyWhileItsKeyIsHeldAndALinkedSwitchFollows) {
    Scene scene(LevelText({Switch("Plate", 0, 0, {{"doorName", "Gate"}, {"isHoldDown", "1"}, {"hasLinkedSwitch", "1"},
                                                  {"LinkedSwitchName", "Other"}}),
                           Switch("Other", 600, 0, {{"doorName", "Gate2"}}), SlidingDoor("Gate", 0, 300),
                           SlidingDoor("Gate2", 600, 300), Player(1, 0, 0)}));
    ModularSwitch* plate = scene.Get<ModularSwitch>("Plate");
    // Pressed and kept down instead of tapped, because this switch goes off again in the first
    // step after the key is released.
    scene.Press('E');
    scene.Step(5);
    EXPECT_TRUE(plate->switchOn);
    scene.Release('E');
    scene.Step();
    EXPECT_FALSE(plate->switchOn);
    // The player is 600 units away from this switch, so only the link can have turned it on. It is
    // not a hold-down switch itself and stays on when the first one goes off.
    EXPECT_TRUE(scene.Get<ModularSwitch>("Other")->switchOn);
}

// The numbers are kept as text because they are written into the level as property values.
struct PadCase {
    const char* controlIndex;
    const char* controlAction;
    bool acts;
};

class SwitchPad : public ::testing::TestWithParam<PadCase> {};

TEST_P(SwitchPad, TheControllerActsThroughItsLocksOnlyForAControllerAndCodeTheyHold) {
    Scene scene(LevelText({Switch("Plate", 0, 0, {{"doorName", "Gate"}, {"isTimerBased", "1"}, {"defaultTimer", "10"}}),
                           SlidingDoor("Gate", 0, 300),
                           Player(1, 0, 0, {{"controlIndex", GetParam().controlIndex},
                                            {"controlAction", GetParam().controlAction}})}));
    Platform::JoystickState pad;
    pad.connected = true;
    // With every button down, a refused case can only be due to its controller or action number
    // and not to a button that was not pressed.
    for (bool& button : pad.buttons) button = true;
    scene.SetPad(0, pad);
    scene.Step();
    ModularSwitch* plate = scene.Get<ModularSwitch>("Plate");
    EXPECT_EQ(plate->switchOn, GetParam().acts);
    if (!GetParam().acts) return;
    // The press took the lock: held on, the next frame does not activate again.
    const float timer = plate->timer;
    scene.Step();
    // The timer counts down from 10, and a new activation would start it over. A lower value shows
    // that the first one simply ran on.
    EXPECT_LT(plate->timer, timer);
}

// Each bad number is paired with a valid 0, so every refusal has a single cause: 8 and 999 as the
// controller, 64 and 200 as the action.
INSTANTIATE_TEST_SUITE_P(Pads, SwitchPad,
                         ::testing::Values(PadCase{"0", "0", true}, PadCase{"999", "0", false},
                                           PadCase{"8", "0", false}, PadCase{"0", "64", false},
                                           PadCase{"0", "200", false}));

// A wall switch that darkens a room for one second. The room and the guard standing in it are 3000
// units from the player and the switch, so the switch must reach them through the black screen it
// names and not by being near.
class LightSwitch : public ::testing::Test {
protected:
    Scene scene{LevelText(
        {Switch("Frame", 0, 0,
                {{"doorName", ""}, {"isOnWall", "1"}, {"isControlLights", "1"}, {"defaultTimer", "1.0"},
                 {"blackScreenName", "Dark"}},
                "photoFrame_0"),
         ObjectXml("Dark", {TransformXml(3000, 0, 50, 400, 400), SpriteXml("GameObjects/darkness.png", 0.8f),
                            BodyXml(2), BoxXml(400, 400), ComponentXml("BlackScreen", {})}),
         ObjectXml("Guard1", {TransformXml(3000, 0, 10, 80, 80), SpriteXml("guard_front_0"), BodyXml(0, 1.0f, 0.1f),
                              BoxXml(44, 56),
                              ComponentXml("PatrolAI", {{"StartingNoMove", "1"}, {"Patrol File", "GuardPostOnly"},
                                                        {"Put out fire path File", "GuardPostOnly"}})}),
         Player(1, 0, 0)})};
    ModularSwitch* frame = scene.Get<ModularSwitch>("Frame");
    BlackScreen* dark = scene.Get<BlackScreen>("Dark");
    PatrolAI* guard = scene.Get<PatrolAI>("Guard1");
};

TEST_F(LightSwitch, DarkensTheRoomForItsTimeAndTheGuardInItLosesItsLights) {
    ASSERT_NE(guard, nullptr);
    ASSERT_EQ(frame->blackScreen, scene.Find("Dark").get());
    EXPECT_EQ(dark->mode, BlackScreen::kIdle);
    // The level gives the sprite an opacity of 0.8, but an idle screen is invisible. The component
    // has taken that value away by the time loading is done.
    EXPECT_FLOAT_EQ(scene.Get<Sprite>("Dark")->transparency, 0.0f);
    EXPECT_TRUE(guard->lightsOn);
    scene.Tap('E');
    scene.Step();
    EXPECT_TRUE(frame->switchOn);
    EXPECT_FALSE(guard->lightsOn);
    EXPECT_EQ(dark->mode, BlackScreen::kFadeIn);
    EXPECT_GT(scene.Get<Sprite>("Dark")->transparency, 0.0f);
    EXPECT_EQ(scene.Get<PlayerLogic>("Player1")->interactionTarget, nullptr) << "no offer while the lights are off";
    // The one second timer has run out by now. The guard has its lights back at once, while the
    // screen itself still has to blink out.
    scene.Step(60);
    EXPECT_FALSE(frame->switchOn);
    EXPECT_TRUE(guard->lightsOn);
    EXPECT_EQ(dark->mode, BlackScreen::kBlinkOut);
}

TEST(LightSwitchWithout, ItsBlackScreenSaysSo) {
    Scene scene(LevelText({Switch("Frame", 0, 0, {{"isControlLights", "1"}, {"blackScreenName", "Nowhere"}}),
                           Switch("Frame2", 0, 300, {{"isControlLights", "1"}, {"blackScreenName", "Bare"}}),
                           Thing("Bare", 600, 0, 100, 100, 2, "GameObjects/darkness.png"), Player(1, 0, 0)}));
    EXPECT_NE(scene.Output().find("Nowhere is not found !!"), std::string::npos);
    EXPECT_NE(scene.Output().find("\"Bare\" has no BlackScreen"), std::string::npos);
    scene.Tap('E');
    EXPECT_TRUE(scene.Get<ModularSwitch>("Frame")->switchOn);
    // About 5.3 seconds. No defaultTimer is set here, so this outlasts the time the switch uses by
    // itself.
    scene.Step(320);
    EXPECT_FALSE(scene.Get<ModularSwitch>("Frame")->switchOn) << "its time runs as with a screen";
}

// The transparency given here is the opacity the screen later fades in to, not the one it shows at
// the start.
std::string Screen(float transparency) {
    return ObjectXml("Dark", {TransformXml(0, 0, 50, 400, 400), SpriteXml("GameObjects/darkness.png", transparency),
                              ComponentXml("BlackScreen", {})});
}

TEST(BlackScreen, FadesInToItsOpacityThenBlinksOutAndVanishes) {
    Scene scene(LevelText({Screen(0.5f)}));
    BlackScreen* dark = scene.Get<BlackScreen>("Dark");
    Sprite* sprite = scene.Get<Sprite>("Dark");
    EXPECT_FLOAT_EQ(dark->rememberedAlpha, 0.5f);
    dark->mode = BlackScreen::kFadeIn;
    scene.Step(60);
    EXPECT_NEAR(sprite->transparency, 0.25f, 0.01f) << "a quarter of full opacity per second";
    // At 0.25 per second an opacity of 0.5 takes 120 steps. The two extra ones cover rounding in
    // the summed frame times.
    scene.Step(62);
    EXPECT_EQ(dark->mode, BlackScreen::kIdle);
    EXPECT_GE(sprite->transparency, 0.5f);

    // The blink follows the run's clock, which the scene leaves to the test.
    const float clock = gElapsedTime;
    dark->mode = BlackScreen::kBlinkOut;
    int toggles = 0;
    bool shown = sprite->enabled;
    for (int i = 0; i < 140; ++i) {
        // Moved on before the step, so the blink sees the new time in the same frame.
        gElapsedTime += 1.0f / 60.0f;
        scene.Step();
        // Counts changes in both directions, two for each 0.3 s cycle. The 140 steps last about
        // 2.33 s, or nearly 8 cycles, which makes around 15 changes and fits the bounds of 10 and
        // 20.
        if (sprite->enabled != shown) ++toggles;
        shown = sprite->enabled;
        // The blink switches the sprite on and off and leaves its opacity at the full value until
        // the end.
        if (dark->mode == BlackScreen::kBlinkOut) EXPECT_FLOAT_EQ(sprite->transparency, 0.5f);
    }
    EXPECT_GE(toggles, 10) << "hidden 0.1 s, shown 0.2 s, for 2.5 s";
    EXPECT_LE(toggles, 20);
    // Brings the total to 160 steps, about 2.67 s and past the 2.5 s of the blink. The clock is
    // not moved on for these steps.
    scene.Step(20);
    EXPECT_EQ(dark->mode, BlackScreen::kIdle);
    EXPECT_FLOAT_EQ(sprite->transparency, 0.0f);
    // gElapsedTime is global, so the time added here would otherwise carry over into later tests.
    gElapsedTime = clock;
}

TEST(BlackScreen, WithoutASpriteItSaysSoAndDoesNothing) {
    Scene scene(LevelText({ObjectXml("Dark", {TransformXml(0, 0), ComponentXml("BlackScreen", {})})}));
    scene.Get<BlackScreen>("Dark")->mode = BlackScreen::kFadeIn;
    scene.Step(10);
    EXPECT_NE(scene.Output().find("Black screen \"Dark\" has no Sprite"), std::string::npos);
}

TEST(Background, StretchesToTheWindowsOuterSize) {
    Scene scene(LevelText({ObjectXml("Backdrop", {TransformXml(10, 20, -20, 1, 1), SpriteXml("GameObjects/SnowGround.png"),
                                                  ComponentXml("Background", {})})}));
    int width = 0, height = 0;
    WindowSize(width, height);
    // Without a window size the comparisons below would say nothing about stretching.
    ASSERT_GT(width, 0);
    const Transform* t = scene.Get<Transform>("Backdrop");
    // The level gives a scale of 1 by 1, and no step has run, so the stretching happens while the
    // level loads. The position is left as it was.
    EXPECT_FLOAT_EQ(t->scale.x, static_cast<float>(width));
    EXPECT_FLOAT_EQ(t->scale.y, static_cast<float>(height));
    EXPECT_FLOAT_EQ(t->translation.x, 10.0f);
}

}  // namespace
