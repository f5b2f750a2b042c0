// The countdown, the counters and hiding the HUD.
#include <gtest/gtest.h>

#include "Game/Logic/EndGameLogic/EndGameLogic.h"
#include "Game/Shared/LevelIds.h"
#include "Game/Shared/Objectives.h"
#include "HudScene.h"

namespace {

using namespace Engine;
using namespace HudTest;
using QuilloTest::Scene;

// The clock stays at 6:00 while timerRunning is false, here for 90 frames. The first frame after
// it turns true already rolls the minute over, so the text goes straight to 5:59 and timerMinutes
// to 5.
TEST(Countdown, ReadsSixMinutesUntilTheFirstSabotageThenCountsFromTheNextFrame) {
    Scene scene(HudLevel());
    AllUIScript* hud = Hud(scene);
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(gAllUIScript, hud);
    scene.Step(90);
    EXPECT_EQ(Text(scene, "TimerUITxt"), "6:00");
    EXPECT_EQ(Text(scene, "TimerUITxtShadow"), "6:00");
    hud->timerRunning = true;
    scene.Step();
    EXPECT_EQ(Text(scene, "TimerUITxt"), "5:59");
    EXPECT_EQ(hud->timerMinutes, 5);
    // A minute is 59 s at 1/60 a frame, plus the frame that rolls over.
    scene.Step(59 * 60 - 3);
    // The 3537 frames just stepped use 58.95 of the 59 seconds, so minute 5 still stands. Six more
    // frames pass zero and the roll-over, leaving the new minute only a few frames below 59, hence
    // the 58.9 bound.
    EXPECT_EQ(hud->timerMinutes, 5);
    scene.Step(6);
    EXPECT_EQ(hud->timerMinutes, 4);
    EXPECT_GT(hud->timerSeconds, 58.9f);
}

// One time written into the HUD, and the text the timer must show for it.
struct TimeCase {
    int minutes;
    float seconds;
    const char* shown;
};

TEST(Countdown, TextOfTheTime) {
    // Below ten the seconds are cut and padded (9.7 gives 09), while from ten on they are rounded
    // (10.6 gives 11). Negative minutes show as 0:00 whatever the seconds, and negative seconds
    // show as 00 beside their minute.
    const TimeCase cases[] = {{4, 9.7f, "4:09"}, {4, 10.6f, "4:11"}, {2, 7.0f, "2:07"}, {0, 0.0f, "0:00"},
                              {-1, 30.0f, "0:00"}, {3, -5.0f, "3:00"}, {10, 59.0f, "10:59"}};
    Scene scene(HudLevel());
    AllUIScript* hud = Hud(scene);
    // timerRunning stays false here, so each step redraws exactly the values written and takes no
    // time off them.
    for (const TimeCase& c : cases) {
        hud->timerMinutes = c.minutes;
        hud->timerSeconds = c.seconds;
        scene.Step();
        EXPECT_EQ(Text(scene, "TimerUITxt"), c.shown) << c.minutes << " min " << c.seconds << " s";
    }
}

// Frames at which the main timer text changed colour.
std::vector<int> ColourChanges(Scene& scene, int frames) {
    std::vector<int> at;
    SpriteText* text = scene.Get<SpriteText>("TimerUITxt");
    // The starting colour counts as already seen, so a list begins with the first real change and
    // not with frame one.
    float red = text->colorR;
    for (int i = 0; i < frames; ++i) {
        scene.Step();
        if (text->colorR != red) at.push_back(scene.Frame());
        red = text->colorR;
        // Only the red channel may blink; green and blue have to stay at zero in every frame.
        EXPECT_EQ(text->colorG, 0.0f);
        EXPECT_EQ(text->colorB, 0.0f);
    }
    return at;
}

TEST(Countdown, BlinksOnceASecondAndTenTimesFasterBelowTwoMinutes) {
    Scene scene(HudLevel());
    AllUIScript* hud = Hud(scene);
    // Changes about 61 frames apart, for instance at 61, 122 and 183, put three into 200 frames,
    // with the next due only near 244.
    std::vector<int> slow = ColourChanges(scene, 200);
    ASSERT_EQ(slow.size(), 3u);
    EXPECT_NEAR(slow[1] - slow[0], 61, 1);
    EXPECT_NEAR(slow[2] - slow[1], 61, 1);
    // The shadow keeps white.
    EXPECT_EQ(scene.Get<SpriteText>("TimerUITxtShadow")->colorR, 1.0f);

    // A time of 1:59 puts the clock into the fast range without playing four minutes of frames.
    hud->timerMinutes = 1;
    hud->timerSeconds = 59.0f;
    std::vector<int> fast = ColourChanges(scene, 70);
    // A tenth of a second is 6 frames, and with one extra frame as in the slow blink 7, so 70
    // frames hold about ten changes. The range of 8 to 11 allows for where in the interval the
    // count begins and for float rounding.
    EXPECT_GE(fast.size(), 8u);
    EXPECT_LE(fast.size(), 11u);
}

TEST(Countdown, StandsStillWhileTheGameIsPaused) {
    Scene scene(HudLevel());
    AllUIScript* hud = Hud(scene);
    hud->timerRunning = true;
    // These frames take the clock past the roll-over from 6:00 to 5:59. Reading the seconds before
    // it would make the later comparison fail, because the roll-over raises them.
    scene.Step(10);
    const float seconds = hud->timerSeconds;
    SetPlayActive(false);
    scene.Step(120);
    // Exact equality is meant: 120 paused frames may not take off even one frame's share.
    EXPECT_EQ(hud->timerSeconds, seconds);
    // The play flag is global, so it has to be true again before the clock can go on and before
    // another test runs.
    SetPlayActive(true);
    scene.Step(10);
    EXPECT_LT(hud->timerSeconds, seconds);
}

TEST(Countdown, RunningOutLosesThroughTheEndScriptEvenAfterTheHudHides) {
    Scene scene(HudLevel());
    AllUIScript* hud = Hud(scene);
    hud->timerMinutes = 0;
    // At 1/60 a frame, 0.05 s lasts three frames; the fourth leaves room for the frame that takes
    // the minutes from 0 to -1.
    hud->timerSeconds = 0.05f;
    hud->timerRunning = true;
    scene.Step(4);
    // Minus one minute is the state that means time has run out. The text hides it by showing
    // 0:00.
    EXPECT_EQ(hud->timerMinutes, -1);
    EXPECT_EQ(Text(scene, "TimerUITxt"), "0:00");
    // The loss fades for about a second; the end script hides the HUD as it starts.
    hud->HideHud();
    scene.Step(2);
    EXPECT_FALSE(scene.Get<Sprite>("TimerUIObj")->enabled);
    EXPECT_FALSE(scene.Get<SpriteText>("TimerUITxt")->visible);
    // The overlay goes on although the HUD is hidden, so the loss must not depend on the HUD's
    // parts being shown. GameOver is not requested yet because the fade is still under way.
    EXPECT_TRUE(scene.Get<Sprite>("EndGameObj")->enabled);
    EXPECT_NE(scene.Engine().nextLevelId, LevelIds::GameOver);
    // 70 frames cover the fade of about 60 with some to spare.
    scene.Step(70);
    EXPECT_EQ(scene.Engine().nextLevelId, LevelIds::GameOver);
}

TEST(Countdown, AWinFadeStopsTheClockSoTimeOutNeverTurnsItIntoALoss) {
    Scene scene(HudLevel());
    AllUIScript* hud = Hud(scene);
    EndGameLogic* end = scene.Get<EndGameLogic>("EndGameObj");
    ASSERT_NE(end, nullptr);
    hud->timerMinutes = 0;
    // 0.2 s is 12 frames, so a clock that kept running would reach -1 early in the 150 frames
    // below.
    hud->timerSeconds = 0.2f;
    hud->timerRunning = true;
    // The exit door calls every frame while the players stand in it; the end script hides the HUD.
    for (int i = 0; i < 150; ++i) {
        end->EndLevel(false);
        hud->HideHud();
        scene.Step();
    }
    // Minutes still at 0 or more prove that the clock stopped, rather than that the loss was
    // merely ignored.
    EXPECT_GE(hud->timerMinutes, 0);
    EXPECT_NE(scene.Engine().nextLevelId, LevelIds::GameOver);
    // The overlay reaches its full value, so calling EndLevel again in each frame does not restart
    // the fade.
    EXPECT_FLOAT_EQ(scene.Get<Sprite>("EndGameObj")->transparency, 1.0f);
}

// F10 adds one minute, 6 to 7. F9 takes ten seconds off without borrowing from the minutes: 0:05
// becomes 0 minutes and -5 seconds, and as the clock is not running, nothing rolls over.
TEST(Countdown, DeveloperKeysChangeTheTime) {
    Scene scene(HudLevel());
    AllUIScript* hud = Hud(scene);
    scene.Tap(Vk::F10);
    EXPECT_EQ(hud->timerMinutes, 7);
    hud->timerMinutes = 0;
    hud->timerSeconds = 5.0f;
    scene.Tap(Vk::F9);
    EXPECT_EQ(hud->timerMinutes, 0);
    EXPECT_FLOAT_EQ(hud->timerSeconds, -5.0f);
}

TEST(Counters, FollowTheValuesTheScriptsSet) {
    Scene scene(HudLevel());
    GameObject a, b, c;
    // The totals come from the sizes of the lists, 2 sabotages and 3 pieces of evidence, and the
    // done counts from separate globals.
    gCompulsorySabotages = {&a, &b};
    gSabotagesDone = 1;
    gRequiredEvidence = {&a, &b, &c};
    gRequiredEvidenceDelivered = 2;
    scene.Step();
    // The two counters are spelled differently: spaces around the slash for sabotage, none for
    // evidence.
    EXPECT_EQ(Text(scene, "SabotageUITxt"), "1 / 2");
    EXPECT_EQ(Text(scene, "SabotageUITxtShadow"), "1 / 2");
    EXPECT_EQ(Text(scene, "EvidenceUITxt"), "2/3");
    gSabotagesDone = 2;
    gRequiredEvidenceDelivered = 3;
    scene.Step();
    EXPECT_EQ(Text(scene, "SabotageUITxt"), "2 / 2");
    EXPECT_EQ(Text(scene, "EvidenceUITxt"), "3/3");
    EXPECT_TRUE(scene.Get<Sprite>("EvidenceUIObj")->enabled);
    // The global lists hold the addresses of a, b and c, which end with this test, so the
    // objectives are reset before they go.
    ResetObjectives();
}

TEST(Counters, TheFourthLevelHidesTheEvidenceCounter) {
    QuilloTest::SceneOptions options;
    // The level file is the same as in the other tests; only the level id makes the HUD hide the
    // evidence icon and both its texts.
    options.levelId = LevelIds::Four;
    Scene scene(HudLevel(), options);
    scene.Step(2);
    EXPECT_FALSE(scene.Get<Sprite>("EvidenceUIObj")->enabled);
    EXPECT_FALSE(scene.Get<SpriteText>("EvidenceUITxt")->visible);
    EXPECT_FALSE(scene.Get<SpriteText>("EvidenceUITxtShadow")->visible);
    EXPECT_TRUE(scene.Get<Sprite>("SabotageUIObj")->enabled);
    EXPECT_TRUE(scene.Get<SpriteText>("SabotageUITxt")->visible);
}

TEST(Layout, KeepsTheHudInTheTopLeftCornerWhateverTheCameraAndZoom) {
    Scene scene(HudLevel());
    struct View {
        Vec2 centre;
        float zoom;
    };
    for (const View& view : {View{{0, 0}, 1.0f}, View{{400, -250}, 1.0f}, View{{-90, 60}, 1.6f}}) {
        // Camera and zoom are globals that the HUD reads during a step, so both are set before it.
        SetCameraCentre(view.centre);
        SetZoom(view.zoom);
        scene.Step();
        const Transform* icon = scene.Get<Transform>("TimerUIObj");
        // 64 pixels at 1280 by 720: its top-left corner on the view's.
        EXPECT_FLOAT_EQ(icon->scale.x, 64.0f * view.zoom);
        // The view is 1280 by 720 units times the zoom. At zoom 1.6 around (-90, 60) its left edge
        // is -90 - 1024 = -1114 and its top 60 + 576 = 636, and the icon is 102.4 wide.
        EXPECT_FLOAT_EQ(icon->translation.x - icon->scale.x / 2, view.centre.x - 640 * view.zoom);
        EXPECT_FLOAT_EQ(icon->translation.y + icon->scale.y / 2, view.centre.y + 360 * view.zoom);
        const Transform* text = scene.Get<Transform>("TimerUITxt");
        const Transform* shadow = scene.Get<Transform>("TimerUITxtShadow");
        // One and a half icon widths from the left edge, 96 at zoom 1, leaves half an icon between
        // the icon and the text's position.
        EXPECT_FLOAT_EQ(text->translation.x, view.centre.x - 640 * view.zoom + 1.5f * icon->scale.x);
        // The shadow sits one screen pixel to the right, which is zoom units in the world.
        // Subtracting two large floats loses digits, hence the tolerance.
        EXPECT_NEAR(shadow->translation.x - text->translation.x, view.zoom, 1e-3);
        EXPECT_FLOAT_EQ(shadow->translation.z, 1899.0f);
        const Transform* sabotage = scene.Get<Transform>("SabotageUIObj");
        const Transform* evidence = scene.Get<Transform>("EvidenceUIObj");
        // The rows hang from the top edge by multiples of each icon's own height, so they scale
        // with the zoom.
        EXPECT_FLOAT_EQ(sabotage->translation.y, view.centre.y + 360 * view.zoom - 2 * sabotage->scale.y);
        EXPECT_FLOAT_EQ(evidence->translation.y, view.centre.y + 360 * view.zoom - 3.5f * evidence->scale.y);
    }
}

TEST(Layout, AMissingHudObjectIsReportedOnceAndItsPartLeftOut) {
    Scene scene(HudLevel({"TimerUIObj", "SpeechUIBG"}));
    scene.Step(30);
    const std::string out = scene.Output();
    // Thirty frames have run, so a count of one shows that the report is not repeated each frame.
    EXPECT_EQ(Count(out, "\"TimerUIObj\" is not in the level"), 1u) << out;
    EXPECT_EQ(Count(out, "\"SpeechUIBG\" is not in the level"), 1u) << out;
    EXPECT_EQ(Count(out, "\"SabotageUIObj\""), 0u) << out;
    // Without the timer icon the texts stay where the file put them; the counting goes on.
    EXPECT_FLOAT_EQ(scene.Get<Transform>("TimerUITxt")->translation.x, 0.0f);
    EXPECT_EQ(Text(scene, "TimerUITxt"), "6:00");
    // Without the bubble lines queue and wait.
    AllUIScript* hud = Hud(scene);
    EXPECT_TRUE(hud->Speak("Hello", 0, ""));
    scene.Step(60);
    EXPECT_EQ(hud->speechQueue.size(), 1u);
    // Met gives null for a part whose objects are not all there, so callers have to check it
    // before using the result.
    EXPECT_EQ(hud->Met(AllUIScript::kSpeechBubble), nullptr);
}

TEST(Layout, HideHudHidesEveryPartAndStopsTheBubble) {
    Scene scene(HudLevel());
    AllUIScript* hud = Hud(scene);
    scene.Step();
    hud->HideHud();
    // Speaking after the HUD is hidden still queues the line. It stays in the queue for all 60
    // frames because the bubble no longer takes lines from it.
    hud->Speak("Hello", 0, "");
    scene.Step(60);
    for (const char* name : {"TimerUIObj", "SabotageUIObj", "EvidenceUIObj", "SpeechUIBG", "charPortrait"})
        EXPECT_FALSE(scene.Get<Sprite>(name)->enabled) << name;
    for (const char* name : {"TimerUITxt", "SabotageUITxtShadow", "SpeechUIChar", "SpeechUITxt"})
        EXPECT_FALSE(scene.Get<SpriteText>(name)->visible) << name;
    EXPECT_EQ(hud->Met(AllUIScript::kSpeechBubble)->state, AllUIScript::kBubbleHidden);
    EXPECT_EQ(hud->speechQueue.size(), 1u);
}

TEST(Instance, ACopyEndingLeavesTheLevelsHudReachable) {
    Scene scene(HudLevel());
    AllUIScript* hud = Hud(scene);
    { std::shared_ptr<Component> copy = hud->Clone(); }
    // The copy has already been destroyed here. Neither making nor ending it may touch the global
    // pointer, which belongs to the script in the level.
    EXPECT_EQ(gAllUIScript, hud);
    EXPECT_EQ(AllUIScript::GetInstance(), hud);
}

}  // namespace
