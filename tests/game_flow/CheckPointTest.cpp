/*
 * Checks how a checkpoint hands a touching player its penalty position and shows through its
 * sprite who has reached it. Tests place a pad and players in the fixture's engine and call Update
 * by hand. A touch in one Update sets the position and the mark, and the picture follows in the
 * next one, so many tests update twice before looking. All checkpoints share gCheckPoints, through
 * which reaching one takes that player's mark away from another. The last test covers
 * CheckpointFeedback, which keeps its particle emitter switched off.
 */
#include <string>

#include "FlowFixture.h"
#include "Game/Logic/CheckPoint/CheckPoint.h"
#include "Game/Logic/CheckpointFeedback/CheckpointFeedback.h"
#include "TestSupport.h"

using namespace Engine;

namespace {

class CheckPointTest : public FlowTest::FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        // Frame 0 nobody, 1 player 1, 2 player 2, 3 both; offsets 0, 0.25, 0.5, 0.75.
        AddAtlas({"Floor", "checkPoint_0", "checkPoint_1", "checkPoint_2", "checkPoint_3"});
    }

    // A checkpoint as the shipped levels make it: a 200 by 200 ghost-body area.
    CheckPoint* MakeCheckPoint(const std::string& name, float x, float y, bool withBody = true) {
        GameObject* object = engine.CreateObject(name);
        Place(object, x, y, 200.0f, 200.0f);
        object->AddComponent<Sprite>();
        auto* box = object->AddComponent<BoxCollision>();
        box->scaleHorizontal = box->scaleVertical = 200.0f;
        if (withBody) object->AddComponent<RigidBody>()->dynamicState = RigidBody::kGhost;
        auto* checkPoint = object->AddComponent<CheckPoint>();
        // Initialize comes after the components are added, because it already sets the sprite's
        // first frame.
        checkPoint->Initialize();
        return checkPoint;
    }

    // Turns the sprite's atlas offset back into a frame number. Floor fills the first slot, so an
    // offset of 0.25 is frame 0 and 1.0 is frame 3. This holds only for the five-entry atlas from
    // SetUp.
    static float FrameShown(CheckPoint* checkPoint) {
        return checkPoint->owner->GetComponent<Sprite>()->frameOffset.x / 0.25f - 1.0f;
    }
};

TEST_F(CheckPointTest, InitializeShowsTheNobodyFrameAndJoinsTheList) {
    CheckPoint* checkPoint = MakeCheckPoint("CheckPoint1", 300.0f, 200.0f);
    EXPECT_EQ(checkPoint->frames.frames.size(), 4u);
    EXPECT_FLOAT_EQ(FrameShown(checkPoint), 0.0f);
    ASSERT_EQ(gCheckPoints.size(), 1u);
    EXPECT_EQ(gCheckPoints[0], checkPoint);
}

// Name and number are separate because the checkpoint uses them for different things: the name
// decides the sideways shift, the number decides which mark is set.
struct ReachCase {
    std::string name;
    int no;
    float penaltyX;  // relative to the checkpoint's centre
    int frame;       // shown from the next frame on
};

class CheckPointReach : public CheckPointTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(CheckPointReach, TheReachingPlayerTakesItsCentreAsPenaltyPositionOnceAndItShows) {
    const ReachCase c = GetParam();
    CheckPoint* checkPoint = MakeCheckPoint("CheckPoint1", 500.0f, 300.0f);
    // The player stands 20 and 10 units off the centre, so a penalty position of 500, 300 must
    // come from the checkpoint and not from where the player happens to be.
    PlayerLogic* player = MakePlayer(c.name, c.no, 520.0f, 310.0f);
    checkPoint->Update();
    EXPECT_FLOAT_EQ(player->penaltyPositionX, 500.0f + c.penaltyX);
    EXPECT_FLOAT_EQ(player->penaltyPositionY, 300.0f);
    EXPECT_TRUE(player->poof);
    EXPECT_FLOAT_EQ(FrameShown(checkPoint), 0.0f);  // the frame follows on the next update
    // Clearing the flag by hand lets the ten updates show whether the touch is handled again. The
    // mark set in the first update is what prevents that.
    player->poof = false;
    for (int i = 0; i < 10; ++i) checkPoint->Update();
    EXPECT_FALSE(player->poof);  // standing on it repeats nothing
    EXPECT_FLOAT_EQ(FrameShown(checkPoint), static_cast<float>(c.frame));
}

INSTANTIATE_TEST_SUITE_P(Players, CheckPointReach,
                         ::testing::Values(ReachCase{"Player1", 1, 0.0f, 1}, ReachCase{"Player2", 2, 75.0f, 2},
                                           // The +75 goes by the object's name, the mark by "no".
                                           ReachCase{"Player9", 2, 0.0f, 2}, ReachCase{"Player2", 1, 75.0f, 1}));

TEST_F(CheckPointTest, APlayerWhoseNumberIsNeitherOneNorTwoIsPlacedAgainEveryFrame) {
    CheckPoint* checkPoint = MakeCheckPoint("CheckPoint1", 300.0f, 200.0f);
    PlayerLogic* player = MakePlayer("Player3", 3, 300.0f, 200.0f);
    checkPoint->Update();
    // A number such as 3 is not recognised as having arrived already, so both changes made here
    // are overwritten by the next Update. The picture is still frame 2, the same as for player 2.
    player->poof = false;
    player->penaltyPositionX = 999.0f;
    checkPoint->Update();
    EXPECT_TRUE(player->poof);
    EXPECT_FLOAT_EQ(player->penaltyPositionX, 300.0f);
    EXPECT_FLOAT_EQ(FrameShown(checkPoint), 2.0f);
}

TEST_F(CheckPointTest, APlayerAwayFromItIsNotMoved) {
    CheckPoint* checkPoint = MakeCheckPoint("CheckPoint1", 300.0f, 200.0f);
    PlayerLogic* player = MakePlayer("Player1", 1, 700.0f, 200.0f);
    // An arbitrary value that no checkpoint here would assign, so any write to it would show.
    player->penaltyPositionX = -50.0f;
    for (int i = 0; i < 5; ++i) checkPoint->Update();
    EXPECT_FLOAT_EQ(player->penaltyPositionX, -50.0f);
    EXPECT_FALSE(player->poof);
    EXPECT_FLOAT_EQ(FrameShown(checkPoint), 0.0f);
}

TEST_F(CheckPointTest, TouchingASecondCheckPointMovesThatPlayersMarkToIt) {
    CheckPoint* first = MakeCheckPoint("CheckPoint1", 300.0f, 200.0f);
    CheckPoint* second = MakeCheckPoint("CheckPoint2", 1300.0f, 200.0f);
    PlayerLogic* one = MakePlayer("Player1", 1, 300.0f, 200.0f);
    PlayerLogic* two = MakePlayer("Player2", 2, 300.0f, 200.0f);
    first->Update();
    second->Update();
    // The first checkpoint is updated again because the picture trails the marks by one update.
    // Frame 3 is player 1's 1 plus player 2's 2.
    first->Update();
    EXPECT_FLOAT_EQ(FrameShown(first), 3.0f);  // both players have it
    PositionOf(one) = Vec3(1300.0f, 200.0f, 0.0f);
    // Two rounds are needed: the second checkpoint's touch takes the mark away from the first, and
    // both then need another update to show it.
    first->Update();
    second->Update();
    first->Update();
    second->Update();
    EXPECT_FLOAT_EQ(one->penaltyPositionX, 1300.0f);
    // The first checkpoint's centre at 300 plus the 75 that the name Player2 adds. Player 1's move
    // must leave it alone.
    EXPECT_FLOAT_EQ(two->penaltyPositionX, 375.0f);
    EXPECT_FLOAT_EQ(FrameShown(first), 2.0f);   // only player 2's mark is left
    EXPECT_FLOAT_EQ(FrameShown(second), 1.0f);
    // Marks are indexed by the player's number minus one, so index 0 is player 1.
    EXPECT_FALSE(first->reached[0]);
    EXPECT_TRUE(second->reached[0]);
}

TEST_F(CheckPointTest, ACheckPointWithoutABodySaysSoOnceAndIsNeverReached) {
    // Capturing starts before the checkpoint is made, so the message counts whether Initialize or
    // Update prints it.
    QuilloTest::CaptureStdout out;
    CheckPoint* checkPoint = MakeCheckPoint("LonelyPad", 300.0f, 200.0f, false);
    PlayerLogic* player = MakePlayer("Player1", 1, 300.0f, 200.0f);
    player->penaltyPositionX = -50.0f;
    for (int i = 0; i < 5; ++i) checkPoint->Update();
    EXPECT_FLOAT_EQ(player->penaltyPositionX, -50.0f);
    const std::string text = out.Text();
    const std::string line = "Checkpoint \"LonelyPad\" has no RigidBody";
    const size_t at = text.find(line);
    ASSERT_NE(at, std::string::npos);
    // The second search starts behind the first match. Five updates have run, so a message printed
    // each time would be found here.
    EXPECT_EQ(text.find(line, at + line.size()), std::string::npos);
}

TEST_F(CheckPointTest, ASpriteIsNeverAskedForAFrameItsAtlasKeyDoesNotHave) {
    graphic->atlases.clear();
    // Only two frames exist and Floor is absent, so checkPoint_1 now sits at offset 0.25.
    // FrameShown would misread that, which is why the raw offset is compared below.
    AddAtlas({"checkPoint_0", "checkPoint_1"});
    QuilloTest::CaptureStdout out;
    CheckPoint* checkPoint = MakeCheckPoint("CheckPoint1", 300.0f, 200.0f);
    EXPECT_NE(out.Text().find("\"checkPoint\" frames"), std::string::npos);
    MakePlayer("Player1", 1, 300.0f, 200.0f);
    MakePlayer("Player2", 2, 300.0f, 200.0f);
    checkPoint->Update();
    Sprite* sprite = checkPoint->owner->GetComponent<Sprite>();
    // An offset that no frame has, so any write by the next update would be noticed.
    sprite->frameOffset = Vec2(9.0f, 9.0f);
    checkPoint->Update();  // frame 3 wanted, not there: the sprite keeps what it shows
    EXPECT_FLOAT_EQ(sprite->frameOffset.x, 9.0f);
    // Dropping player 2's mark changes the wanted frame from 3 to 1, which the atlas does have, so
    // the sprite is updated again.
    checkPoint->reached[1] = false;
    checkPoint->ShowReachedFrame();  // frame 1 is there
    EXPECT_FLOAT_EQ(sprite->frameOffset.x, 0.25f);
}

TEST_F(CheckPointTest, WithoutAnyFrameNothingIsShownAndNothingFails) {
    graphic->atlases.clear();
    CheckPoint* checkPoint = MakeCheckPoint("CheckPoint1", 300.0f, 200.0f);
    MakePlayer("Player1", 1, 300.0f, 200.0f);
    checkPoint->Update();
    checkPoint->Update();
    // The mark is still set without any picture, so reaching a checkpoint does not depend on its
    // artwork.
    EXPECT_TRUE(checkPoint->reached[0]);
}

TEST_F(CheckPointTest, PlayersWithoutPlayerLogicOrTransformAreSkipped) {
    CheckPoint* checkPoint = MakeCheckPoint("CheckPoint1", 300.0f, 200.0f);
    PlayerLogic* player = MakePlayer("Player1", 1, 300.0f, 200.0f);
    // Only the Transform goes. The PlayerLogic stays on the object, so its penalty position can
    // still be read to show that it was left alone.
    player->owner->RemoveComponent(Transform::kTypeId);
    player->penaltyPositionX = -50.0f;
    checkPoint->Update();
    EXPECT_FLOAT_EQ(player->penaltyPositionX, -50.0f);
}

TEST_F(CheckPointTest, DestroyingAnyCheckPointEmptiesTheList) {
    MakeCheckPoint("CheckPoint1", 300.0f, 200.0f);
    CheckPoint* second = MakeCheckPoint("CheckPoint2", 500.0f, 0.0f);
    ASSERT_EQ(gCheckPoints.size(), 2u);
    engine.RemoveObject(second->owner);
    // The first checkpoint still exists, yet it is gone from the list too: removing one clears the
    // whole list, so checkpoints are not meant to be destroyed singly while others stay in use.
    EXPECT_TRUE(gCheckPoints.empty());
}

TEST_F(CheckPointTest, TheFeedbacksEmitterNeverEmits) {
    GameObject* object = engine.CreateObject("CheckpointGlow");
    auto* emitter = object->AddComponent<ParticleEmitter>();
    auto* feedback = object->AddComponent<CheckpointFeedback>();
    // The property is registered under exactly this spelling, and a lookup has to use the same.
    EXPECT_EQ(feedback->GetPropertyType("Rotate Targer"), kPropertyString);
    emitter->active = true;
    feedback->Initialize();
    EXPECT_FALSE(emitter->active);
    // Switched on again between the calls, because Initialize and Update each have to turn the
    // emitter off on their own.
    emitter->active = true;
    feedback->Update();
    EXPECT_FALSE(emitter->active);
    GameObject* bare = engine.CreateObject("Bare");
    // An object without an emitter must not stop Update, which still returns true even though
    // Initialize was not called here.
    EXPECT_TRUE(bare->AddComponent<CheckpointFeedback>()->Update());
}

}  // namespace
