// The guards' classes under their names and ids, in the registry's order, and the levels that
// empty the shared wall lists when freed.
#include <gtest/gtest.h>

#include <algorithm>

#include "Core/ComponentPrototypes.h"
#include "Game/Level/TestLevels.h"
#include "Game/Shared/Walls.h"
#include "GuardScene.h"

namespace {

using namespace Engine;

// Checks what the rest of the game relies on when it creates guard classes and frees guard levels.
// Names, ids and prototypes must agree with each other, and the prototypes must keep their
// relative order. Freeing a level must empty the wall and spawn point lists, which are globals
// shared by all these levels and would otherwise carry over into the next one. The last test
// restarts a level holding one of each guard object and compares object counts.
TEST(GuardRegistry, ClassesAreFoundByTheirNamesAndIds) {
    const std::pair<const char*, ComponentTypeId> classes[] = {
        {"SecurityCamera", 14}, {"SecuritySwitch", 15}, {"PrisonLogic", 28}, {"LockerLogic", 32},
        {"PatrolAI", 37},       {"NPCLogic", 52}};
    for (const auto& [name, id] : classes) {
        EXPECT_EQ(TypeIdFromName(name), id) << name;
        auto made = CreateComponent(id, nullptr);
        // Stops here on a null component, since the next line dereferences it.
        ASSERT_TRUE(made) << name;
        EXPECT_EQ(made->GetTypeName(), name);
    }
}

TEST(GuardRegistry, ClassesStandAtTheirPlacesInTheOrder) {
    // Each class comes after its predecessor in the table and before its successor, when both exist.
    const char* order[] = {"PlayerLogic", "SecurityCamera", "SecuritySwitch", "CameraLogic", "PrisonLogic",
                           "LockerLogic", "EndGameLogic",   "PatrolAI",       "CheckPoint",  "NPCLogic",
                           "CheckpointFeedback"};
    std::vector<std::string> names;
    for (const auto& prototype : gComponentPrototypes) names.push_back(prototype->GetTypeName());
    // Starting at -1 lets a class at index 0 pass the first comparison.
    int last = -1;
    for (const char* name : order) {
        const auto at = std::find(names.begin(), names.end(), name);
        ASSERT_NE(at, names.end()) << name;
        const int index = static_cast<int>(at - names.begin());
        // Only the relative order counts, so other classes may stand in between: indices 3, 7, 8
        // would pass, while 3, 8, 7 would fail at the last.
        EXPECT_GT(index, last) << name;
        last = index;
    }
}

TEST(GuardLevels, TestLevelsReadFromFilesEmptyTheWallListsWhenFreed) {
    // Engine::Test needs its qualifier, because inside a TEST body the plain name Test means the
    // gtest base class.
    std::vector<std::shared_ptr<Level>> levels = {std::make_shared<Engine::Test>(), std::make_shared<Tavrel>(),
                                                  std::make_shared<TestPlayer>(), std::make_shared<ZQ>()};
    for (const auto& level : levels) {
        auto wall = std::make_shared<GameObject>("Wall");
        std::weak_ptr<GameObject> watched = wall;
        gGuardWalls = {wall};
        gNPCWalls = {wall};
        gNPCSpawnPoints = {Vec3(1, 2, 3)};
        // The local reference has to go before Free, or it would keep the wall alive and watched
        // could not expire.
        wall.reset();
        level->Free();
        EXPECT_TRUE(gGuardWalls.empty()) << level->GetName();
        EXPECT_TRUE(gNPCWalls.empty()) << level->GetName();
        EXPECT_TRUE(gNPCSpawnPoints.empty()) << level->GetName();
        EXPECT_TRUE(watched.expired()) << level->GetName();
    }
}

TEST(GuardLevels, TheTryOutLevelIsRegisteredUnderItsName) {
    EXPECT_EQ(LevelIdFromName("LEVEL_TESTPLAYER"), TestPlayer::kLevelId);
    EXPECT_EQ(LevelName(TestPlayer::kLevelId), "LEVEL_TESTPLAYER");
}

}  // namespace

namespace {

using QuilloTest::Scene;

TEST(GuardLevels, RestartsLeaveNoCompanionBehind) {
    using namespace GuardTest;
    Scene scene(LevelOf({GuardXml("Guard", 0, 0, {{"Patrol File", "NoSuchPath"}}), WorkerXml("Worker", 300, 0),
                         AreaXml("Locker", -300, 0, 60, 90, "LockerLogic"),
                         AreaXml("Cam", 0, 300, 100, 100, "SecurityCamera"),
                         AreaXml("Switch", 0, -300, 50, 50, "SecuritySwitch", {{"camerasName", "Cam"}}),
                         AreaXml("Prison", 500, 500, 100, 100, "PrisonLogic"), PlayerXml("Player1", 1, -500, -500)}));
    scene.Step();
    // Counted after a first step, so that companions made at the start are already included.
    const size_t objects = scene.Engine().objects.size();
    // One object left behind per restart would raise the count by 20.
    for (int restart = 0; restart < 20; ++restart) scene.Tap(Engine::Vk::F7);
    EXPECT_EQ(scene.Engine().objects.size(), objects);
}

}  // namespace
