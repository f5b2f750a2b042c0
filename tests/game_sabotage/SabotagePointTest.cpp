// Sabotage points: the offer, the trigger and its consequences, the level's sabotage count, the
// guards sent to the fires and the informant's warning.
#include <gtest/gtest.h>

#include "../game_hud/HudScene.h"
#include "Audio/SoundManager.h"
#include "Game/Logic/AllUIScript/AllUIScript.h"
#include "Game/Logic/FireLogic/FireLogic.h"
#include "Game/Logic/NPCLogic/NPCLogic.h"
#include "Game/Logic/PatrolAI/PatrolAI.h"
#include "Game/Logic/Sabotage/Sabotage.h"
#include "Game/Shared/Objectives.h"
#include "Game/Shared/Sabotages.h"
#include "SabotageScene.h"

namespace {

using namespace Engine;
using namespace SabotageTest;
using QuilloTest::Scene;

// The values are names of objects in the level, so they must match those in PointPieces;
// listOfFireMan may hold several names with spaces between them.
PropertyTexts PointLogic(bool compulsory) {
    return {{"fireToActivate", "Fire"}, {"compulsory", compulsory ? "1" : "0"}, {"listOfFireMan", "Guard"},
            {"listOfNPC", "Worker"}, {"destroyObj", "Crate"}};
}

// Player 1 on the point, player 2 beside it; the fire, a guard, a worker and a crate the point names.
std::vector<std::string> PointPieces(const std::string& pointName = "Point", bool compulsory = true) {
    // Both players are inside the 80 wide point: player 2 at x = 30 is within its half width of
    // 40. The two fires share one name, so the single fireToActivate text has to light both.
    return {PlayerXml("Player1", 1, 0, 0),
            PlayerXml("Player2", 2, 30, 0),
            SpotXml(pointName, 0, 0, 80, 80, "Sabotage", PointLogic(compulsory)),
            FireXml("Fire", 300, 300, 120),
            FireXml("Fire", 500, 300, 64, "small_fire_0", false),
            GuardXml("Guard", -400, 300, "SabotageTestFire"),
            WorkerXml("Worker", -400, -300),
            ObjectXml("Crate", {TransformXml(200, -200, 2.0f, 64, 64), SpriteXml("GameObjects/box.png")})};
}

Sabotage* Point(Scene& scene, const std::string& name = "Point") { return scene.Get<Sabotage>(name); }

// Null means no sound with that tag is registered. The pointer leads into the shared list itself,
// so it must not be kept once that list changes.
const SoundInstance* Instance(const std::string& name) {
    for (const SoundInstance& instance : gSoundInstances)
        if (instance.tag == name) return &instance;
    return nullptr;
}

TEST(SabotagePoint, OfferedThenTriggeredSetsOffTheWholeChain) {
    Scene scene(HudTest::HudLevel({}, PointPieces()));
    AllUIScript* hud = HudTest::Hud(scene);
    EXPECT_EQ(gCompulsorySabotages.size(), 1u);
    EXPECT_EQ(gSabotagesDone, 0);
    EXPECT_FALSE(scene.Get<Sprite>("Point")->enabled) << "the point is invisible in play";

    scene.Step();
    PlayerLogic* player = Player(scene);
    EXPECT_EQ(player->interactionTarget, scene.Find("Point").get());
    EXPECT_TRUE(player->promptVisible);
    EXPECT_EQ(Player(scene, "Player2")->interactionTarget, scene.Find("Point").get()) << "each touching player";
    for (int i = 0; i < 10; ++i) scene.Step();
    EXPECT_EQ(player->interactionTarget, scene.Find("Point").get()) << "the offer is renewed while touching";
    EXPECT_FALSE(hud->timerRunning);

    scene.Tap('E');
    EXPECT_TRUE(Point(scene)->done);
    EXPECT_TRUE(hud->timerRunning);
    EXPECT_EQ(gSabotagesDone, 1);
    // Get gives a single component for a name, so the objects are walked through to see both
    // fires.
    int burning = 0;
    for (const auto& object : scene.Engine().objects)
        if (object->name == "Fire" && object->GetComponent<FireLogic>()->burning) ++burning;
    EXPECT_EQ(burning, 2) << "every object named as the fire lights";
    EXPECT_FALSE(scene.Get<Sprite>("Crate")->enabled);
    EXPECT_TRUE(scene.Get<NPCLogic>("Worker")->moving);
    EXPECT_FALSE(scene.Get<NPCLogic>("Worker")->goHitSanta);
    EXPECT_TRUE(scene.Get<Sprite>("Worker")->enabled);
    EXPECT_EQ(scene.Get<PatrolAI>("Guard")->state, kGuardFireRun);
    // An ASSERT, because back() on an empty queue is undefined.
    ASSERT_FALSE(hud->speechQueue.empty());
    EXPECT_EQ(hud->speechQueue.back().text, "Here they come.. Hide quickly!");
    EXPECT_EQ(hud->speechQueue.back().speaker, AllUIScript::kInformant);
    EXPECT_EQ(hud->speechQueue.back().soundName, "hide");

    // Spent: no more offers, and another action counts nothing.
    scene.Step();
    EXPECT_EQ(player->interactionTarget, nullptr);
    EXPECT_FALSE(player->promptVisible);
    scene.Tap('E');
    EXPECT_EQ(gSabotagesDone, 1);
}

TEST(SabotagePoint, TheWarningPlaysAndEndsWithoutAMachineSabotage) {
    Scene scene(HudTest::HudLevel({}, PointPieces()));
    AllUIScript* hud = HudTest::Hud(scene);
    const SoundInstance* hide = Instance("hide");
    ASSERT_NE(hide, nullptr) << "registered by the sabotage point itself";
    // This callback is the link from the sound back to the speech, through which the line can end
    // with its voice.
    EXPECT_EQ(hide->onNearEnd, &OnSpeechSoundEnd);
    scene.Step();
    scene.Tap('E');
    // Both flags latch: the text and the voice are seen while the bubble is up, but the wait ends
    // after it has gone, when neither could be checked any more.
    bool shown = false, voiced = false;
    const int frames = StepUntil(scene, [&] {
        const HudElement* bubble = hud->Met(AllUIScript::kSpeechBubble);
        if (bubble && bubble->state == AllUIScript::kBubbleShown) {
            shown = shown || HudTest::Text(scene, "SpeechUITxt") == "Here they come.. Hide quickly!";
            voiced = voiced || hud->currentSoundName == "hide";
        }
        // An empty queue with a hidden bubble is also how an idle HUD looks, so shown has to be
        // true before that counts as the end of the warning.
        return shown && hud->speechQueue.empty() && bubble && bubble->state == AllUIScript::kBubbleHidden;
    }, 900);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(voiced);
    EXPECT_LT(frames, 900) << "the line ends by its voice and leaves the queue free";
    hud->Speak("Next line", 0, "");
    scene.Step(60);
    EXPECT_EQ(HudTest::Text(scene, "SpeechUITxt"), "Next line");
}

TEST(SabotagePoint, CompulsoryOrNotForTheLevelsGoal) {
    // required is the number of points marked compulsory, and doneAfterBoth equals it although
    // both points are triggered: with just the first marked, the second trigger leaves the count
    // at 1.
    struct Case {
        bool first, second;
        size_t required;
        int doneAfterBoth;
    } cases[] = {{true, true, 2, 2}, {true, false, 1, 1}, {false, false, 0, 0}};
    for (const Case& c : cases) {
        std::vector<std::string> pieces = {PlayerXml("Player1", 1, 0, 0), PlayerXml("Player2", 2, 600, 0),
                                           SpotXml("A", 0, 0, 80, 80, "Sabotage", PointLogic(c.first)),
                                           SpotXml("B", 600, 0, 80, 80, "Sabotage", PointLogic(c.second)),
                                           FireXml("Fire", 300, 300, 120), GuardXml("Guard", -400, 300, "SabotageTestFire"),
                                           WorkerXml("Worker", -400, -300)};
        Scene scene(LevelOf(pieces));
        EXPECT_EQ(gCompulsorySabotages.size(), c.required);
        scene.Step();
        scene.Tap('E');
        scene.Step();  // the key reader takes one press edge a frame
        scene.Tap('M');
        EXPECT_EQ(gSabotagesDone, c.doneAfterBoth);
        // Compulsory or not, the chain runs.
        EXPECT_TRUE(scene.Get<FireLogic>("Fire")->burning);
        EXPECT_TRUE(scene.Get<NPCLogic>("Worker")->moving);
        EXPECT_EQ(scene.Get<PatrolAI>("Guard")->state, kGuardFireRun);
    }
    EXPECT_TRUE(gCompulsorySabotages.empty()) << "the destructors empty the list";
}

TEST(SabotagePoint, TwoPlayersOneTrigger) {
    std::vector<std::string> pieces = PointPieces();
    Scene scene(LevelOf(pieces));
    scene.Step();
    scene.Press('E');
    scene.Press('M');
    // Both presses fall into this one step. The point is spent by one of them, and the offer to
    // player 2 is withdrawn within the same step.
    scene.Step();
    scene.Release('E');
    scene.Release('M');
    EXPECT_EQ(gSabotagesDone, 1);
    EXPECT_EQ(Player(scene, "Player2")->interactionTarget, nullptr);
}

// Trigger does not look at done, so calling it twice counts twice. What keeps play to one count is
// that a spent point is no longer offered; code that calls Trigger itself has to see to this.
TEST(SabotagePoint, DirectTriggersCountEachTime) {
    Scene scene(LevelOf(PointPieces()));
    Point(scene)->Trigger();
    Point(scene)->Trigger();
    EXPECT_EQ(gSabotagesDone, 2);
    EXPECT_TRUE(Point(scene)->done);
}

TEST(SabotagePoint, WithoutAHudTheTimerAndWarningAreSkippedAndSaidSo) {
    // No level HUD: the global names none (the class's prototype named itself when it was made).
    AllUIScript* const before = gAllUIScript;
    // The global outlives this test, so its value is put back at the end. The checks in between
    // are EXPECTs, which do not return early, so the restoring line is reached.
    gAllUIScript = nullptr;
    Scene scene(LevelOf(PointPieces()));
    scene.Step();
    scene.Tap('E');
    // The trigger turns to the HUD for two things, the timer and the warning, and the message is
    // expected twice.
    EXPECT_EQ(HudTest::Count(scene.Output(), "uiscript bo static ptr"), 2u);
    EXPECT_EQ(gSabotagesDone, 1);
    gAllUIScript = before;
}

// The pieces are the same as in the other tests; the point's name alone makes the worker take
// goHitSanta instead of moving.
TEST(SabotagePoint, TheEndgameExplosiveSendsWorkersToTheOverseer) {
    Scene scene(LevelOf(PointPieces("endgameExplosive")));
    Point(scene, "endgameExplosive")->Trigger();
    EXPECT_TRUE(scene.Get<NPCLogic>("Worker")->goHitSanta);
    EXPECT_FALSE(scene.Get<NPCLogic>("Worker")->moving);
}

TEST(SabotagePoint, NamesMatchingNothingAreSkipped) {
    PropertyTexts logic = {{"fireToActivate", "NoFire"}, {"compulsory", "1"}, {"listOfFireMan", "Nobody Guard"},
                           {"listOfNPC", "Nobody"}, {"destroyObj", "Nothing"}};
    Scene scene(LevelOf({PlayerXml("Player1", 1, 0, 0), SpotXml("Point", 0, 0, 80, 80, "Sabotage", logic),
                         GuardXml("Guard", -400, 300, "SabotageTestFire")}));
    Sabotage* point = Point(scene);
    // "Nobody Guard" is two names, of which one exists. The unknown one leaves no empty entry
    // behind, so the size is 1 and not 2. The lists are already filled before the first step.
    EXPECT_EQ(point->fireMen.size(), 1u);
    EXPECT_TRUE(point->fireObjects.empty());
    EXPECT_TRUE(point->npcObjects.empty());
    point->Trigger();
    EXPECT_EQ(scene.Get<PatrolAI>("Guard")->state, kGuardFireRun);
}

// The guards' orders by the state they are in.
TEST(SabotagePoint, GuardsAreSentToTheFireByTheirState) {
    // The guard at its post, on patrol, pausing or returning goes over to the fire run at once.
    // Alert, chase and panic are kept, and the run is stored as the return state. With the final
    // flag set, an alerted guard goes to patrol instead. A wantReturn of -1 leaves the return
    // state unchecked.
    struct Case {
        int32_t state;
        bool final;
        int32_t wantState, wantReturn;
    } cases[] = {
        {kGuardAtPost, false, kGuardFireRun, -1},  {kGuardPatrol, false, kGuardFireRun, -1},
        {kGuardPause, false, kGuardFireRun, -1},   {kGuardReturn, false, kGuardFireRun, -1},
        {kGuardAlert, false, kGuardAlert, kGuardFireRun}, {kGuardChase, false, kGuardChase, kGuardFireRun},
        {kGuardPanic, false, kGuardPanic, kGuardFireRun}, {kGuardAlert, true, kGuardPatrol, -1},
    };
    for (const Case& c : cases) {
        Scene scene(LevelOf({GuardXml("Guard", 0, 0, "NoSuchPath", {{"is lvl4 FINALFINAL?", c.final ? "1" : "0"}})}));
        PatrolAI* guard = scene.Get<PatrolAI>("Guard");
        guard->state = c.state;
        // Starts as something other than kGuardFireRun, so that a stored run shows as a change. No
        // step follows: the states are read just as SendGuardToFire left them.
        guard->returnState = kGuardPatrol;
        SendGuardToFire(scene.Find("Guard"));
        EXPECT_EQ(guard->state, c.wantState) << c.state;
        if (c.wantReturn >= 0) EXPECT_EQ(guard->returnState, c.wantReturn) << c.state;
    }
}

}  // namespace
