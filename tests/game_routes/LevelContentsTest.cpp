// What the four game level files must hold for their scripts to be completed, read through the
// engine's level reader: the objects the scripts look up by name, the objectives, the evidence the
// endings count, and areas the players walk into that the contact test can meet.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Components/BoxCollision.h"
#include "Components/RigidBody.h"
#include "Components/Transform.h"
#include "Core/CoreEngine.h"
#include "Game/Logic/AdvancedSabotage/AdvancedSabotage.h"
#include "Game/Logic/AreaAudioCues/AreaAudioCues.h"
#include "Game/Logic/Arrow/Arrow.h"
#include "Game/Logic/ConditionalDoor/ConditionalDoor.h"
#include "Game/Logic/ConveyorLogic/ConveyorLogic.h"
#include "Game/Logic/DecoLogic/DecoLogic.h"
#include "Game/Logic/Evidence/Evidence.h"
#include "Game/Logic/LevelEventManager/LevelEventManager.h"
#include "Game/Logic/NPCLogic/NPCLogic.h"
#include "Game/Logic/PatrolAI/PatrolAI.h"
#include "Game/Logic/Sabotage/Sabotage.h"
#include "Serialization/LevelFile.h"
#include "TestSupport.h"

namespace {

using namespace Engine;

struct Contents {
    std::vector<std::string> names;
    int requiredEvidence = 0, optionalEvidence = 0, compulsorySabotages = 0;
    std::vector<std::string> problems;
};

struct LevelContents : ::testing::Test {
    QuilloTest::DataSandbox sandbox;
    CoreEngine engine;

    void SetUp() override {
        for (const char* part : {"Level", "PatrolPath", "PutFirePath"}) sandbox.CopyFromRepo(part);
    }

    bool Has(const std::string& name) { return engine.FindObject(name) != nullptr; }

    Contents Read(const std::string& file) {
        engine.ClearObjects();
        Contents c;
        if (!LoadLevelFile(file)) {
            c.problems.push_back(file + " does not load");
            return c;
        }
        for (const auto& object : engine.objects) {
            GameObject& o = *object;
            c.names.push_back(o.name);
            if (auto* e = o.GetComponent<Evidence>()) ++(e->optional ? c.optionalEvidence : c.requiredEvidence);
            if (auto* s = o.GetComponent<Sabotage>(); s && s->compulsory) ++c.compulsorySabotages;
            if (auto* a = o.GetComponent<AdvancedSabotage>(); a && a->compulsory && o.name == a->endName)
                ++c.compulsorySabotages;
            // Areas the players walk into: a Transform, a ghost body and a box.
            const bool area = o.GetComponent<Sabotage>() || o.GetComponent<Evidence>() ||
                              o.GetComponent("CheckPoint") || o.GetComponent<AreaAudioCues>() ||
                              o.name == "TriggerArea" || o.name == "craftingArea";
            auto* body = o.GetComponent<RigidBody>();
            if (area && (!o.GetComponent<Transform>() || !body || body->dynamicState != RigidBody::kGhost ||
                         !o.GetComponent<BoxCollision>()))
                c.problems.push_back(o.name + " is walked into but lacks a transform, a ghost body or a box");
            if (auto* door = o.GetComponent<ConditionalDoor>(); door && !door->idcName.empty() && !Has(door->idcName))
                c.problems.push_back(o.name + "'s indicator \"" + door->idcName + "\" is missing");
            if (auto* guard = o.GetComponent<PatrolAI>()) {
                for (const std::string& path : {"PatrolPath/" + guard->patrolFile, "PutFirePath/" + guard->firePathFile})
                    if (!sandbox.Exists(path + ".txt")) c.problems.push_back(o.name + "'s path " + path + " is missing");
            }
            if (auto* npc = o.GetComponent<NPCLogic>(); npc && !npc->patrolFile.empty())
                if (!sandbox.Exists("PatrolPath/" + npc->patrolFile + ".txt"))
                    c.problems.push_back(o.name + "'s path " + npc->patrolFile + " is missing");
        }
        return c;
    }

    void ExpectObjects(const std::string& file, const std::vector<std::string>& names) {
        for (const std::string& name : names) EXPECT_TRUE(Has(name)) << file << " has no \"" << name << "\"";
    }
    template <class T>
    int Count() {
        int n = 0;
        for (const auto& object : engine.objects) n += object->GetComponent<T>() ? 1 : 0;
        return n;
    }
};

TEST_F(LevelContents, OnlyThePlayersAreNamedPlayerAndEveryAreaCanBeMet) {
    for (const char* file : {"NewLevel1", "NewLevel2", "NewLevel3", "NewLevel4", "UILevel", "PAUSE"}) {
        const Contents c = Read(file);
        EXPECT_EQ(c.problems, std::vector<std::string>{}) << file;
        std::vector<std::string> players;
        for (const std::string& name : c.names)
            if (name.find("Player") != std::string::npos) players.push_back(name);
        const bool gameLevel = std::string(file).rfind("NewLevel", 0) == 0;
        const std::vector<std::string> expected =
            gameLevel ? std::vector<std::string>{"Player1", "Player2"} : std::vector<std::string>{};
        EXPECT_EQ(players, expected) << file;
    }
}

TEST_F(LevelContents, LevelOneHoldsTheLessonTheInformantsJobsAndTheWayOut) {
    const Contents c = Read("NewLevel1");
    ExpectObjects("NewLevel1", {"SantaUI", "SantaText", "GameText", "Furnace", "SuspicionUI", "craftingArea", "cDoor1",
                                "cDoor2", "ExitDoor", "VurorazUI"});
    EXPECT_EQ(c.requiredEvidence, 2);
    EXPECT_EQ(c.compulsorySabotages, 1);
    int materialBelts = 0, deliveryBelts = 0;
    for (const auto& object : engine.objects)
        if (auto* belt = object->GetComponent<ConveyorLogic>()) ++(belt->isDeliveryConveyor ? deliveryBelts : materialBelts);
    EXPECT_EQ(materialBelts, 1);
    EXPECT_EQ(deliveryBelts, 1);
    EXPECT_GE(Count<Arrow>(), 1);
    EXPECT_GE(Count<DecoLogic>(), 1);
    bool cue = false;
    for (const auto& object : engine.objects)
        if (auto* area = object->GetComponent<AreaAudioCues>()) cue = cue || area->audio == "santaIntro";
    EXPECT_TRUE(cue) << "no area cue starts the overseer's \"santaIntro\"";
}

TEST_F(LevelContents, LevelTwoHasItsExitTheInformantEvidenceAndASabotage) {
    const Contents c = Read("NewLevel2");
    ExpectObjects("NewLevel2", {"ExitDoor", "VurorazUI"});
    EXPECT_GE(c.requiredEvidence, 1);
    EXPECT_GE(c.compulsorySabotages, 1);
}

TEST_F(LevelContents, LevelThreeHasThreeSabotagesAndTheDoorsTheyOpen) {
    const Contents c = Read("NewLevel3");
    ExpectObjects("NewLevel3", {"cDoor1", "cDoor2", "ExitDoor", "VurorazUI"});
    EXPECT_GE(c.compulsorySabotages, 3);
}

TEST_F(LevelContents, LevelFourHoldsTheFinaleAndNoEvidence) {
    const Contents c = Read("NewLevel4");
    ExpectObjects("NewLevel4", {"mainFloor", "blocker", "TriggerArea", "santaRun", "Santa", "endgameExplosive", "VurorazUI"});
    EXPECT_EQ(c.compulsorySabotages, 3);
    EXPECT_EQ(c.requiredEvidence + c.optionalEvidence, 0);
    // The explosives exist and are not objectives; a worker is sent after the overseer.
    std::vector<std::string> explosives;
    for (const auto& object : engine.objects)
        if (auto* events = object->GetComponent<LevelEventManager>()) explosives = events->explosiveNames;
    EXPECT_FALSE(explosives.empty());
    for (const std::string& name : explosives) {
        GameObject* explosive = engine.FindObject(name);
        ASSERT_TRUE(explosive) << name;
        ASSERT_TRUE(explosive->GetComponent<Sabotage>()) << name;
        EXPECT_FALSE(explosive->GetComponent<Sabotage>()->compulsory) << name;
    }
    ASSERT_TRUE(engine.FindObject("endgameExplosive")->GetComponent<Sabotage>());
    EXPECT_FALSE(engine.FindObject("endgameExplosive")->GetComponent<Sabotage>()->compulsory);
    int hunters = 0;
    for (const auto& object : engine.objects)
        if (auto* npc = object->GetComponent<NPCLogic>()) hunters += npc->willHitSanta ? 1 : 0;
    EXPECT_GE(hunters, 1);
}

// The better ending needs exactly three lines in the progress files.
TEST_F(LevelContents, LevelsOneToThreeHideOneSecretEach) {
    for (const char* file : {"NewLevel1", "NewLevel2", "NewLevel3"}) EXPECT_EQ(Read(file).optionalEvidence, 1) << file;
}

}  // namespace
