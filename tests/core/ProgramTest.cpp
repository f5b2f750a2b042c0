/*
 * Checks how the game starts, runs and ends, in two ways. Some tests launch the built program
 * through a shell and judge its exit code and captured output. The others call RunEngine in the
 * test's own process on a CoreEngine filled with spy systems, which write their calls to one
 * Journal so that order can be compared as text. Start-up files must be in the DataSandbox before
 * either kind of run begins.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "Core/CoreEngine.h"
#include "Core/Entry.h"
#include "EngineFixtures.h"
#include "TestSupport.h"

using namespace Engine;
using namespace QuilloTest;

namespace {

// Runs build/quillo with the sandbox's build folder as working directory; returns its exit code.
int RunGameIn(const DataSandbox& sandbox, std::string* output = nullptr) {
    std::string log = sandbox.Root() + "/out.txt";
    // The offscreen and dummy drivers let SDL start without a display or sound device. 2>&1
    // follows the redirect to the log, so both streams land there.
    std::string command = "cd '" + sandbox.Root() + "/build' && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
                          std::string(QUILLO_BINARY_DIR) + "/quillo' > '" + log + "' 2>&1 < /dev/null";
    int status = std::system(command.c_str());
    if (output) {
        *output = sandbox.Read("../out.txt");
    }
    // The -1 matches no expected code, so a shell that did not exit normally fails the comparison.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Program, StartLevelDecidesTheExitCode) {
    struct Case {
        const char* levelFile;  // nullptr: missing
        int exitCode;
        const char* says;
    };
    // An empty "says" is found at position 0 of any output, so the quitting rows check only the
    // exit code and the absence of errors.
    const Case cases[] = {
        {"LEVEL_QUIT\n", 0, ""},
        {"LEVEL_QUIT \r\n", 0, ""},
        {"LEVEL_NOWHERE\n", 1, "No level named \"LEVEL_NOWHERE\""},
        {"", 1, "No start level"},
        {nullptr, 1, "No start level"},
    };
    for (const auto& c : cases) {
        DataSandbox sandbox;
        sandbox.Write("Startup/Core.txt", "PHYSIC\nNOT A SYSTEM\nLOGIC_CONTROLLER\n");
        if (c.levelFile) sandbox.Write("Startup/Level.txt", c.levelFile);
        std::string output;
        EXPECT_EQ(RunGameIn(sandbox, &output), c.exitCode) << (c.levelFile ? c.levelFile : "(missing)") << output;
        EXPECT_EQ(output.find("ERROR::"), std::string::npos) << output;
        EXPECT_NE(output.find(c.says), std::string::npos) << output;
    }
}

TEST(Program, FailedUpdateGivesExitOneAfterReverseUnload) {
    DataSandbox sandbox;
    Journal journal;
    RegistryGuard registry;
    registry.Add(std::make_shared<ScriptedLevel>(&journal, 40, "LEVEL_FORTY"));
    sandbox.Write("Startup/Level.txt", "LEVEL_FORTY\n");
    CoreEngine engine;
    // The ids 3, 2, 5 are deliberately out of order: the expected C, B, A is the reverse of
    // insertion, whereas descending ids would give C, A, B.
    for (auto [id, name] : {std::pair<SystemId, const char*>{3, "A"}, {2, "B"}, {5, "C"}}) {
        auto spy = std::make_shared<SpySystem>(&journal, id, name);
        if (std::string(name) == "B") spy->failUpdate = true;
        engine.systems.push_back(spy);
    }
    CaptureStdout out;
    EXPECT_EQ(RunEngine(engine), 1);
    EXPECT_NE(out.Text().find("ERROR::CORE::UPDATE::B"), std::string::npos);
    std::string calls = journal.Joined();
    EXPECT_NE(calls.find("C.Unload;B.Unload;A.Unload;"), std::string::npos) << calls;
}

TEST(Program, FailedLoadEndsBeforeRunWithoutShutdown) {
    DataSandbox sandbox;
    Journal journal;
    CoreEngine engine;
    auto spy = std::make_shared<SpySystem>(&journal, 3, "A");
    spy->failLoad = true;
    auto later = std::make_shared<SpySystem>(&journal, 2, "B");
    engine.systems = {spy, later};
    CaptureStdout out;
    EXPECT_EQ(RunEngine(engine), 1);
    // The exact match shows that B was never loaded and that A got no Unload.
    EXPECT_EQ(journal.Joined(), "A.Load;");
    EXPECT_NE(out.Text().find("ERROR::CORE::LOAD"), std::string::npos);
}

}  // namespace

TEST(Program, TermAndInterruptEndTheGameAsClosingTheWindowDoes) {
    for (const char* signal : {"TERM", "INT"}) {
        DataSandbox sandbox;
        sandbox.Write("Startup/Core.txt", "PHYSIC\nLOGIC_CONTROLLER\n");
        sandbox.Write("Startup/Level.txt", "LEVEL_STRESS\n");
        std::string log = sandbox.Root() + "/out.txt";
        // wait passes the game's exit status on to the subshell. A background command in a shell
        // without job control starts with SIGINT ignored, so INT works only if the program
        // installs a handler.
        std::string command = "cd '" + sandbox.Root() + "/build' && (SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
                              std::string(QUILLO_BINARY_DIR) + "/quillo' > '" + log +
                              "' 2>&1 < /dev/null & pid=$!; sleep 1; kill -" + signal + " $pid; wait $pid)";
        int status = std::system(command.c_str());
        std::string output = sandbox.Read("../out.txt");
        ASSERT_TRUE(WIFEXITED(status)) << signal;
        EXPECT_EQ(WEXITSTATUS(status), 0) << signal << "\n" << output;
        EXPECT_NE(output.find("Objects loaded in LEVEL_STRESS"), std::string::npos) << output;
    }
}
