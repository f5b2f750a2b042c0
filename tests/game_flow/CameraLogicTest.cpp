/*
 * Checks how the camera follows, zooms, pans and shakes by running it frame by frame beside
 * hand-made players. A test creates the players first, because Initialize collects them and places
 * the view, then changes positions, speeds or gFrameTime and runs frames. Results are read from
 * the shared camera centre and from the zoom on graphic, both of which a test may also overwrite
 * between frames. The pan tests add a caught or hiding player, since the end of a pan also decides
 * who is released.
 */
#include <cmath>

#include "FlowFixture.h"
#include "Game/Logic/CameraLogic/CameraLogic.h"
#include "Game/Shared/LevelIds.h"

using namespace Engine;

namespace {

class CameraTest : public FlowTest::FlowFixture {
protected:
    // Initialize is left to the test, so that players can be created, or the view moved, before
    // the camera reads them.
    CameraLogic* MakeCamera() {
        GameObject* object = engine.CreateObject("CameraLogic");
        Place(object, 0.0f, 0.0f);
        return object->AddComponent<CameraLogic>();
    }

    // A frame lasts 1/60 of a second unless a test changes gFrameTime, so 60 frames make one
    // second in the counts below.
    void Frames(CameraLogic* camera, int count) {
        for (int i = 0; i < count; ++i) Frame(camera);
    }
};

struct GainCase {
    float playerSpeed;
    float frameTime;
    float expectedX;  // camera x one frame after the players moved from 0 to 1000
};

class CameraGain : public CameraTest, public ::testing::WithParamInterface<GainCase> {};

// The players' average jumps from 0 to 1000 and one frame covers 1000 x frameTime x playerSpeed. A
// speed of 0.5 at 0.1 s gives 50. In the last case 1.25 is cut to 1, because the centre is kept in
// whole units.
TEST_P(CameraGain, CentreClosesTheGapByFrameTimeTimesTheFirstPlayersSpeed) {
    const GainCase c = GetParam();
    PlayerLogic* first = MakePlayer("Player1", 1, 0.0f, 0.0f);
    PlayerLogic* second = MakePlayer("Player2", 2, 0.0f, 0.0f);
    first->playerSpeed = c.playerSpeed;
    second->playerSpeed = 100.0f;  // only the first player's speed counts
    CameraLogic* camera = MakeCamera();
    // Initialize must run while both players are still at 0, as it puts the camera straight onto
    // their average and would leave no gap to close.
    camera->Initialize();
    PositionOf(first) = Vec3(900.0f, 0.0f, 0.0f);
    PositionOf(second) = Vec3(1100.0f, 0.0f, 0.0f);
    gFrameTime = c.frameTime;
    Frame(camera);
    EXPECT_FLOAT_EQ(CameraCentre().x, c.expectedX);
    EXPECT_FLOAT_EQ(CameraCentre().y, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, CameraGain,
                         ::testing::Values(GainCase{1.0f, 0.1f, 100.0f}, GainCase{0.5f, 0.1f, 50.0f},
                                           GainCase{2.0f, 0.1f, 200.0f}, GainCase{1.0f, 0.25f, 250.0f},
                                           GainCase{1.0f, 0.00125f, 1.0f}));

TEST_F(CameraTest, StartsOnThePlayersAverageTruncatedAndZoomsToTwo) {
    MakePlayer("Player1", 1, 100.7f, -40.9f);
    MakePlayer("Player2", 2, 300.0f, 20.0f);
    CameraLogic* camera = MakeCamera();
    camera->Initialize();
    EXPECT_FLOAT_EQ(CameraCentre().x, 200.0f);   // 200.35 truncated
    EXPECT_FLOAT_EQ(CameraCentre().y, -10.0f);   // -10.45 truncated toward zero
    EXPECT_FLOAT_EQ(graphic->zoom, 2.0f);
    EXPECT_FLOAT_EQ(camera->shakeInterval, 0.1f);
    ASSERT_EQ(camera->players.size(), 2u);
}

TEST_F(CameraTest, AveragesOverThePlayersSummedNotOverEveryObjectNamedPlayer) {
    MakePlayer("Player1", 1, 1000.0f, 500.0f);
    Place(engine.CreateObject("PlayerSpawnMarker"), -4000.0f, -4000.0f);  // named "Player", no PlayerLogic
    CameraLogic* camera = MakeCamera();
    camera->Initialize();
    // The marker gets into the list because of its name but has no PlayerLogic. Dividing by the
    // list's size would give x = 500 instead of 1000, and adding the marker's position would give
    // -1500.
    EXPECT_EQ(camera->players.size(), 2u);
    EXPECT_FLOAT_EQ(CameraCentre().x, 1000.0f);
    EXPECT_FLOAT_EQ(CameraCentre().y, 500.0f);
    // The frames repeat the check for the following code, which has to use the same divisor as the
    // starting position.
    Frames(camera, 30);
    EXPECT_FLOAT_EQ(CameraCentre().x, 1000.0f);
    EXPECT_FLOAT_EQ(CameraCentre().y, 500.0f);
}

TEST_F(CameraTest, WithoutPlayersTheCameraKeepsItsPosition) {
    SetCameraCentre(Vec2(40.0f, -50.0f));
    CameraLogic* camera = MakeCamera();
    camera->Initialize();
    Frames(camera, 60);
    EXPECT_FLOAT_EQ(CameraCentre().x, 40.0f);
    EXPECT_FLOAT_EQ(CameraCentre().y, -50.0f);
    // An average over no players would divide by zero. A centre that is not finite would then
    // spread into each later frame, so the stored follow centre is checked as well as the view.
    EXPECT_TRUE(std::isfinite(camera->followCentre.x));
    EXPECT_FLOAT_EQ(graphic->zoom, 2.0f);
}

TEST_F(CameraTest, DisabledCameraDoesNothing) {
    PlayerLogic* player = MakePlayer("Player1", 1, 0.0f, 0.0f);
    CameraLogic* camera = MakeCamera();
    camera->Initialize();
    camera->disabled = true;
    PositionOf(player).x = 1000.0f;
    Frames(camera, 10);
    EXPECT_FLOAT_EQ(CameraCentre().x, 0.0f);
    EXPECT_FLOAT_EQ(graphic->zoom, 2.0f);
}

// A script that moved the view while the camera was off (the finale's climb) hands it back there.
TEST_F(CameraTest, FollowingResumesFromTheViewOthersPlacedNotFromWhereItLeftOff) {
    PlayerLogic* player = MakePlayer("Player1", 1, 0.0f, 0.0f);
    CameraLogic* camera = MakeCamera();
    camera->Initialize();
    camera->disabled = true;
    // The view is moved to 2000 while the camera is off. On resuming, one step toward the player
    // at 1900 must land between the two; continuing from the old centre at 0 would leave it far
    // below 1900.
    SetCameraCentre(Vec2(0.0f, 2000.0f));
    PositionOf(player).y = 1900.0f;
    Frames(camera, 3);
    camera->disabled = false;
    Frames(camera, 1);
    EXPECT_GE(CameraCentre().y, 1900.0f);
    EXPECT_LE(CameraCentre().y, 2000.0f);
}

struct ZoomCase {
    LevelId level;
    float startZoom;
    float gapX;
    float settled;  // zoom after ten seconds
};

class CameraZoom : public CameraTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(CameraZoom, SettlesWhereTheGapBetweenThePlayersPutsIt) {
    const ZoomCase c = GetParam();
    engine.currentLevelId = c.level;
    MakePlayer("Player1", 1, 0.0f, 0.0f);
    MakePlayer("Player2", 2, c.gapX, 0.0f);
    CameraLogic* camera = MakeCamera();
    camera->Initialize();
    // Initialize sets the zoom to 2, so the case's own start value has to be written after it.
    graphic->zoom = c.startZoom;
    // Ten seconds at 0.6 per second allow a change of 6, enough for the longest way here, from 2.0
    // to 5.8.
    Frames(camera, 600);
    // Each frame moves the zoom by at most 0.6 x the frame time, so it rests within one step.
    EXPECT_NEAR(graphic->zoom, c.settled, 0.6 / 60.0);
}

// A larger zoom shows more of the level. Players close together bring it down to 1.7, or to 2.5 in
// level Four, and distance raises it to 5.8 at most. The 2.5 only stops the way down: a start at
// 2.0 stays at 2.0.
INSTANTIATE_TEST_SUITE_P(
    Gaps, CameraZoom,
    ::testing::Values(ZoomCase{LevelIds::Tavrel, 2.0f, 0.0f, 1.7f}, ZoomCase{LevelIds::One, 4.0f, 100.0f, 1.7f},
                      ZoomCase{LevelIds::Four, 4.0f, 0.0f, 2.5f}, ZoomCase{LevelIds::Four, 2.0f, 0.0f, 2.0f},
                      ZoomCase{LevelIds::Tavrel, 2.0f, 100000.0f, 5.8f}));

TEST_F(CameraTest, PlayersFarApartZoomOutAtPointSixPerSecond) {
    MakePlayer("Player1", 1, 0.0f, 0.0f);
    MakePlayer("Player2", 2, 100000.0f, 0.0f);
    CameraLogic* camera = MakeCamera();
    camera->Initialize();
    Frames(camera, 60);
    EXPECT_NEAR(graphic->zoom, 2.6f, 1e-3);
}

TEST_F(CameraTest, APlayerMoreThanHalfAWindowAwayVerticallyCountsAsOutOfView) {
    MakePlayer("Player1", 1, 0.0f, 0.0f);
    // The camera starts on the average, y = 400, so each player is 400 from the centre, beyond the
    // 360 that make half the window. One frame must then raise the zoom by 0.01.
    MakePlayer("Player2", 2, 0.0f, 800.0f);  // more than half of 720 at zoom 2
    CameraLogic* camera = MakeCamera();
    camera->Initialize();
    Frame(camera);
    EXPECT_NEAR(graphic->zoom, 2.0f + 0.6f / 60.0f, 1e-5);
}

class CameraPan : public CameraTest {
protected:
    PlayerLogic* player = nullptr;
    PlayerLogic* other = nullptr;
    CameraLogic* camera = nullptr;
    GameObject* prompt = nullptr;
    GameObject* shadow = nullptr;

    void SetUp() override {
        CameraTest::SetUp();
        player = MakePlayer("Player1", 1, 0.0f, 0.0f);
        other = MakePlayer("Player2", 2, 0.0f, 0.0f);
        prompt = engine.CreateObject("PAssist");
        // The prompt and the shadow start invisible, so that a later value above zero proves the
        // pan's end brought them back.
        prompt->AddComponent<Sprite>()->transparency = 0.0f;
        shadow = engine.CreateObject("playerShadow");
        shadow->AddComponent<Sprite>()->transparency = 0.0f;
        player->promptObject = prompt;
        player->shadow = shadow;
        camera = MakeCamera();
        camera->Initialize();
    }

    // The player as a guard leaves it: caught, faded out, frozen, somewhere along its penalty walk.
    void Catch(PlayerLogic* p) {
        p->caught = p->fadedOut = p->frozen = p->sweating = true;
        p->walkTravelled = Vec2(10.0f, 10.0f);
        p->owner->GetComponent<Sprite>()->transparency = 0.0f;
        p->owner->GetComponent<RigidBody>()->dynamicState = RigidBody::kGhost;
    }
};

TEST_F(CameraPan, APanAtSpeedPointTwoLastsFiveSecondsAndMovesStraight) {
    // The speed is the share of the way covered per second, so 0.2 takes 1 / 0.2 = 5 s whatever
    // the distance. After 150 frames half is done, at (150, -75).
    camera->PanTo(Vec2(0.0f, 0.0f), Vec2(300.0f, -150.0f), 0.2f);
    Frames(camera, 150);  // 2.5 s: half way
    EXPECT_TRUE(camera->panning);
    EXPECT_NEAR(CameraCentre().x, 150.0f, 0.01);
    EXPECT_NEAR(CameraCentre().y, -75.0f, 0.01);
    Frames(camera, 147);
    EXPECT_TRUE(camera->panning);
    int more = 0;
    // 297 frames, or 4.95 s, have run. The cap of ten keeps a pan that never ends from hanging the
    // test.
    while (camera->panning && more < 10) {
        Frame(camera);
        ++more;
    }
    EXPECT_FALSE(camera->panning);
    EXPECT_LE(more, 4);  // ends within a few frames of 5 s
    // One frame covers 300 x 0.2 / 60 = 1 unit in x, so the tolerance of 3 allows for ending a few
    // frames off the exact time.
    EXPECT_NEAR(CameraCentre().x, 300.0f, 3.0);
    EXPECT_NEAR(CameraCentre().y, -150.0f, 3.0);
}

TEST_F(CameraPan, ASecondPanWhileOneRunsIsIgnored) {
    camera->PanTo(Vec2(0.0f, 0.0f), Vec2(600.0f, 0.0f), 0.2f);
    Frames(camera, 30);
    camera->PanTo(Vec2(0.0f, 0.0f), Vec2(-600.0f, 0.0f), 1.0f);
    // The offset is the target minus the start, so 600 and not -600 shows that the first pan is
    // untouched. Its speed has to survive too, or the running pan would change its length midway.
    EXPECT_FLOAT_EQ(camera->panOffset.x, 600.0f);
    EXPECT_FLOAT_EQ(camera->panSpeed, 0.2f);
}

TEST_F(CameraPan, AtThePansEndACaughtPlayerStandsVisibleAtItsPenaltyPosition) {
    Catch(player);
    player->penaltyPositionX = 250.0f;
    player->penaltyPositionY = -80.0f;
    PositionOf(player).z = 7.0f;
    camera->PanTo(CameraCentre(), Vec2(250.0f, -80.0f), 0.2f);
    // 310 frames are just over the five seconds of this pan, so the release has happened by then.
    Frames(camera, 310);
    ASSERT_FALSE(camera->panning);
    EXPECT_FLOAT_EQ(PositionOf(player).x, 250.0f);
    EXPECT_FLOAT_EQ(PositionOf(player).y, -80.0f);
    // Only x and y come from the penalty position. The depth must be kept, or the player could
    // change its place in the drawing order.
    EXPECT_FLOAT_EQ(PositionOf(player).z, 7.0f);
    EXPECT_FLOAT_EQ(player->owner->GetComponent<Sprite>()->transparency, 1.0f);
    EXPECT_FLOAT_EQ(prompt->GetComponent<Sprite>()->transparency, 1.0f);
    EXPECT_FLOAT_EQ(shadow->GetComponent<Sprite>()->transparency, 0.4f);
    EXPECT_FALSE(player->caught);
    EXPECT_FALSE(player->fadedOut);
    EXPECT_FALSE(player->frozen);
    EXPECT_FALSE(player->sweating);
    EXPECT_FLOAT_EQ(player->walkTravelled.x, 0.0f);
    EXPECT_EQ(player->owner->GetComponent<RigidBody>()->dynamicState, RigidBody::kDynamic);
}

TEST_F(CameraPan, APlayerHidingInALockerStaysFrozenWhenThePanEnds) {
    GameObject* locker = engine.CreateObject("Locker");
    // The end of a pan lifts the freeze from the players, but one with a hidingLocker is frozen
    // because it hides and must stay so until it leaves the locker.
    other->hidingLocker = locker;
    other->frozen = true;
    player->frozen = true;
    camera->PanTo(Vec2(0.0f, 0.0f), Vec2(0.0f, 100.0f), 0.2f);
    Frames(camera, 310);
    ASSERT_FALSE(camera->panning);
    EXPECT_TRUE(other->frozen);
    EXPECT_FALSE(player->frozen);
}

TEST_F(CameraPan, AfterThePanTheCameraFollowsFromTheCentreItHadBeforeIt) {
    camera->PanTo(Vec2(0.0f, 0.0f), Vec2(900.0f, 0.0f), 1.0f);
    // At speed 1 the pan lasts one second. 30 frames reach about 450, and 40 more carry it past
    // its end.
    Frames(camera, 30);
    EXPECT_GT(CameraCentre().x, 400.0f);
    Frames(camera, 40);
    ASSERT_FALSE(camera->panning);
    Frame(camera);
    // The view returns to the centre it had before the pan in a single frame, not by gliding back
    // from 900.
    EXPECT_FLOAT_EQ(CameraCentre().x, 0.0f);
}

TEST_F(CameraPan, APanByNothingEndsAfterTheTimeOfAnyOtherPan) {
    Catch(player);
    // Start and target are equal, so progress cannot be measured by distance. The pan still takes
    // its 5 s: running after 290 frames (4.83 s), over after 310, and it releases the caught
    // player as usual.
    camera->PanTo(Vec2(5.0f, 5.0f), Vec2(5.0f, 5.0f), 0.2f);
    Frames(camera, 290);
    EXPECT_TRUE(camera->panning);
    Frames(camera, 20);
    EXPECT_FALSE(camera->panning);
    EXPECT_FALSE(player->caught);
}

// Replaces the random source with a constant, which makes the size and direction of each jolt
// predictable.
float AlwaysFull() { return 1.0f; }

TEST_F(CameraTest, AShakeJoltsEveryTenthOfASecondByUpToAHundredTimesTheTimeLeft) {
    SetRandomSource(&AlwaysFull);  // each jolt is +100 x the time left on both axes
    MakePlayer("Player1", 1, 0.0f, 0.0f);
    CameraLogic* camera = MakeCamera();
    camera->Initialize();
    gFrameTime = 0.04;
    camera->shakeTime = 1.0f;
    // Two frames take 0.08 off the 0.1 interval. The third brings it below zero with 1 - 3 x 0.04
    // = 0.88 s of shake left, hence a jolt of 88 on both axes.
    Frames(camera, 2);  // countdown 0.1 -> 0.02: no jolt yet
    EXPECT_FLOAT_EQ(PositionOf(camera).x, 0.0f);
    Frame(camera);  // countdown below 0: jolt by 0.88 x 100
    EXPECT_FLOAT_EQ(CameraCentre().x, 0.0f);  // shows from the next frame
    EXPECT_NEAR(PositionOf(camera).x, 88.0f, 1e-3);
    EXPECT_NEAR(PositionOf(camera).y, 88.0f, 1e-3);
    Frame(camera);
    // Following pulls the jolted position back by the frame time's share: 88 x 0.96 = 84.48, cut
    // to 84.
    EXPECT_FLOAT_EQ(CameraCentre().x, 84.0f);  // 88 pulled back by 4% toward the player
    EXPECT_FLOAT_EQ(CameraCentre().y, 84.0f);
    // With these, 34 frames of 0.04 s have run, 1.36 s in all, which is longer than the one second
    // of shaking.
    Frames(camera, 30);
    EXPECT_LE(camera->shakeTime, 0.0f);
    const float settledX = PositionOf(camera).x;
    Frames(camera, 10);
    EXPECT_FLOAT_EQ(PositionOf(camera).x, settledX);  // no jolts once the time is up
}

}  // namespace
