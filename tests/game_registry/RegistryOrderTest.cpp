#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Core/ComponentPrototypes.h"
#include "Core/Level.h"

using namespace Engine;

namespace {

// Every component class in lookup order, with its type id.
const std::vector<std::pair<std::string, int>> kComponentTable = {
    {"BoxCollision", 3},      {"RigidBody", 4},          {"Sprite", 5},           {"Transform", 7},
    {"SpriteText", 6},        {"ParticleEmitter", 8},    {"Particle", 9},         {"PlayerLogic", 11},
    {"Brick", 12},            {"ConveyorLogic", 13},     {"SecurityCamera", 14},  {"SecuritySwitch", 15},
    {"FurnaceLogic", 16},     {"Door", 17},              {"TextLogic", 18},       {"VentLogic", 19},
    {"Radio", 20},            {"RadioText", 21},         {"SantaUI", 22},         {"SantaUIText", 23},
    {"LevelTimer", 24},       {"CameraLogic", 25},       {"VurorazUI", 26},       {"VurorazUIText", 27},
    {"PrisonLogic", 28},      {"Arrow", 29},             {"Snowflake", 66},       {"Evidence", 30},
    {"EvidenceUI", 31},       {"NaviButton", 60},        {"NaviBanner", 61},      {"LockerLogic", 32},
    {"EndGameLogic", 33},     {"SantaPosterLogic", 34},  {"PauseScript", 62},     {"DeveloperScript", 63},
    {"CutsceneScript", 35},   {"AudioScript", 64},       {"VurorazVent", 65},     {"StageAvatar", 36},
    {"PatrolAI", 37},         {"GameText", 38},          {"ModularSwitch", 39},   {"CheckPoint", 40},
    {"Tutorial", 41},         {"SuspicionBar", 42},      {"ConditionalDoor", 43}, {"BlackScreen", 44},
    {"Background", 45},       {"AllUIScript", 46},       {"DecoLogic", 47},       {"Sabotage", 48},
    {"FireLogic", 49},        {"AreaAudioCues", 50},     {"LevelEventManager", 51}, {"NPCLogic", 52},
    {"AdvancedSabotage", 53}, {"Payload", 54},           {"IntroScript", 55},     {"CheckpointFeedback", 56},
    {"LevelSelectionPlayer", 57}, {"LevelSelectionCard", 58},
};

TEST(Registry, EveryComponentClassInTheTablesOrderWithItsId) {
    ASSERT_EQ(gComponentPrototypes.size(), kComponentTable.size());
    for (size_t i = 0; i < kComponentTable.size(); ++i) {
        EXPECT_EQ(gComponentPrototypes[i]->GetTypeName(), kComponentTable[i].first) << "entry " << i;
        EXPECT_EQ(gComponentPrototypes[i]->GetTypeId(), kComponentTable[i].second) << kComponentTable[i].first;
        EXPECT_EQ(TypeIdFromName(kComponentTable[i].first), kComponentTable[i].second);
    }
}

TEST(Registry, EveryLevelWithItsIdAndTheQuitLevelOnce) {
    const std::vector<std::pair<std::string, int>> levels = {
        {"LEVEL_STRESS", 3},    {"LEVEL_TEST", 4},        {"LEVEL_TAVREL", 5},         {"LEVEL_VESK", 6},
        {"LEVEL_TESTPLAYER", 7}, {"LEVEL_EDITOR", 9},     {"LEVEL_MENU", 10},          {"LEVEL_CREDIT", 12},
        {"LEVEL_DEVELOPER", 13}, {"LEVEL_ONE", 14},       {"LEVEL_EDITORTEST", 15},    {"LEVEL_SELECTION", 16},
        {"Level_ZQPlayground", 17}, {"LEVEL_TWO", 18},    {"LEVEL_SETTINGS", 19},      {"LEVEL_CUTSCENE1", 20},
        {"LEVEL_CUTSCENE2", 21}, {"LEVEL_CUTSCENE7", 22}, {"LEVEL_GAMEOVER", 23},      {"LEVEL_CUTSCENEGOOD", 24},
        {"LEVEL_CUTSCENEBETTER", 25}, {"LEVEL_THREE", 26}, {"LEVEL_FOUR", 27},         {"LEVEL_LOGO", 28},
        {"LEVEL_QUIT", 29},
    };
    EXPECT_EQ(gLevelRegistry.size(), levels.size());
    for (const auto& [name, id] : levels) {
        EXPECT_EQ(LevelIdFromName(name), id) << name;
        EXPECT_EQ(LevelName(static_cast<LevelId>(id)), name);
    }
    // Lookup order.
    const std::vector<std::string> order = {
        "LEVEL_MENU", "LEVEL_ONE", "LEVEL_TWO", "LEVEL_THREE", "LEVEL_FOUR", "LEVEL_SELECTION",
        "LEVEL_CUTSCENE1", "LEVEL_CUTSCENE2", "LEVEL_CUTSCENE7", "LEVEL_CUTSCENEGOOD", "LEVEL_CUTSCENEBETTER",
        "LEVEL_CREDIT", "LEVEL_LOGO", "LEVEL_EDITOR", "LEVEL_EDITORTEST", "LEVEL_GAMEOVER", "LEVEL_SETTINGS",
        "LEVEL_QUIT", "LEVEL_STRESS", "LEVEL_TEST", "LEVEL_TAVREL", "LEVEL_VESK", "LEVEL_TESTPLAYER",
        "LEVEL_DEVELOPER", "Level_ZQPlayground",
    };
    ASSERT_EQ(gLevelRegistry.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(gLevelRegistry[i]->GetName(), order[i]) << "entry " << i;
    int quits = 0;
    for (const auto& level : gLevelRegistry) quits += level->GetLevelId() == kLevelQuit ? 1 : 0;
    EXPECT_EQ(quits, 1);
}

}  // namespace
