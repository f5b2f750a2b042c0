// The scene harness itself: what every game test leans on.
#include <gtest/gtest.h>

#include "Components/RigidBody.h"
#include "Components/Transform.h"
#include "Input/Input.h"
#include "Platform/VirtualKeys.h"
#include "Scene.h"

namespace {

using namespace Engine;
using QuilloTest::Scene;

// Loads a level with a single box and checks that Scene steps the physics, reloads on F7 and
// passes keys on to the input code. Each test builds its own scene, and input changes are followed
// by a step before they are read.
std::string PushedBox() {
    return QuilloTest::LevelText({QuilloTest::ObjectXml(
        "Box", {QuilloTest::TransformXml(0, 0), QuilloTest::BodyXml(0), QuilloTest::BoxXml(100, 100)})});
}

TEST(Scene, LoadsTheLevelTextAndRunsThePhysicsAtTheFixedFrameTime) {
    Scene scene(PushedBox());
    ASSERT_NE(scene.Get<RigidBody>("Box"), nullptr);
    // The push is along x only, so y has to stay at 0 while x grows.
    scene.Get<RigidBody>("Box")->force = Vec3(600, 0, 0);
    scene.Step(30);
    EXPECT_EQ(scene.Frame(), 30);
    EXPECT_GT(scene.Get<Transform>("Box")->translation.x, 10.0f);
    EXPECT_FLOAT_EQ(scene.Get<Transform>("Box")->translation.y, 0.0f);
    EXPECT_NE(scene.Output().find("Scene.xml loaded"), std::string::npos);
}

TEST(Scene, F7ReadsTheLevelAgain) {
    Scene scene(PushedBox());
    // Moved by hand, so a 0 after F7 can only come from the level text. The equal object count
    // shows that the old box did not stay behind.
    scene.Get<Transform>("Box")->translation.x = 500;
    const size_t objects = scene.Engine().objects.size();
    scene.Tap(Vk::F7);
    EXPECT_FLOAT_EQ(scene.Get<Transform>("Box")->translation.x, 0.0f);
    EXPECT_EQ(scene.Engine().objects.size(), objects);
}

TEST(Scene, KeysHeldReadAsDownOnlyWhileHeld) {
    Scene scene(PushedBox());
    scene.Press('D');
    scene.Step();
    EXPECT_TRUE(KeyDown('D'));
    scene.Release('D');
    scene.Step();
    EXPECT_FALSE(KeyDown('D'));
}

}  // namespace
