/*
 * Steps EndGameLogic by hand, one frame at a time, and checks the fade it drives, the level it
 * hands over to and the evidence files it counts. Most tests go through EndFrame or FramesToSwitch
 * into Update and EndLevel, then read the outcome from engine.nextLevelId, the overlay Sprite and
 * captured stdout. The fixture keeps nextLevelId equal to the running level at the start, because
 * a later difference is what counts as a switch. EndingChoice adds files in a data sandbox, and
 * the last group reaches the component through FindEndGame and EndLevelIfPresent.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "FlowFixture.h"
#include "Game/Logic/EndGameLogic/EndGameLogic.h"
#include "Game/Shared/EndGame.h"
#include "Game/Shared/LevelIds.h"
#include "TestSupport.h"

using namespace Engine;

namespace {

// A level whose id and successor are plain fields, so a test can change them after SetUp has
// already handed its address to the engine.
class SuccessorLevel : public Level {
public:
    LevelId id = LevelIds::One;
    LevelId next = LevelIds::Cutscene2;
    LevelId GetLevelId() const override { return id; }
    LevelId GetNextLevelId() const override { return next; }
    // The return type is a reference, so the string is static and outlives the call.
    const std::string& GetName() const override {
        static const std::string name = "LEVEL_SUCCESSOR";
        return name;
    }
};

class EndGameTest : public FlowTest::FlowFixture {
protected:
    SuccessorLevel level;
    EndGameLogic* end = nullptr;
    Sprite* overlay = nullptr;
    Transform* place = nullptr;

    // The base SetUp comes first because it creates the renderer and sets the frame time.
    // Initialize comes last, once the Transform and Sprite are on the object, since it resets that
    // Sprite.
    void SetUp() override {
        FlowFixture::SetUp();
        engine.currentLevel = &level;
        engine.currentLevelId = level.id;
        engine.nextLevelId = level.id;
        GameObject* object = engine.CreateObject("EndGameObj");
        place = Place(object, 0.0f, 0.0f);
        overlay = object->AddComponent<Sprite>();
        end = object->AddComponent<EndGameLogic>();
        end->Initialize();
    }

    // A frame in which `callers` scripts each call EndLevel once, after the component's own update.
    void EndFrame(bool lose, int callers = 1) {
        // No engine loop runs here, so the frame counter has to be moved by hand.
        ++gFrameCount;
        end->Update();
        for (int i = 0; i < callers; ++i) end->EndLevel(lose);
    }

    // Frames until the level changes; -1 when it does not within `limit`.
    int FramesToSwitch(bool lose, int callers = 1, int limit = 200) {
        // Taken once before the loop. The result counts from 1 and includes the frame in which
        // nextLevelId changed.
        const LevelId start = engine.nextLevelId;
        for (int frame = 1; frame <= limit; ++frame) {
            EndFrame(lose, callers);
            if (engine.nextLevelId != start) return frame;
        }
        // Also the result when the level ends without a successor, since nextLevelId then keeps
        // its starting value.
        return -1;
    }
};

// SetUp has already called Initialize, so both fields are first set to other values; only a real
// reset by the second call can pass.
TEST_F(EndGameTest, InitializeHidesTheOverlay) {
    overlay->enabled = true;
    overlay->transparency = 0.7f;
    end->Initialize();
    EXPECT_FALSE(overlay->enabled);
    EXPECT_FLOAT_EQ(overlay->transparency, 0.0f);
}

TEST_F(EndGameTest, TheFirstCallShowsTheOverlayOverTheWholeViewAtOneFrameTime) {
    SetCameraCentre(Vec2(120.0f, -30.0f));
    graphic->zoom = 2.5f;
    EndFrame(false);
    EXPECT_TRUE(overlay->enabled);
    // The field works as an opacity: 0 is the hidden state and 1 covers the view. One step adds
    // the frame time, 1/60 or about 0.0167.
    EXPECT_FLOAT_EQ(overlay->transparency, static_cast<float>(1.0 / 60.0));
    EXPECT_FLOAT_EQ(place->translation.x, 120.0f);
    EXPECT_FLOAT_EQ(place->translation.y, -30.0f);
    EXPECT_FLOAT_EQ(place->translation.z, 1000.0f);
    // The fake window is 1280 by 720, and the zoom widens the visible area, so at 2.5 the overlay
    // must measure 3200 by 1800 to cover it.
    EXPECT_FLOAT_EQ(place->scale.x, 1280.0f * 2.5f);
    EXPECT_FLOAT_EQ(place->scale.y, 720.0f * 2.5f);
    EXPECT_EQ(engine.nextLevelId, level.id);
}

TEST_F(EndGameTest, TheFadeAdvancesOncePerFrameHoweverManyCallersThereAre) {
    EndFrame(true, 3);
    EXPECT_FLOAT_EQ(overlay->transparency, static_cast<float>(1.0 / 60.0));
    EndFrame(true, 3);
    EXPECT_FLOAT_EQ(overlay->transparency, static_cast<float>(2.0 / 60.0));
}

// The lambda leaves gFrameCount alone, so one step per frame has to hold without help from that
// counter, and whichever side of Update the callers are on.
TEST_F(EndGameTest, CallersBeforeAndAfterTheComponentsUpdateStillStepOncePerFrame) {
    auto frame = [this] {
        end->EndLevel(false);  // a caller earlier in the object list
        end->Update();
        end->EndLevel(false);  // and one later
    };
    frame();
    // The first frame is left out of the measurement. The ten after it must add 10/60, about
    // 0.167, although EndLevel is called twenty times in them.
    const float first = overlay->transparency;
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_NEAR(overlay->transparency - first, 10.0 / 60.0, 1e-5);
}

struct FadeCase {
    int callers;
    bool lose;
};

class EndFade : public EndGameTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(EndFade, TheLevelSwitchesOnTheFrameAfterTheFadeReachesOne) {
    const FadeCase c = GetParam();
    // 1/60 summed reaches 1.0 on the 60th or 61st step depending on rounding; the switch is one later.
    const int frames = FramesToSwitch(c.lose, c.callers);
    // The lower bound is 60 steps plus the switching frame, the upper one 61 steps plus that
    // frame.
    EXPECT_GE(frames, 61);
    EXPECT_LE(frames, 62);
    EXPECT_GE(overlay->transparency, 1.0f);
}

// The rows mix one, two and five callers with wins and losses, and the same bounds apply to all of
// them: neither the number of callers nor the outcome may change the length of the fade.
INSTANTIATE_TEST_SUITE_P(Callers, EndFade,
                         ::testing::Values(FadeCase{1, false}, FadeCase{2, false}, FadeCase{5, true},
                                           FadeCase{1, true}));

struct SuccessorCase {
    LevelId level;
    LevelId next;  // what the level names as its successor
    bool lose;
    LevelId expected;
};

class EndSuccessor : public EndGameTest, public ::testing::WithParamInterface<SuccessorCase> {};

TEST_P(EndSuccessor, ALossLeadsToGameOverAndAWinToTheLevelsSuccessor) {
    const SuccessorCase c = GetParam();
    // The engine holds a pointer to this object, so the new id and successor take effect without
    // setting currentLevel again.
    level.id = c.level;
    level.next = c.next;
    // Both ids move together; otherwise FramesToSwitch would start from an id that is not the
    // running level's.
    engine.currentLevelId = engine.nextLevelId = c.level;
    // The result is ignored because the row without a successor gives -1 after the full 200
    // frames.
    FramesToSwitch(c.lose);
    EXPECT_EQ(engine.nextLevelId, c.expected);
    // In the row without a successor the calls go on for 200 frames, which would add up to about
    // 3.33 if the fade did not stop at 1.
    if (!c.lose) EXPECT_FLOAT_EQ(overlay->transparency, 1.0f);
}

// The three losses differ in their successor, one of them having none, and still expect GameOver,
// so a loss must not depend on what the level names.
INSTANTIATE_TEST_SUITE_P(
    Levels, EndSuccessor,
    ::testing::Values(SuccessorCase{LevelIds::One, LevelIds::Cutscene2, true, LevelIds::GameOver},
                      SuccessorCase{LevelIds::Three, LevelIds::Selection, true, LevelIds::GameOver},
                      SuccessorCase{LevelIds::Four, kNoLevel, true, LevelIds::GameOver},
                      SuccessorCase{LevelIds::One, LevelIds::Cutscene2, false, LevelIds::Cutscene2},
                      SuccessorCase{LevelIds::Two, LevelIds::Selection, false, LevelIds::Selection},
                      SuccessorCase{LevelIds::Three, LevelIds::Selection, false, LevelIds::Selection},
                      // No successor: the level keeps running under the opaque overlay.
                      SuccessorCase{LevelIds::Tavrel, kNoLevel, false, LevelIds::Tavrel}));

TEST_F(EndGameTest, AWinWithoutARunningLevelSaysSoAndChangesNothing) {
    engine.currentLevel = nullptr;
    QuilloTest::CaptureStdout out;
    // 70 frames are enough to get past the fade, which ends by frame 62, so the win has been
    // attempted by then.
    EXPECT_EQ(FramesToSwitch(false, 1, 70), -1);
    EXPECT_NE(out.Text().find("ERROR::LEVEL::UPDATE"), std::string::npos);
}

// The fixture creates no HUD object. Two callers in one frame must give two messages, so the
// message is tied to the call and not to the fade step.
TEST_F(EndGameTest, WithoutAHudEveryCallSaysSoAndTheLevelStillEnds) {
    QuilloTest::CaptureStdout out;
    EndFrame(true, 2);
    const std::string line = "uiscript bo static ptr\n";
    const std::string text = out.Text();
    // An assertion that stops the test, because the next line adds a length to this position and
    // npos would wrap round to a small, valid start.
    ASSERT_NE(text.find(line), std::string::npos);
    // Searching from the end of the first match finds the second message.
    EXPECT_NE(text.find(line, text.find(line) + line.size()), std::string::npos);
    EXPECT_GT(FramesToSwitch(true), 0);
}

// One object has a Transform but no Sprite, the other a Sprite but no Transform. Both must do
// nothing, even over 100 frames, which is longer than a whole fade.
TEST_F(EndGameTest, WithoutASpriteOrTransformNothingHappens) {
    GameObject* bare = engine.CreateObject("Bare");
    bare->AddComponent<Transform>();
    auto* noSprite = bare->AddComponent<EndGameLogic>();
    noSprite->Initialize();
    GameObject* flat = engine.CreateObject("Flat");
    Sprite* flatSprite = flat->AddComponent<Sprite>();
    auto* noTransform = flat->AddComponent<EndGameLogic>();
    noTransform->Initialize();
    for (int i = 0; i < 100; ++i) {
        noSprite->Update();
        noSprite->EndLevel(true);
        noTransform->Update();
        noTransform->EndLevel(true);
        // On a complete object this call sets the transparency to 0.5, so the 0.0 expected below
        // shows that it was skipped.
        noTransform->ShowOverlay();
    }
    EXPECT_EQ(engine.nextLevelId, level.id);
    EXPECT_FLOAT_EQ(flatSprite->transparency, 0.0f);
}

// No EndLevel call is made here; Update alone has to carry the fade through once the flag is set.
// Cutscene2 is the level's successor, where a loss would have led to GameOver.
TEST_F(EndGameTest, EndRequestedEndsTheLevelAsAWinFromUpdate) {
    end->endRequested = true;
    for (int i = 0; i < 70; ++i) end->Update();
    EXPECT_EQ(engine.nextLevelId, LevelIds::Cutscene2);
}

TEST_F(EndGameTest, ShowThenHideOverlayLeavesItDisabledAtTheCameraCentre) {
    SetCameraCentre(Vec2(-10.0f, 20.0f));
    end->ShowOverlay();
    EXPECT_TRUE(overlay->enabled);
    EXPECT_FLOAT_EQ(overlay->transparency, 0.5f);
    end->HideOverlay();
    EXPECT_FALSE(overlay->enabled);
    EXPECT_FLOAT_EQ(overlay->transparency, 0.0f);
    // Hiding resets visibility and opacity but not the placement made by ShowOverlay.
    EXPECT_FLOAT_EQ(place->translation.x, -10.0f);
    EXPECT_FLOAT_EQ(place->translation.y, 20.0f);
    EXPECT_FLOAT_EQ(place->translation.z, 1000.0f);
}

// ---- The ending of the fourth level ----

struct EndingCase {
    std::vector<std::string> files;  // contents of the evidence files
    // The number of lines added up over the files, which is also the number printed. In these
    // cases 3 alone gives CutsceneBetter; 0, 1, 2, 4 and 5 give CutsceneGood.
    int count;
    LevelId ending;
};

// Used by both TEST_P and TEST_F. GetParam has a value only in the TEST_P cases, so shared code in
// this class must not call it.
class EndingChoice : public EndGameTest, public ::testing::WithParamInterface<EndingCase> {
protected:
    QuilloTest::DataSandbox data;

    void SetUp() override {
        EndGameTest::SetUp();
        level.id = LevelIds::Four;
        // With no successor named, a win that ignored the files would leave the level unchanged,
        // so reaching a cutscene shows that the ending was chosen separately.
        level.next = kNoLevel;
        engine.currentLevelId = engine.nextLevelId = LevelIds::Four;
    }

    void WriteFiles(const std::vector<std::string>& contents) {
        // The folder is made even when the list is empty, so the first row tests an empty folder,
        // while AMissingFolderCountsNothing skips this helper.
        std::filesystem::create_directories(data.DataPath("Evidence"));
        for (size_t i = 0; i < contents.size(); ++i)
            data.Write("Evidence/OptionalEvidences" + std::to_string(i) + ".txt", contents[i]);
    }
};

TEST_P(EndingChoice, ExactlyThreeLinesInTheEvidenceFilesLeadToTheBetterEnding) {
    const EndingCase c = GetParam();
    WriteFiles(c.files);
    QuilloTest::CaptureStdout out;
    FramesToSwitch(false);
    EXPECT_EQ(engine.nextLevelId, c.ending);
    EXPECT_NE(out.Text().find("tada, we have " + std::to_string(c.count) + " collected.\n"), std::string::npos);
    // Counting uses the files up: each one must read back empty afterwards.
    for (size_t i = 0; i < c.files.size(); ++i)
        EXPECT_EQ(data.Read("Evidence/OptionalEvidences" + std::to_string(i) + ".txt"), "");
}

// Lines are added across files and repeats are not merged: the last row has 2 + 3 = 5 lines but
// three different ones, and gives CutsceneGood. In the row with carriage returns the sum is 2 + 0
// + 1 = 3.
INSTANTIATE_TEST_SUITE_P(
    Files, EndingChoice,
    ::testing::Values(EndingCase{{}, 0, LevelIds::CutsceneGood}, EndingCase{{"", "", ""}, 0, LevelIds::CutsceneGood},
                      EndingCase{{"0\n"}, 1, LevelIds::CutsceneGood},
                      EndingCase{{"0\n", "1\n"}, 2, LevelIds::CutsceneGood},
                      EndingCase{{"0\n", "1\n", "2\n"}, 3, LevelIds::CutsceneBetter},
                      EndingCase{{"0\n1\n2\n"}, 3, LevelIds::CutsceneBetter},
                      EndingCase{{"0\n\n2\n"}, 3, LevelIds::CutsceneBetter},        // an empty line counts
                      EndingCase{{"0\n1\n2"}, 3, LevelIds::CutsceneBetter},         // last line without a feed
                      EndingCase{{"0\r\n1\r\n", "", "3\r\n"}, 3, LevelIds::CutsceneBetter},
                      EndingCase{{"0\n1\n2\n3\n"}, 4, LevelIds::CutsceneGood},
                      EndingCase{{"0\n1\n", "0\n1\n2\n"}, 5, LevelIds::CutsceneGood}));

TEST_F(EndingChoice, AMissingFolderCountsNothing) {
    QuilloTest::CaptureStdout out;
    FramesToSwitch(false);
    EXPECT_EQ(engine.nextLevelId, LevelIds::CutsceneGood);
    EXPECT_NE(out.Text().find("tada, we have 0 collected."), std::string::npos);
}

TEST_F(EndingChoice, SubFoldersAddNothing) {
    WriteFiles({"0\n1\n2\n"});
    // Counting this line too would make 4 and turn the result into CutsceneGood.
    data.Write("Evidence/Old/OptionalEvidences14.txt", "0\n");
    FramesToSwitch(false);
    EXPECT_EQ(engine.nextLevelId, LevelIds::CutsceneBetter);
}

TEST_F(EndingChoice, TheEndingIsChosenOnceHoweverManyCallsFollow) {
    WriteFiles({"0\n", "1\n", "2\n"});
    QuilloTest::CaptureStdout out;
    ASSERT_GT(FramesToSwitch(false, 2), 0);  // two callers in the frame that chooses
    EXPECT_EQ(engine.nextLevelId, LevelIds::CutsceneBetter);
    // Files written afterwards are neither counted nor emptied, and the choice stands, loss or win.
    WriteFiles({"0\n"});
    // Ten more calls: frames 0, 2 and 4 are losses, 1 and 3 are wins, with two callers in each.
    for (int i = 0; i < 5; ++i) EndFrame(i % 2 == 0, 2);
    EXPECT_EQ(engine.nextLevelId, LevelIds::CutsceneBetter);
    // This file was emptied by the count and written again, so finding the text still there shows
    // that no second count took place.
    EXPECT_EQ(data.Read("Evidence/OptionalEvidences0.txt"), "0\n");
    const std::string text = out.Text();
    const size_t first = text.find("tada, we have ");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(text.find("tada, we have ", first + 1), std::string::npos);
    EXPECT_TRUE(end->EndingChosen());
}

// A loss must leave the files as they were, so the lines collected are still there for a later
// win.
TEST_F(EndingChoice, OnlyAWinOfTheFourthLevelCountsTheFiles) {
    WriteFiles({"0\n1\n2\n"});
    FramesToSwitch(true);
    EXPECT_EQ(engine.nextLevelId, LevelIds::GameOver);
    EXPECT_EQ(data.Read("Evidence/OptionalEvidences0.txt"), "0\n1\n2\n");
}

// ---- Finding the component ----

class FindEndGameTest : public FlowTest::FlowFixture {};

TEST_F(FindEndGameTest, FindsTheComponentByTypeWhateverItsObjectIsNamed) {
    // An object without the component comes first in the list, so the search has to go past it.
    engine.CreateObject("Floor");
    GameObject* object = engine.CreateObject("LevelEnd");
    auto* end = object->AddComponent<EndGameLogic>();
    EXPECT_EQ(FindEndGame(), end);
}

// The order of creation decides, not the name: the second object is called EndGame and is still
// passed over.
TEST_F(FindEndGameTest, TheFirstOneInTheObjectListWins) {
    auto* first = engine.CreateObject("EndGameObj")->AddComponent<EndGameLogic>();
    engine.CreateObject("EndGame")->AddComponent<EndGameLogic>();
    EXPECT_EQ(FindEndGame(), first);
}

TEST_F(FindEndGameTest, NoneFoundIsSkipped) {
    engine.CreateObject("EndGame");  // the name without the component
    EXPECT_EQ(FindEndGame(), nullptr);
    EXPECT_FALSE(EndLevelIfPresent(true));
    // This fixture sets no level, so the id is still at its initial 0.
    EXPECT_EQ(engine.nextLevelId, 0);
}

TEST_F(FindEndGameTest, EndLevelIfPresentStepsTheFade) {
    GameObject* object = engine.CreateObject("EndGame");
    object->AddComponent<Transform>();
    Sprite* sprite = object->AddComponent<Sprite>();
    auto* end = object->AddComponent<EndGameLogic>();
    end->Initialize();
    // A single call without any Update before it must already start the fade.
    EXPECT_TRUE(EndLevelIfPresent(false));
    EXPECT_TRUE(sprite->enabled);
    EXPECT_GT(sprite->transparency, 0.0f);
}

}  // namespace
