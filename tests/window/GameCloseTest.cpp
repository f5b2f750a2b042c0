/*
 * Runs the whole engine on the fake platform backend and checks that closing the window, pressing
 * Alt+F4 and starting in fullscreen all end with exit code 0. A scripted level in the global
 * registry counts its updates and calls the test's hook, which injects platform events on a chosen
 * frame. SetUp writes the startup files before RunGame boots the engine, and TearDown takes the
 * level out of the registry again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "Core/CoreEngine.h"
#include "Platform/Platform.h"
#include "Platform/VirtualKeys.h"
#include "TestSupport.h"
#include "Window/Window.h"

using namespace Engine;

namespace {

// A level that lets the test act on a chosen frame.
class ScriptedLevel : public Level {
    QUILLO_LEVEL(ScriptedLevel, 201, "LEVEL_WINDOWSCRIPTED")
public:
    int frames = 0;
    std::function<void(int)> onFrame;
    void Update() override {
        // Counting comes before the hook, so the first update is frame 1.
        ++frames;
        if (onFrame) onFrame(frames);
        // If a close event had no effect, the run would still end after frame 101 and fail on the
        // frame count instead of hanging.
        if (frames > 100) gCoreEngine->nextLevelId = kLevelQuit;  // safety net
    }
};

class GameClose : public ::testing::Test {
protected:
    QuilloTest::DataSandbox sandbox;
    Platform::FakeBackend* fake = nullptr;
    // Shared with the registry, so a test can set the hook beforehand and still read the count
    // once the engine is gone.
    std::shared_ptr<ScriptedLevel> level = std::make_shared<ScriptedLevel>();

    void SetUp() override {
        fake = &Platform::UseFakeBackend();
        gLevelRegistry.insert(gLevelRegistry.begin(), level);
        sandbox.Write("Startup/Core.txt", "WINDOW\n");
        sandbox.Write("Startup/Level.txt", "LEVEL_WINDOWSCRIPTED\n");
        sandbox.Write("Startup/Fullscreen.txt", "0\n");
        sandbox.Write("Startup/Windows.txt", "Quillo - The Workshop\n1280\n720\nfalse\n");
    }
    void TearDown() override {
        auto& r = gLevelRegistry;
        r.erase(std::remove(r.begin(), r.end(), std::static_pointer_cast<Level>(level)), r.end());
        for (auto& row : gResolutions) row.selected = 0;
        Platform::UseFakeBackend();
    }

    // What Main does with the engine: the exit code.
    int RunGame() {
        // The engine dies on return, so the tests look at the backend and the level afterwards.
        CoreEngine engine;
        if (!engine.Boot()) return 1;
        Platform::ShowCursor(false);
        if (!engine.Run()) {
            engine.Shutdown();
            return 1;
        }
        Platform::ShowCursor(true);
        return engine.Shutdown() ? 0 : 1;
    }
};

}  // namespace

TEST_F(GameClose, ClosingTheWindowEndsTheGameWithCodeZero) {
    level->onFrame = [&](int frame) {
        if (frame == 3) {
            Platform::Event close;
            close.type = Platform::EventType::Destroy;
            fake->InjectEvent(close);
        }
    };
    EXPECT_EQ(RunGame(), 0);
    // The close injected during frame 3 takes effect before a fourth update.
    EXPECT_EQ(level->frames, 3);
    EXPECT_EQ(fake->title, "Quillo - The Workshop");
    EXPECT_EQ(fake->width, 1280);
    EXPECT_TRUE(fake->cursorVisible);
}

TEST_F(GameClose, AltF4EndsTheGameWithCodeZero) {
    level->onFrame = [&](int frame) {
        if (frame == 2) {
            Platform::Event key;
            key.type = Platform::EventType::SysKeyDown;
            key.key = Vk::F4;
            key.alt = true;
            fake->InjectEvent(key);
        }
    };
    EXPECT_EQ(RunGame(), 0);
    EXPECT_EQ(level->frames, 2);
}

TEST_F(GameClose, FullscreenStartIsLeftBeforeExit) {
    sandbox.Write("Startup/Fullscreen.txt", "1\n");
    bool fullscreenWhilePlaying = false;
    level->onFrame = [&](int frame) {
        // Sampled during play, since the backend is expected to be windowed again by the time
        // RunGame returns.
        fullscreenWhilePlaying = fake->fullscreen;
        Platform::Event close;
        close.type = Platform::EventType::Destroy;
        fake->InjectEvent(close);
    };
    EXPECT_EQ(RunGame(), 0);
    EXPECT_TRUE(fullscreenWhilePlaying);
    EXPECT_FALSE(fake->fullscreen);
    EXPECT_EQ(fake->width, 1280);
    EXPECT_EQ(fake->height, 720);
}
