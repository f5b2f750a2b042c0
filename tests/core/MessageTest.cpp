/*
 * Checks how message texts turn into level requests and which receivers a message reaches.
 * DeliverMessage only sets nextLevelId, so the tests read that id straight after delivery and
 * never start the engine loop. The registry tests at the end cover the name and id lookups and
 * their fallback to the quit level.
 */
#include <gtest/gtest.h>

#include "Core/CoreEngine.h"
#include "EngineFixtures.h"
#include "TestSupport.h"

using namespace Engine;
using namespace QuilloTest;

namespace {

struct Messages : ::testing::Test {
    Journal journal;
    RegistryGuard registry;
    CoreEngine engine;
    // The engine stands on level 14, so an ignored text shows as an unchanged 14. One level has a
    // name that does not begin with LEVEL_, to show that being registered is not enough to be
    // reached by message.
    void SetUp() override {
        registry.Add(std::make_shared<ScriptedLevel>(&journal, 10, "LEVEL_MENU"));
        registry.Add(std::make_shared<ScriptedLevel>(&journal, 14, "LEVEL_ONE"));
        registry.Add(std::make_shared<ScriptedLevel>(&journal, 18, "LEVEL_TWO"));
        registry.Add(std::make_shared<ScriptedLevel>(&journal, 17, "Level_ZQPlayground"));
        engine.currentLevelId = engine.nextLevelId = 14;
    }
};

// Commands must match exactly, and only texts with the LEVEL_ prefix are looked up as level names.
// LEVEL_RESTART does both: it requests the restart id 30 and also prints the report, as no level
// has that name. The trailing line end in LEVEL_MENU makes it another text, which is ignored
// without a report.
TEST_F(Messages, TextCommandsToTheEngine) {
    struct Case {
        const char* text;
        LevelId next;
        bool noSuchLevel;
    };
    const Case cases[] = {
        {"QUIT", 29, false},
        {"LEVEL_QUIT", 29, false},
        {"RESTART", 30, false},
        {"LEVEL_RESTART", 30, true},
        {"LEVEL_MENU", 10, false},
        {"LEVEL_menu", 14, true},
        {"LEVEL_MADEUP", 14, true},
        {"LEVEL_", 14, true},
        {"quit", 14, false},
        {"QUIT ", 14, false},
        {"Level_ZQPlayground", 14, false},
        {"LEVEL_MENU\n", 14, false},
        {"65", 14, false},
    };
    for (const auto& c : cases) {
        engine.nextLevelId = 14;
        CaptureStdout out;
        Message m(c.text);
        engine.DeliverMessage(m);
        EXPECT_EQ(engine.nextLevelId, c.next) << c.text;
        // Compares two truth values, so the report must appear where it is expected and must be
        // absent elsewhere.
        EXPECT_EQ(out.Text() == "32... No such level.\n", c.noSuchLevel) << c.text << " -> " << out.Text();
    }
}

TEST_F(Messages, LastSwitchInAFrameWins) {
    Message one("LEVEL_ONE"), two("LEVEL_TWO");
    engine.DeliverMessage(one);
    engine.DeliverMessage(two);
    EXPECT_EQ(engine.nextLevelId, 18);
}

TEST_F(Messages, TargetedMessageReachesOnlyThatSystem) {
    auto window = std::make_shared<SpySystem>(&journal, 4, "W");
    auto other = std::make_shared<SpySystem>(&journal, 3, "P");
    engine.systems = {other, window};
    // Addressed to system 4, so the engine does not read QUIT as its own command. The broadcast
    // below has no target and reaches the engine and both systems.
    Message m(4, "QUIT");
    engine.DeliverMessage(m);
    EXPECT_EQ(engine.nextLevelId, 14);
    EXPECT_EQ(window->messages, std::vector<std::string>{"QUIT"});
    EXPECT_TRUE(other->messages.empty());

    Message broadcast("LEVEL_MENU");
    engine.DeliverMessage(broadcast);
    EXPECT_EQ(other->messages, std::vector<std::string>{"LEVEL_MENU"});
    EXPECT_EQ(window->messages.size(), 2u);
}

// Ids and names that are not found fall back to the quit level, so the result alone does not tell
// an unknown name from LEVEL_QUIT.
TEST(LevelRegistry, NameAndIdLookups) {
    EXPECT_EQ(LevelName(29), "LEVEL_QUIT");
    for (LevelId id : {30, 31, 32}) EXPECT_EQ(LevelName(id), "LEVEL_QUIT");
    EXPECT_EQ(LevelIdFromName("LEVEL_QUIT"), 29);
    EXPECT_EQ(LevelIdFromName(""), 29);
    EXPECT_EQ(LevelIdFromName("level_quit"), 29);
    EmptyLevel empty;
    EXPECT_EQ(empty.GetNextLevelId(), 32);
}

// Lookups go by id or by name, so a repeated one would hide a level. Starting j at i + 1 compares
// each pair once.
TEST(LevelRegistry, RegisteredLevelsHaveDistinctIdsAndNames) {
    for (size_t i = 0; i < gLevelRegistry.size(); ++i)
        for (size_t j = i + 1; j < gLevelRegistry.size(); ++j) {
            EXPECT_NE(gLevelRegistry[i]->GetLevelId(), gLevelRegistry[j]->GetLevelId());
            EXPECT_NE(gLevelRegistry[i]->GetName(), gLevelRegistry[j]->GetName());
        }
}

}  // namespace

namespace {

// Temporaries are accepted as well, and target 0 addresses the engine itself: QUIT sets 29 here,
// while the same text sent to system 4 did not.
TEST_F(Messages, AMessageIsSentInOneLine) {
    engine.DeliverMessage(Message("LEVEL_MENU"));
    EXPECT_EQ(engine.nextLevelId, 10);
    engine.DeliverMessage(Message(0, "QUIT"));
    EXPECT_EQ(engine.nextLevelId, 29);
}

}  // namespace
