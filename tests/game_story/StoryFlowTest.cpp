// The whole story through the engine's level loop: the map, every cutscene, the four game levels
// (finished with F8, the last one won through its end script), the ending the evidence files choose,
// the credits and the main menu; and the way back from a lost level through the game-over screen.
#include "StoryLoop.h"
#include "StoryScene.h"

#include "Components/Sprite.h"
#include "Game/Level/StoryLevels.h"
#include "Game/Logic/LevelSelectionCard/LevelSelectionCard.h"
#include "Game/Logic/LevelSelectionPlayer/LevelSelectionPlayer.h"
#include "Game/Shared/EndGame.h"
#include "Game/Shared/LevelIds.h"
#include "Game/Shared/StageProgress.h"
#include "Platform/VirtualKeys.h"

namespace {

using namespace Engine;
using namespace StoryTest;

// These four levels are reached through a loading page that waits for a key. The flow test holds
// Space when one of them is next and releases it on the level's first frame.
bool IsGameLevel(LevelId id) {
    return id == LevelIds::One || id == LevelIds::Two || id == LevelIds::Three || id == LevelIds::Four;
}

// Compares the picture on show with the first frame of the opened animation. A missing card,
// component or frame list counts as not open, so the test fails on its expectation instead of
// crashing.
bool CardShowsOpen(CoreEngine& e, const char* name) {
    GameObject* card = e.FindObject(name);
    LevelSelectionCard* art = card ? card->GetComponent<LevelSelectionCard>() : nullptr;
    return art && !art->openedFrames.frames.empty() &&
           card->GetComponent<Sprite>()->frameOffset == art->openedFrames.frames[0];
}

struct EndingCase {
    const char* name;
    // Entry i is written to evidenceFiles[i]. A shorter list leaves the remaining files empty, so
    // {"0\n", "1\n", "2\n"} writes an empty fourth file.
    std::vector<std::string> evidence;  // the level-four files' contents
    LevelId ending;
};
void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

// StoryLoop is already a GoogleTest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
struct StoryFlow : StoryLoop, ::testing::WithParamInterface<EndingCase> {};

TEST_P(StoryFlow, FromTheMapThroughEveryCutsceneToAnEndingTheCreditsAndTheMenu) {
    const EndingCase c = GetParam();
    const char* const evidenceFiles[] = {"OptionalEvidences14.txt", "OptionalEvidences18.txt",
                                         "OptionalEvidences26.txt", "OptionalEvidences27.txt"};
    // These live outside the callback because they span levels: mapVisit counts the visits to the
    // map, while entered and signedUp are reset on the first frame of each level.
    int mapVisit = 0;
    bool entered = false, signedUp = false;
    std::vector<bool> secondCardOpen;
    // The callback plays the part of the players. It runs once a frame, and its frame number
    // starts again at 1 in each level, so the frame checks below are relative to the current
    // level.
    RunFrom(LevelIds::Selection, LevelIds::Menu, [&](CoreEngine& e, int frame) {
        const LevelId level = e.currentLevelId;
        if (frame == 1) {
            entered = signedUp = false;
            if (IsGameLevel(level)) platform->SetKey(Vk::Space, false);
        }
        // Ends a run that is stuck in one level; the list of visited levels then comes out short
        // and the test fails instead of hanging.
        if (frame > 6000) return Quit();
        if (level == LevelIds::Selection) {
            if (frame == 1) ++mapVisit;
            // The walker is brought to the newest card; the players enter it.
            if (!entered && gStageSelectState == LevelSelectionPlayer::kChoosing && gStageCardIndex == mapVisit - 1) {
                // Sampled once, on the second visit, just before the card is entered. On that
                // visit the awaited card index is 2 - 1 = 1, which is StageTwo.
                if (mapVisit == 2) secondCardOpen.push_back(gLevelUnlocked[1] && CardShowsOpen(e, "StageTwo"));
                Tap('E');
                entered = true;
            }
        } else if (level == LevelIds::Cutscene1) {
            auto& scene = *dynamic_cast<LevelCutScene1*>(e.currentLevel);
            if (frame == 10) Tap('E');
            // The signing stage lasts more than one frame, so signedUp keeps the key from being
            // tapped again on each of them.
            if (scene.stage == LevelCutScene1::kStageSigning && !signedUp) {
                Tap('M');
                signedUp = true;
            }
        } else if (level == LevelIds::One || level == LevelIds::Two || level == LevelIds::Three) {
            if (frame == 5) Tap(Vk::F8);
        } else if (level == LevelIds::Four) {
            // The files are filled on frame 2, before the first attempt to end the level on frame
            // 3, so the evidence is in place when the ending is chosen.
            if (frame == 2)
                for (size_t i = 0; i < 4; ++i)
                    sandbox.Write(std::string("Evidence/") + evidenceFiles[i], i < c.evidence.size() ? c.evidence[i] : "");
            if (frame > 2) EndLevelIfPresent(false);
        } else if (level == LevelIds::Menu) {
            return Quit();
        } else if (level != LevelIds::Credit) {
            // The remaining cutscenes and the endings are left with a key. The credits are
            // excluded above and have to move on by themselves.
            if (frame == 5) Tap('E');
        }
        // The loading page of a game level waits for a key.
        if (e.nextLevelId != level && IsGameLevel(e.nextLevelId)) platform->SetKey(Vk::Space, true);
    });
    // The map comes up four times, once before each game level. Level four has a cutscene in
    // between, and the ending is the one entry that differs between cases.
    const std::vector<LevelId> expected = {LevelIds::Selection, LevelIds::Cutscene1, LevelIds::One,
                                           LevelIds::Cutscene2, LevelIds::Selection, LevelIds::Two,
                                           LevelIds::Selection, LevelIds::Three,     LevelIds::Selection,
                                           LevelIds::Cutscene7, LevelIds::Four,      c.ending,
                                           LevelIds::Credit,    LevelIds::Menu};
    EXPECT_EQ(director->visited, expected);
    // Comparing the whole vector proves two things: the card was sampled exactly once, and it was
    // open.
    EXPECT_EQ(secondCardOpen, std::vector<bool>{true});
    const std::string text = out.Text();
    EXPECT_NE(text.find("tada, we have "), std::string::npos);
    // The ending emptied every evidence file.
    for (const char* file : evidenceFiles) EXPECT_EQ(sandbox.Read(std::string("Evidence/") + file), "") << file;
}

// What decides is the total number of lines, not how many files hold them. Three lines lead to the
// better ending, whether spread over three files or all in the fourth; two lines, or four lines in
// three files, lead to the good one.
INSTANTIATE_TEST_SUITE_P(
    Endings, StoryFlow,
    ::testing::Values(EndingCase{"ThreeLinesBetter", {"0\n", "1\n", "2\n"}, LevelIds::CutsceneBetter},
                      EndingCase{"OneFileOfThreeBetter", {"", "", "", "0\n1\n2\n"}, LevelIds::CutsceneBetter},
                      EndingCase{"TwoLinesGood", {"0\n", "", "1\n"}, LevelIds::CutsceneGood},
                      EndingCase{"FourLinesGood", {"0\n1\n", "2\n", "3\n"}, LevelIds::CutsceneGood}),
    [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

using GameOverFlow = StoryLoop;

TEST_F(GameOverFlow, AnyKeyLeavesForTheMapWhichThenSkipsTheOpening) {
    // Sets up the state of a level just won, with the second card open. The game-over screen has
    // to clear gLevelJustCompleted, so that the map starts directly in its choosing state.
    gLevelUnlocked[1] = true;
    gStageCardIndex = 0;
    gLevelJustCompleted = true;
    bool voice = false, music = false;
    int mapState = -1;
    RunFrom(LevelIds::GameOver, LevelIds::One, [&](CoreEngine& e, int frame) {
        if (e.currentLevelId == LevelIds::GameOver) {
            if (frame == 1) voice = SoundPlaying("ggurself");
            if (frame == 5) music = SoundPlaying("ggwp");
            if (frame == 40) Tap('K');
            if (frame > 100) Quit();
        } else {
            // Read on the map's first frame, before the walker has had time to change state.
            mapState = gStageSelectState;
            Quit();
        }
    });
    EXPECT_TRUE(voice);
    EXPECT_TRUE(music);
    EXPECT_EQ(director->visited, (std::vector<LevelId>{LevelIds::GameOver, LevelIds::Selection}));
    EXPECT_FALSE(gLevelJustCompleted);
    EXPECT_EQ(mapState, LevelSelectionPlayer::kChoosing);
}

TEST_F(GameOverFlow, APadButtonThatLeavesTheGameOverScreenDoesNotAlsoEnterACard) {
    int fadingAt = -1, mapFrames = 0;
    RunFrom(LevelIds::GameOver, LevelIds::One, [&](CoreEngine& e, int frame) {
        if (e.currentLevelId == LevelIds::GameOver) {
            // The button goes down once and is not released here, so it is still held when the map
            // comes up.
            if (frame == 20) platform->SetJoystick(0, Pad(0));
            if (frame > 200) Quit();
            return;
        }
        mapFrames = frame;
        // The held button must do nothing for the first 60 map frames. It is released and then
        // pressed anew at frame 62, which the map acts on one frame later, at 63.
        if (frame == 60) platform->SetJoystick(0, PadIdle());
        if (frame == 62) platform->SetJoystick(0, Pad(0));
        // Keeps the first fading frame. Had the held button entered a card, this would be a number
        // below 60.
        if (fadingAt < 0 && gStageSelectState == LevelSelectionPlayer::kFading) fadingAt = frame;
        if (frame > 70) Quit();
    });
    // The pad state belongs to the platform, so it is put back to idle once the run is over.
    platform->SetJoystick(0, PadIdle());
    EXPECT_EQ(director->visited, (std::vector<LevelId>{LevelIds::GameOver, LevelIds::Selection}));
    EXPECT_GT(mapFrames, 62);
    EXPECT_EQ(fadingAt, 63);
}

TEST_F(GameOverFlow, TheTwoPicturesTradePlacesEveryThirtyFrames) {
    std::vector<int> flips;
    bool firstShown = false;
    RunFrom(LevelIds::GameOver, LevelIds::One, [&](CoreEngine& e, int frame) {
        Sprite* first = e.FindObject("First")->GetComponent<Sprite>();
        Sprite* second = e.FindObject("Second")->GetComponent<Sprite>();
        ASSERT_TRUE(first && second);
        EXPECT_NE(first->enabled, second->enabled);
        // Frame 1 has no earlier state to compare with, so the first comparison is made on frame
        // 2.
        if (frame > 1 && first->enabled != firstShown) flips.push_back(frame);
        firstShown = first->enabled;
        // Stops after the fourth change at 120 and before a fifth would be due at 150.
        if (frame >= 125) Quit();
    });
    EXPECT_EQ(flips, (std::vector<int>{30, 60, 90, 120}));
}

TEST_F(GameOverFlow, TheCreditsLeaveForTheMenuAfterFiveSecondsOrOnAKey) {
    // Frames count from 1, so 0 stands for no key at all: that run has to wait out the full five
    // seconds.
    for (int tapAt : {0, 100}) {
        int leftAt = -1, blink = -1;
        RunFrom(LevelIds::Credit, LevelIds::CutsceneGood, [&](CoreEngine& e, int frame) {
            if (e.currentLevelId != LevelIds::Credit) return Quit();
            Sprite* first = e.FindObject("First")->GetComponent<Sprite>();
            if (blink < 0 && !first->enabled) blink = frame;
            if (frame == tapAt) Tap(Vk::Return);
            if (e.nextLevelId != LevelIds::Credit && leftAt < 0) {
                leftAt = frame;
                EXPECT_EQ(e.nextLevelId, LevelIds::Menu);
                // Stops as soon as the menu has been requested, so the menu itself need not run.
                Quit();
            }
            if (frame > 400) Quit();
        });
        // Without a key the credits leave at frame 300, five seconds at 60 frames a second. A tap
        // made during frame 100 is seen by the script on the next one, 101.
        EXPECT_EQ(leftAt, tapAt ? tapAt + 1 : 300) << tapAt;
        EXPECT_EQ(blink, 60);
    }
}

}  // namespace
