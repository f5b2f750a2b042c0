// The menu buttons: moving the selection, confirming, the quit question and the how-to-play page,
// from keys and from both pads.
#include "MenuScene.h"

#include "Components/Sprite.h"
#include "Components/Transform.h"
#include "Platform/VirtualKeys.h"

namespace {

using namespace Engine;
using namespace MenuTest;
using QuilloTest::Scene;

// One input as a test gives it: a key tapped, or a pad state held for one frame.
struct Input {
    // Doubles as the test case name through kDown, so GoogleTest needs it unique within that table
    // and made of letters, digits and underscores.
    const char* name;
    int key;  // 0: a pad input
    // Read only when key is 0; the key rows fill it with 0 and an empty state just to complete the
    // aggregate.
    int pad;
    Platform::JoystickState state;
};

// Either kind of input ends released: the pad is put back to idle after one step, so the closing
// step sees no held button or stick and cannot count it as a second press. The caller still has to
// wait for the navigation lock before the next input can act.
void Give(Scene& scene, const Input& input) {
    if (input.key) {
        scene.Tap(input.key);
    } else {
        scene.SetPad(input.pad, input.state);
        scene.Step();
        scene.SetPad(input.pad, PadIdle());
    }
    scene.Step();
}

void PrintTo(const Input& input, std::ostream* os) { *os << input.name; }

// Player 1: W S and E, pad 1; player 2: the arrows and Enter, pad 0 (the shipped controls files).
const Input kDown[] = {{"S", 'S', 0, {}}, {"ArrowDown", Vk::Down, 0, {}}, {"pad1Stick", 0, 1, Pad(-1, 100)},
                       {"pad0Stick", 0, 0, Pad(-1, 100)}};
// Row order matches kDown and kConfirm, because one parameter indexes all three: 0 is player 1's
// keys, 1 is player 2's keys, 2 is pad 1 and 3 is pad 0. A new input device needs a row at the
// same place in each table. Stick y is positive for down and negative for up.
const Input kUp[] = {{"W", 'W', 0, {}}, {"ArrowUp", Vk::Up, 0, {}}, {"pad1Stick", 0, 1, Pad(-1, -100)},
                     {"pad0Stick", 0, 0, Pad(-1, -100)}};
// Pad(0) presses button 0 with the stick centred, so a confirm row cannot move the selection as
// well.
const Input kConfirm[] = {{"E", 'E', 0, {}}, {"Return", Vk::Return, 0, {}}, {"pad1A", 0, 1, Pad(0)},
                          {"pad0A", 0, 0, Pad(0)}};

// The parameter is a row number of kDown, kUp and kConfirm, not a pad or player number.
class MoveFrom : public ::testing::TestWithParam<int> {};

TEST_P(MoveFrom, EachPlayersDownAndUpMoveTheSelectionOneButton) {
    Scene scene(ShippedLevel("LEVEL_MENU"), MenuOptions());
    // The start state is asserted rather than expected, since the moves below mean nothing if the
    // list order or the first selection differs.
    ASSERT_EQ(Listed(), (std::vector<std::string>{"StartButton", "HowButton", "QuitButton"}));
    ASSERT_EQ(ActiveButtons(scene), std::vector<std::string>{"StartButton"});

    Give(scene, kDown[GetParam()]);
    EXPECT_EQ(ActiveButtons(scene), std::vector<std::string>{"HowButton"});
    // A successful move closes the lock, which is what makes the repeated input further down a
    // no-op.
    EXPECT_TRUE(gNaviInputLock);
    EXPECT_TRUE(Playing("BtnHov"));
    // The look follows: the selected button shows its second frame, the others their first.
    NaviButton* how = Button(scene, "HowButton");
    // Guards the frames[1] read on the next line: a button whose looks failed to load would
    // otherwise index past the end.
    ASSERT_GE(how->looks.frames.size(), 2u);
    EXPECT_EQ(scene.Get<Sprite>("HowButton")->frameOffset, how->looks.frames[1]);
    EXPECT_EQ(scene.Get<Sprite>("StartButton")->frameOffset, Button(scene, "StartButton")->looks.frames[0]);

    // While the lock lasts the same input does nothing.
    Give(scene, kDown[GetParam()]);
    EXPECT_EQ(ActiveButtons(scene), std::vector<std::string>{"HowButton"});

    // Without this wait the up move would be swallowed by the lock, just as the repeated down was.
    WaitForLock(scene);
    Give(scene, kUp[GetParam()]);
    EXPECT_EQ(ActiveButtons(scene), std::vector<std::string>{"StartButton"});
}

// Start is selected when the menu opens, so a single confirm with no move before it is enough to
// reach its level.
TEST_P(MoveFrom, EachPlayersConfirmStartsTheButtonsLevel) {
    Scene scene(ShippedLevel("LEVEL_MENU"), MenuOptions());
    Give(scene, kConfirm[GetParam()]);
    EXPECT_EQ(scene.Engine().nextLevelId, LevelIds::Selection);
    EXPECT_TRUE(Playing("BtnCfm"));
    // Sending a level that exists empties the list of buttons; a button whose level name is
    // unknown leaves it alone, as AButtonWithoutAnActionSendsItsLevel checks.
    EXPECT_TRUE(gNavigableButtons.empty());
}

// Range leaves out its end value, so this runs rows 0 to 3 and the 4 must grow with the tables.
// The cases take their names from kDown, for example "pad1Stick" for row 2.
INSTANTIATE_TEST_SUITE_P(Inputs, MoveFrom, ::testing::Range(0, 4),
                         [](const ::testing::TestParamInfo<int>& info) { return kDown[info.param].name; });

TEST(Navigation, AHeldStickStepsOncePerLockAndTheLockCountsOncePerEnabledButton) {
    // Three enabled buttons run the 0.75 s lock down three times a frame: one step each 0.25 s.
    Scene scene(ShippedLevel("LEVEL_MENU"), MenuOptions());
    // The stick is set once and not released, so later moves come from the same held state and
    // their spacing is the lock's alone.
    scene.SetPad(0, Pad(-1, 100));
    scene.Step();
    EXPECT_EQ(ActiveButtons(scene), std::vector<std::string>{"HowButton"});
    // At 60 frames a second 0.25 s is 15 frames. The first step moved the selection, so 13 more
    // frames (about 0.22 s) still fall inside the lock.
    scene.Step(13);
    EXPECT_EQ(ActiveButtons(scene), std::vector<std::string>{"HowButton"});
    // This makes 16 frames since the first move (about 0.27 s), just past the 15 the lock takes,
    // so one more step down has happened and no second one.
    scene.Step(3);
    EXPECT_EQ(ActiveButtons(scene), std::vector<std::string>{"QuitButton"});
}

// The selection does not wrap around at either end. The input is still consumed, which shows in
// the lock being set, but no hover sound plays because nothing moved.
TEST(Navigation, UpOnTheFirstAndDownOnTheLastOnlySetTheLock) {
    Scene scene(ShippedLevel("LEVEL_MENU"), MenuOptions());
    scene.Tap('W');
    EXPECT_EQ(ActiveButtons(scene), std::vector<std::string>{"StartButton"});
    EXPECT_TRUE(gNaviInputLock);
    EXPECT_FALSE(Playing("BtnHov"));
    // Two moves lead from Start over How to Quit, the last button.
    for (int i = 0; i < 2; ++i) {
        WaitForLock(scene);
        scene.Tap('S');
    }
    WaitForLock(scene);
    // The two moves that worked played "BtnHov", which could still be sounding; stopping it first
    // means the final check speaks for the last tap alone.
    StopAllSounds();
    scene.Tap('S');
    EXPECT_EQ(ActiveButtons(scene), std::vector<std::string>{"QuitButton"});
    EXPECT_TRUE(gNaviInputLock);
    EXPECT_FALSE(Playing("BtnHov"));
}

// Builds a small level of three buttons in a column of the list, with ONE selected and TWO
// optionally disabled. The "LEVEL_NOWHERE_" names match no level, so confirming one of these
// buttons gives a message instead of a level change.
std::string ThreeButtons(bool middleDisabled) {
    using namespace QuilloTest;
    auto button = [](const std::string& name, bool active, bool disabled) {
        return ObjectXml(name, {TransformXml(0, 0), SpriteXml("MenuStart_0"),
                                ComponentXml("NaviButton", {{"naviLevel", "LEVEL_NOWHERE_" + name},
                                                            {"isActive", active ? "1" : "0"},
                                                            {"isDisabled", disabled ? "1" : "0"},
                                                            {"activeSprite", "MenuStart"}})});
    };
    return LevelText({button("ONE", true, false), button("TWO", false, middleDisabled), button("THREE", false, false)});
}

// Esc acts as Back, and the main menu has nothing to go back to: selection, list and next level
// stay as they were.
TEST(Navigation, BackInTheMainMenuOnlySetsTheLock) {
    Scene scene(ShippedLevel("LEVEL_MENU"), MenuOptions());
    scene.Tap(Vk::Escape);
    EXPECT_TRUE(gNaviInputLock);
    EXPECT_EQ(ActiveButtons(scene), std::vector<std::string>{"StartButton"});
    EXPECT_EQ(Listed(), (std::vector<std::string>{"StartButton", "HowButton", "QuitButton"}));
    EXPECT_EQ(scene.Engine().nextLevelId, LevelIds::Menu);
}

TEST(Navigation, DisabledButtonsAreSkippedAndDoNothing) {
    Scene scene(ThreeButtons(true));
    // A disabled button is left out of the list altogether, so a move from ONE reaches THREE
    // without any special stepping over TWO.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"ONE", "THREE"}));
    scene.Tap('S');
    EXPECT_EQ(ActiveButtons(scene), std::vector<std::string>{"THREE"});
    // A disabled button that is marked active still takes no input.
    Button(scene, "THREE")->isActive = false;
    // THREE is unmarked above and TWO marked here, which leaves the disabled button as the one
    // marked active. If THREE kept its mark, Return would reach an enabled button and the test
    // would show nothing about TWO.
    Button(scene, "TWO")->isActive = true;
    WaitForLock(scene);
    scene.Tap(Vk::Return);
    EXPECT_EQ(scene.Engine().nextLevelId, 5);
}

// The buttons themselves still exist and ONE stays marked active; just the shared list is emptied.
// A move then has no neighbour to go to and must not index into the empty list.
TEST(Navigation, MovingInAnEmptyListChangesNothing) {
    Scene scene(ThreeButtons(false));
    gNavigableButtons.clear();
    scene.Tap('W');
    EXPECT_EQ(ActiveButtons(scene), std::vector<std::string>{"ONE"});
    WaitForLock(scene);
    scene.Tap('S');
    EXPECT_EQ(ActiveButtons(scene), std::vector<std::string>{"ONE"});
    EXPECT_FALSE(Playing("BtnHov"));
}

TEST(Navigation, UpFromAnUnlistedButtonGoesToTheLastListedOne) {
    Scene scene(ThreeButtons(false));
    // ONE is taken out of the list but is still the selected button, so its place cannot be found.
    // The list is now TWO, THREE, and up lands on THREE, its last entry.
    gNavigableButtons.erase(gNavigableButtons.begin());
    scene.Tap('W');
    EXPECT_EQ(ActiveButtons(scene), std::vector<std::string>{"THREE"});
}

TEST(Navigation, AButtonRemovedFromTheLevelLeavesTheList) {
    Scene scene(ThreeButtons(false));
    GameObject* two = scene.Find("TWO");
    // The list holds pointers to objects, so removal has to take the entry out too; otherwise
    // Listed and the next move would read an object that is gone.
    ASSERT_TRUE(RemoveObject(two));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"ONE", "THREE"}));
    scene.Tap('S');
    EXPECT_EQ(ActiveButtons(scene), std::vector<std::string>{"THREE"});
}

TEST(Navigation, AButtonWithoutAnActionSendsItsLevel) {
    Scene scene(ThreeButtons(false));
    // Kept for comparison, because a confirm that finds no level must leave the menu navigable.
    const std::vector<std::string> before = Listed();
    scene.Tap('E');
    EXPECT_EQ(scene.Engine().nextLevelId, 5);  // "LEVEL_NOWHERE_ONE" names no level
    EXPECT_NE(scene.Output().find("32... No such level."), std::string::npos);
    EXPECT_EQ(Listed(), before);
}

TEST(Navigation, MenuButtonsAreScaledToTheWindowAtStart) {
    // The shipped Start button is laid out for 1920 by 1200: x and y follow the width, sizes the height.
    Scene scene(ShippedLevel("LEVEL_MENU"), MenuOptions());
    int width = 0, height = 0;
    WindowSize(width, height);
    // With a width of 0 the expected position would be 0 whatever the scaling did.
    ASSERT_GT(width, 0);
    Transform* start = scene.Get<Transform>("StartButton");
    // In a window 960 wide and 600 high, for example, y is -60 * 960 / 1920 = -30 and the size is
    // 480 * 600 / 1200 = 240 by 120.
    EXPECT_FLOAT_EQ(start->translation.y, -60.0f * width / 1920.0f);
    EXPECT_FLOAT_EQ(start->scale.x, 480.0f * height / 1200.0f);
    EXPECT_FLOAT_EQ(start->scale.y, 240.0f * height / 1200.0f);
}

// ---- The quit question ----

void OpenQuitQuestion(Scene& scene) {
    // Expects Start to be selected and the lock open, as in a freshly made menu scene.
    // GoogleTest's ASSERT macros need a function returning void, so the helper gives nothing back.
    scene.Tap('S');
    WaitForLock(scene);
    scene.Tap('S');
    WaitForLock(scene);
    ASSERT_EQ(ActiveButtons(scene), std::vector<std::string>{"QuitButton"});
    scene.Tap(Vk::Return);
    // One second of frames lets the banner slide in and lay out its buttons; the callers rely on
    // Yes and No being listed when this returns.
    scene.Step(60);
}

TEST(QuitQuestion, QuitOpensTheBannerWithItsSoundAndAsksYesOrNo) {
    Scene scene(ShippedLevel("LEVEL_MENU"), MenuOptions());
    OpenQuitQuestion(scene);
    EXPECT_TRUE(Playing("PBanner"));
    EXPECT_FALSE(scene.Get<NaviBanner>("PauseBanner")->eventFlag);
    EXPECT_TRUE(scene.Get<NaviBanner>("PauseBanner")->laidOut);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"YesButton", "NoButton"}));
    EXPECT_TRUE(Button(scene, "YesButton")->isActive);
    // Checked by name because ActiveButtons leaves "Confirmation" out: this switch is active
    // together with YesButton, so it would show up as a second selected button.
    EXPECT_TRUE(Button(scene, "Confirmation")->isActive);
    // Quit opened the question and must stay disabled while it is shown, so that the coming Return
    // answers Yes instead of pressing Quit again.
    EXPECT_TRUE(Button(scene, "QuitButton")->isDisabled);
    EXPECT_TRUE(scene.Get<Sprite>("YesButton")->enabled);
    EXPECT_TRUE(scene.Get<Sprite>("Fater")->enabled);
    WaitForLock(scene);
    scene.Tap(Vk::Return);
    EXPECT_EQ(scene.Engine().nextLevelId, kLevelQuit);
}

// The parameter goes to WithObjectMoved as toFront: true puts "Confirmation" first in the level
// file, false puts it last.
class NoAnswer : public ::testing::TestWithParam<bool> {};

TEST_P(NoAnswer, NoGivesTheMenuBackAndTheQuestionTakesNoLaterPress) {
    // The question's own switch comes first or last in the file: either way Start gets the press.
    const std::string level = WithObjectMoved(ShippedLevel("LEVEL_MENU"), "Confirmation", GetParam());
    Scene scene(level, MenuOptions());
    OpenQuitQuestion(scene);
    WaitForLock(scene);
    // Yes is selected when the question opens, so one move down reaches No.
    scene.Tap('S');
    EXPECT_EQ(ActiveButtons(scene), (std::vector<std::string>{"NoButton"}));
    WaitForLock(scene);
    scene.Tap(Vk::Return);
    EXPECT_EQ(scene.Engine().nextLevelId, LevelIds::Menu);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"StartButton", "HowButton", "QuitButton"}));
    // Answering No selects Start again, not Quit, from which the question was opened.
    EXPECT_EQ(ActiveButtons(scene), std::vector<std::string>{"StartButton"});
    EXPECT_FALSE(scene.Get<Sprite>("PauseBanner")->enabled);
    EXPECT_FALSE(scene.Get<Sprite>("Fater")->enabled);
    EXPECT_FALSE(scene.Get<Sprite>("YesButton")->enabled);
    // The switch has to be both disabled and unmarked. Left active, it could take the Return below
    // and the press would not belong to Start alone.
    EXPECT_TRUE(Button(scene, "Confirmation")->isDisabled);
    EXPECT_FALSE(Button(scene, "Confirmation")->isActive);
    WaitForLock(scene);
    scene.Tap(Vk::Return);
    // The Selection level proves the second Return went to Start; had the old question taken it,
    // the id would be kLevelQuit or still Menu.
    EXPECT_EQ(scene.Engine().nextLevelId, LevelIds::Selection);
}

INSTANTIATE_TEST_SUITE_P(ConfirmationPlace, NoAnswer, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "First" : "Last");
                         });

// ---- The how-to-play page ----

void OpenHowToPlay(Scene& scene) {
    // Needs Start selected and the lock open, since a single move down has to land on How.
    scene.Tap('S');
    WaitForLock(scene);
    scene.Tap(Vk::Return);
    ASSERT_TRUE(scene.Get<Sprite>("HowToPlayScreen")->enabled);
}

TEST(HowToPlay, TheMenuPageFillsTheWindowAtTheOriginAndAnyKeyClosesIt) {
    Scene scene(ShippedLevel("LEVEL_MENU"), MenuOptions());
    OpenHowToPlay(scene);
    int width = 0, height = 0;
    WindowSize(width, height);
    Transform* page = scene.Get<Transform>("HowToPlayScreen");
    // In the menu the page sits at the origin; opened from a pause it sits at the camera centre,
    // which PauseTest.cpp covers.
    EXPECT_EQ(page->translation.x, 0.0f);
    EXPECT_EQ(page->translation.y, 0.0f);
    EXPECT_EQ(page->scale.x, static_cast<float>(width));
    EXPECT_EQ(page->scale.y, static_cast<float>(height));
    // The emptied list is what keeps moves from changing the selection behind the page.
    EXPECT_TRUE(gNavigableButtons.empty());
    // Moves do nothing while it is shown; any key closes it.
    WaitForLock(scene);
    // S is both a move and a key press. It closes the page, and the selection ends on Start rather
    // than one below it, so the same press is not used twice.
    scene.Tap('S');
    EXPECT_EQ(ActiveButtons(scene), std::vector<std::string>{"StartButton"});
    EXPECT_FALSE(scene.Get<Sprite>("HowToPlayScreen")->enabled);
    WaitForLock(scene);
    OpenHowToPlay(scene);
    WaitForLock(scene);
    // X is in none of the input tables above, so it closes the page purely as a key press and not
    // through a menu action.
    scene.Tap('X');
    EXPECT_FALSE(scene.Get<Sprite>("HowToPlayScreen")->enabled);
    EXPECT_EQ(ActiveButtons(scene), std::vector<std::string>{"StartButton"});
    EXPECT_EQ(scene.Engine().nextLevelId, LevelIds::Menu);
    // The whole menu navigates again.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"StartButton", "HowButton", "QuitButton"}));
    WaitForLock(scene);
    for (int i = 0; i < 2; ++i) {
        scene.Tap('S');
        WaitForLock(scene);
    }
    EXPECT_EQ(ActiveButtons(scene), std::vector<std::string>{"QuitButton"});
}

// The parameter is the pad slot that holds the button.
class ClosePage : public ::testing::TestWithParam<int> {};

TEST_P(ClosePage, AHeldPadButtonThatClosesThePageDoesNotAlsoConfirm) {
    Scene scene(ShippedLevel("LEVEL_MENU"), MenuOptions());
    OpenHowToPlay(scene);
    WaitForLock(scene);
    // Button 0 is also confirm, and closing the page selects Start. If the frames after the
    // closing one counted as a new press, Start would send the Selection level, which the last
    // check would catch.
    scene.SetPad(GetParam(), Pad(0));
    scene.Step(8);  // a press of about an eighth of a second
    scene.SetPad(GetParam(), PadIdle());
    scene.Step();
    EXPECT_FALSE(scene.Get<Sprite>("HowToPlayScreen")->enabled);
    EXPECT_EQ(ActiveButtons(scene), std::vector<std::string>{"StartButton"});
    EXPECT_EQ(scene.Engine().nextLevelId, LevelIds::Menu);
}

INSTANTIATE_TEST_SUITE_P(Pads, ClosePage, ::testing::Values(0, 1));

}  // namespace
