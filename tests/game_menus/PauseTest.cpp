// The pause menu of the shipped "PAUSE" file: Esc and pad button 7, what keeps running, the
// banner's slide and layout, and the resume, how-to-play and quit buttons.
#include "MenuScene.h"

#include <cmath>
#include <tuple>

#include "Components/ParticleEmitter.h"
#include "Components/RigidBody.h"
#include "Components/Sprite.h"
#include "Components/Transform.h"
#include "Platform/VirtualKeys.h"
#include "Script/Script.h"

namespace {

using namespace Engine;
using namespace MenuTest;
using QuilloTest::Scene;

// Counted from the frame of the Esc tap, which already moves the banner once: after 56 moves it
// stands exactly on the centre (56 * 12.5 = 700) and is not laid out yet; move 57 takes it past.
constexpr int kFramesToLayOut = 57;  // 700 units at 12.5 a frame, and one more to pass the centre

// The pause file with a pushed box (physics) and a script below the pause-proof ids that switches
// its emitter off every frame it runs.
std::string PauseLevel(const std::string& pause = ShippedLevel("PAUSE")) {
    using namespace QuilloTest;
    // The shipped file is split into its objects so that the two extra ones can be added behind
    // them and the whole wrapped as a level again.
    std::vector<std::string> objects = ObjectsOf(pause);
    objects.push_back(ObjectXml("Box", {TransformXml(0, -200), BodyXml(0), BoxXml(50, 50)}));
    objects.push_back(ObjectXml("Watcher", {TransformXml(0, 0), ComponentXml("ParticleEmitter", {{"active", "0"}}),
                                            ComponentXml("CheckpointFeedback", {})}));
    return LevelText(objects);
}

PauseScript* Pause(Scene& scene) { return scene.Get<PauseScript>("PauseScript"); }

// The tap itself counts as the first slide frame, so the steps after it leave one frame to spare
// and the pause buttons are listed on return. Needs a scene that is not paused and whose toggle
// lock has run out.
void PauseAndWait(Scene& scene) {
    scene.Tap(Vk::Escape);
    ASSERT_TRUE(Pause(scene)->paused);
    scene.Step(kFramesToLayOut);
}

TEST(Pause, EscStopsPlayButKeepsTheMenuRunningAndEscAgainResumes) {
    Scene scene(PauseLevel());
    // Set once and not repeated, so the box moving on after the resume shows that its motion was
    // held during the pause and not lost.
    scene.Get<RigidBody>("Box")->force = Vec3(600, 0, 0);
    scene.Step(5);
    EXPECT_FALSE(scene.Get<ParticleEmitter>("Watcher")->active);

    scene.Tap(Vk::Escape);
    EXPECT_TRUE(Pause(scene)->paused);
    EXPECT_FALSE(PlayActive());
    EXPECT_TRUE(Playing("PBanner"));  // the event sounds run during the pause
    EXPECT_TRUE(scene.Get<Sprite>("PauseBanner")->enabled);
    // Taken after the frame of the Esc tap, so whatever that frame still moved is already in x and
    // the comparison covers paused frames alone.
    const float x = scene.Get<Transform>("Box")->translation.x;
    // The emitter is switched on by hand as a probe: one run of the Watcher script would switch it
    // off again, so it staying on proves the script stood still.
    scene.Get<ParticleEmitter>("Watcher")->active = true;
    scene.Step(kFramesToLayOut);
    EXPECT_FLOAT_EQ(scene.Get<Transform>("Box")->translation.x, x);
    EXPECT_TRUE(scene.Get<ParticleEmitter>("Watcher")->active);  // its script did not run
    EXPECT_TRUE(scene.Get<NaviBanner>("PauseBanner")->laidOut);  // the banner's did

    // The steps above outlast the toggle lock of three tenths of a second, so this Esc is
    // accepted.
    scene.Tap(Vk::Escape);
    EXPECT_FALSE(Pause(scene)->paused);
    EXPECT_TRUE(PlayActive());
    EXPECT_FALSE(scene.Get<Sprite>("PauseBanner")->enabled);
    // Besides being hidden, the banner is parked far outside the view until the next pause places
    // it again.
    EXPECT_EQ(scene.Get<Transform>("PauseBanner")->translation.y, 100000.0f);
    EXPECT_FALSE(scene.Get<Sprite>("Fater")->enabled);
    EXPECT_FALSE(scene.Get<Sprite>("GamePausedTxt")->enabled);
    // Yes and No are included although the question was not opened: resuming has to leave no
    // button that could take a confirm during play.
    for (const char* name : {"PauseResumeButton", "PauseHTPButton", "PauseQuitButton", "YesButton", "NoButton"}) {
        EXPECT_TRUE(Button(scene, name)->isDisabled) << name;
        EXPECT_FALSE(scene.Get<Sprite>(name)->enabled) << name;
    }
    EXPECT_TRUE(gNavigableButtons.empty());
    scene.Step(2);
    EXPECT_GT(scene.Get<Transform>("Box")->translation.x, x);
    // The probe is off again, so the script runs once more.
    EXPECT_FALSE(scene.Get<ParticleEmitter>("Watcher")->active);
}

TEST(Pause, TheBannerSlidesInFadesTheViewAndLaysOutThePauseButtons) {
    Scene scene(PauseLevel());
    // A centre away from the origin separates positions relative to the camera from absolute ones;
    // the 40 and -30 return in the expected values below.
    SetCameraCentre(Vec2(40, -30));
    int width = 0, height = 0;
    WindowSize(width, height);
    const float h = static_cast<float>(height);
    scene.Tap(Vk::Escape);
    Transform* banner = scene.Get<Transform>("PauseBanner");
    // The banner starts 700 above the camera centre and has made its first move within the tap:
    // -30 + 700 - 12.5 = 657.5.
    EXPECT_FLOAT_EQ(banner->translation.y, -30.0f + 700.0f - 12.5f);
    // The size hangs on the window height alone: a height of 1200 gives a banner of 1200 by 800.
    EXPECT_FLOAT_EQ(banner->scale.x, h);
    EXPECT_FLOAT_EQ(banner->scale.y, h / 1.5f);
    // With the tap's frame this makes 56 moves, so the banner is on the centre but not past it,
    // and nothing may be laid out or listed yet.
    scene.Step(kFramesToLayOut - 2);
    EXPECT_FALSE(scene.Get<NaviBanner>("PauseBanner")->laidOut);
    EXPECT_TRUE(gNavigableButtons.empty());
    scene.Step();
    EXPECT_TRUE(scene.Get<NaviBanner>("PauseBanner")->laidOut);
    // The fade grows with the time since the pause began: 57 frames are 0.95 s, and 0.95 / 3.5 is
    // about 0.27.
    EXPECT_NEAR(scene.Get<Sprite>("Fater")->transparency, kFramesToLayOut / 60.0f / 3.5f, 1e-4);

    EXPECT_EQ(Listed(), (std::vector<std::string>{"PauseResumeButton", "PauseHTPButton", "PauseQuitButton"}));
    EXPECT_EQ(ActiveButtons(scene), std::vector<std::string>{"PauseResumeButton"});
    Transform* resume = scene.Get<Transform>("PauseResumeButton");
    EXPECT_FLOAT_EQ(resume->translation.x, 40.0f);
    // At a window height of 1200 the resume button lies 40 above the camera centre, at y = 10, and
    // the other two follow 120 apart at -110 and -230.
    EXPECT_FLOAT_EQ(resume->translation.y, -30.0f + h / 30.0f);
    EXPECT_FLOAT_EQ(resume->scale.x, h / 2.5f);
    EXPECT_FLOAT_EQ(scene.Get<Transform>("PauseHTPButton")->translation.y, resume->translation.y - h / 10.0f);
    EXPECT_FLOAT_EQ(scene.Get<Transform>("PauseQuitButton")->translation.y, resume->translation.y - h / 5.0f);

    Transform* caption = scene.Get<Transform>("GamePausedTxt");
    EXPECT_TRUE(scene.Get<Sprite>("GamePausedTxt")->enabled);
    // The caption is measured from the banner, not the window: for a banner of 1200 by 800 it is
    // 600 by 200 and sits 200 above the banner's centre.
    EXPECT_FLOAT_EQ(caption->scale.x, banner->scale.x * 0.5f);
    EXPECT_FLOAT_EQ(caption->scale.y, banner->scale.y * 0.25f);
    EXPECT_FLOAT_EQ(caption->translation.y, banner->translation.y + banner->scale.y * 0.25f);
    // Rotation is stored in radians, so ten degrees clockwise or counter to it must be converted
    // before comparing; here the value is about -0.1745.
    EXPECT_NEAR(caption->rotation, -10.0 * M_PI / 180.0, 1e-6);
}

TEST(Pause, TheScrollStartsRolledUpAtEveryPause) {
    Scene scene(PauseLevel());
    NaviBanner* banner = scene.Get<NaviBanner>("PauseBanner");
    ASSERT_GE(banner->scroll.frames.size(), 2u);
    PauseAndWait(scene);
    // The scroll opens after the layout; 20 more frames are enough for it to finish.
    scene.Step(20);
    EXPECT_TRUE(banner->unrolled);
    scene.Tap(Vk::Escape);
    // The reset happens on closing, so the next pause finds the scroll at its first frame without
    // having to undo anything.
    EXPECT_FALSE(banner->unrolled);
    EXPECT_EQ(scene.Get<Sprite>("PauseBanner")->frameOffset, banner->scroll.frames[0]);
}

TEST(Pause, AtTheNextPauseOnlyTheResumeButtonLooksSelected) {
    // Resumed with Esc while "How to play" was selected: its look must not stay on.
    Scene scene(PauseLevel());
    PauseAndWait(scene);
    scene.Tap(Vk::Down);
    ASSERT_EQ(ActiveButtons(scene), std::vector<std::string>{"PauseHTPButton"});
    // Gives the navigation lock and the new look time to settle, so the pause is left with "How to
    // play" really showing as selected.
    scene.Step(20);
    scene.Tap(Vk::Escape);
    ASSERT_FALSE(Pause(scene)->paused);
    // Half a second is longer than the toggle lock, so the Esc in PauseAndWait is not swallowed.
    scene.Step(30);
    PauseAndWait(scene);
    scene.Step();
    for (const char* name : {"PauseResumeButton", "PauseHTPButton", "PauseQuitButton"}) {
        NaviButton* button = Button(scene, name);
        ASSERT_GE(button->looks.frames.size(), 2u) << name;
        // Ties the look to the button's own state: frame 1 for the selected one, frame 0 for the
        // others. Which button is the selected one is settled by the check after the loop.
        EXPECT_EQ(scene.Get<Sprite>(name)->frameOffset, button->looks.frames[button->isActive ? 1 : 0]) << name;
    }
    EXPECT_EQ(ActiveButtons(scene), std::vector<std::string>{"PauseResumeButton"});
}

TEST(Pause, TheResumeButtonResumesAndTheNextEscPausesAtOnce) {
    Scene scene(PauseLevel());
    PauseAndWait(scene);
    // Resume is selected once the banner is laid out, so Return needs no move before it.
    scene.Tap(Vk::Return);
    EXPECT_FALSE(Pause(scene)->paused);
    EXPECT_TRUE(PlayActive());
    // Disabled again, so that a Return pressed during play does not act on a button nobody sees.
    EXPECT_TRUE(Button(scene, "PauseResumeButton")->isDisabled);
    EXPECT_FALSE(scene.Get<Sprite>("PauseBanner")->enabled);
    EXPECT_FALSE(scene.Get<Sprite>("Fater")->enabled);
    // Sent without waiting on purpose: resuming through the button must not leave the toggle lock
    // closed, which would swallow this Esc.
    scene.Tap(Vk::Escape);
    EXPECT_TRUE(Pause(scene)->paused);
    EXPECT_FALSE(PlayActive());
}

TEST(Pause, HowToPlayFromThePauseSitsAtTheCameraAndEscClosesItWithoutResuming) {
    Scene scene(PauseLevel());
    SetCameraCentre(Vec2(300, 200));
    PauseAndWait(scene);
    scene.Tap(Vk::Down);
    WaitForLock(scene);
    scene.Tap(Vk::Return);
    ASSERT_TRUE(scene.Get<Sprite>("HowToPlayScreen")->enabled);
    int width = 0, height = 0;
    WindowSize(width, height);
    Transform* page = scene.Get<Transform>("HowToPlayScreen");
    EXPECT_FLOAT_EQ(page->translation.x, 300.0f);
    EXPECT_FLOAT_EQ(page->translation.y, 200.0f);
    // The zoom turns window pixels into world units, so the page covers the view at the current
    // zoom.
    EXPECT_FLOAT_EQ(page->scale.x, static_cast<float>(width) * Zoom());

    // Esc held as long as a quick press: the page closes, the game stays paused.
    scene.Step();
    // Six frames are a tenth of a second, shorter than the toggle interval. The first frame closes
    // the page; the rest of the same press must not reach the pause script and resume the game.
    scene.Hold(Vk::Escape, 6);
    scene.Step();
    EXPECT_FALSE(scene.Get<Sprite>("HowToPlayScreen")->enabled);
    EXPECT_TRUE(Pause(scene)->paused);
    EXPECT_FALSE(PlayActive());
    EXPECT_EQ(Listed(), (std::vector<std::string>{"PauseResumeButton", "PauseHTPButton", "PauseQuitButton"}));
    // Closing the page selects Resume, not "How to play", from which it was opened.
    EXPECT_EQ(ActiveButtons(scene), std::vector<std::string>{"PauseResumeButton"});
}

TEST(Pause, QuitAsksAndYesLeavesForTheButtonsLevel) {
    Scene scene(PauseLevel());
    PauseAndWait(scene);
    // Two moves lead from Resume over "How to play" to Quit, with the lock run out before each
    // next input.
    for (int i = 0; i < 2; ++i) {
        scene.Tap(Vk::Down);
        WaitForLock(scene);
    }
    scene.Tap(Vk::Return);
    // Checked right after the tap: the banner is already in place during a pause, so the question
    // needs no slide and no waiting.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"YesButton", "NoButton"}));
    EXPECT_EQ(ActiveButtons(scene), std::vector<std::string>{"YesButton"});
    Transform* yes = scene.Get<Transform>("YesButton");
    // Yes takes over the height of the resume button and No lies half of Yes's height below it,
    // which is why the three pause buttons have to be hidden.
    EXPECT_FLOAT_EQ(yes->translation.y, scene.Get<Transform>("PauseResumeButton")->translation.y);
    EXPECT_FLOAT_EQ(scene.Get<Transform>("NoButton")->translation.y, yes->translation.y - yes->scale.y / 2.0f);
    for (const char* name : {"PauseResumeButton", "PauseHTPButton", "PauseQuitButton"})
        EXPECT_FALSE(scene.Get<Sprite>(name)->enabled) << name;
    WaitForLock(scene);
    scene.Tap(Vk::Return);
    EXPECT_EQ(scene.Engine().nextLevelId, LevelIds::Menu);
    // Leaving through Yes lifts the pause too, so the stopped play state is not carried into the
    // next level.
    EXPECT_TRUE(PlayActive());
}

// Uses player 1's keys, S and E, where the Yes test uses player 2's arrows and Return, so both
// sets are shown to work during a pause.
TEST(Pause, NoGoesBackToThePauseButtons) {
    Scene scene(PauseLevel());
    PauseAndWait(scene);
    for (int i = 0; i < 2; ++i) {
        scene.Tap('S');
        WaitForLock(scene);
    }
    scene.Tap('E');
    WaitForLock(scene);
    scene.Tap('S');
    WaitForLock(scene);
    scene.Tap('E');
    EXPECT_EQ(Listed(), (std::vector<std::string>{"PauseResumeButton", "PauseHTPButton", "PauseQuitButton"}));
    // No returns to the pause menu with Resume selected, not Quit, and the game is still paused.
    EXPECT_EQ(ActiveButtons(scene), std::vector<std::string>{"PauseResumeButton"});
    EXPECT_FALSE(scene.Get<Sprite>("YesButton")->enabled);
    EXPECT_TRUE(Pause(scene)->paused);
}

// Back: Esc or button 7 on either pad, with the pause script first (as shipped) or last.
class BackCloses : public ::testing::TestWithParam<std::tuple<bool, int>> {};

// Input 0 is Esc; 1 and 2 are button 7 on pads 0 and 1, hence the input - 1. The pad is held for a
// single step and then set idle, so one call is one press.
void Back(Scene& scene, int input) {
    if (input == 0) {
        scene.Tap(Vk::Escape);
        return;
    }
    scene.SetPad(input - 1, Pad(7));
    scene.Step();
    scene.SetPad(input - 1, PadIdle());
}

TEST_P(BackCloses, BackClosesTheOpenMenuWhereverThePauseScriptStands) {
    const auto [first, input] = GetParam();
    // The place of the pause script in the file must not decide whether one Back press is handled
    // twice, closing and reopening the menu, or not at all.
    const std::string pause = first ? ShippedLevel("PAUSE") : WithObjectMoved(ShippedLevel("PAUSE"), "PauseScript", false);
    Scene scene(PauseLevel(pause));
    Back(scene, input);
    ASSERT_TRUE(Pause(scene)->paused);
    scene.Step(kFramesToLayOut + 20);  // laid out, and the toggle lock has long run out
    ASSERT_EQ(ActiveButtons(scene), std::vector<std::string>{"PauseResumeButton"});
    Back(scene, input);
    EXPECT_FALSE(Pause(scene)->paused);
    EXPECT_TRUE(PlayActive());
    EXPECT_FALSE(scene.Get<Sprite>("PauseBanner")->enabled);
    // Besides play running again, no enabled button may keep its selection, or a later confirm
    // would act during play.
    EXPECT_TRUE(ActiveButtons(scene).empty());
    // And the next one opens it again.
    scene.Step(30);
    Back(scene, input);
    EXPECT_TRUE(Pause(scene)->paused);
}

// Builds names such as "FirstPad0Start" for (true, 1). The inputs array has to keep the numbering
// used by Back.
std::string BackCase(const ::testing::TestParamInfo<std::tuple<bool, int>>& info) {
    const char* inputs[] = {"Esc", "Pad0Start", "Pad1Start"};
    return std::string(std::get<0>(info.param) ? "First" : "Last") + inputs[std::get<1>(info.param)];
}

// Both places combined with the three inputs give six cases.
INSTANTIATE_TEST_SUITE_P(PauseScriptPlaceAndInput, BackCloses,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(0, 1, 2)), BackCase);

TEST(Pause, PadButtonSevenOnTheFirstTwoPadsToggles) {
    const struct {
        int pad;
        bool toggles;
    } cases[] = {{0, true}, {1, true}, {2, false}};
    for (const auto& c : cases) {
        // A fresh scene per pad, so the toggle state and its lock do not carry over from one case
        // to the next.
        Scene scene(PauseLevel());
        scene.SetPad(c.pad, Pad(7));
        scene.Step();
        scene.SetPad(c.pad, PadIdle());
        scene.Step();
        EXPECT_EQ(Pause(scene)->paused, c.toggles) << "pad " << c.pad;
    }
}

TEST(Pause, AHeldEscTogglesEveryThreeTenthsOfASecond) {
    const struct {
        int frames;
        // Three tenths of a second are 18 frames. Ten frames hold just the first toggle; sixty
        // hold those at about 0, 0.3, 0.6 and 0.9 s, which makes four.
        int toggles;
    } cases[] = {{10, 1}, {60, 4}};
    for (const auto& c : cases) {
        Scene scene(PauseLevel());
        int toggles = 0;
        bool was = false;
        scene.Press(Vk::Escape);
        for (int i = 0; i < c.frames; ++i) {
            scene.Step();
            // Counts changes between consecutive frames, so pausing and resuming both add one.
            if (Pause(scene)->paused != was) ++toggles;
            was = Pause(scene)->paused;
        }
        scene.Release(Vk::Escape);
        scene.Step(30);
        EXPECT_EQ(toggles, c.toggles) << c.frames << " frames";
    }
}

TEST(Pause, WithoutABannerEscMarksThePauseButPlayGoesOn) {
    std::vector<std::string> objects;
    // Rebuilds the pause file without its banner; the pause script and the buttons stay.
    for (const std::string& object : ObjectsOf(ShippedLevel("PAUSE")))
        if (NameOf(object) != "PauseBanner") objects.push_back(object);
    Scene scene(PauseLevel(QuilloTest::LevelText(objects)));
    scene.Tap(Vk::Escape);
    EXPECT_TRUE(Pause(scene)->paused);
    // Marking the pause and stopping play are separate steps, and without a banner the second one
    // does not happen.
    EXPECT_TRUE(PlayActive());
    EXPECT_TRUE(scene.Get<Sprite>("Fater")->enabled);
    // The fade sprite is switched on but stays fully clear; in the test with a banner its value
    // grows along with the slide.
    EXPECT_EQ(scene.Get<Sprite>("Fater")->transparency, 0.0f);
}

TEST(Pause, TheScrollSaysItStartsOnlyInTheFirstLevel) {
    const struct {
        LevelId level;
        bool says;
    } cases[] = {{LevelIds::One, true}, {LevelIds::Two, false}, {LevelIds::Selection, false}};
    for (const auto& c : cases) {
        QuilloTest::SceneOptions options;
        options.levelId = c.level;
        Scene scene(PauseLevel(), options);
        // The line is written while the scene is being set up, so no step is needed before reading
        // the output.
        EXPECT_EQ(scene.Output().find("pause menu scroll init\n") != std::string::npos, c.says) << int(c.level);
    }
}

}  // namespace
