// The guard's states: alert, chase, fight and hand-over, pauses on its round, the return to its
// post, the fire run and the panic.
#include <gtest/gtest.h>

#include <cmath>

#include "Game/Logic/CameraLogic/CameraLogic.h"
#include "Game/Logic/NPCLogic/NPCLogic.h"
#include "Game/Shared/GameMath.h"
#include "GuardScene.h"

namespace {

using namespace Engine;
using namespace GuardTest;
using QuilloTest::Scene;

// Follows one capture from first sight to the guard's return. The two players have different
// penalty positions, so the camera's target at the end tells which of them was handed over.
TEST(Patrol, NoticesChasesFightsAndHandsThePlayerOver) {
    // Player 1 far off and unseen; player 2 in front of the guard is the one caught.
    PropertyTexts far = PenaltyAt(-500, -500), near = PenaltyAt(700, 300);
    Scene scene(LevelOf({CameraLogicXml(), PostGuardXml("Guard", 0, 0, 1), PlayerXml("Player1", 1, -900, 900, far),
                       PlayerXml("Player2", 2, 0, -200, near)}));
    PatrolAI* guard = Guard(scene);
    PlayerLogic* caught = Player(scene, "Player2");
    Sprite* alert = scene.Get<Sprite>("PatrolAIAlert");
    ASSERT_NE(alert, nullptr);

    // The first frame just enters the alert and stores the state to resume; the icon is checked
    // after a second frame.
    scene.Step();
    EXPECT_EQ(guard->state, kGuardAlert);
    EXPECT_EQ(guard->returnState, kGuardAtPost);
    scene.Step();
    EXPECT_TRUE(alert->enabled);
    ASSERT_GE(guard->alertAnimation.frames.size(), 2u);
    EXPECT_EQ(alert->frameOffset, guard->alertAnimation.frames[1]);  // noticing
    // The icon floats 40 above the guard's upper edge, which is 25 above its centre: 65 in all.
    EXPECT_NEAR(At(scene, "PatrolAIAlert").y, 0 + 25 + 40, 0.01f);

    // The detection timer of 0.5 s runs out: the chase starts.
    const int noticed = StepUntil(scene, [&] { return guard->state == kGuardChase; });
    // Half a second is 30 frames, and one has already run since the alert began.
    EXPECT_NEAR(noticed, 29, 2);
    EXPECT_TRUE(caught->sweating);
    EXPECT_EQ(alert->frameOffset, guard->alertAnimation.frames[0]);
    // The player is frozen by the first frame of the chase itself, not by the change of state, so
    // one more step is needed.
    scene.Step();
    EXPECT_TRUE(caught->frozen);
    EXPECT_EQ(scene.Get<RigidBody>("Player2")->dynamicState, RigidBody::kGhost);

    // It runs up to the player and fights for two seconds, grown by half.
    StepUntil(scene, [&] { return guard->fightTimer < 2.0f; }, 300);
    scene.Step();
    // Half as large again: 50 times 1.5 is 75.
    EXPECT_FLOAT_EQ(scene.Get<Transform>("Guard")->scale.x, 75.0f);
    EXPECT_FALSE(alert->enabled);
    const int fought = StepUntil(scene, [&] { return caught->caught; }, 400);
    // Two seconds are 120 frames, less those already spent since the timer began to fall. The
    // wider margin leaves room for frames that do not count towards the fight.
    EXPECT_NEAR(fought, 119, 8);

    // Handed over where it stands; the camera pans to this player's penalty position.
    EXPECT_TRUE(caught->frozen);
    EXPECT_FALSE(caught->stepSoundPlaying);
    EXPECT_NEAR(caught->catchPosition.x, At(scene, "Player2").x, 0.01f);
    EXPECT_NEAR(caught->catchPosition.y, At(scene, "Player2").y, 0.01f);
    // Size, fight timer and detection countdown all return to their starting values, so a later
    // chase begins with full times.
    EXPECT_FLOAT_EQ(scene.Get<Transform>("Guard")->scale.x, 50.0f);
    EXPECT_FLOAT_EQ(guard->fightTimer, 2.0f);
    EXPECT_FLOAT_EQ(guard->detectCountdown, 0.5f);
    CameraLogic* camera = scene.Get<CameraLogic>("CameraLogic");
    ASSERT_TRUE(camera->panning);
    // The pan is stored as an offset from the camera's centre, so the two are added to get the
    // target in the level.
    const Vec2 panTarget = CameraCentre() + camera->panOffset;
    EXPECT_NEAR(panTarget.x, 700.0f, 0.5f);
    EXPECT_NEAR(panTarget.y, 300.0f, 0.5f);
    EXPECT_FALSE(Player(scene, "Player1")->caught);

    // Back to its state, then off its post it walks back and stands again.
    EXPECT_EQ(guard->state, kGuardAtPost);
    // The chase drew the guard from the origin towards y -200. It resumes its post state first,
    // and the next frame finds it off its post and sends it back.
    scene.Step();
    EXPECT_EQ(guard->state, kGuardReturn);
    StepUntil(scene, [&] { return guard->state == kGuardAtPost; }, 600);
    // Waiting also ends when its frames run out, so the state is checked again afterwards.
    EXPECT_EQ(guard->state, kGuardAtPost);
    EXPECT_TRUE(ReachedPoint(Vec2(0, 0), Vec2(At(scene, "Guard").x, At(scene, "Guard").y)));
}

TEST(Patrol, AShortSightingEndsTheAlertAndRestoresTheCountdown) {
    Scene scene(LevelOf({PostGuardXml("Guard", 0, 0, 1, {{"Detection Timer", "0.5"}}), PlayerXml("Player1", 1, 0, -200)}));
    PatrolAI* guard = Guard(scene);
    // Fifteen frames are a quarter of a second, about half of the countdown, so the alert is well
    // under way but no chase has started.
    scene.Step(15);
    EXPECT_EQ(guard->state, kGuardAlert);
    EXPECT_LT(guard->detectCountdown, 0.3f);
    At(scene, "Player1") = Vec3(900, 900, 10);  // out of sight
    scene.Step();
    EXPECT_EQ(guard->state, kGuardAtPost);
    // Losing sight refills the countdown, so short glimpses do not add up to a chase.
    EXPECT_FLOAT_EQ(guard->detectCountdown, 0.5f);
    EXPECT_FALSE(scene.Get<Sprite>("PatrolAIAlert")->enabled);
    // Sweating and freezing start with the chase, so a player who slips away in time shows
    // neither.
    EXPECT_FALSE(Player(scene)->sweating);
    EXPECT_FALSE(Player(scene)->frozen);
}

TEST(Patrol, TheSecondGuardGivesUpOnceThePlayerIsCaught) {
    // Both notice the player in the same frame; the second passes through bodies, so the two guards
    // never push each other away from the player.
    const std::string second = ObjectXml(
        "Second", {TransformXml(300, -200, 10.0f, 50.0f, 50.0f), SpriteXml("guard_front_0"), BodyXml(2, 1.0f, 0.1f),
                   BoxXml(50, 50),
                   ComponentXml("PatrolAI", {{"StartingNoMove", "1"}, {"default facing direction", "2"},
                                             {"Patrol File", "NoSuchPath"}})});
    Scene scene(LevelOf({PostGuardXml("First", 0, 0, 1), second, PlayerXml("Player1", 1, 0, -200),
                       PlayerXml("Player2", 2, 900, 900)}));
    PatrolAI* first = Guard(scene, "First");
    PatrolAI* late = Guard(scene, "Second");
    PlayerLogic* player = Player(scene);
    // Stops at the second guard's chase; the two checks after it then show that the first is
    // chasing in the same frame.
    StepUntil(scene, [&] { return late->state == kGuardChase; }, 200);
    ASSERT_EQ(first->state, kGuardChase);
    ASSERT_EQ(late->state, kGuardChase);
    StepUntil(scene, [&] { return player->caught; }, 600);
    ASSERT_TRUE(player->caught);
    // Just "no longer chasing" is asked here: the first guard left its post to reach the player,
    // so its exact state is not fixed.
    EXPECT_NE(first->state, kGuardChase);
    EXPECT_EQ(late->state, kGuardAtPost);  // its state before the alert
    EXPECT_TRUE(late->fightSoundReady || late->fightTimer < 2.0f);
}

// The file holds the single point (300, 0), and the guard's starting place is put in front of it,
// so the round has two points and runs back and forth.
TEST(Patrol, WalksItsRoundAndPausesASecondAtEachPoint) {
    Scene scene(LevelOf({GuardXml("Guard", 0, 0, {{"Patrol File", "Round"}})}));
    scene.Data().Write("PatrolPath/Round.txt", "300 0\n");
    scene.Tap(Vk::F7);  // the level starts again with the path in place
    // Looked up after the restart, which builds new objects.
    PatrolAI* guard = Guard(scene);
    ASSERT_EQ(guard->patrolPath.size(), 2u);
    EXPECT_EQ(guard->patrolPath[0], Vec2(0, 0));
    EXPECT_EQ(guard->patrolPath[1], Vec2(300, 0));
    // The guard already stands on point 0, so it heads for point 1 first.
    EXPECT_EQ(guard->waypointIndex, 1);

    StepUntil(scene, [&] { return guard->state == kGuardPause; }, 600);
    ASSERT_EQ(guard->state, kGuardPause);
    // Reaching a point allows some distance, so the pause may begin a little short of 300.
    EXPECT_GT(At(scene, "Guard").x, 270.0f);
    const int paused = StepUntil(scene, [&] { return guard->state != kGuardPause; }, 200);
    EXPECT_NEAR(paused, 60, 2);
    EXPECT_EQ(guard->state, kGuardPatrol);
    EXPECT_EQ(guard->waypointIndex, 0);  // wraps to the start point
    StepUntil(scene, [&] { return guard->state == kGuardPause; }, 600);
    EXPECT_LT(At(scene, "Guard").x, 30.0f);
}

// A lone number is no pair and adds no point, so all three files leave just the starting place in
// the path. The guard then stands on its only target, and a direction over zero distance must not
// turn into an invalid number.
TEST(Patrol, AMissingOrOnePointPathLeavesTheGuardAtItsPost) {
    struct Case {
        const char* file;  // nullptr: no file
        const char* what;
    } cases[] = {{nullptr, "missing"}, {"150", "one number"}, {"", "empty"}};
    for (const Case& c : cases) {
        Scene scene(LevelOf({GuardXml("Guard", 40, 60, {{"Patrol File", "Lonely"}})}));
        if (c.file) scene.Data().Write("PatrolPath/Lonely.txt", c.file);
        scene.Tap(Vk::F7);
        if (!c.file) EXPECT_NE(scene.Output().find("Patrol AI can't find ../Data/PatrolPath/Lonely.txt"), std::string::npos);
        // Five seconds give a slow drift or a bad heading time to show.
        scene.Step(300);
        PatrolAI* guard = Guard(scene);
        EXPECT_EQ(guard->patrolPath.size(), 1u) << c.what;
        EXPECT_TRUE(std::isfinite(guard->heading.x) && std::isfinite(guard->heading.y)) << c.what;
        EXPECT_NEAR(At(scene, "Guard").x, 40.0f, 1.0f) << c.what;
        EXPECT_NEAR(At(scene, "Guard").y, 60.0f, 1.0f) << c.what;
        // The cone turns with the guard, so an invalid heading could show up in its rotation too.
        EXPECT_TRUE(std::isfinite(scene.Get<Transform>("Cone")->rotation)) << c.what;
    }
}

// From the post, the player's box starts at x -275, beyond the near box and beside the downward
// band. Once the guard is moved to x 150 and walks left, the same player is straight ahead of it.
TEST(Patrol, OffItsPostItWalksBackBeforeDetectingAgain) {
    // The player stands left of the post, outside the downward band and the near box.
    Scene scene(LevelOf({PostGuardXml("Guard", 0, 0, 1), PlayerXml("Player1", 1, -300, 0)}));
    PatrolAI* guard = Guard(scene);
    At(scene, "Guard").x = 150.0f;
    scene.Step();
    EXPECT_EQ(guard->state, kGuardReturn);
    // Walking left, the player lies in its band, yet the return does not detect.
    bool alerted = false;
    // The alert is recorded in each frame, since the final state would hide one that came and
    // went.
    StepUntil(scene, [&] {
        alerted = alerted || guard->state == kGuardAlert;
        return guard->state == kGuardAtPost;
    }, 600);
    EXPECT_FALSE(alerted);
    EXPECT_EQ(guard->state, kGuardAtPost);
    // Back at its post the guard faces down again, so the player is out of view and half a second
    // more brings no alert.
    scene.Step(30);
    EXPECT_EQ(guard->state, kGuardAtPost);
}

// The player is straight below the place where the guard was moved, 200 away and in its band.
// Being off the post comes first, so one frame gives the return and not the alert.
TEST(Patrol, DetectingOffItsPostSendsItBackNotToTheAlert) {
    Scene scene(LevelOf({PostGuardXml("Guard", 0, 0, 1), PlayerXml("Player1", 1, 150, -200)}));
    At(scene, "Guard").x = 150.0f;
    scene.Step();
    EXPECT_EQ(Guard(scene)->state, kGuardReturn);
}

TEST(Patrol, TheFireRunEndsInPanic) {
    Scene scene(LevelOf({GuardXml("Guard", 0, 0, {{"Patrol File", "NoSuchPath"}, {"Put out fire path File", "Fire"}}),
                       PlayerXml("Player1", 1, 900, 900)}));
    scene.Data().Write("PutFirePath/Fire.txt", "200 0 200 150");
    scene.Tap(Vk::F7);
    PatrolAI* guard = Guard(scene);
    // Four numbers make two points. Unlike the patrol path, the fire path does not get the
    // starting place added in front.
    ASSERT_EQ(guard->firePath.size(), 2u);
    guard->SendOnFireRun();
    EXPECT_EQ(guard->state, kGuardFireRun);
    StepUntil(scene, [&] { return guard->state == kGuardPanic; }, 900);
    ASSERT_EQ(guard->state, kGuardPanic);
    EXPECT_NEAR(At(scene, "Guard").x, 200.0f, 25.0f);
    EXPECT_NEAR(At(scene, "Guard").y, 150.0f, 25.0f);
    // The look of the panic is set by its own first frame, after the change of state.
    scene.Step();
    EXPECT_TRUE(scene.Get<Sprite>("sweating")->enabled);
    EXPECT_FALSE(scene.Get<Sprite>("Cone")->enabled);
    EXPECT_EQ(scene.Get<RigidBody>("Guard")->force, Vec3());
    EXPECT_FLOAT_EQ(scene.Get<Sprite>("Guard")->transparency, 1.0f);
    // Half transparent while a free player touches it.
    At(scene, "Player1") = Vec3(At(scene, "Guard").x + 30, At(scene, "Guard").y, 10);
    // The centres are 30 apart and each box reaches 25, so the two overlap by 20.
    scene.Step();
    EXPECT_FLOAT_EQ(scene.Get<Sprite>("Guard")->transparency, 0.5f);
}

// An order during an alert does not break it off. It replaces the state to resume, so the fire run
// begins once the player is handed over.
TEST(Patrol, TheSabotageOrderWaitsForTheChaseAndSparesTheFinalGuard) {
    Scene scene(LevelOf({PostGuardXml("Guard", 0, 0, 1), GuardXml("Final", 500, 500, {{"is lvl4 FINALFINAL?", "1"}}),
                       PlayerXml("Player1", 1, 0, -200)}));
    PatrolAI* guard = Guard(scene);
    scene.Step();
    ASSERT_EQ(guard->state, kGuardAlert);
    guard->SendOnFireRun();
    EXPECT_EQ(guard->state, kGuardAlert);
    EXPECT_EQ(guard->returnState, kGuardFireRun);
    PatrolAI* final = Guard(scene, "Final");
    // Put at its post by hand, so that the order has a visible effect: this guard goes on patrol
    // and not on the fire run.
    final->state = kGuardAtPost;
    final->SendOnFireRun();
    EXPECT_EQ(final->state, kGuardPatrol);
    // After the catch the guard starts its fire run; with no fire path it panics at once.
    StepUntil(scene, [&] { return Player(scene)->caught; }, 600);
    // The stored state is taken up in the same frame as the capture. The fire path has no points,
    // so one more step brings the panic.
    EXPECT_EQ(guard->state, kGuardFireRun);
    scene.Step();
    EXPECT_EQ(guard->state, kGuardPanic);
}

// The two runs differ just in the fight once setting. Without it the timer runs down and the
// worker is put out of action; with it the worker stays held and the guard stays in the chase.
TEST(Patrol, AWorkerIsHeldThenPutOutOfAction) {
    for (bool fightOnce : {false, true}) {
        Scene scene(LevelOf({PostGuardXml("Guard", 0, 0, 1, {{"will catch npc?", "1"}, {"is fight once?", fightOnce ? "1" : "0"}}),
                           WorkerXml("Worker", 0, -150, {{"NPCstatic", "1"}})}));
        PatrolAI* guard = Guard(scene);
        NPCLogic* worker = scene.Get<NPCLogic>("Worker");
        StepUntil(scene, [&] { return guard->state == kGuardChase; }, 100);
        scene.Step();
        EXPECT_EQ(worker->state, kNpcHeld);
        // In the fight once run this condition is never met, so the wait uses all its 600 frames.
        // Those ten seconds, against a two second fight, show that the timer stands still.
        StepUntil(scene, [&] { return worker->state == kNpcCaught; }, 600);
        if (fightOnce) {
            EXPECT_EQ(worker->state, kNpcHeld) << "a fight once never runs down";
            EXPECT_EQ(guard->state, kGuardChase);
            EXPECT_NEAR(guard->fightTimer, 2.0f, 1e-4f);
        } else {
            EXPECT_EQ(worker->state, kNpcCaught);
            EXPECT_NE(guard->state, kGuardChase);
            // No force may be left from the chase, or the guard would go on being pushed after it
            // ends.
            EXPECT_EQ(scene.Get<RigidBody>("Guard")->force, Vec3());
        }
    }
}

TEST(Patrol, OnlyInTheDarkItLeavesItsPost) {
    Scene scene(LevelOf({GuardXml("Guard", 0, 0, {{"Patrol File", "Round"}, {"Only move in dark", "1"}})}));
    scene.Data().Write("PatrolPath/Round.txt", "300 0\n");
    scene.Tap(Vk::F7);
    PatrolAI* guard = Guard(scene);
    // Two seconds with a path in place and the light on: the guard is in its patrol state and yet
    // stays near its start.
    scene.Step(120);
    EXPECT_NEAR(At(scene, "Guard").x, 0.0f, 20.0f);
    EXPECT_EQ(guard->state, kGuardPatrol);
    // The dark alone sets it off; neither the path nor the state is changed by the test.
    guard->lightsOn = false;
    StepUntil(scene, [&] { return guard->state == kGuardPause; }, 600);
    EXPECT_GT(At(scene, "Guard").x, 270.0f);
}

}  // namespace
