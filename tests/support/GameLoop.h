#pragma once
// The engine's level loop, headless: the real window, script, physics and particle systems on the
// fake platform and fake audio, a renderer that only lends its sprite sheets, and a director that
// runs last in every frame and gives the test's input.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "Audio/SoundManager.h"
#include "AudioLayer/ClockedBackend.h"
#include "Core/CoreEngine.h"
#include "FakeDevices.h"
#include "Graphics/Graphic.h"
#include "Input/Input.h"
#include "Logic/LogicController.h"
#include "Particles/ParticleController.h"
#include "Physics/Physic.h"
#include "Platform/Platform.h"
#include "TestSupport.h"
#include "Time/FrameClock.h"
#include "Window/Window.h"

namespace QuilloTest {

using namespace Engine;

// The sprite sheets of the data folder, without drawing anything.
class SheetsOnly : public Graphic {
public:
    explicit SheetsOnly(CoreEngine* e) : Graphic(e) {}
    bool Load() override {
        window = engine->GetSystem<Window>();
        LoadAtlases();
        return true;
    }
    bool Initialize() override { return true; }
    bool Update() override { return true; }
    bool Free() override { return true; }
    bool Unload() override { return true; }
};

// The loop's clock: every running frame lasts exactly 1/60 s.
inline int64_t& FakeTicks() {
    static int64_t ticks = 0;
    return ticks;
}
inline int64_t ReadFakeTicks() { return FakeTicks(); }
constexpr int64_t kFrameTicks = 166667;

// Runs last in every running frame: calls the test's step with the running level's frame count.
class LoopSteps : public System {
    QUILLO_SYSTEM(LoopSteps, 9, "DIRECTOR")
public:
    explicit LoopSteps(CoreEngine* e = nullptr) : System(e) {}
    std::function<void(CoreEngine&, int)> step;
    std::vector<LevelId> visited;  // every level that ran a frame, in order
    LevelId level = 0;
    int frame = 0;
    bool Update() override {
        if (engine->currentLevelId != level || frame == 0) {
            level = engine->currentLevelId;
            frame = 0;
            visited.push_back(level);
        }
        ++frame;
        FakeTicks() += kFrameTicks;
        if (step) step(*engine, frame);
        return true;
    }
    bool Free() override {
        frame = 0;
        return true;
    }
};

struct GameLoop : ::testing::Test {
    QuilloTest::DataSandbox sandbox;
    QuilloTest::CaptureStdout out;
    Platform::FakeBackend* platform = nullptr;
    std::unique_ptr<CoreEngine> engine;
    std::shared_ptr<LoopSteps> director;
    std::vector<int> released;  // keys tapped this frame, let go in the next

    void SetUp() override {
        for (const char* part :
             {"Level", "PatrolPath", "PutFirePath", "Art/Spritesheet", "Audio", "Controls", "Startup", "Evidence"})
            sandbox.CopyFromRepo(part);
        platform = &UseFakeDevices();
        SetTickSource(ReadFakeTicks);
        engine = std::make_unique<CoreEngine>();
        director = std::make_shared<LoopSteps>(engine.get());
        engine->systems = {std::make_shared<Window>(engine.get()), std::make_shared<LogicController>(engine.get()),
                           std::make_shared<Physic>(engine.get()), std::make_shared<ParticleController>(engine.get()),
                           std::make_shared<SheetsOnly>(engine.get()), director};
        for (auto& system : engine->systems) system->Load();
    }
    void TearDown() override {
        engine->ClearObjects();
        engine.reset();
        ReleaseFakeDevices();
        SetTickSource(nullptr);
        std::memset(gKeyboardPrevious, 0, sizeof gKeyboardPrevious);
        gStopRequested = 0;
    }

    // Starts at the level (coming from `from`); the step decides the rest and ends the run with Quit().
    void RunFrom(LevelId level, LevelId from, std::function<void(CoreEngine&, int)> step) {
        engine->currentLevelId = engine->nextLevelId = level;
        engine->previousLevelId = from;
        director->visited.clear();
        director->step = [this, step](CoreEngine& e, int frame) {
            // Sounds play for their length on the loop's clock, so voices end and their end actions run.
            if (AudioLayer::FakeBackend* audio = FakeAudio()) audio->Advance(static_cast<double>(kFrameTicks) / 1e7);
            for (int key : released) platform->SetKey(key, false);
            released.clear();
            step(e, frame);
        };
        ASSERT_TRUE(engine->Run());
        gStopRequested = 0;
    }
    // Down for the next frame only.
    void Tap(int key) {
        platform->SetKey(key, true);
        released.push_back(key);
    }
    // Ends the run at the start of the next frame.
    static void Quit() { gStopRequested = 1; }
};

}  // namespace QuilloTest
