// The sabotage try-out level as the generator writes it: a point that lights fires guards run to,
// a machine sabotage, evidence and its icon.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Game/Logic/AdvancedSabotage/AdvancedSabotage.h"
#include "Game/Logic/Evidence/Evidence.h"
#include "Game/Logic/EvidenceUI/EvidenceUI.h"
#include "Game/Logic/FireLogic/FireLogic.h"
#include "Game/Logic/NPCLogic/NPCLogic.h"
#include "Game/Logic/PatrolAI/PatrolAI.h"
#include "Game/Logic/Sabotage/Sabotage.h"
#include "Game/Shared/Objectives.h"
#include "SabotageScene.h"

namespace {

using namespace Engine;
using namespace SabotageTest;
using QuilloTest::Scene;

// Binary mode keeps the file's bytes as they are. If the file cannot be opened nothing is copied
// and the result is an empty string, which the test's first assertion stops on before a scene is
// built from it.
std::string TryOutLevel() {
    std::ifstream in(std::string(QUILLO_SOURCE_DIR) + "/Data/Level/SabotageTest.xml", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SabotageTryOut, APointLightsFiresTheGuardRunsToAndEvidenceIsCarried) {
    const std::string level = TryOutLevel();
    ASSERT_FALSE(level.empty());
    Scene scene(level);
    EXPECT_EQ(gCompulsorySabotages.size(), 2u) << "the point and the end machine";
    EXPECT_EQ(gRequiredEvidence.size(), 1u);
    EXPECT_EQ(gOptionalEvidence.size(), 1u);
    EXPECT_EQ(scene.Get<EvidenceUI>("EvidenceUI")->frames.size(), 4u);
    EXPECT_NE(scene.Get<AdvancedSabotage>("SaboEnd")->endMachine.lock(), nullptr);
    EXPECT_NE(scene.Get<AdvancedSabotage>("SaboBelt")->payload.lock(), nullptr);

    // A restart builds the same goal: the old objects' destructors leave no entries behind.
    scene.Tap(Vk::F7);
    // Entries left over from the first build would raise these counts, for example to 4 sabotages
    // instead of 2.
    EXPECT_EQ(gCompulsorySabotages.size(), 2u);
    EXPECT_EQ(gRequiredEvidence.size(), 1u);
    EXPECT_EQ(gOptionalEvidence.size(), 1u);

    // The step lets the player meet the spot, so that interactionTarget is set before E is tapped.
    At(scene, "Player1") = At(scene, "SabotagePoint1");
    scene.Step();
    ASSERT_EQ(Player(scene)->interactionTarget, scene.Find("SabotagePoint1").get());
    scene.Tap('E');
    EXPECT_EQ(gSabotagesDone, 1);
    EXPECT_TRUE(scene.Get<FireLogic>("SaboFire")->burning);
    EXPECT_FALSE(scene.Get<Sprite>("SaboCrate")->enabled);
    EXPECT_TRUE(scene.Get<NPCLogic>("Worker1")->moving);
    // Fetched only after the restart: F7 destroys the first set of objects, and a pointer taken
    // earlier would dangle.
    PatrolAI* guard = scene.Get<PatrolAI>("Guard1");
    EXPECT_EQ(guard->state, kGuardFireRun);
    // StepUntil gives the frames it took, so a result of 900 means the guard had not arrived; at
    // 60 frames a second that is 15 seconds.
    const int frames = StepUntil(scene, [&] { return guard->state == kGuardPanic; }, 900);
    EXPECT_LT(frames, 900) << "the guard reaches the fire";
    EXPECT_TRUE(scene.Get<Sprite>("SaboFire")->enabled);

    scene.Step(30);
    At(scene, "Player1") = At(scene, "Evidence1");
    scene.Step();
    scene.Tap('E');
    EXPECT_EQ(Player(scene)->carriedObject, scene.Find("Evidence1").get());
}

}  // namespace
