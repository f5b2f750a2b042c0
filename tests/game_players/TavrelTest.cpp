// The showcase level as shipped: both players walk with their keys and the camera follows them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "PlayerScene.h"
#include "Platform/VirtualKeys.h"

namespace {

using namespace Engine;
using QuilloTest::Scene;

std::string RepoLevel(const std::string& name) {
    std::ifstream in(std::string(QUILLO_SOURCE_DIR) + "/Data/Level/" + name + ".xml", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Tavrel, BothPlayersWalkWithTheirKeysAndTheCameraFollows) {
    Scene scene(RepoLevel("Tavrel"));
    ASSERT_EQ(gPlayers.size(), 2u);
    ASSERT_NE(scene.Find("CameraLogic").get(), nullptr);
    EXPECT_EQ(scene.Output().find("ERROR"), std::string::npos) << scene.Output();
    const Vec3 one = scene.Get<Transform>("Player1")->translation;
    const Vec3 two = scene.Get<Transform>("Player2")->translation;
    const Vec2 camera = CameraCentre();

    scene.Press('W');
    scene.Press(Vk::Right);
    scene.Step(30);
    scene.Release('W');
    scene.Release(Vk::Right);
    scene.Step(10);

    const Vec3 oneNow = scene.Get<Transform>("Player1")->translation;
    const Vec3 twoNow = scene.Get<Transform>("Player2")->translation;
    EXPECT_GT(oneNow.y - one.y, 40.0f);
    EXPECT_NEAR(oneNow.x, one.x, 1.0f);
    EXPECT_GT(twoNow.x - two.x, 40.0f);
    EXPECT_NEAR(twoNow.y, two.y, 1.0f);
    EXPECT_EQ(scene.Get<PlayerLogic>("Player2")->keyBindings.keyboardAction, 'M');
    EXPECT_TRUE(CameraCentre().x > camera.x || CameraCentre().y > camera.y);
}

}  // namespace
