// Capture: the fade, the walk to the penalty position, the respawn, the sweat icon, the poof.
#include <gtest/gtest.h>

#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Game/Shared/PlayerActions.h"
#include "PlayerScene.h"

namespace {

using namespace Engine;
using PlayerTest::Logic;
using PlayerTest::PlayerSpec;
using QuilloTest::Scene;

// Gives the player's script a penalty position through its level properties, which are text; the
// rest of the spec keeps its defaults.
PlayerSpec Penalised(float x, float y) {
    PlayerSpec spec;
    spec.extra = {{"penaltyPositionX", std::to_string(x)}, {"penaltyPositionY", std::to_string(y)}};
    return spec;
}

TEST(Capture, FadesWalksToThePenaltyPositionAndComesBack) {
    // Caught left of and level with the penalty position: the x travel ends the walk.
    Scene scene(PlayerTest::TwoPlayers(Penalised(500, 0)));
    PlayerLogic* player = Logic(scene);
    Sprite* sprite = scene.Get<Sprite>("Player1");
    Sprite* shadow = scene.Get<Sprite>("playerShadow");
    // Set by hand, so that the end of the capture can be seen to clear it.
    player->sweating = true;
    ASSERT_TRUE(CatchPlayer(scene.Find("Player1")));
    EXPECT_TRUE(player->frozen);
    EXPECT_FALSE(player->stepSoundPlaying);

    scene.Step(15);  // a quarter second: half faded
    EXPECT_NEAR(sprite->transparency, 0.5f, 0.02f);
    EXPECT_FALSE(player->fadedOut);
    EXPECT_EQ(scene.Get<RigidBody>("Player1")->dynamicState, RigidBody::kGhost);
    // The assist sprite disappears at once, while the player itself is still half visible.
    EXPECT_FLOAT_EQ(scene.Get<Sprite>("PAssist")->transparency, 0.0f);
    EXPECT_TRUE(player->sweatSprite->enabled);

    // Frame 31 is just past the half second that the whole fade takes.
    scene.Step(16);
    EXPECT_TRUE(player->fadedOut);
    EXPECT_FLOAT_EQ(shadow->transparency, 0.0f);

    // 150 frames are 2.5 s, so the player should be near half of the 500 units, at 250.
    scene.Step(150);  // half the five-second walk
    EXPECT_NEAR(scene.Get<Transform>("Player1")->translation.x, 250.0f, 10.0f);
    EXPECT_TRUE(player->caught);

    int frames = 0;
    // The cap ends the loop if the player does not arrive, and the frame count check below then
    // fails instead of the test hanging.
    while (player->caught && frames < 400) {
        scene.Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 150, 5);
    EXPECT_EQ(sprite->frameOffset, player->walkFront.frames[0]);  // shown on arrival
    EXPECT_FALSE(player->caught);
    EXPECT_FALSE(player->fadedOut);
    EXPECT_FALSE(player->frozen);
    EXPECT_FALSE(player->sweating);
    EXPECT_NEAR(scene.Get<Transform>("Player1")->translation.x, 500.0f, 5.0f);
    EXPECT_NEAR(scene.Get<Transform>("Player1")->translation.y, 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(sprite->transparency, 1.0f);
    // The shadow's full strength is 0.4, not 1.
    EXPECT_FLOAT_EQ(shadow->transparency, 0.4f);
    EXPECT_FLOAT_EQ(scene.Get<Sprite>("PAssist")->transparency, 1.0f);
    // The travelled distance goes back to zero, so another capture starts measuring afresh.
    EXPECT_EQ(player->walkTravelled, Vec2());
    EXPECT_EQ(scene.Get<RigidBody>("Player1")->dynamicState, RigidBody::kDynamic);
    // The icon follows the sweating flag at the script's next turn, one frame after the respawn.
    scene.Step();
    EXPECT_FALSE(player->sweatSprite->enabled);
    // Free to walk again.
    scene.Hold('W', 10);
    EXPECT_GT(scene.Get<Transform>("Player1")->translation.y, 1.0f);
}

TEST(Capture, AloneThePlayerStaysFadedAndFrozen) {
    Scene scene(PlayerTest::OnePlayer(Penalised(500, 0)));
    PlayerLogic* player = Logic(scene);
    CatchPlayer(scene.Find("Player1"));
    // Ten seconds, well beyond the half-second fade and the five-second walk, so a capture that
    // was merely slow would have ended. With no second player the walk does not begin and x stays
    // 0.
    scene.Step(600);
    EXPECT_TRUE(player->caught);
    EXPECT_TRUE(player->fadedOut);
    EXPECT_TRUE(player->frozen);
    EXPECT_NEAR(scene.Get<Transform>("Player1")->translation.x, 0.0f, 0.01f);
}

TEST(Capture, CaughtOnThePenaltyPositionReappearsAfterTheFade) {
    Scene scene(PlayerTest::TwoPlayers(Penalised(0, 0)));
    PlayerLogic* player = Logic(scene);
    CatchPlayer(scene.Find("Player1"));
    // Just over the half second of fading: with no distance to cover, the five-second walk is
    // skipped.
    scene.Step(32);
    EXPECT_FALSE(player->caught);
    EXPECT_FLOAT_EQ(scene.Get<Sprite>("Player1")->transparency, 1.0f);
}

TEST(Capture, TheSweatIconShowsWhileChasedAndFollowsThePlayer) {
    Scene scene(PlayerTest::OnePlayer());
    PlayerLogic* player = Logic(scene);
    ASSERT_NE(player->sweatSprite, nullptr);
    scene.Step();
    EXPECT_FALSE(player->sweatSprite->enabled);
    player->sweating = true;
    scene.Hold('D', 10);
    EXPECT_TRUE(player->sweatSprite->enabled);
    // Placed at the script's turn, before this frame's physics step.
    EXPECT_NEAR(player->sweatTransform->translation.x, scene.Get<Transform>("Player1")->translation.x, 10.0f);
    // Rules out an icon left at the origin, which the tolerance of 10 above could let through.
    EXPECT_GT(player->sweatTransform->translation.x, 1.0f);
    EXPECT_FLOAT_EQ(player->sweatTransform->scale.x, 200.0f);
    EXPECT_FALSE(player->sweatAnimation.frames.empty());
}

TEST(Capture, ADropPoofsForASecondWithTheEmitter) {
    PlayerSpec spec = Penalised(300, 0);
    spec.moreComponents = {QuilloTest::ComponentXml(
        "ParticleEmitter", {{"active", "0"}, {"particlePrepared", "4"}, {"particleSprite", "SparkleParticle"}})};
    Scene scene(QuilloTest::LevelText({PlayerTest::PlayerXml(spec), PlayerTest::CrateXml("Crate", 400, 400)}));
    PlayerLogic* player = Logic(scene);
    ParticleEmitter* emitter = scene.Get<ParticleEmitter>("Player1");
    ASSERT_NE(emitter, nullptr);
    scene.Step();
    EXPECT_FALSE(emitter->active);
    // Handed over directly instead of walking to the crate; being caught then makes the player
    // drop it, which sets off the poof.
    player->carriedObject = scene.Find("Crate");
    CatchPlayer(scene.Find("Player1"));
    scene.Step();
    EXPECT_TRUE(player->poof);
    EXPECT_TRUE(emitter->active);
    // The poof lasts one second, 60 frames.
    scene.Step(60);
    EXPECT_FALSE(player->poof);
    // The emitter copies the poof flag at the script's next turn, so it goes off one frame later.
    scene.Step();
    EXPECT_FALSE(emitter->active);
    EXPECT_EQ(player->carriedObject, nullptr);
}

}  // namespace
