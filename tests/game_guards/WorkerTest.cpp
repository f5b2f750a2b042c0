// The other workers: complaints, wandering, walls, paths, capture and the run to "Santa".
#include <gtest/gtest.h>

#include "Game/Logic/NPCLogic/NPCLogic.h"
#include "Game/Shared/PlayerActions.h"
#include "Game/Shared/Walls.h"
#include "GuardScene.h"

namespace {

using namespace Engine;
using namespace GuardTest;
using QuilloTest::Scene;

// Drives a worker through its states by stepping a scene and watching the script's state field,
// with the expected times counted in frames at 60 a second. A wandering worker alternates between
// pause and walk, a worker on a path adds the moving flag, and the run to "Santa" waits for
// goHitSanta. Some tests write those fields, or the worker's position, directly instead of playing
// out what would cause them. The wall and spawn point lists are globals that the level fills, and
// the tests read them to learn what was registered.
NPCLogic* Worker(Scene& scene, const std::string& name = "Worker") { return scene.Get<NPCLogic>(name); }

// RandomPercent answers this value while the test runs.
struct FixedRandom {
    // The value sits in a static, so the lambda given to SetRandomSource needs no capture and
    // holds no reference to this object.
    static float& Value() {
        static float value = 0.1f;
        return value;
    }
    explicit FixedRandom(float v) {
        Value() = v;
        SetRandomSource([] { return Value(); });
    }
    // Takes the fixed answer away again, so it does not leak into later tests.
    ~FixedRandom() { SetRandomSource(nullptr); }
};

TEST(Worker, ComplainsOncePerBumpAndPalesWhileTouched) {
    Scene scene(LevelOf({WorkerXml("Worker", 0, 0, {{"NPCstatic", "1"}}), PlayerXml("Player1", 1, 300, 0),
                         PlayerXml("Player2", 2, -300, 0)}));
    NPCLogic* worker = Worker(scene);
    Sprite* sprite = scene.Get<Sprite>("Worker");
    scene.Step();
    EXPECT_FALSE(worker->complained);
    Player(scene)->frozen = true;  // held still (a ghost body) so the bodies stay overlapped
    At(scene, "Player1") = Vec3(45, 0, 10);
    scene.Step();
    EXPECT_TRUE(worker->complained);
    EXPECT_FLOAT_EQ(sprite->transparency, 0.5f);
    scene.Step(20);
    // Twenty more frames of the same contact leave the flag as it was.
    EXPECT_TRUE(worker->complained);
    At(scene, "Player1") = Vec3(300, 0, 10);
    scene.Step();
    // The flag drops once the contact ends, which makes the worker ready to complain about the
    // next bump.
    EXPECT_FALSE(worker->complained);
    EXPECT_FLOAT_EQ(sprite->transparency, 1.0f);
    // A caught player bumps nobody.
    CatchPlayer(scene.Find("Player2"));
    At(scene, "Player2") = Vec3(-45, 0, 10);
    scene.Step();
    EXPECT_FALSE(worker->complained);
}

TEST(Worker, WandersTwoSecondsAtMostAndPausesOneSecond) {
    // Declared before the scene and so destroyed after it: the fixed answer covers the scene's
    // whole life.
    FixedRandom up(0.1f);  // every draw: up
    Scene scene(LevelOf({WorkerXml("Worker", 0, 0), WallXml("FarWall", 900, 900, 50, 50)}));
    NPCLogic* worker = Worker(scene);
    EXPECT_EQ(worker->state, kNpcPause);
    const int paused = StepUntil(scene, [&] { return worker->state == kNpcWalk; }, 200);
    // One second is 60 frames, and the state change is seen one frame later.
    EXPECT_NEAR(paused, 61, 2);
    EXPECT_EQ(worker->direction, Vec2(0, 10000));
    const int walked = StepUntil(scene, [&] { return worker->state == kNpcPause; }, 400);
    EXPECT_NEAR(walked, 121, 2);
    EXPECT_GT(At(scene, "Worker").y, 100.0f);
    // The force must be cleared with the leg, or it would go on pushing the worker through the
    // pause.
    EXPECT_EQ(scene.Get<RigidBody>("Worker")->force, Vec3());
}

TEST(Worker, AWallEndsTheLegWithAStepBack) {
    FixedRandom up(0.1f);
    Scene scene(LevelOf({WorkerXml("Worker", 0, 0), WallXml("Wall", 0, 150, 400, 50)}));
    NPCLogic* worker = Worker(scene);
    StepUntil(scene, [&] { return worker->state == kNpcWalk; }, 200);
    const int walked = StepUntil(scene, [&] { return worker->state == kNpcPause; }, 400);
    EXPECT_LT(walked, 100);  // stopped by the wall before the two seconds
    // An unhindered leg carries the worker past y 100, as the test above expects, so staying below
    // shows that the wall held it.
    EXPECT_LT(At(scene, "Worker").y, 100.0f);
}

TEST(Worker, BoxedInItIsMovedToASpawnPoint) {
    FixedRandom up(0.1f);
    // A worker whose body passes through walls, so it stays where it is put.
    Scene scene(LevelOf({WorkerXml("Worker", 0, 0, {}, 2), WallXml("Wall", 500, 40, 200, 50)}));
    NPCLogic* worker = Worker(scene);
    // With a single spawn point the destination is certain, whatever the random draw.
    ASSERT_EQ(gNPCSpawnPoints.size(), 1u);
    ASSERT_EQ(gNPCWalls.size(), 1u);
    At(scene, "Worker") = Vec3(500, 0, 10);  // its box touches the wall's
    // Leaving the pause is when a direction is chosen, so by the first walking frame the worker
    // has already been moved.
    StepUntil(scene, [&] { return worker->state == kNpcWalk; }, 200);
    EXPECT_NEAR(At(scene, "Worker").x, 0.0f, 1.0f);
    EXPECT_NEAR(At(scene, "Worker").y, 0.0f, 1.0f);
}

TEST(Worker, WithoutABoxItSaysSoWhenItChoosesADirection) {
    // Built by hand from its parts because this worker must lack the collision box.
    const std::string noBox = ObjectXml("Worker", {TransformXml(0, 0, 10), SpriteXml("npc_front_0"), BodyXml(0, 12.0f),
                                                   ComponentXml("NPCLogic", {})});
    Scene scene(LevelOf({noBox}));
    // Long enough to outlast the pause of about 61 frames and reach the choice of a direction.
    scene.Step(70);
    EXPECT_NE(scene.Output().find(" NO BOX COLLISION FOR NPCLOGIC"), std::string::npos);
    EXPECT_EQ(Worker(scene)->state, kNpcWalk);
}

TEST(Worker, CaughtItFadesAndStaysGoneOrComesBack) {
    for (bool respawn : {false, true}) {
        Scene scene(LevelOf({WorkerXml("Worker", 100, 50, {{"NPCstatic", "1"}, {"will respawn?", respawn ? "1" : "0"}})}));
        NPCLogic* worker = Worker(scene);
        Sprite* sprite = scene.Get<Sprite>("Worker");
        // Moved away from its start at (100, 50), so that coming back can be told from staying
        // where it was caught.
        At(scene, "Worker") = Vec3(300, 300, 10);
        worker->state = kNpcCaught;
        const size_t spawnPoints = gNPCSpawnPoints.size();
        // The state is watched as well, because a respawn sets the transparency back to 1 and a
        // test for 0 alone could miss the moment.
        const int faded = StepUntil(scene, [&] { return sprite->transparency <= 0.0f || worker->state != kNpcCaught; }, 200);
        EXPECT_NEAR(faded, 60, 2);
        scene.Step(120);
        if (respawn) {
            EXPECT_EQ(worker->state, kNpcPause);
            EXPECT_FLOAT_EQ(sprite->transparency, 1.0f);
            EXPECT_NEAR(At(scene, "Worker").x, 100.0f, 30.0f);
            EXPECT_NEAR(At(scene, "Worker").y, 50.0f, 30.0f);
            // Coming back registers the spawn point once more, so the shared list grows by one.
            EXPECT_EQ(gNPCSpawnPoints.size(), spawnPoints + 1);
        } else {
            EXPECT_EQ(worker->state, kNpcCaught);
            EXPECT_LE(sprite->transparency, 0.0f);
            EXPECT_EQ(At(scene, "Worker").x, 300.0f);
        }
    }
}

TEST(Worker, OnAPathItWaitsUntilToldToMove) {
    Scene scene(LevelOf({WorkerXml("Worker", 0, 0, {{"Is movement random?", "0"}, {"Patrol File", "Beat"},
                                                     {"Starting Will Move?", "0"}})}));
    scene.Data().Write("PatrolPath/Beat.txt", "200 0");
    // The level was loaded before the path file existed; the restart makes the worker read it.
    scene.Tap(Vk::F7);
    NPCLogic* worker = Worker(scene);
    // The file holds one point; the other is the worker's own spawn point, the same single point
    // left when a path is missing.
    ASSERT_EQ(worker->patrolPath.size(), 2u);
    EXPECT_EQ(worker->state, kNpcWalk);
    scene.Step(120);
    // The walk state alone does not move it: while moving is false it stands at its start.
    EXPECT_NEAR(At(scene, "Worker").x, 0.0f, 0.5f);
    worker->moving = true;
    StepUntil(scene, [&] { return worker->state == kNpcPause; }, 600);
    // The pause begins within some distance of the point at x 200, so the bound is looser than the
    // target.
    EXPECT_GT(At(scene, "Worker").x, 170.0f);
    const int paused = StepUntil(scene, [&] { return worker->state == kNpcWalk; }, 200);
    EXPECT_NEAR(paused, 60, 2);
    // With both points visited, the index returns to 0 and the worker heads for its spawn point.
    EXPECT_EQ(worker->pathIndex, 0);
}

TEST(Worker, AMissingPathLeavesItAtItsSpawnPoint) {
    Scene scene(LevelOf({WorkerXml("Worker", 30, 40, {{"Is movement random?", "0"}, {"Patrol File", "Nowhere"}})}));
    EXPECT_NE(scene.Output().find("NPC AI can't find ../Data/PatrolPath/Nowhere.txt"), std::string::npos);
    scene.Step(200);
    EXPECT_EQ(Worker(scene)->patrolPath.size(), 1u);
    EXPECT_NEAR(At(scene, "Worker").x, 30.0f, 1.0f);
    EXPECT_NEAR(At(scene, "Worker").y, 40.0f, 1.0f);
}

TEST(Worker, TheRunToSantaEndsTheLevelThroughTheEndScript) {
    // The end script sits on an object with neither of the usual names.
    const std::string santa = ObjectXml("Santa", {TransformXml(300, 0, 10), SpriteXml("santa_front_0")});
    Scene scene(LevelOf({WorkerXml("Worker", 0, 0, {{"willHitSanta?", "1"}}), santa, EndGameXml("Finale")}));
    NPCLogic* worker = Worker(scene);
    Sprite* overlay = scene.Get<Sprite>("Finale");
    // The flag in the level puts it in this state from the start, without a pause or walk first.
    EXPECT_EQ(worker->state, kNpcSantaRun);
    scene.Step(60);
    EXPECT_NEAR(At(scene, "Worker").x, 0.0f, 0.5f);  // waits for the signal
    worker->goHitSanta = true;
    StepUntil(scene, [&] { return worker->fightTime > 0.0f; }, 600);
    ASSERT_GT(worker->fightTime, 0.0f);
    EXPECT_FLOAT_EQ(scene.Get<Transform>("Worker")->scale.x, 100.0f);
    const int fought = StepUntil(scene, [&] { return overlay->enabled; }, 300);
    // The fight lasts two seconds, 120 frames, before the overlay is turned on.
    EXPECT_NEAR(fought, 120, 3);
    scene.Step(10);
    // The overlay fades in over several frames, so its transparency is checked a little later than
    // its enabled flag.
    EXPECT_GT(overlay->transparency, 0.1f);
}

}  // namespace
