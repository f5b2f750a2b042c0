// Plain doors, conditional and exit doors, and the poster's secret door.
#include <gtest/gtest.h>

#include "Game/Logic/ConditionalDoor/ConditionalDoor.h"
#include "Game/Logic/Door/Door.h"
#include "Game/Logic/EndGameLogic/EndGameLogic.h"
#include "Game/Logic/SantaPosterLogic/SantaPosterLogic.h"
#include "Game/Shared/LevelIds.h"
#include "WorkshopScene.h"

namespace {

using namespace Engine;
using namespace WorkshopTest;
using QuilloTest::LevelText;
using QuilloTest::Scene;

// Builds the 32 by 128 door the Door tests share. Its Door component gets no properties, so what
// the tests see are the component's own defaults.
std::string PlainDoor(const std::string& name, float x = 0.0f, const std::string& source = "doorvertical_0") {
    return Thing(name, x, 0, 32, 128, 1, source, {ComponentXml("Door", {})});
}

// These tests judge whether a door can be walked through by its body's state: kStatic is solid,
// kGhost is passable. The named object must have a RigidBody, because the pointer is used without
// a check.
int State(Scene& scene, const std::string& name) { return scene.Get<RigidBody>(name)->dynamicState; }

TEST(Door, OpensInASecondPassableOnlyOnceOpenAndClosesInFortyFrames) {
    Scene scene(LevelText({PlainDoor("Door1")}));
    Door* door = scene.Get<Door>("Door1");
    ASSERT_FALSE(door->frames.empty());
    door->toggleRequest = true;
    scene.Step();
    EXPECT_TRUE(door->eventFlag);
    EXPECT_TRUE(door->animating);
    // With the step above this makes 56 frames, just short of the second that opening takes, so
    // the body must still be solid.
    scene.Step(55);
    EXPECT_FALSE(door->open);
    EXPECT_EQ(State(scene, "Door1"), RigidBody::kStatic);
    // Frame 62 leaves a small margin past 60 for the summed frame times.
    scene.Step(6);
    EXPECT_TRUE(door->open);
    EXPECT_FALSE(door->moving);
    EXPECT_EQ(State(scene, "Door1"), RigidBody::kGhost);
    EXPECT_EQ(scene.Get<Sprite>("Door1")->frameOffset, door->frames.back());

    door->eventFlag = false;
    door->toggleRequest = true;
    // Brackets the closing time from both sides: after 38 frames the door is still passable, after
    // 38 + 4 = 42 it is solid again.
    scene.Step(38);
    EXPECT_TRUE(door->open) << "a closing door stays passable until its animation ends";
    EXPECT_EQ(State(scene, "Door1"), RigidBody::kGhost);
    scene.Step(4);
    EXPECT_FALSE(door->open);
    EXPECT_EQ(State(scene, "Door1"), RigidBody::kStatic);
    EXPECT_EQ(scene.Get<Sprite>("Door1")->frameOffset, door->frames.front());
}

TEST(Door, ARequestDuringAMovementIsLostAndALockStopsItWhereItIs) {
    Scene scene(LevelText({PlainDoor("Door1")}));
    Door* door = scene.Get<Door>("Door1");
    door->toggleRequest = true;
    scene.Step(10);
    // Lowering the flag first gives the check below its meaning. An accepted request raises
    // eventFlag within one step, as the test above shows, so a flag that stays false means the
    // request was dropped. A false toggleRequest means it was consumed and not kept for later.
    door->eventFlag = false;
    door->toggleRequest = true;
    scene.Step();
    EXPECT_FALSE(door->eventFlag);
    EXPECT_FALSE(door->toggleRequest);
    door->locked = true;
    // Eleven frames of the opening have run by now, and 120 more would finish it twice over. The
    // door still counts as animating afterwards, so the lock pauses the movement and does not
    // cancel it.
    scene.Step(120);
    EXPECT_FALSE(door->open);
    EXPECT_TRUE(door->animating);
}

TEST(Door, HoldingOTogglesEveryDoor) {
    Scene scene(LevelText({PlainDoor("Door1"), PlainDoor("Door2", 300)}));
    // 62 frames is the span after which the first test finds a door fully open. A request repeated
    // during the movement would be lost, so the doors cannot turn back on the way.
    scene.Hold('O', 62);
    EXPECT_TRUE(scene.Get<Door>("Door1")->open);
    EXPECT_TRUE(scene.Get<Door>("Door2")->open);
}

TEST(Door, TakesTheHorizontalFramesByNameAndTheVerticalOnesOtherwise) {
    Scene scene(LevelText({PlainDoor("SideDoorHorizontal", 0, "doorH_0"), PlainDoor("Door2", 300)}));
    EXPECT_EQ(scene.Get<Door>("SideDoorHorizontal")->frames, LoadAtlasAnimation("doorH", nullptr).frames);
    EXPECT_EQ(scene.Get<Door>("Door2")->frames, LoadAtlasAnimation("doorvertical", nullptr).frames);
    // Guards the two checks above: if both animations had the same frames, they would pass
    // whichever one a door picked.
    EXPECT_NE(LoadAtlasAnimation("doorH", nullptr).frames, LoadAtlasAnimation("doorvertical", nullptr).frames);
}

TEST(Door, WithoutFramesItSaysSoOnceAndStillOpens) {
    QuilloTest::SceneOptions bare;
    bare.copyData = false;  // no atlases
    Scene scene(LevelText({PlainDoor("Door1")}), bare);
    Door* door = scene.Get<Door>("Door1");
    door->toggleRequest = true;
    scene.Step(70);
    EXPECT_TRUE(door->open);
    const std::string out = scene.Output();
    const std::string line = "Door \"Door1\" has no frames";
    // This has to stop the test on a miss. The search below starts one past the first hit, and
    // with npos that start would wrap round to 0, find nothing again and pass.
    ASSERT_NE(out.find(line), std::string::npos);
    // Looks for a second copy of the message after the first. There is none although the door was
    // updated for 70 frames, so the report is not repeated each frame.
    EXPECT_EQ(out.find(line, out.find(line) + 1), std::string::npos);
}

TEST(Door, WithoutABodyItIsInert) {
    // Put together by hand from a transform, a sprite and the script, because the object must have
    // no RigidBody.
    Scene scene(LevelText({ObjectXml("Door1", {TransformXml(0, 0), SpriteXml("doorvertical_0"), ComponentXml("Door", {})})}));
    Door* door = scene.Get<Door>("Door1");
    door->toggleRequest = true;
    scene.Step(70);
    EXPECT_FALSE(door->open);
    // Called directly because stepping the scene does not show what Update returns.
    EXPECT_FALSE(door->Update());
}

// Builds a 128 by 128 conditional door. The source chooses the door's animation, and the
// properties turn it into an exit when a test needs one.
std::string Conditional(const std::string& name, const std::string& source, const PropertyTexts& props = {}) {
    return Thing(name, 0, 300, 128, 128, 1, source, {ComponentXml("ConditionalDoor", props)});
}

TEST(ConditionalDoor, OpensOnRequestPassableHalfWayAndStaysOpen) {
    Scene scene(LevelText({Conditional("Cond", "newDoorV_0")}));
    ConditionalDoor* door = scene.Get<ConditionalDoor>("Cond");
    const int frames = static_cast<int>(door->doorAnimation.frames.size());
    ASSERT_EQ(frames, 8);
    scene.Step(30);
    EXPECT_EQ(State(scene, "Cond"), RigidBody::kStatic) << "closed until asked";
    door->RequestOpen();
    // Records the stretch between half-way and fully open, where the body is already a ghost but
    // isOpen is still false. Checking only the final state would miss a door that becomes passable
    // too late.
    bool passableBeforeOpen = false;
    for (int i = 0; i < 60 && !door->isOpen; ++i) {
        scene.Step();
        if (!door->isOpen && State(scene, "Cond") == RigidBody::kGhost) passableBeforeOpen = true;
        // With 8 frames the half-way mark is index 4, so the body must be solid at indices 0 to 3.
        if (door->doorAnimation.index < frames / 2) EXPECT_EQ(State(scene, "Cond"), RigidBody::kStatic);
        door->RequestOpen();  // ignored while it opens
    }
    EXPECT_TRUE(passableBeforeOpen);
    EXPECT_TRUE(door->isOpen);
    EXPECT_FALSE(door->openRequested);
    door->RequestOpen();
    EXPECT_FALSE(door->openRequested);
    // A source such as safeDoorR_3 yields the part before its frame number, while a plain picture
    // path falls back to doorH.
    EXPECT_EQ(ConditionalDoor::DoorKind("GameObjects/plain.png"), "doorH");
    EXPECT_EQ(ConditionalDoor::DoorKind("safeDoorR_3"), "safeDoorR");
}

TEST(ConditionalDoor, WithoutASpriteItSaysSoAndCountsAsOpenWhenAsked) {
    // Has a body and a box but no sprite, so there is no animation to wait for and one step after
    // the request is enough to open it.
    Scene scene(LevelText({ObjectXml("Cond", {TransformXml(0, 0), BodyXml(1), BoxXml(100, 100),
                                              ComponentXml("ConditionalDoor", {})})}));
    EXPECT_NE(scene.Output().find("Door got no sprite"), std::string::npos);
    ConditionalDoor* door = scene.Get<ConditionalDoor>("Cond");
    door->RequestOpen();
    scene.Step();
    EXPECT_TRUE(door->isOpen);
}

// An exit door above a mat, with both players starting off it. The mat is centred on (0, 150) and
// measures 200 by 100, so it covers x from -100 to 100 and y from 100 to 200; the players wait at
// x = -400 and 400. The overlay for the end fade starts fully transparent.
class ExitDoor : public ::testing::Test {
protected:
    Scene scene{LevelText({Conditional("Exit", "exitDoor_0", {{"triggersEndGame", "1"}, {"idcName", "Mat"}}),
                           Thing("Mat", 0, 150, 200, 100, 2, "GameObjects/indicator.png"), Player(1, -400, 0),
                           Player(2, 400, 0),
                           ObjectXml("EndGameObj", {TransformXml(0, 0, 90, 1280, 720),
                                                    SpriteXml("GameObjects/WhiteBlock.png", 0.0f),
                                                    ComponentXml("EndGameLogic", {})})})};
    // Must stay declared after scene, since members are initialised in declaration order and this
    // one is looked up in it.
    ConditionalDoor* door = scene.Get<ConditionalDoor>("Exit");

    // The level's scripting asks for the exit check every frame once its objectives are met.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The check goes before the step, so the same frame already acts on what it decided.
            door->UpdateExit();
            scene.Step();
        }
    }
    Vec2 ShownFrame() { return scene.Get<Sprite>("Exit")->frameOffset; }
};

TEST_F(ExitDoor, ShowsWhoStandsOnTheMatAndWalksBothOutToAWin) {
    ASSERT_EQ(door->exitAnimation.frames.size(), 8u);
    EXPECT_FALSE(scene.Get<Sprite>("Mat")->enabled);
    Frames(2);
    // The exit animation serves as an indicator here: frame 1 while the mat is empty, frame 2 once
    // player 1 alone stands on it.
    EXPECT_EQ(ShownFrame(), door->exitAnimation.frames[1]);
    Place(scene.Find("Player1"), 0, 150);
    Frames(2);
    EXPECT_EQ(ShownFrame(), door->exitAnimation.frames[2]);
    EXPECT_FALSE(door->exiting);

    Place(scene.Find("Player2"), 30, 150);
    Frames(1);
    EXPECT_TRUE(door->exiting);
    EXPECT_TRUE(door->openRequested);
    // Taken after the exit has begun, so the gain in y measured below comes from the walk and not
    // from placing the players.
    const float y1 = Where(scene.Find("Player1")).y, y2 = Where(scene.Find("Player2")).y;
    Frames(30);
    for (const char* name : {"Player1", "Player2"}) EXPECT_TRUE(scene.Get<PlayerLogic>(name)->frozen) << name;
    EXPECT_GT(Where(scene.Find("Player1")).y, y1 + 20.0f);
    EXPECT_GT(Where(scene.Find("Player2")).y, y2 + 20.0f);
    EXPECT_LT(scene.Get<Sprite>("Mat")->transparency, 1.0f);
    // Together with the frames above this is about two seconds, enough for the walk, the door and
    // the fade to finish.
    Frames(90);
    EXPECT_TRUE(door->isOpen);
    const Sprite* overlay = scene.Get<Sprite>("EndGameObj");
    EXPECT_TRUE(overlay->enabled);
    EXPECT_GE(overlay->transparency, 1.0f) << "the end fade ran";
    EXPECT_NE(scene.Engine().nextLevelId, LevelIds::GameOver);
}

TEST_F(ExitDoor, AnExitCannotBeCancelledOnceBothStoodOnTheMat) {
    Place(scene.Find("Player1"), 0, 150);
    Place(scene.Find("Player2"), 30, 150);
    Frames(1);
    ASSERT_TRUE(door->exiting);
    // Puts player 1 far off the mat again. It still moves up afterwards, so the mat no longer
    // matters once exiting is set.
    Place(scene.Find("Player1"), -400, 0);
    const float y = Where(scene.Find("Player1")).y;
    Frames(20);
    EXPECT_GT(Where(scene.Find("Player1")).y, y + 10.0f);
}

// The poster finds its door by the name sPDoor, so that name must not change. The player starts
// 1000 units away, which leaves the door untouched until a test moves the player closer.
class Poster : public ::testing::Test {
protected:
    Scene scene{LevelText({Thing("SantaPoster", 0, 0, 64, 80, 2, "photoFrame_0", {ComponentXml("SantaPosterLogic", {})}),
                           Thing("sPDoor", 200, 0, 32, 128, 1, "doorvertical_0", {ComponentXml("Door", {})}),
                           Player(1, -1000, 0)})};
    SantaPosterLogic* poster = scene.Get<SantaPosterLogic>("SantaPoster");
    Door* door = scene.Get<Door>("sPDoor");
};

TEST_F(Poster, TheSecretDoorShutsWhenAPlayerComesNearAndOpensForGoodAfterThePoster) {
    ASSERT_NE(poster->door, nullptr);
    EXPECT_TRUE(door->locked);
    scene.Step(2);
    EXPECT_EQ(door->frameIndex, door->LastFrame()) << "shown at its last frame before anyone comes near";
    // About 180 units from both the poster and the door: the square root of 100² + 150².
    Place(scene.Find("Player1"), 100, -150);
    scene.Step(60);
    EXPECT_TRUE(poster->keepClosed);
    EXPECT_EQ(door->frameIndex, 0u);
    EXPECT_EQ(State(scene, "sPDoor"), RigidBody::kStatic);

    Place(scene.Find("Player1"), 0, -40);
    scene.Press('E');
    scene.Step();
    scene.Release('E');
    EXPECT_TRUE(poster->activated);
    // 2.2 seconds are 132 frames. The key press took one step, so this stops at frame 121, before
    // the end, and the 20 steps below reach 141, after it.
    scene.Step(120);
    EXPECT_FALSE(door->open) << "the poster plays for 2.2 seconds first";
    EXPECT_EQ(State(scene, "sPDoor"), RigidBody::kStatic);
    scene.Step(20);
    EXPECT_TRUE(door->open);
    EXPECT_EQ(State(scene, "sPDoor"), RigidBody::kGhost);
    EXPECT_EQ(scene.Get<Sprite>("SantaPoster")->frameOffset, poster->frames.back());
    // Right beside the door, for as long as it took to shut the first time. It stays open now, so
    // the poster has ended that behaviour.
    Place(scene.Find("Player1"), 150, 0);
    scene.Step(60);
    EXPECT_TRUE(door->open);
}

TEST(PosterWithout, ADoorOrFramesSaysSoAndDoesNothing) {
    Scene scene(LevelText({Thing("SantaPoster", 0, 0, 64, 80, 2, "photoFrame_0", {ComponentXml("SantaPosterLogic", {})}),
                           Player(1, 0, -40)}));
    // Longer than the 132 frames a poster plays, with the player in reach the whole time, so a
    // late activation would show too.
    scene.Hold('E', 200);
    EXPECT_FALSE(scene.Get<SantaPosterLogic>("SantaPoster")->activated);
    EXPECT_NE(scene.Output().find("no \"sPDoor\""), std::string::npos);
}

}  // namespace
