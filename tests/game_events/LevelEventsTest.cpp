// The level event director: the time warning and its music, the dimmed opening seconds, the praise,
// the door unlocks of levels one and three, and the completion that opens the next selection card
// and writes the level's progress file.
#include <gtest/gtest.h>

#include "Game/Logic/ConditionalDoor/ConditionalDoor.h"
#include "Game/Logic/EndGameLogic/EndGameLogic.h"
#include "Game/Logic/Evidence/Evidence.h"
#include "Game/Logic/LevelEventManager/LevelEventManager.h"
#include "Game/Logic/VurorazUI/VurorazUI.h"
#include "Game/Shared/Hud.h"
#include "Game/Shared/LevelIds.h"
#include "Game/Shared/Objectives.h"
#include "Game/Shared/StageProgress.h"
#include "EventScene.h"

namespace {

using namespace Engine;
using namespace EventTest;
using QuilloTest::Scene;
using QuilloTest::SceneOptions;

// Both lines are looked up in the queue by their text, so the spaces and the newline have to match
// what the director queues.
const char* const kTimeLine = "*whispers* \n We're almost out of time! Hurry Up!";
const char* const kPraiseLine = "Very Good! \n See You Outside!";

// This id is the engine's idea of the level. The number given to StoryLevel goes to the director
// instead, and several tests pair the two differently on purpose to show which of them a rule
// depends on.
SceneOptions InLevel(LevelId id) {
    SceneOptions options;
    options.levelId = id;
    return options;
}

using QuilloTest::SoundPlaying;

LevelEventManager* Director(Scene& scene) { return scene.Get<LevelEventManager>("LevelEvents"); }

// Players, the HUD, the overlay, the director; a required item far away keeps the level unfinished.
std::string StoryLevel(int level, std::vector<std::string> extra = {}, bool unfinished = true) {
    std::vector<std::string> objects = {PlayerXml("Player1", 1, -400, 0), PlayerXml("Player2", 2, -300, 0)};
    // The last argument marks an item as optional, so this one is required. It lies far from both
    // players at (-3000, -3000) and is not delivered by itself; passing unfinished = false leaves
    // the level without objectives unless extra brings some.
    if (unfinished) objects.push_back(EvidenceXml("FarReq", -3000, -3000, false));
    objects.insert(objects.end(), extra.begin(), extra.end());
    objects.push_back(EndGameXml());
    objects.push_back(DirectorXml(level));
    return LevelOf({objects, HudXml()});
}

TEST(LevelEvents, RegistersTheCommonSoundsAndSetsTheCountdownByLevel) {
    // Each pair is the director's level number and the minutes its countdown must start with, for
    // example level 2 with 8 minutes.
    const std::pair<int, int> cases[] = {{0, 6}, {1, 6}, {2, 8}, {3, 10}, {4, 3}};
    for (const auto& [level, minutes] : cases) {
        // No Step follows, so the sounds and the countdown must be in place as soon as the scene
        // is built.
        Scene scene(StoryLevel(level));
        EXPECT_EQ(gLevelEventManager, Director(scene));
        EXPECT_EQ(gAllUIScript->timerMinutes, minutes) << "level " << level;
        for (const char* sound : {"timeAlert", "BGMAlert", "lvl4BGM", "BGMNormal", "rChoing", "rTake", "allCollected"})
            EXPECT_TRUE(gSounds.count(sound)) << sound;
        // The scenes run one after another in the same process, so the zero for level 2 also shows
        // that the sound registered for level 1 did not carry over.
        EXPECT_EQ(gSounds.count("wantEvidence"), level == 1 ? 1u : 0u) << "level " << level;
        EXPECT_EQ(scene.Output().find("Could not"), std::string::npos) << scene.Output();
    }
}

class TimeWarning : public ::testing::TestWithParam<LevelId> {};

TEST_P(TimeWarning, QueuedOnceUnderTwoMinutesAndTheAlertMusicAfterIt) {
    // The director gets level number 0 for both parameters, so the choice of music can only come
    // from the engine's level id.
    const bool lastLevel = GetParam() == LevelIds::Four;
    Scene scene(StoryLevel(0), InLevel(GetParam()));
    scene.Step();
    EXPECT_TRUE(SoundPlaying(lastLevel ? "lvl4BGM" : "BGMNormal"));
    EXPECT_FALSE(SoundPlaying(lastLevel ? "BGMNormal" : "lvl4BGM"));

    gAllUIScript->timerMinutes = 2;
    scene.Step(5);
    EXPECT_EQ(CountQueued(kTimeLine), 0) << "exactly two minutes: nothing";

    gAllUIScript->timerMinutes = 1;
    scene.Step(5);
    EXPECT_EQ(CountQueued(kTimeLine), 1);
    EXPECT_FALSE(SoundPlaying("BGMAlert")) << "not before the voice ends";
    // The limit doubles as the failure value: a result of 900 means the line was still queued when
    // the wait gave up. The ASSERT below stops there, because the music checks make sense only
    // once the voice has ended.
    const int frames = StepUntil(scene, [&] { return CountQueued(kTimeLine) == 0; }, 900);
    ASSERT_LT(frames, 900) << "the voice's end slides the line out";
    scene.Step(2);
    // The last level keeps its own track through the warning, so there the alert must stay silent
    // although the line was spoken.
    EXPECT_EQ(SoundPlaying("BGMAlert"), !lastLevel);
    if (!lastLevel) EXPECT_FALSE(SoundPlaying("BGMNormal"));
    // The countdown is still under two minutes during these frames, so only the director's memory
    // of having warned keeps the line from being queued again.
    scene.Step(60);
    EXPECT_EQ(CountQueued(kTimeLine), 0) << "queued once";

    // Back above two minutes: re-armed, the normal music again.
    gAllUIScript->timerMinutes = 3;
    scene.Step();
    EXPECT_FALSE(Director(scene)->timeWarned);
    EXPECT_FALSE(SoundPlaying("BGMAlert"));
    EXPECT_TRUE(SoundPlaying(lastLevel ? "lvl4BGM" : "BGMNormal"));
    // A second drop below two minutes must queue the line within one frame, which proves that the
    // return to three minutes really cleared timeWarned.
    gAllUIScript->timerMinutes = 1;
    scene.Step();
    EXPECT_EQ(CountQueued(kTimeLine), 1);
}

// Level One stands for the levels that switch between normal and alert music, level Four for the
// one with a single track of its own.
INSTANTIATE_TEST_SUITE_P(Levels, TimeWarning, ::testing::Values(LevelIds::One, LevelIds::Four));

TEST(LevelEvents, TheOpeningDimsTheViewShowsTheCountdownLargeAndHoldsThePlayers) {
    Scene scene(StoryLevel(0));
    int width = 0, height = 0;
    WindowSize(width, height);
    scene.Step();
    EXPECT_TRUE(Player(scene)->frozen);
    EXPECT_TRUE(Player(scene, "Player2")->frozen);
    EXPECT_FALSE(gAllUIScript->autoLayout);
    EXPECT_TRUE(scene.Get<Sprite>("EndGameObj")->enabled);
    // The end-of-level sprite doubles as the dimmer: half opaque during the opening here, and
    // fully opaque when the win fades the screen out.
    EXPECT_FLOAT_EQ(scene.Get<Sprite>("EndGameObj")->transparency, 0.5f);
    const Vec2 camera = CameraCentre();
    Transform* icon = scene.Get<Transform>("TimerUIObj");
    // Sizes follow the window width relative to 1280. At 1280 the icon is 64 x 5 = 320 wide, at
    // 640 it is 160, and its centre sits one icon width left of the camera's.
    EXPECT_FLOAT_EQ(icon->scale.x, 64.0f * 5.0f * width / 1280.0f);
    EXPECT_FLOAT_EQ(icon->translation.x, camera.x - icon->scale.x);
    EXPECT_FLOAT_EQ(scene.Get<SpriteText>("TimerUITxt")->scale, 4.0f * width / 1280.0f);

    // Two seconds, then the icon fades for about one; the players are held until it has.
    scene.Step(100);
    EXPECT_TRUE(Player(scene)->frozen);
    // At 60 frames a second, two seconds plus a fade of about one make some 180 frames. 101 have
    // already run, so about 79 should remain, roughly the middle of the accepted range of 41 to
    // 119.
    const int frames = StepUntil(scene, [&] { return gAllUIScript->autoLayout; }, 300);
    EXPECT_GT(frames, 40);
    EXPECT_LT(frames, 120);
    EXPECT_FALSE(Player(scene)->frozen);
    EXPECT_FALSE(Player(scene, "Player2")->frozen);
    EXPECT_FALSE(scene.Get<Sprite>("EndGameObj")->enabled);
    EXPECT_TRUE(scene.Get<SpriteText>("TimerUITxt")->visible);
    // The fade takes the icon's opacity away, so it has to be restored before the icon can serve
    // as the normal countdown again.
    EXPECT_FLOAT_EQ(scene.Get<Sprite>("TimerUIObj")->transparency, 1.0f);
}

TEST(LevelEvents, WithoutTheCountdownsPiecesTheOpeningIsSkippedWithOneMessage) {
    // Each round leaves out one piece and keeps the other two, so the opening must depend on all
    // three being present and not just on the icon.
    for (const char* missing : {"TimerUIObj", "TimerUITxt", "TimerUITxtShadow"}) {
        std::vector<std::string> objects = {PlayerXml("Player1", 1, 0, 0), EndGameXml(), DirectorXml(1)};
        const auto hud = HudXml({missing});
        Scene scene(LevelOf({objects, hud}));
        scene.Step(10);
        EXPECT_FALSE(Player(scene)->frozen) << missing;
        // The opening switches autoLayout off while it runs. Finding it still on shows that the
        // opening never took hold, which would otherwise leave the countdown without its normal
        // layout.
        EXPECT_TRUE(gAllUIScript->autoLayout) << missing;
        const std::string out = scene.Output();
        const size_t first = out.find("no opening view");
        EXPECT_NE(first, std::string::npos) << missing << out;
        // Ten frames have run, so a message printed per frame would be found again. If the first
        // search fails, npos + 1 wraps to 0 and this search finds nothing either, leaving the
        // check above to report it.
        EXPECT_EQ(out.find("no opening view", first + 1), std::string::npos) << "said once";
    }
}

TEST(LevelEvents, WithoutAHudTheLevelRunsOnAndSaysSo) {
    Scene scene(LevelOf({{PlayerXml("Player1", 1, 0, 0), EndGameXml(), DirectorXml(1)}}));
    scene.Step(30);
    EXPECT_FALSE(Player(scene)->frozen);
    // Without a level HUD the HUD is none or only the owner-less prototype: either is said.
    const std::string out = scene.Output();
    EXPECT_TRUE(out.find("uiscript bo static ptr") != std::string::npos ||
                out.find("no opening view") != std::string::npos)
        << out;
}

// Ties the director's level number to the engine's level id and to the progress file that the
// completion must write.
struct CompletionCase {
    int level;
    LevelId id;
    const char* file;
};

class Completion : public ::testing::TestWithParam<CompletionCase> {};

TEST_P(Completion, ALevelWithNoObjectivesIsPraisedAndCompletedAtOnce) {
    const CompletionCase c = GetParam();
    Scene scene(StoryLevel(c.level, ExitXml(0, 400), false), InLevel(c.id));
    // The old content gives the later empty read its meaning: the file can be empty only because
    // the completion overwrote it.
    scene.Data().Write(c.file, "old\n");
    scene.Step();
    EXPECT_EQ(CountQueued(kPraiseLine), 1);
    // The unlock flag is indexed by the level number itself, while the card index is one lower.
    // Completing level 1 sets gLevelUnlocked[1] and card index 0.
    EXPECT_TRUE(gLevelUnlocked[c.level]);
    EXPECT_EQ(gStageCardIndex, c.level - 1);
    EXPECT_TRUE(gLevelJustCompleted);
    // Only completing level 2 may unlock this avatar, so the other two cases check that it stays
    // locked.
    EXPECT_EQ(gStageAvatarUnlocked[2], c.level == 2 ? 1 : 0);
    EXPECT_EQ(scene.Data().Read(c.file), "") << "written, empty";
    EXPECT_TRUE(scene.Get<ConditionalDoor>("ExitDoor")->triggersEndGame);
    scene.Step(30);
    EXPECT_EQ(CountQueued(kPraiseLine), 1) << "once";
}

INSTANTIATE_TEST_SUITE_P(Levels, Completion,
                         ::testing::Values(CompletionCase{1, LevelIds::One, "Evidence/OptionalEvidences14.txt"},
                                           CompletionCase{2, LevelIds::Two, "Evidence/OptionalEvidences18.txt"},
                                           CompletionCase{3, LevelIds::Three, "Evidence/OptionalEvidences26.txt"}));

TEST(LevelEvents, OtherLevelsArePraisedButNotCompleted) {
    // The engine id says level One but the director's number is 0. Praise needs only finished
    // objectives, whereas completion goes by the director's number, so nothing is unlocked and the
    // file keeps its old content.
    Scene scene(StoryLevel(0, ExitXml(0, 400), false), InLevel(LevelIds::One));
    scene.Data().Write("Evidence/OptionalEvidences14.txt", "old\n");
    scene.Step(5);
    EXPECT_EQ(CountQueued(kPraiseLine), 1);
    EXPECT_FALSE(gLevelUnlocked[1]);
    EXPECT_FALSE(scene.Get<ConditionalDoor>("ExitDoor")->triggersEndGame && scene.Get<ConditionalDoor>("ExitDoor")->exiting);
    EXPECT_EQ(scene.Data().Read("Evidence/OptionalEvidences14.txt"), "old\n");
}

TEST(LevelEvents, OptionalEvidenceHandedInAfterTheObjectivesIsRecordedAtTheWin) {
    std::vector<std::string> extra = ExitXml(0, 400);
    extra.push_back(InformantXml(600, 0));
    extra.push_back(EvidenceXml("Opt", 900, -300, true));
    Scene scene(StoryLevel(1, extra, false), InLevel(LevelIds::One));
    const char* file = "Evidence/OptionalEvidences14.txt";
    scene.Data().Write(file, "");
    scene.Step();
    EXPECT_TRUE(gLevelUnlocked[1]) << "completed from the first frame";

    // The late hand-in.
    Player(scene)->carriedObject = scene.Find("Opt");
    Player(scene)->holding = true;
    At(scene, "Player1") = Vec3(600, 0, 10);
    scene.Step();
    ASSERT_FALSE(scene.Get<Evidence>("Opt")->uncollected);
    // The completion happened in the first frame, before the hand-in, and it does not run again.
    // The late item therefore reaches the file only through the second write at the win.
    EXPECT_EQ(scene.Data().Read(file), "") << "the completion wrote once";

    // Both on the exit's mat: the walk out, the fade, the win.
    StepUntil(scene, [&] { return !Player(scene)->frozen; }, 400);
    At(scene, "Player1") = Vec3(-20, 300, 10);
    At(scene, "Player2") = Vec3(20, 300, 10);
    const int frames = StepUntil(scene, [&] { return scene.Data().Read(file) == "0\n"; }, 600);
    EXPECT_LT(frames, 600) << "the win writes the file again";
    EXPECT_TRUE(scene.Get<ConditionalDoor>("ExitDoor")->exiting);
    EXPECT_GE(scene.Get<Sprite>("EndGameObj")->transparency, 1.0f);
}

std::string LevelOneDoors() {
    // The required item Req joins the distant FarReq, which gives each of the two players
    // something to carry in the same frame.
    return StoryLevel(1, {InformantXml(600, 0), DoorXml("cDoor1", 0, 600), DoorXml("cDoor2", 300, 600),
                          EvidenceXml("Req", 900, -300, false)});
}

TEST(LevelEvents, LevelOneAsksForTheEvidenceOnceAndOpensItsDoors) {
    Scene scene(LevelOneDoors(), InLevel(LevelIds::One));
    LevelEventManager* director = Director(scene);
    EXPECT_EQ(director->informantObject, scene.Find("VurorazUI").get());
    EXPECT_EQ(director->door1, scene.Find("cDoor1").get());
    EXPECT_EQ(director->door2, scene.Find("cDoor2").get());
    scene.Step();

    // Both carry in the same frame: one line, the hint, the first door.
    Player(scene)->carriedObject = scene.Find("Req");
    Player(scene, "Player2")->carriedObject = scene.Find("FarReq");
    scene.Step();
    EXPECT_EQ(CountQueued("Give it to me! \n NOW!!"), 1);
    EXPECT_TRUE(scene.Get<VurorazUI>("VurorazUI")->indicatorWanted);
    ConditionalDoor* door1 = scene.Get<ConditionalDoor>("cDoor1");
    // Either flag counts, because the door may already have turned the request into an open state
    // by the time the frame ends.
    EXPECT_TRUE(door1->openRequested || door1->isOpen);
    scene.Step(5);
    EXPECT_EQ(CountQueued("Give it to me! \n NOW!!"), 1);

    // The first sabotage: the informant tells them to leave; the second door opens when he is done.
    gSabotagesDone = 1;
    scene.Step();
    EXPECT_EQ(CountQueued("Great! Now get outta there!"), 1);
    ConditionalDoor* door2 = scene.Get<ConditionalDoor>("cDoor2");
    // The second door must still be shut in the frame that queues the line, otherwise it would not
    // be waiting for the informant to finish.
    EXPECT_FALSE(door2->openRequested || door2->isOpen);
    const int frames = StepUntil(scene, [&] { return door2->openRequested || door2->isOpen; }, 1200);
    EXPECT_LT(frames, 1200);
}

TEST(LevelEvents, LevelOnesChainRunsFromTheOverseersLine) {
    Scene scene(LevelOneDoors(), InLevel(LevelIds::One));
    scene.Step();
    // The test speaks the line that starts the chain. The director's two lines are then awaited
    // one after the other, each with its own limit of 900 frames.
    SpeakIfPresent("Time to work!", AllUIScript::kOverseer, "santaIntro");
    EXPECT_LT(StepUntil(scene, [&] { return CountQueued("Ignore Santa, let's get to work") == 1; }, 900), 900);
    EXPECT_LT(StepUntil(scene, [&] { return CountQueued("Sabotage that conveyor belt to cause a panic!") == 1; }, 900),
              900);
}

TEST(LevelEvents, LevelThreesDoorsOpenOnceTheirCountIsReached) {
    // Count set in one frame -> (first door, second door) asked to open.
    const std::pair<int, std::pair<bool, bool>> cases[] = {{1, {false, false}}, {2, {true, false}}, {3, {true, true}},
                                                            {4, {true, true}}};
    // A fresh scene for each count keeps a door opened in one case from passing as opened in the
    // next.
    for (const auto& [count, opens] : cases) {
        Scene scene(StoryLevel(3, {DoorXml("cDoor1", 0, 600), DoorXml("cDoor2", 300, 600)}), InLevel(LevelIds::Three));
        scene.Step();
        // The count jumps from zero in a single frame, so 3 must open both doors together and 4
        // must still open both. A director that reacted only to an exact count would fail these
        // cases.
        gSabotagesDone = count;
        scene.Step();
        ConditionalDoor* door1 = scene.Get<ConditionalDoor>("cDoor1");
        ConditionalDoor* door2 = scene.Get<ConditionalDoor>("cDoor2");
        EXPECT_EQ(door1->openRequested || door1->isOpen, opens.first) << count;
        EXPECT_EQ(door2->openRequested || door2->isOpen, opens.second) << count;
    }
}

TEST(LevelEvents, LevelOneMovesTheHintToTheDecorationAfterTheFirstItem) {
    std::vector<std::string> extra = {InformantXml(600, 0),
                                      ObjectXml("Deco", {TransformXml(-900, 500, 2), SpriteXml("ChristmasTree"),
                                                         ComponentXml("DecoLogic", {})})};
    Scene scene(StoryLevel(1, extra), InLevel(LevelIds::One));
    scene.Step();
    gRequiredEvidenceDelivered = 1;
    scene.Step();
    VurorazUI* informant = scene.Get<VurorazUI>("VurorazUI");
    const Vec3 at = informant->indicator->GetComponent<Transform>()->translation;
    // Only x and y are compared, so the depth at which the hint is drawn remains free.
    EXPECT_FLOAT_EQ(at.x, -900.0f);
    EXPECT_FLOAT_EQ(at.y, 500.0f);
    gRequiredEvidenceDelivered = 2;
    // Set by hand just before the frame, so that finding it false afterwards proves the director
    // cleared it on the second delivery.
    informant->indicatorWanted = true;
    scene.Step();
    EXPECT_FALSE(informant->indicatorWanted);
}

}  // namespace
