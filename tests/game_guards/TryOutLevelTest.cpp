// The guards' try-out level as the generator writes it: the guard's round, a catch handed to the
// prison, the locker, the camera and its switch.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Game/Logic/LockerLogic/LockerLogic.h"
#include "Game/Logic/SecurityCamera/SecurityCamera.h"
#include "Game/Shared/GameMath.h"
#include "GuardScene.h"

namespace {

using namespace Engine;
using namespace GuardTest;
using QuilloTest::Scene;

std::string TryOutLevel() {
    std::ifstream in(std::string(QUILLO_SOURCE_DIR) + "/Data/Level/LEVEL_TESTPLAYER.xml");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(TryOutLevel, TheGuardCatchesAPlayerAndTheOtherHidesAndSwitchesTheCameraOff) {
    const std::string level = TryOutLevel();
    ASSERT_FALSE(level.empty());
    Scene scene(level);
    PatrolAI* guard = Guard(scene, "Guard1");
    ASSERT_EQ(guard->patrolPath.size(), 4u);
    const Vec3 cameraStart = At(scene, "SecurityCam1");

    // Player 2 turns the camera off at its switch, then slips into the locker.
    At(scene, "Player2") = Vec3(At(scene, "CameraSwitch1").x + 50, At(scene, "CameraSwitch1").y, 10);
    scene.Hold('M', 1);
    EXPECT_TRUE(scene.Get<SecurityCamera>("SecurityCam1")->switchedOff);
    At(scene, "Player2") = Vec3(At(scene, "Locker1").x + 50, At(scene, "Locker1").y, 10);
    scene.Hold('M', 1);
    EXPECT_EQ(Player(scene, "Player2")->hidingLocker, scene.Find("Locker1").get());

    // Player 1 steps into the guard's light on its round and is handed to the prison.
    At(scene, "Player1") = Vec3(200, 220, 10);
    const int frames = StepUntil(scene, [&] { return Player(scene)->caught; }, 600);
    EXPECT_LT(frames, 600);
    EXPECT_TRUE(ReachedPoint(Vec2(At(scene, "Guard1").x, At(scene, "Guard1").y),
                             Vec2(At(scene, "Player1").x, At(scene, "Player1").y)));
    scene.Step(31 + 320);
    PlayerLogic* first = Player(scene);
    EXPECT_FALSE(first->caught);
    EXPECT_NEAR(At(scene, "Player1").x, first->penaltyPositionX, 30.0f);
    EXPECT_NEAR(At(scene, "Player1").y, first->penaltyPositionY, 30.0f);
    // One player in the prison does not lose the level; the hidden one was never caught.
    EXPECT_FALSE(scene.Get<Sprite>("EndGameObj")->enabled);
    EXPECT_FALSE(Player(scene, "Player2")->caught);
    EXPECT_NE(At(scene, "SecurityCam1").x, cameraStart.x);
    // Every path, image and sound the level names is there.
    for (const char* problem : {"can't find", "ERROR", "Error", "NO BOX", "sound failed"})
        EXPECT_EQ(scene.Output().find(problem), std::string::npos) << problem;
}

}  // namespace
