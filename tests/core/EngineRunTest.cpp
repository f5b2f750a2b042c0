/*
 * Follows the engine from Boot and LoadStartLevel through Run to Shutdown, with startup files
 * written into a data sandbox. Spy systems and scripted levels record their calls in a shared
 * journal, and level callbacks end each run by delivering QUIT, since Run keeps looping until the
 * quit level is reached or an update fails. The checks compare the journal, the printed reports
 * and the ids the engine is left with.
 */
#include <filesystem>
#include <gtest/gtest.h>

#include "Core/CoreEngine.h"
#include "EngineFixtures.h"
#include "Graphics/Graphic.h"
#include "Graphics/LoadingScreen.h"
#include "TestSupport.h"

using namespace Engine;
using namespace QuilloTest;

namespace {

// Members are destroyed in reverse order, so the engine goes before the registry guard, the
// journal and the sandbox that its systems and levels may still use.
struct EngineRun : ::testing::Test {
    DataSandbox sandbox;
    Journal journal;
    RegistryGuard registry;
    std::unique_ptr<CoreEngine> engine = std::make_unique<CoreEngine>();

    // The spy is built without an engine, so the back pointer is set by hand. The order of AddSpy
    // calls is the order in which the engine works through the systems.
    SpySystem* AddSpy(SystemId id, const std::string& name) {
        auto spy = std::make_shared<SpySystem>(&journal, id, name);
        spy->engine = engine.get();
        engine->systems.push_back(spy);
        return spy.get();
    }
    ScriptedLevel* AddLevel(LevelId id, const std::string& name, LevelId next = 32) {
        auto level = std::make_shared<ScriptedLevel>(&journal, id, name, next);
        registry.Add(level);
        return level.get();
    }
    // Sets only the ids; Run finds the level object itself, as the report for an unregistered id
    // shows further down.
    void StartAt(LevelId id) { engine->currentLevelId = engine->nextLevelId = engine->previousLevelId = id; }
};

// The name is taken from the first line, without trailing blanks, line ends or a leading UTF-8
// byte order mark, and case matters. Failure leaves the engine on level 29, the quit level, which
// a file may also name on purpose: LEVEL_QUIT gives 29 with true, a bad name gives 29 with false.
TEST_F(EngineRun, StartLevelFileRules) {
    struct Case {
        const char* contents;  // nullptr: no file
        bool found;
        LevelId expected;
        const char* says;  // what the line reports when nothing is found
    };
    AddLevel(40, "LEVEL_FORTY");
    const Case cases[] = {
        {"LEVEL_FORTY\n", true, 40, ""},
        {"LEVEL_FORTY\r\n", true, 40, ""},
        {"LEVEL_FORTY", true, 40, ""},
        {"LEVEL_FORTY \t\n", true, 40, ""},
        {"\xEF\xBB\xBFLEVEL_FORTY\r\n", true, 40, ""},
        {"LEVEL_QUIT\n", true, 29, ""},
        {"level_forty\n", false, 29, "No level named \"level_forty\" (from ../Data/Startup/Level.txt)"},
        {"\nLEVEL_FORTY\n", false, 29, "No level named \"\""},
        {"", false, 29, "No start level: ../Data/Startup/Level.txt is missing or empty"},
        {nullptr, false, 29, "No start level: ../Data/Startup/Level.txt is missing or empty"},
    };
    for (const auto& c : cases) {
        // Removed for each case, or the file from the case before would be found where none is
        // wanted.
        std::remove("../Data/Startup/Level.txt");
        if (c.contents) sandbox.Write("Startup/Level.txt", c.contents);
        // Zero is none of the expected ids, so all three must have been written by the call under
        // test.
        engine->currentLevelId = engine->nextLevelId = engine->previousLevelId = 0;
        CaptureStdout out;
        EXPECT_EQ(engine->LoadStartLevel(), c.found) << (c.contents ? c.contents : "(missing)");
        EXPECT_EQ(engine->currentLevelId, c.expected) << (c.contents ? c.contents : "(missing)");
        EXPECT_EQ(engine->nextLevelId, c.expected);
        EXPECT_EQ(engine->previousLevelId, c.expected);
        if (c.found)
            EXPECT_EQ(out.Text(), "");
        else
            EXPECT_NE(out.Text().find(c.says), std::string::npos) << out.Text();
    }
}

// No level is registered here: the quit id ends Run before any level is looked for, and this still
// counts as success.
TEST_F(EngineRun, QuitLevelEndsRunAtOnce) {
    LogCapture log(sandbox.Root() + "/log.txt");
    StartAt(29);
    EXPECT_TRUE(engine->Run());
    EXPECT_NE(log.Text().find("Game exiting..."), std::string::npos);
    EXPECT_EQ(log.Text().find("starting..."), std::string::npos);
}

TEST_F(EngineRun, BootReadsSystemsInFileOrderAndSkipsUnknownLines) {
    // Six lines, three systems: the lower-case name, the blank line and the unknown name are
    // passed over, a carriage return is dropped, and the last line counts without a line end.
    sandbox.Write("Startup/Core.txt", "PHYSIC\r\nphysic\n\nNOT_A_SYSTEM\nLOGIC_CONTROLLER\nPHYSIC");
    sandbox.Write("Startup/Level.txt", "LEVEL_QUIT\n");
    CaptureStdout out;
    ASSERT_TRUE(engine->Boot());
    ASSERT_EQ(engine->systems.size(), 3u);
    EXPECT_EQ(engine->systems[0]->GetName(), "PHYSIC");
    EXPECT_EQ(engine->systems[1]->GetName(), "LOGIC_CONTROLLER");
    EXPECT_EQ(engine->systems[2]->GetName(), "PHYSIC");
    // A name listed twice makes two separate systems, not two references to one.
    EXPECT_NE(engine->systems[0].get(), engine->systems[2].get());
    for (auto& s : engine->systems) EXPECT_EQ(s->engine, engine.get());
    EXPECT_NE(out.Text().find("NOT_A_SYSTEM"), std::string::npos);
    EXPECT_EQ(engine->currentLevelId, 29);
    EXPECT_TRUE(engine->Run());
    EXPECT_TRUE(engine->Shutdown());
}

TEST_F(EngineRun, BootWithoutCoreFileHasNoSystemsAndSaysSoOnce) {
    sandbox.Write("Startup/Level.txt", "LEVEL_QUIT\n");
    CaptureStdout out;
    ASSERT_TRUE(engine->Boot());
    EXPECT_TRUE(engine->systems.empty());
    EXPECT_EQ(engine->currentLevelId, 29);
    const std::string text = out.Text();
    EXPECT_NE(text.find("No ../Data/Startup/Core.txt"), std::string::npos) << text;
    // Equal first and last positions mean that the word does not occur twice.
    EXPECT_EQ(text.find("window"), text.rfind("window")) << text;
}

TEST_F(EngineRun, BootWithoutWindowSystemSaysSoOnce) {
    sandbox.Write("Startup/Level.txt", "LEVEL_QUIT\n");
    // The second line holds nothing but a byte order mark and must not add a system.
    sandbox.Write("Startup/Core.txt", "PHYSIC \r\n\xEF\xBB\xBF\n");
    CaptureStdout out;
    ASSERT_TRUE(engine->Boot());
    ASSERT_EQ(engine->systems.size(), 1u);
    EXPECT_EQ(engine->systems[0]->GetName(), "PHYSIC");
    const std::string text = out.Text();
    EXPECT_NE(text.find("No WINDOW system in ../Data/Startup/Core.txt"), std::string::npos) << text;
    EXPECT_EQ(text.find("WINDOW"), text.rfind("WINDOW")) << text;
}

TEST_F(EngineRun, BootWithoutDataFolderNamesWhatItLookedFor) {
    // Unlike a missing Core.txt or Level.txt, which Boot survives, a missing data folder makes it
    // fail.
    std::filesystem::remove_all("../Data");
    CaptureStdout out;
    EXPECT_FALSE(engine->Boot());
    EXPECT_NE(out.Text().find("No data folder ../Data/ from "), std::string::npos) << out.Text();
    EXPECT_NE(out.Text().find("cd build && ./quillo"), std::string::npos) << out.Text();
}

// Systems update in list order, so the failure of SECOND keeps THIRD from running, and Run returns
// at once without freeing the level. Shutdown is a separate call that still unloads all three,
// last added first; the ids 3, 2 and 5 play no part in that order.
TEST_F(EngineRun, FailedUpdateEndsRunAndShutdownUnloadsInReverse) {
    AddLevel(40, "LEVEL_FORTY");
    AddSpy(3, "FIRST");
    SpySystem* bad = AddSpy(2, "SECOND");
    SpySystem* third = AddSpy(5, "THIRD");
    bad->failUpdate = true;
    StartAt(40);
    CaptureStdout out;
    EXPECT_FALSE(engine->Run());
    EXPECT_NE(out.Text().find("ERROR::CORE::UPDATE::SECOND\n"), std::string::npos);
    EXPECT_EQ(third->updates, 0);
    EXPECT_EQ(journal.Count("LEVEL_FORTY.Free"), 0u);
    // Drops the entries of the run, so that the comparison below sees Shutdown alone.
    journal.calls.clear();
    EXPECT_TRUE(engine->Shutdown());
    EXPECT_EQ(journal.Joined(), "THIRD.Unload;SECOND.Unload;FIRST.Unload;");
}

// Unloading runs backwards and ends at the failure: C succeeds, B fails, and A is never reached.
TEST_F(EngineRun, ShutdownStopsAtFirstFailedUnload) {
    AddSpy(3, "A");
    AddSpy(2, "B")->failUnload = true;
    AddSpy(5, "C");
    CaptureStdout out;
    EXPECT_FALSE(engine->Shutdown());
    EXPECT_EQ(journal.Joined(), "C.Unload;B.Unload;");
    EXPECT_NE(out.Text().find("ERROR::CORE::EXIT"), std::string::npos);
}

// The first level asks for the second on its second update, and the second quits on its first. A
// request only sets the next id; the switch happens once the frame is over.
TEST_F(EngineRun, LevelLifecycleOrderAcrossASwitch) {
    ScriptedLevel* first = AddLevel(40, "LEVEL_FORTY");
    AddLevel(41, "LEVEL_FORTYONE")->onUpdate = [this](int) {
        Message quit("QUIT");
        engine->DeliverMessage(quit);
    };
    AddSpy(3, "SYS");
    first->onUpdate = [this](int n) {
        if (n == 2) {
            Message m("LEVEL_FORTYONE");
            engine->DeliverMessage(m);
        }
    };
    StartAt(40);
    CaptureStdout out;
    ASSERT_TRUE(engine->Run());
    // In a frame the level updates before the systems. At a switch the old level and then the
    // systems are freed, and the old level is unloaded before the new one loads.
    EXPECT_EQ(journal.Joined(),
              "LEVEL_FORTY.Load;LEVEL_FORTY.Initialize;SYS.Initialize;"
              "LEVEL_FORTY.Update;SYS.Update;LEVEL_FORTY.Update;SYS.Update;"
              "LEVEL_FORTY.Free;SYS.Free;LEVEL_FORTY.Unload;"
              "LEVEL_FORTYONE.Load;LEVEL_FORTYONE.Initialize;SYS.Initialize;"
              "LEVEL_FORTYONE.Update;SYS.Update;"
              "LEVEL_FORTYONE.Free;SYS.Free;LEVEL_FORTYONE.Unload;");
    // Holds the last level that was played, not the quit level that ended the run.
    EXPECT_EQ(engine->previousLevelId, 41);
    // The comma after the name keeps this line from matching the one for LEVEL_FORTYONE.
    EXPECT_NE(out.Text().find("Objects loaded in LEVEL_FORTY, took 0 minutes 0 seconds.\n"), std::string::npos);
    EXPECT_NE(out.Text().find("Objects loaded in LEVEL_FORTYONE, took 0 minutes 0 seconds.\n"), std::string::npos);
}

TEST_F(EngineRun, RestartReloadsSameLevelWithoutUnload) {
    LogCapture log(sandbox.Root() + "/log.txt");
    ScriptedLevel* level = AddLevel(40, "LEVEL_FORTY");
    AddSpy(3, "SYS");
    // The level object survives the restart and so does its count: update 1 asks for the restart,
    // and update 2, in the second round, quits. Had the count started over, the level would
    // restart forever.
    level->onUpdate = [this](int n) {
        Message m(n == 1 ? "RESTART" : "QUIT");
        engine->DeliverMessage(m);
    };
    StartAt(40);
    ASSERT_TRUE(engine->Run());
    // Between the rounds there is a Free but no Unload; the one Unload comes at the real end.
    EXPECT_EQ(journal.Joined(),
              "LEVEL_FORTY.Load;LEVEL_FORTY.Initialize;SYS.Initialize;LEVEL_FORTY.Update;SYS.Update;"
              "LEVEL_FORTY.Free;SYS.Free;"
              "LEVEL_FORTY.Load;LEVEL_FORTY.Initialize;SYS.Initialize;LEVEL_FORTY.Update;SYS.Update;"
              "LEVEL_FORTY.Free;SYS.Free;LEVEL_FORTY.Unload;");
    std::string text = log.Text();
    EXPECT_NE(text.find("Game level changed to LEVEL_QUIT..."), std::string::npos);
    // The restart iteration does not log "Loading level...".
    size_t first = text.find("Loading level...");
    // Must hold before the next search, since first + 1 would wrap round to 0 if nothing had been
    // found.
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(text.find("Loading level...", first + 1), std::string::npos);
}

// The level updates first and requests the quit there, yet both systems still get their update:
// the next id is acted on only between frames.
TEST_F(EngineRun, SwitchRequestedDuringLevelUpdateStillRunsTheWholeFrame) {
    ScriptedLevel* level = AddLevel(40, "LEVEL_FORTY");
    SpySystem* a = AddSpy(3, "A");
    SpySystem* b = AddSpy(5, "B");
    level->onUpdate = [this](int) {
        Message m("QUIT");
        engine->DeliverMessage(m);
    };
    StartAt(40);
    ASSERT_TRUE(engine->Run());
    EXPECT_EQ(a->updates, 1);
    EXPECT_EQ(b->updates, 1);
}

// A failed Initialize stops the loop over the systems, so B is skipped, but it does not end the
// run as a failed Update does. The level still gets its frame and Run returns true.
TEST_F(EngineRun, FailedSystemInitializeLeavesLaterOnesUninitialisedAndLevelRuns) {
    ScriptedLevel* level = AddLevel(40, "LEVEL_FORTY");
    AddSpy(3, "A")->failInitialize = true;
    AddSpy(5, "B");
    level->onUpdate = [this](int) {
        Message m("QUIT");
        engine->DeliverMessage(m);
    };
    StartAt(40);
    CaptureStdout out;
    ASSERT_TRUE(engine->Run());
    EXPECT_EQ(journal.Count("B.Initialize"), 0u);
    EXPECT_EQ(journal.Count("LEVEL_FORTY.Update"), 1u);
    EXPECT_NE(out.Text().find("ERROR::CORE::UPDATE::INITIALIZE::A"), std::string::npos);
}

TEST_F(EngineRun, MissingLevelReportsAndQuits) {
    // Nothing is registered under 77. Each lifecycle step reports the absent level by itself, and
    // the engine then moves to the quit level and not into an endless loop.
    StartAt(77);
    CaptureStdout out;
    ASSERT_TRUE(engine->Run());
    std::string text = out.Text();
    for (const char* report : {"ERROR::GAMESTATE::UPDATE", "ERROR::LEVEL::LOAD", "ERROR::LEVEL::INITIALIZE",
                               "ERROR::LEVEL::FREE", "ERROR::LEVEL::UNLOAD"})
        EXPECT_NE(text.find(report), std::string::npos) << report;
    EXPECT_EQ(engine->currentLevelId, 29);
}

TEST_F(EngineRun, ObjectsOfThePreviousLevelAreReleasedBeforeLoad) {
    ScriptedLevel* level = AddLevel(40, "LEVEL_FORTY");
    // Made before Run, so it stands for an object left by an earlier level.
    engine->CreateObject("Leftover");
    // Starts at a value that is not 0, so the test fails if the level is never updated.
    size_t seenAtUpdate = 99;
    level->onUpdate = [&](int) {
        seenAtUpdate = engine->objects.size();
        Message m("QUIT");
        engine->DeliverMessage(m);
    };
    StartAt(40);
    ASSERT_TRUE(engine->Run());
    EXPECT_EQ(seenAtUpdate, 0u);
}

TEST_F(EngineRun, LevelEndResetsViewAndActivatesSystems) {
    ScriptedLevel* level = AddLevel(40, "LEVEL_FORTY");
    SpySystem* spy = AddSpy(3, "SYS");
    auto graphic = std::make_shared<Graphic>(engine.get());
    engine->systems.push_back(graphic);
    // Changes one piece of state of each kind during play: a system flag, the zoom, and the camera
    // and loading screen globals. All must be back at their defaults once Run has ended the level.
    level->onUpdate = [&](int) {
        spy->active = false;
        graphic->zoom = 3.0f;
        gCameraCentre[0] = 10.0f;
        gLoadingScreenImages[0] = "x.png";
        Message m("QUIT");
        engine->DeliverMessage(m);
    };
    StartAt(40);
    ASSERT_TRUE(engine->Run());
    EXPECT_TRUE(spy->active);
    EXPECT_FLOAT_EQ(graphic->zoom, 1.0f);
    EXPECT_FLOAT_EQ(gCameraCentre[0], 0.0f);
    EXPECT_TRUE(gLoadingScreenImages[0].empty());
    EXPECT_TRUE(engine->running);
}

}  // namespace
