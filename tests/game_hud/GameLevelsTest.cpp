// The four game levels through the engine's level loop, with the real window, script, physics and
// particle systems on the fake platform and fake audio.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include "Audio/SoundManager.h"
#include "Core/CoreEngine.h"
#include "Game/Logic/AllUIScript/AllUIScript.h"
#include "Game/Shared/LevelIds.h"
#include "Game/Shared/Walls.h"
#include "GameLoop.h"
#include "Graphics/LoadingScreen.h"
#include "Input/Input.h"
#include "Logic/LogicController.h"
#include "Particles/ParticleController.h"
#include "Physics/Physic.h"
#include "Platform/Platform.h"
#include "TestSupport.h"
#include "Window/Window.h"

namespace {

using namespace Engine;

// Runs whole levels through CoreEngine::Run with the game's systems on fake devices. RunFrom picks
// the level and hands the director a step function, which watches the frames and decides when the
// run ends.
struct LevelLoop : ::testing::Test {
    QuilloTest::DataSandbox sandbox;
    QuilloTest::CaptureStdout out;
    Platform::FakeBackend* platform = nullptr;
    std::unique_ptr<CoreEngine> engine;
    std::shared_ptr<QuilloTest::LoopSteps> director;

    void SetUp() override {
        // The tests work on copies of the data, so one of them can delete a level file without
        // touching the repository.
        for (const char* part : {"Level", "Art/Spritesheet", "Audio", "Controls", "Startup"})
            sandbox.CopyFromRepo(part);
        // The fake devices go in before the engine and its systems are built and loaded.
        platform = &QuilloTest::UseFakeDevices();
        engine = std::make_unique<CoreEngine>();
        director = std::make_shared<QuilloTest::LoopSteps>(engine.get());
        // The director comes last in the list, behind the systems whose results its step function
        // looks at.
        engine->systems = {std::make_shared<Window>(engine.get()), std::make_shared<LogicController>(engine.get()),
                           std::make_shared<Physic>(engine.get()), std::make_shared<ParticleController>(engine.get()),
                           director};
        for (auto& system : engine->systems) system->Load();
    }
    void TearDown() override {
        // Objects are cleared while the engine still exists, and the fake devices go only after
        // the engine that used them.
        engine->ClearObjects();
        engine.reset();
        QuilloTest::ReleaseFakeDevices();
        // The key state and the stop request are globals that outlive the engine, so they are
        // cleared for the next test.
        std::memset(gKeyboardPrevious, 0, sizeof gKeyboardPrevious);
        gStopRequested = 0;
    }
    // Starts at the level as "Level.txt" would (coming from `from`), a key tapped for the
    // loading page; the director's step decides the rest.
    void RunFrom(LevelId level, LevelId from, std::function<void(CoreEngine&, int)> step) {
        // Current and next level start out equal, so a later difference between them means that a
        // switch was asked for.
        engine->currentLevelId = engine->nextLevelId = level;
        engine->previousLevelId = from;
        director->step = std::move(step);
        // Keys remembered from an earlier run would make the Space below look held instead of
        // newly pressed, and the loading page would go on waiting.
        std::memset(gKeyboardPrevious, 0, sizeof gKeyboardPrevious);
        platform->TapKey(Vk::Space);  // a press that reaches the loading page's wait
        ASSERT_TRUE(engine->Run());
        // A test may call RunFrom several times, and a stop request left over would end the next
        // run at once.
        gStopRequested = 0;
    }
};

// Ends the game once the level it switches to has started, whether or not that level is built yet
// or waits on a loading page.
void QuitAfterThisLevel() { gStopRequested = 1; }

// One game level: its id, the name of its file without the ending, and the level that follows it.
struct GameLevelCase {
    LevelId id;
    const char* file;
    LevelId next;
    const char* firstPage;
};

const GameLevelCase kLevels[] = {
    {LevelIds::One, "NewLevel1", LevelIds::Cutscene2, "LoadingStuff/v2/loadscreen1.png"},
    {LevelIds::Two, "NewLevel2", LevelIds::Selection, "../Art/LoadingStuff/v2/loadscreen1.png"},
    {LevelIds::Three, "NewLevel3", LevelIds::Selection, "../Art/LoadingStuff/v2/loadscreen1.png"},
    {LevelIds::Four, "NewLevel4", LevelIds::Menu, "../Art/LoadingStuff/v2/lv4loadscreen1.png"},
};

TEST_F(LevelLoop, EachLevelLoadsItsFileAndTheHudAndF8GoesToItsSuccessor) {
    for (const GameLevelCase& c : kLevels) {
        SCOPED_TRACE(c.file);
        int framesPlayed = 0;
        bool hudSeen = false, playersSeen = false;
        RunFrom(c.id, LevelIds::Tavrel, [&](CoreEngine& e, int frame) {
            // The step function is also called in the level that follows, whose frames must not
            // overwrite what was recorded here.
            if (e.currentLevelId != c.id) return;
            framesPlayed = frame;
            // hudSeen stays true once the HUD was there in a frame, whereas playersSeen is written
            // anew and so tells of the last frame played.
            hudSeen = hudSeen || (gAllUIScript && gAllUIScript->owner && e.FindObject("TimerUIObj"));
            playersSeen = e.FindObject("Player1") && e.FindObject("Player2") && e.FindObject("EndGameObj");
            // F8 and the stop request come in the same frame: the key makes the level switch to
            // its successor, and the request ends the run there.
            if (frame == 5) {
                platform->SetKey(Vk::F8, true);
                QuitAfterThisLevel();
            }
        });
        // Keys stay down on the fake platform until released, and a held F8 would reach the next
        // level of the loop.
        platform->SetKey(Vk::F8, false);
        platform->SetKey(Vk::Space, false);
        const std::string text = out.Text();
        EXPECT_NE(text.find(std::string(c.file) + ".xml loaded"), std::string::npos) << text;
        EXPECT_NE(text.find("UILevel.xml loaded"), std::string::npos);
        EXPECT_EQ(text.find("NOT LOADED"), std::string::npos) << text;
        // The level ended on the very frame that saw the key; a sixth frame would have raised the
        // count.
        EXPECT_EQ(framesPlayed, 5);
        EXPECT_TRUE(hudSeen);
        EXPECT_TRUE(playersSeen);
        // The successor was started (or, not built yet, reported missing).
        EXPECT_EQ(engine->previousLevelId, c.next);
        // Freed: the guards' and workers' lists are empty.
        EXPECT_TRUE(gGuardWalls.empty() && gNPCWalls.empty() && gNPCSpawnPoints.empty());
    }
}

TEST_F(LevelLoop, RunningOutOfTimeLeadsToGameOver) {
    for (const GameLevelCase& c : kLevels) {
        SCOPED_TRACE(c.file);
        RunFrom(c.id, LevelIds::Tavrel, [&](CoreEngine& e, int frame) {
            if (e.currentLevelId != c.id) return;
            // Minus one minute with the clock running is the state a real countdown ends in,
            // reached here without playing six minutes. The frame number keeps it to one write per
            // level.
            if (frame == 3 && gAllUIScript) {
                gAllUIScript->timerMinutes = -1;
                gAllUIScript->timerRunning = true;
            }
            // The end script fades for a second of frames, then writes the next level.
            if (e.nextLevelId != c.id) QuitAfterThisLevel();
            // A bound, so that a loss that never comes ends the run with a failed check instead of
            // hanging it.
            if (frame > 5000000) e.nextLevelId = kLevelQuit;
        });
        platform->SetKey(Vk::Space, false);
        // The loop entered GameOver and then left it on the stop request, which makes it the
        // previous level.
        EXPECT_EQ(engine->previousLevelId, LevelIds::GameOver);
    }
}

TEST_F(LevelLoop, TheLoadingPageWaitsForAKeyWithTheLoadingMusic) {
    engine->currentLevelId = engine->nextLevelId = engine->previousLevelId = LevelIds::One;
    // LoadLevel is called directly, without Run, so that the waiting can be stepped one frame at a
    // time.
    engine->LoadLevel();
    EXPECT_EQ(gLoadingScreenImages[0], "LoadingStuff/v2/loadscreen1.png");
    EXPECT_EQ(gLoadingScreenImages[4], "LoadingStuff/v2/howtoplay.png");
    EXPECT_FALSE(engine->running);
    bool playing = false;
    for (const SoundInstance& instance : gSoundInstances)
        if (instance.tag == "loadMusic") instance.channel.IsPlaying(&playing);
    EXPECT_TRUE(playing);
    // Without a key the page must hold; five frames show that it does not let go by itself.
    for (int i = 0; i < 5; ++i) engine->RunWaitingFrame();
    EXPECT_FALSE(engine->running);
    // The K stands for just any key; the game gives it no part in this wait.
    platform->SetKey('K', true);
    engine->RunWaitingFrame();
    EXPECT_TRUE(engine->running);
    // The flag is still true from the first look, so the check below passes only if the music's
    // instance is still listed and reports that it has stopped.
    for (const SoundInstance& instance : gSoundInstances)
        if (instance.tag == "loadMusic") instance.channel.IsPlaying(&playing);
    EXPECT_FALSE(playing);
    platform->SetKey('K', false);
}

TEST_F(LevelLoop, AMissingLevelFileIsNamedOnceAndTheGameGoesBack) {
    // Only the sandbox's copy goes; the step function then counts the frames played in the level,
    // which have to stay at zero.
    std::remove(sandbox.DataPath("Level/NewLevel2.xml").c_str());
    int played = 0;
    RunFrom(LevelIds::Two, LevelIds::Tavrel, [&](CoreEngine& e, int) {
        // Once the game is back in the level it came from, asking to quit ends the run.
        if (e.currentLevelId == LevelIds::Two) ++played;
        else e.nextLevelId = kLevelQuit;
    });
    platform->SetKey(Vk::Space, false);
    const std::string text = out.Text();
    EXPECT_EQ(played, 0);
    // The fallback is the level given as the one before, so Tavrel was entered and then left.
    EXPECT_EQ(engine->previousLevelId, LevelIds::Tavrel);
    size_t lines = 0;
    for (size_t at = text.find("NewLevel2.xml"); at != std::string::npos; at = text.find("NewLevel2.xml", at + 1))
        ++lines;
    EXPECT_EQ(lines, 2u) << text;  // the reader's line and the level's
    // The message has to name the level, its file and the place the game goes to, so that the
    // cause can be read from the output alone.
    EXPECT_NE(text.find("LEVEL_TWO cannot run without its level file NewLevel2.xml; going to LEVEL_TAVREL"),
              std::string::npos)
        << text;
}

}  // namespace
