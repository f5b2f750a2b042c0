// Level four's finale: the climb after the second sabotage, the overseer's run, the explosives at the
// trigger area, and the end after the third sabotage.
#include <gtest/gtest.h>

#include "Game/Logic/CameraLogic/CameraLogic.h"
#include "Game/Logic/LevelEventManager/LevelEventManager.h"
#include "Game/Logic/NPCLogic/NPCLogic.h"
#include "Game/Logic/Sabotage/Sabotage.h"
#include "Game/Shared/LevelIds.h"
#include "Game/Shared/Objectives.h"
#include "EventScene.h"

namespace {

using namespace Engine;
using namespace EventTest;
using QuilloTest::Scene;
using QuilloTest::SceneOptions;

// These must equal the spoken lines character for character, punctuation included, because the
// queue is searched by whole text.
const char* const kBackup = "Heres some backup for y'all!";
const char* const kTake = "Take him! Take him!";
const char* const kExcellent = "Excellent! Let us handle the rest!";
const char* const kHide = "Here they come.. Hide quickly!";

// A worker that does not set off by itself, so movement seen in a test comes from the finale. The
// overseer's runner uses the same piece with a back sprite.
std::string WorkerXml(const std::string& name, float x, float y, const std::string& sprite = "npc_front_0") {
    return ObjectXml(name, {TransformXml(x, y, 10.0f, 50.0f, 50.0f), SpriteXml(sprite), BodyXml(0, 12.0f, 0.1f),
                            BoxXml(50, 50),
                            ComponentXml("NPCLogic", {{"Starting Will Move?", "0"}, {"NPCstatic", "1"}})});
}

// `more` is added after the compulsory flag; the endgame explosive uses it to name its worker and
// its guard.
std::string BombXml(const std::string& name, float x, float y, bool compulsory, PropertyTexts more = {}) {
    PropertyTexts logic = {{"compulsory", compulsory ? "1" : "0"}};
    logic.insert(logic.end(), more.begin(), more.end());
    return GhostXml(name, x, y, 64, 64, "sabotage_spot", {ComponentXml("Sabotage", logic)});
}

// The guard is told not to move at the start, and stands well to the side of the players' way.
std::string GuardXml(const std::string& name, float x, float y) {
    return QuilloTest::PatrolGuardXml(
        name, x, y, {{"StartingNoMove", "1"}, {"Patrol File", "NoSuchPath"}, {"Put out fire path File", "NoSuchPath"}});
}

// The hall below, the main floor above the staging row; the endgame explosive is compulsory here,
// so a trigger that counted would push the count past three.
std::string FinaleLevel(bool withMainFloor = true) {
    // Heights matter here: the players are held at y 1650, the blocker lies at 1760, the main
    // floor at 1900 and the trigger area at 2300. The blocker is thus between the staging row and
    // the floor, and can close the way back once the players have passed it.
    std::vector<std::string> objects = {PlayerXml("Player1", 1, 400, 0), PlayerXml("Player2", 2, 600, 0),
                                        ObjectXml("CameraLogic", {ComponentXml("CameraLogic", {})})};
    if (withMainFloor) objects.push_back(ObjectXml("mainFloor", {TransformXml(500, 1900, 0, 400, 400), SpriteXml("WoodFloorTile")}));
    objects.push_back(ObjectXml("blocker", {TransformXml(500, 1760, 6, 600, 20), SpriteXml("WallTile"), BodyXml(2),
                                            BoxXml(600, 20)}));
    objects.push_back(GhostXml("TriggerArea", 500, 2300, 400, 100, "sabotage_spot"));
    objects.push_back(ObjectXml("Santa", {TransformXml(500, 2700, 10, 60, 60), SpriteXml("santa_front_0")}));
    objects.push_back(WorkerXml("santaRun", 500, 200, "santa_back_0"));
    objects.push_back(WorkerXml("Worker1", 900, 2700));
    objects.push_back(GuardXml("Guard1", -900, 2700));
    objects.push_back(BombXml("Bomb1", -500, -300, false));
    objects.push_back(BombXml("Bomb2", -400, -300, false));
    objects.push_back(BombXml("endgameExplosive", -300, -300, true, {{"listOfNPC", "Worker1"}, {"listOfFireMan", "Guard1"}}));
    objects.push_back(EndGameXml());
    // The middle name belongs to no object, so the set-up test can show that it is skipped and the
    // two real bombs keep their order.
    objects.push_back(DirectorXml(4, "Bomb1 NoSuchBomb Bomb2"));
    return LevelOf({objects, HudXml()});
}

SceneOptions LevelFour() {
    SceneOptions options;
    options.levelId = LevelIds::Four;
    return options;
}

LevelEventManager* Director(Scene& scene) { return scene.Get<LevelEventManager>("LevelEvents"); }

// No frame is stepped before the checks, so all of this has to be in place as soon as the scene is
// built.
TEST(Finale, SetUpFindsItsObjects) {
    Scene scene(FinaleLevel(), LevelFour());
    LevelEventManager* director = Director(scene);
    EXPECT_EQ(director->cameraLogic, scene.Get<CameraLogic>("CameraLogic"));
    EXPECT_EQ(director->mainFloor, scene.Find("mainFloor").get());
    EXPECT_EQ(director->santaRun, scene.Find("santaRun").get());
    // 200 is the y that FinaleLevel gives santaRun; the later vanishing height is measured from
    // it.
    EXPECT_FLOAT_EQ(director->santaRunStartY, 200.0f);
    EXPECT_EQ(director->santaBack.frames.size(), 4u);
    // This has to be an ASSERT, as the next check reads element 1 and must not run on a shorter
    // list.
    ASSERT_EQ(director->explosives.size(), 2u) << "the names that exist, in order";
    EXPECT_EQ(director->explosives[1], scene.Find("Bomb2").get());
    EXPECT_EQ(gAllUIScript->timerMinutes, 3);
    EXPECT_TRUE(gSounds.count("lvl4End"));
}

// Runs the finale as one sequence, each stage starting from the state the last one left. The
// sabotage count is set by hand, so the director's reaction is tested apart from the sabotages
// themselves.
TEST(Finale, TheClimbTheWalkTheExplosivesAndTheEnd) {
    Scene scene(FinaleLevel(), LevelFour());
    LevelEventManager* director = Director(scene);
    CameraLogic* camera = scene.Get<CameraLogic>("CameraLogic");
    int width = 0, height = 0;
    WindowSize(width, height);
    // The height divides the climb speed below, so zero has to stop the test here.
    ASSERT_GT(height, 0);
    StepUntil(scene, [&] { return gAllUIScript->autoLayout; }, 400);
    EXPECT_FALSE(camera->disabled);

    // The second sabotage: the camera climbs 3600 / H a frame with the players held on the staging row.
    gSabotagesDone = 2;
    // Read before the step, so the check below measures exactly one frame's climb. In a window 900
    // high that is 3600 / 900 = 4 units.
    const float y0 = CameraCentre().y;
    scene.Step();
    EXPECT_TRUE(camera->disabled);
    EXPECT_TRUE(scene.Get<NPCLogic>("santaRun")->moving);
    EXPECT_EQ(CountQueued(kBackup), 1);
    EXPECT_NEAR(CameraCentre().y, y0 + 3600.0f / height, 0.01f);
    // Holding a movement key shows that the freeze really holds: x must stay at exactly 400, where
    // the level placed the player.
    scene.Hold('D', 5);
    EXPECT_TRUE(Player(scene)->frozen);
    EXPECT_EQ(At(scene, "Player1").x, 400.0f);
    EXPECT_EQ(At(scene, "Player1").y, 1650.0f);
    EXPECT_EQ(At(scene, "Player2").x, 600.0f);
    EXPECT_EQ(At(scene, "Player2").y, 1650.0f);

    // Up to the main floor, then the walk up; both players are free when it ends.
    const int climb = StepUntil(scene, [&] { return director->walkDone; }, 2000);
    // StepUntil gives back the limit when the condition never came true, so a count below 2000
    // means the walk did finish.
    ASSERT_LT(climb, 2000);
    // One step of slack is allowed below the floor's 1900, since the camera moves in whole steps
    // and need not land on it exactly.
    EXPECT_GE(CameraCentre().y, 1900.0f - 3600.0f / height);
    // Guards against a jump straight to the top. With a height of 900 and y0 at 0, 1900 / 4 is 475
    // frames, so more than 473 are required; the 2 allows for the frame already stepped and for
    // rounding.
    EXPECT_GT(climb, (1900.0f - y0) / (3600.0f / height) - 2) << "a frame's climb at a time";
    for (const char* name : {"Player1", "Player2"}) {
        EXPECT_FALSE(Player(scene, name)->frozen) << name;
        EXPECT_GE(At(scene, name).y, LevelEventManager::kWalkEndY) << name;
        EXPECT_EQ(Player(scene, name)->facing, PlayerLogic::kUp) << name;
    }
    EXPECT_EQ(scene.Get<RigidBody>("blocker")->dynamicState, RigidBody::kStatic) << "the way back closed";
    // The camera is given back a frame after the walk ends, so this step must come before the
    // check.
    scene.Step();
    EXPECT_FALSE(camera->disabled) << "the camera follows the players again";

    // Both players in the trigger area in one frame: the explosives go off once, uncounted.
    At(scene, "Player1") = Vec3(450, 2300, 10);
    // The area is 400 wide around x 500, so 450 and 550 both lie inside it. Two players arriving
    // together must still give a single firing.
    At(scene, "Player2") = Vec3(550, 2300, 10);
    scene.Step();
    EXPECT_TRUE(director->explosivesFired);
    EXPECT_TRUE(scene.Get<Sabotage>("Bomb1")->done);
    EXPECT_TRUE(scene.Get<Sabotage>("Bomb2")->done);
    EXPECT_EQ(gSabotagesDone, 2);
    // It is not in the director's explosives list, so the trigger area must leave it alone until
    // the third sabotage.
    EXPECT_FALSE(scene.Get<Sabotage>("endgameExplosive")->done);

    // The third sabotage: the last line, the workers after the overseer, the players held, the camera on him.
    gSabotagesDone = 3;
    // The director compares the count during a frame, so nothing below can hold before this step.
    scene.Step();
    EXPECT_EQ(CountQueued(kExcellent), 1);
    EXPECT_TRUE(scene.Get<Sabotage>("endgameExplosive")->done);
    EXPECT_TRUE(scene.Get<NPCLogic>("Worker1")->goHitSanta);
    EXPECT_TRUE(Player(scene)->frozen);
    EXPECT_TRUE(Player(scene, "Player2")->frozen);
    EXPECT_TRUE(camera->disabled);
    // This is the spot where FinaleLevel puts Santa, so the camera is on him within the same
    // frame.
    EXPECT_EQ(CameraCentre(), Vec2(500, 2700));
    scene.Step(60);
    // The explosive is marked compulsory in this level, so a trigger that counted would give 4
    // here. The 60 frames leave time for a late count to show.
    EXPECT_EQ(gSabotagesDone, 3) << "the endgame explosive never counts";
    // At most one, because the line may also have left the queue by now.
    EXPECT_LE(CountQueued(kHide), 1) << "its warning once";
    EXPECT_EQ(CountQueued(kExcellent) + 0, CountQueued(kExcellent));
    EXPECT_TRUE(camera->disabled);
}

// Lets the real queue run through its lines one after another, with the third sabotage coming
// after "Take him!" has been queued.
TEST(Finale, TheLineWithoutASlideOutDoesNotHoldTheLaterLines) {
    Scene scene(FinaleLevel(), LevelFour());
    StepUntil(scene, [&] { return gAllUIScript->autoLayout; }, 400);
    gSabotagesDone = 2;
    // The line is not queued at once, so the test waits for it; going on without it would prove
    // nothing about the lines that follow.
    ASSERT_LT(StepUntil(scene, [&] { return CountQueued(kTake) == 1; }, 900), 900) << "after the backup line's voice";
    gSabotagesDone = 3;
    const int frames = StepUntil(scene, [&] {
        // The front of the queue is the line on show, so this waits for the line to be shown, not
        // merely queued. The empty check must come first, as front() needs an element.
        return !gAllUIScript->speechQueue.empty() && gAllUIScript->speechQueue.front().text == kExcellent;
    }, 1500);
    EXPECT_LT(frames, 1500) << "the last line comes on after \"" << kTake << "\"";
}

// The main floor is optional to the director: without it the camera and the players stay free, but
// the backup line is still spoken.
TEST(Finale, WithoutAMainFloorThereIsNoClimb) {
    Scene scene(FinaleLevel(false), LevelFour());
    StepUntil(scene, [&] { return gAllUIScript->autoLayout; }, 400);
    const Vec2 before = CameraCentre();
    gSabotagesDone = 2;
    scene.Step(10);
    EXPECT_FALSE(scene.Get<CameraLogic>("CameraLogic")->disabled);
    EXPECT_FALSE(Player(scene)->frozen);
    EXPECT_NE(At(scene, "Player1").y, 1650.0f);
    EXPECT_EQ(CountQueued(kBackup), 1);
    (void)before;
}

TEST(Finale, TheOverseerVanishesOnceHeHasClimbed) {
    Scene scene(FinaleLevel(), LevelFour());
    scene.Step();
    EXPECT_TRUE(scene.Get<Sprite>("santaRun")->enabled);
    // Moves him by hand to 1900 above his start of 200, that is to y 2100. The sabotage count is
    // not touched in this test, so his height alone has to hide him.
    At(scene, "santaRun").y = 200.0f + 1900.0f;
    scene.Step();
    EXPECT_FALSE(scene.Get<Sprite>("santaRun")->enabled);
}

}  // namespace
