// The game levels' stories in their level files as they stand: level one completed and won at its
// exit, level four's finale from the second sabotage to the win.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Game/Logic/ConditionalDoor/ConditionalDoor.h"
#include "Game/Logic/LevelEventManager/LevelEventManager.h"
#include "Game/Logic/NPCLogic/NPCLogic.h"
#include "Game/Logic/Sabotage/Sabotage.h"
#include "Game/Logic/VurorazUI/VurorazUI.h"
#include "Game/Shared/LevelIds.h"
#include "Game/Shared/Objectives.h"
#include "Game/Shared/StageProgress.h"
#include "EventScene.h"

namespace {

using namespace Engine;
using namespace EventTest;
using QuilloTest::Scene;
using QuilloTest::SceneOptions;

// The object elements of a repository level file.
std::string ObjectsOf(const std::string& file) {
    // A file that cannot be opened leaves the text empty; neither tag is then found and the result
    // is an empty string, not an error.
    std::ifstream in(std::string(QUILLO_SOURCE_DIR) + "/Data/Level/" + file + ".xml", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    // Takes everything from the first object up to, but not including, the last closing list tag.
    // GameLevel can therefore put several files' objects under one root element.
    const size_t start = s.find("<Object>");
    const size_t end = s.rfind("</ListOfGameObject>");
    if (start == std::string::npos || end == std::string::npos) return "";
    return s.substr(start, end - start);
}

// The HUD objects come after the level's own, in the same order the hand-written levels use.
std::string GameLevel(const std::string& file) {
    return "<ListOfGameObject>\n" + ObjectsOf(file) + ObjectsOf("UILevel") + "</ListOfGameObject>\n";
}

SceneOptions InLevel(LevelId id) {
    SceneOptions options;
    options.levelId = id;
    return options;
}

TEST(GameLevelStory, EachGameLevelHasItsInformantAndDirector) {
    const std::pair<const char*, LevelId> levels[] = {
        {"NewLevel1", LevelIds::One}, {"NewLevel2", LevelIds::Two}, {"NewLevel3", LevelIds::Three},
        {"NewLevel4", LevelIds::Four}};
    // Counts along with the table, so the rows must stay in level order; the director's own level
    // number is checked against it.
    int number = 1;
    for (const auto& [file, id] : levels) {
        Scene scene(GameLevel(file), InLevel(id));
        ASSERT_NE(gLevelEventManager, nullptr) << file;
        EXPECT_EQ(gLevelEventManager->level, number) << file;
        EXPECT_NE(scene.Get<VurorazUI>("VurorazUI"), nullptr) << file;
        // The first three levels must have an exit door and the fourth must not, as it ends
        // through its finale.
        EXPECT_EQ(gLevelEventManager->exitDoor != nullptr, number != 4) << file;
        // The output is searched for load failures, so an asset that is named in a level but does
        // not load fails the test.
        EXPECT_EQ(scene.Output().find("NOT LOADED"), std::string::npos) << scene.Output();
        ++number;
    }
}

TEST(GameLevelStory, LevelOneIsCompletedAndWonAtItsExit) {
    Scene scene(GameLevel("NewLevel1"), InLevel(LevelIds::One));
    const char* file = "Evidence/OptionalEvidences14.txt";
    // The file gets known content first, so finding it empty later proves that the level wrote it.
    scene.Data().Write(file, "old\n");
    StepUntil(scene, [&] { return gAllUIScript->autoLayout; }, 400);
    ASSERT_NE(gLevelEventManager->exitDoor, nullptr);

    // The objectives met (the sabotages and hand-ins themselves are tested with their scripts).
    gSabotagesDone = static_cast<int>(gCompulsorySabotages.size());
    // Both targets come from what the level registered, so adding evidence or sabotages to the
    // level file does not break this test.
    gRequiredEvidenceDelivered = static_cast<int>(gRequiredEvidence.size());
    scene.Step();
    EXPECT_TRUE(gLevelUnlocked[1]);
    EXPECT_EQ(gStageCardIndex, 0);
    EXPECT_EQ(scene.Data().Read(file), "") << "written at the completion";

    // Filled again because the completion has just emptied it; without this the wait below would
    // end at once on the earlier write.
    scene.Data().Write(file, "old\n");
    const Vec3 mat = At(scene, "ExitMat");
    const int frames = StepUntil(scene, [&] {
        // The players are put back on the mat every frame until the door starts its exit. After
        // that they must be left alone, or the test would keep undoing the walk out.
        if (!scene.Get<ConditionalDoor>("ExitDoor")->exiting) {
            At(scene, "Player1") = Vec3(mat.x - 20, mat.y, 10);
            At(scene, "Player2") = Vec3(mat.x + 20, mat.y, 10);
        }
        return scene.Data().Read(file) == "";
    }, 900);
    EXPECT_LT(frames, 900) << "the exit walks them out and wins the level, which writes the file again";
    EXPECT_GE(scene.Get<Sprite>("EndGameObj")->transparency, 1.0f);
}

// Here the sabotages are triggered through their own scripts, so the count reaches the director as
// it does in play.
TEST(GameLevelStory, LevelFoursFinaleRunsFromTheSecondSabotageToTheWin) {
    Scene scene(GameLevel("NewLevel4"), InLevel(LevelIds::Four));
    LevelEventManager* director = gLevelEventManager;
    ASSERT_NE(director, nullptr);
    // Only the three real sabotages may be compulsory; the two explosives are held by the
    // director, separately from that count.
    EXPECT_EQ(gCompulsorySabotages.size(), 3u) << "the explosives do not count";
    EXPECT_EQ(director->explosives.size(), 2u);
    StepUntil(scene, [&] { return gAllUIScript->autoLayout; }, 400);

    scene.Get<Sabotage>("L4Sabotage1")->Trigger();
    scene.Get<Sabotage>("L4Sabotage2")->Trigger();
    // An ASSERT, because the climb waits for a count of two and the next wait would otherwise use
    // up its 3000 frames.
    ASSERT_EQ(gSabotagesDone, 2);
    ASSERT_LT(StepUntil(scene, [&] { return director->walkDone; }, 3000), 3000);
    for (const char* name : {"Player1", "Player2"}) {
        EXPECT_FALSE(Player(scene, name)->frozen) << name;
        EXPECT_GE(At(scene, name).y, LevelEventManager::kWalkEndY) << name;
    }
    EXPECT_EQ(scene.Get<RigidBody>("blocker")->dynamicState, RigidBody::kStatic);

    const Vec3 trigger = At(scene, "TriggerArea");
    // One player at the middle of the area is enough to fire the explosives.
    At(scene, "Player1") = Vec3(trigger.x, trigger.y, 10);
    scene.Step();
    EXPECT_TRUE(director->explosivesFired);
    EXPECT_TRUE(scene.Get<Sabotage>("L4Bomb1")->done);
    EXPECT_FALSE(scene.Get<Sprite>("L4Toys0")->enabled) << "blown away";
    // The bomb is done but the count has not moved, so the third sabotage is still needed for the
    // ending.
    EXPECT_EQ(gSabotagesDone, 2);

    scene.Get<Sabotage>("L4Sabotage3")->Trigger();
    scene.Step();
    EXPECT_TRUE(scene.Get<NPCLogic>("L4Worker1")->goHitSanta);
    EXPECT_TRUE(Player(scene)->frozen);
    const int frames = StepUntil(scene, [&] {
        // Either ending cutscene counts as a win, so the test does not depend on which of the two
        // is chosen.
        return scene.Engine().nextLevelId == LevelIds::CutsceneGood || scene.Engine().nextLevelId == LevelIds::CutsceneBetter;
    }, 3000);
    EXPECT_LT(frames, 3000) << "the workers catch the overseer and the level is won";
    EXPECT_EQ(gSabotagesDone, 3);
}

}  // namespace
