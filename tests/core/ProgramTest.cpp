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
    std::string command = "cd '" + sandbox.Root() + "/build' && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
                          std::string(QUILLO_BINARY_DIR) + "/quillo' > '" + log + "' 2>&1 < /dev/null";
    int status = std::system(command.c_str());
    if (output) {
        *output = sandbox.Read("../out.txt");
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Program, QuitsAtOnceWithExitZero) {
    struct Case {
        const char* levelFile;  // nullptr: missing
    };
    for (const char* level : {"LEVEL_QUIT\n", "LEVEL_NOWHERE\n", "", static_cast<const char*>(nullptr)}) {
        DataSandbox sandbox;
        sandbox.Write("Startup/Core.txt", "PHYSIC\nNOT A SYSTEM\nLOGIC_CONTROLLER\n");
        if (level) sandbox.Write("Startup/Level.txt", level);
        std::string output;
        EXPECT_EQ(RunGameIn(sandbox, &output), 0) << (level ? level : "(missing)") << output;
        EXPECT_EQ(output.find("ERROR::"), std::string::npos) << output;
    }
}

TEST(Program, FailedUpdateGivesExitOneAfterReverseUnload) {
    DataSandbox sandbox;
    Journal journal;
    RegistryGuard registry;
    registry.Add(std::make_shared<ScriptedLevel>(&journal, 40, "LEVEL_FORTY"));
    sandbox.Write("Startup/Level.txt", "LEVEL_FORTY\n");
    CoreEngine engine;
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
    EXPECT_EQ(journal.Joined(), "A.Load;");
    EXPECT_NE(out.Text().find("ERROR::CORE::LOAD"), std::string::npos);
}

}  // namespace
