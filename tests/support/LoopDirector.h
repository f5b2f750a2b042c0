#pragma once
// A test's own system for runs of the engine's real level loop (CoreEngine::Run): appended last to
// the system list, it moves a fake clock on by 1/60 s each frame, counts the running level's frames
// from its start, and plays the test's part. A run that goes wrong ends after `frameLimit` frames
// rather than hangs. Install the clock with Engine::SetTickSource(LoopDirector::Ticks).

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Core/CoreEngine.h"
#include "Core/System.h"
#include "FakeDevices.h"
#include "Script/Script.h"
#include "TestSupport.h"
#include "Time/FrameClock.h"

namespace QuilloTest {

class LoopDirector : public Engine::System {
    QUILLO_SYSTEM(LoopDirector, 9, "DIRECTOR")
public:
    explicit LoopDirector(Engine::CoreEngine* e = nullptr, int frameLimit_ = 5000)
        : System(e), frameLimit(frameLimit_) {}

    std::function<void(Engine::LevelId level, int frame)> play;
    std::vector<Engine::LevelId> levels;  // each level start (restarts included), in order
    int frame = 0;                        // frames of the running level since its start
    int total = 0;                        // frames of the whole run
    int frameLimit;

    int Starts() const { return static_cast<int>(levels.size()); }
    // How often the level has started so far.
    int Visits(Engine::LevelId level) const {
        int visits = 0;
        for (Engine::LevelId id : levels) visits += id == level ? 1 : 0;
        return visits;
    }

    static int64_t& Clock() {
        static int64_t now = 0;
        return now;
    }
    static int64_t Ticks() { return Clock(); }

    bool Initialize() override {
        levels.push_back(engine->currentLevelId);
        frame = 0;
        return true;
    }
    bool Update() override {
        Clock() += 10000000 / 60;
        ++frame;
        if (++total > frameLimit) engine->nextLevelId = Engine::kLevelQuit;
        if (play) play(engine->currentLevelId, frame);
        return true;
    }
};

// A sandbox of the repository's data the engine boots from (CoreEngine::Boot): windowed, with every
// start-up system but the renderer, which cannot start OpenGL on the fake platform (a test adds it
// by hand). Runs on the fake devices and the director's clock.
class BootedLoop : public ::testing::Test {
protected:
    // The parts of the data tree to copy ("" for all of it).
    explicit BootedLoop(std::vector<std::string> parts_ = {""}) : parts(std::move(parts_)) {}

    DataSandbox sandbox;
    CaptureStdout out;
    Engine::Platform::FakeBackend* platform = nullptr;

    void SetUp() override {
        for (const std::string& part : parts) sandbox.CopyFromRepo(part);
        sandbox.Write("Startup/Fullscreen.txt", "0\n");
        sandbox.Write("Startup/Core.txt", "WINDOW\nLOGIC_CONTROLLER\nPHYSIC\nPARTICLE_CONTROLLER\n");
        platform = &UseFakeDevices();
        LoopDirector::Clock() = 0;
        Engine::SetTickSource(LoopDirector::Ticks);
    }
    void TearDown() override {
        Engine::SetTickSource(nullptr);
        ReleaseFakeDevices();
        Engine::SetPlayActive(true);
    }

private:
    std::vector<std::string> parts;
};

}  // namespace QuilloTest
