// The camera, checkpoints and the end of a level in a running level: real physics and scripts.
#include <gtest/gtest.h>

#include <string>

#include "Game/Logic/CameraLogic/CameraLogic.h"
#include "Game/Logic/CheckPoint/CheckPoint.h"
#include "Game/Logic/EndGameLogic/EndGameLogic.h"
#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Game/Shared/EndGame.h"
#include "Game/Shared/LevelIds.h"
#include "Platform/VirtualKeys.h"
#include "Scene.h"

namespace {

using namespace Engine;
using namespace QuilloTest;

// Builds a player for the level text. The elf name is the prefix of the sprite and of all four
// direction animations, so "RedElf" gives "RedElfFront_0" at the start and "RedElfLeft" for
// walking left.
std::string Player(const std::string& name, int no, float x, float y, const std::string& elf) {
    return ObjectXml(name, {TransformXml(x, y, 10.0f), SpriteXml(elf + "Front_0"), BodyXml(0, 1.0f, 0.4f),
                            BoxXml(100.0f, 100.0f),
                            ComponentXml("PlayerLogic", {{"no", std::to_string(no)},
                                                         {"playerBack", elf + "Back"},
                                                         {"playerFront", elf + "Front"},
                                                         {"playerLeft", elf + "Left"},
                                                         {"playerRight", elf + "Right"},
                                                         {"controlIndex", "999"}})});
}

// The sprite and the collision box are given the same 200 by 200 size, so contact matches what is
// drawn.
std::string CheckPointXml(const std::string& name, float x, float y) {
    return ObjectXml(name, {TransformXml(x, y, 1.0f, 200.0f, 200.0f), SpriteXml("checkPoint_0"), BodyXml(2),
                            BoxXml(200.0f, 200.0f), ComponentXml("CheckPoint", {})});
}

std::string CameraXml() {
    return ObjectXml("CameraLogic", {TransformXml(0.0f, 0.0f), ComponentXml("CameraLogic", {})});
}

// The object carries a Transform and a Sprite beside the script because the fade does nothing when
// either is absent.
std::string EndGameXml() {
    return ObjectXml("EndGameObj", {TransformXml(0.0f, 0.0f), SpriteXml("GameObjects/WhiteBlock.png", 0.0f),
                                    ComponentXml("EndGameLogic", {})});
}

// The at call throws on a frame number out of range, so a short frame list fails the test instead
// of reading past its end.
Vec2 FrameOf(CheckPoint* checkPoint, int frame) { return checkPoint->frames.frames.at(frame); }

TEST(FlowScene, AWalkOntoACheckPointMovesThatPlayersPenaltyPositionOnceAndShowsIt) {
    Scene scene(LevelText({Player("Player1", 1, 0.0f, 0.0f, "RedElf"), Player("Player2", 2, 0.0f, -600.0f, "GreenElf"),
                           CheckPointXml("CheckPoint1", 180.0f, 0.0f)}));
    PlayerLogic* one = scene.Get<PlayerLogic>("Player1");
    PlayerLogic* two = scene.Get<PlayerLogic>("Player2");
    CheckPoint* checkPoint = scene.Get<CheckPoint>("CheckPoint1");
    ASSERT_NE(checkPoint, nullptr);
    // FrameOf is used on this list at the end, so an incomplete animation should stop the test
    // here.
    ASSERT_EQ(checkPoint->frames.frames.size(), 4u);
    Sprite* pad = scene.Get<Sprite>("CheckPoint1");

    // Stays at -1 until contact, which is both the loop's stop condition and the sign of a failed
    // walk.
    int firstContact = -1;
    scene.Press('D');
    for (int frame = 0; frame < 120 && firstContact < 0; ++frame) {
        scene.Step();
        // The position starts at 0 and the checkpoint stands at x = 180, so the first value other
        // than 0 marks the contact. This detection would not work for a checkpoint at x = 0.
        if (one->penaltyPositionX != 0.0f) firstContact = scene.Frame();
    }
    scene.Release('D');
    ASSERT_GT(firstContact, 0) << "player 1 never reached the checkpoint";
    EXPECT_FLOAT_EQ(one->penaltyPositionX, 180.0f);
    EXPECT_FLOAT_EQ(one->penaltyPositionY, 0.0f);
    EXPECT_FLOAT_EQ(two->penaltyPositionX, 0.0f);  // the other player keeps its own
    // The array counts from 0, so player 1 is entry 0 and player 2 is entry 1.
    EXPECT_TRUE(checkPoint->reached[0]);
    EXPECT_FALSE(checkPoint->reached[1]);

    EXPECT_TRUE(one->poof);
    // Cleared by hand so that a second burst in the next 90 frames would set it again and be
    // noticed.
    one->poof = false;
    scene.Step(90);  // on it and around it: no second burst
    EXPECT_FALSE(one->poof);
    EXPECT_FLOAT_EQ(one->penaltyPositionX, 180.0f);
    EXPECT_TRUE(pad->frameOffset == FrameOf(checkPoint, CheckPoint::kReachedByPlayer1));
}

// The player starts at the checkpoint's own position, so it is reached without any walking.
TEST(FlowScene, ARestartLeavesOneCheckPointInTheListAndNoPlayersMark) {
    Scene scene(LevelText({Player("Player1", 1, 600.0f, 0.0f, "RedElf"), CheckPointXml("CheckPoint1", 600.0f, 0.0f)}));
    scene.Step(3);
    ASSERT_TRUE(scene.Get<CheckPoint>("CheckPoint1")->reached[0]);
    scene.Tap(Vk::F7);
    // The list is a global that outlives a restart. If starting again merely appended to it, there
    // would be two entries here.
    EXPECT_EQ(gCheckPoints.size(), 1u);
    // The component is looked up again after the restart, so the entry must be the one now in the
    // level and not one left from before.
    EXPECT_EQ(gCheckPoints[0], scene.Get<CheckPoint>("CheckPoint1"));
}

TEST(FlowScene, TheCameraFollowsAWalkingPlayerAndZoomsInWhileThePlayersAreClose) {
    Scene scene(LevelText({Player("Player1", 1, 0.0f, 0.0f, "RedElf"), Player("Player2", 2, 200.0f, 0.0f, "GreenElf"),
                           CameraXml()}));
    // Before the first step the camera is already at the midpoint of the players, (0 + 200) / 2 =
    // 100.
    EXPECT_FLOAT_EQ(CameraCentre().x, 100.0f);
    scene.Step();
    // The zoom falls by 0.6 a second from 2.0, so one frame gives 1.99. A smaller value shows less
    // of the world, which is why falling means zooming in.
    EXPECT_NEAR(Zoom(), 2.0f - 0.6f / 60.0f, 1e-4);
    scene.Hold('D', 60);
    // Player 2 is taken at its starting x of 200; only player 1 has been told to walk.
    const float average = (scene.Get<Transform>("Player1")->translation.x + 200.0f) / 2.0f;
    EXPECT_GT(CameraCentre().x, 100.0f);
    EXPECT_LT(CameraCentre().x, average);  // it glides behind the players
    // Long enough for the glide to catch up with the midpoint, now that the key is up.
    scene.Step(600);
    EXPECT_NEAR(CameraCentre().x, average, 1.0f);
    // From 2.0 down to 1.7 takes half a second at this rate. The tolerance is just over one
    // frame's change of 0.01, since the last step may stop on either side of the limit.
    EXPECT_NEAR(Zoom(), 1.7f, 0.011f);
}

TEST(FlowScene, TheOverlayFadesInAndALossLeadsToGameOver) {
    Scene scene(LevelText({EndGameXml()}));
    Sprite* overlay = scene.Get<Sprite>("EndGameObj");
    // Without the component EndLevelIfPresent would do nothing and the loop would simply run out,
    // so this is settled first.
    ASSERT_NE(FindEndGame(), nullptr);
    EXPECT_FALSE(overlay->enabled);
    int frames = 0;
    // The cap of 100 ends the loop if the level does not switch, and the upper bound of 62 below
    // then reports it.
    while (scene.Engine().nextLevelId != LevelIds::GameOver && frames < 100) {
        EndLevelIfPresent(true);
        scene.Step();
        ++frames;
    }
    EXPECT_GE(frames, 61);
    EXPECT_LE(frames, 62);
    EXPECT_TRUE(overlay->enabled);
    EXPECT_NE(scene.Output().find("uiscript bo static ptr\n"), std::string::npos);
}

// Counting empties the files, so a second count by the other caller would find 0 lines and could
// replace the better ending.
TEST(FlowScene, AWinOfTheFourthLevelCountsTheEvidenceFilesOnceWithTwoCallersAFrame) {
    SceneOptions options;
    options.levelId = LevelIds::Four;
    Scene scene(LevelText({EndGameXml()}), options);
    // Written after the level has loaded, which is early enough because the count comes at the end
    // of the fade. The file numbers need not follow one another, and the lines add up to 1 + 0 + 2
    // = 3.
    scene.Data().Write("Evidence/OptionalEvidences14.txt", "0\n");
    scene.Data().Write("Evidence/OptionalEvidences18.txt", "");
    scene.Data().Write("Evidence/OptionalEvidences26.txt", "1\n2\n");
    for (int frame = 0; frame < 70; ++frame) {
        EndLevelIfPresent(false);  // the exit door
        EndLevelIfPresent(false);  // and the worker at the overseer, in the same frame
        scene.Step();
    }
    EXPECT_EQ(scene.Engine().nextLevelId, LevelIds::CutsceneBetter);
    const std::string out = scene.Output();
    const size_t first = out.find("tada, we have 3 collected.\n");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(out.find("tada, we have", first + 1), std::string::npos);
    // The file numbered 18 is left out because it was empty from the start and would prove
    // nothing.
    for (const char* file : {"Evidence/OptionalEvidences14.txt", "Evidence/OptionalEvidences26.txt"})
        EXPECT_EQ(scene.Data().Read(file), "") << file;
}

// Twenty frames bring the fade to about a third, so the restart has to undo one that is still
// under way.
TEST(FlowScene, ARestartHidesTheOverlayAgain) {
    Scene scene(LevelText({EndGameXml()}));
    for (int i = 0; i < 20; ++i) {
        EndLevelIfPresent(true);
        scene.Step();
    }
    ASSERT_TRUE(scene.Get<Sprite>("EndGameObj")->enabled);
    scene.Tap(Vk::F7);
    EXPECT_FALSE(scene.Get<Sprite>("EndGameObj")->enabled);
    EXPECT_FLOAT_EQ(scene.Get<Sprite>("EndGameObj")->transparency, 0.0f);
}

}  // namespace
