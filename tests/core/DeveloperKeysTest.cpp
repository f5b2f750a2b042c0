/*
 * Drives CoreEngine::DeveloperKeys and CoreEngine::RunWaitingFrame through a fake platform
 * backend, so each test decides which keys and controller buttons are down. A test registers a
 * ScriptedLevel with AddLevel, makes it the current one with StartAt, presses a key on the fake
 * and then reads nextLevelId, the stage progress globals or the journal. The previous key state is
 * a global that outlives the engine, so the fixture clears it before and after each test.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Core/CoreEngine.h"
#include "EngineFixtures.h"
#include "Game/Shared/StageProgress.h"
#include "Graphics/Graphic.h"
#include "Input/Input.h"
#include "Logic/LogicController.h"
#include "Physics/Physic.h"
#include "Platform/Platform.h"
#include "TestSupport.h"

using namespace Engine;
using namespace QuilloTest;

namespace {

constexpr int kF7 = 0x76;
constexpr int kF8 = 0x77;

struct DeveloperKeys : ::testing::Test {
    DataSandbox sandbox;
    Journal journal;
    RegistryGuard registry;
    // Borrowed from the platform layer, which hands it out as a reference in SetUp; it is null
    // before that and is not deleted here.
    Platform::FakeBackend* fake = nullptr;
    std::unique_ptr<CoreEngine> engine;

    void SetUp() override {
        fake = &Platform::UseFakeBackend();
        std::memset(gKeyboardPrevious, 0, sizeof gKeyboardPrevious);
        engine = std::make_unique<CoreEngine>();
    }
    // The engine goes first, while the fake backend is still in place, so nothing in its
    // destructor reaches SDL.
    void TearDown() override {
        engine.reset();
        Platform::UseSdlBackend();
        std::memset(gKeyboardPrevious, 0, sizeof gKeyboardPrevious);
    }
    // The registry guard shares ownership, so the returned pointer stays valid for the whole test.
    // With the default next id of 32 a level has no successor, and F8 is expected to change
    // nothing.
    ScriptedLevel* AddLevel(LevelId id, const std::string& name, LevelId next = 32) {
        auto level = std::make_shared<ScriptedLevel>(&journal, id, name, next);
        registry.Add(level);
        return level.get();
    }
    // Equal ids mean that no switch is pending. The pointer is looked up too, because these tests
    // call DeveloperKeys without Run having set the current level; the level must be registered
    // first.
    void StartAt(LevelId id) {
        engine->currentLevelId = engine->nextLevelId = engine->previousLevelId = id;
        for (const auto& level : gLevelRegistry)
            if (level->GetLevelId() == id) engine->currentLevel = level.get();
    }
};

TEST_F(DeveloperKeys, F8OnTheFirstGameLevelOpensTheSecondCard) {
    AddLevel(14, "LEVEL_ONE", 21);
    StartAt(14);
    // The three globals start at values other than the expected ones, so the checks can pass only
    // if the key wrote them.
    gLevelUnlocked[1] = false;
    gLevelJustCompleted = false;
    gStageCardIndex = 3;
    fake->SetKey(kF8, true);
    engine->DeveloperKeys();
    EXPECT_EQ(engine->nextLevelId, 21);
    EXPECT_TRUE(gLevelUnlocked[1]);
    EXPECT_TRUE(gLevelJustCompleted);
    EXPECT_EQ(gStageCardIndex, 0);
}

TEST_F(DeveloperKeys, F8ByLevel) {
    struct Case {
        LevelId id;
        LevelId next;
        int unlocked;  // -1: none
        int card;
    };
    const Case cases[] = {{18, 16, 2, 1}, {26, 16, 3, 2}, {22, 27, -1, 0}};
    for (const auto& c : cases) {
        // A guard per case takes the level out of the registry again before the next case adds its
        // own.
        RegistryGuard local;
        auto level = std::make_shared<ScriptedLevel>(&journal, c.id, "LEVEL_X", c.next);
        local.Add(level);
        StartAt(c.id);
        for (bool& open : gLevelUnlocked) open = false;
        gStageCardIndex = 9;
        // The previous case left F8 recorded as down; clearing the record makes it a new press
        // again.
        std::memset(gKeyboardPrevious, 0, sizeof gKeyboardPrevious);
        fake->SetKey(kF8, true);
        engine->DeveloperKeys();
        fake->SetKey(kF8, false);
        EXPECT_EQ(engine->nextLevelId, c.next) << int(c.id);
        EXPECT_EQ(gStageCardIndex, c.card) << int(c.id);
        // Only the index named by the case may be open: for level 18 that is 2, and for level 22
        // the -1 matches no index, so all four must stay closed.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(gLevelUnlocked[i], i == c.unlocked) << int(c.id) << " " << i;
    }
}

TEST_F(DeveloperKeys, F8WithoutANextLevelDoesNothingAndF7Restarts) {
    AddLevel(40, "LEVEL_FORTY");
    StartAt(40);
    auto logic = std::make_shared<LogicController>(engine.get());
    auto physic = std::make_shared<Physic>(engine.get());
    auto graphic = std::make_shared<Graphic>(engine.get());
    // Switched off and zoomed on purpose, so that the resets done by F7 can be seen below.
    logic->active = physic->active = false;
    graphic->zoom = 2.5f;
    engine->systems = {logic, physic, graphic};

    fake->SetKey(kF8, true);
    engine->DeveloperKeys();
    EXPECT_EQ(engine->nextLevelId, 40);

    // A call with both keys up separates the two presses. The restart then shows as id 30, the
    // same id that a RESTART message sets.
    fake->SetKey(kF8, false);
    engine->DeveloperKeys();
    fake->SetKey(kF7, true);
    engine->DeveloperKeys();
    EXPECT_EQ(engine->nextLevelId, 30);
    EXPECT_TRUE(logic->active);
    EXPECT_TRUE(physic->active);
    EXPECT_FLOAT_EQ(graphic->zoom, 1.0f);
}

TEST_F(DeveloperKeys, F7HeldWhenF8FiresIsNotSeenUntilPressedAgain) {
    AddLevel(14, "LEVEL_ONE", 21);
    StartAt(14);
    fake->SetKey(kF8, true);
    fake->SetKey(kF7, true);
    engine->DeveloperKeys();
    EXPECT_EQ(engine->nextLevelId, 21);
    // F7 went down in the same call as F8 and is now recorded as held. With the request put back
    // to 14, a second call must leave it there; a fresh F7 press would have made it 30.
    engine->nextLevelId = 14;
    engine->DeveloperKeys();
    EXPECT_EQ(engine->nextLevelId, 14);
}

TEST_F(DeveloperKeys, RestartInTheLoopThroughF7) {
    ScriptedLevel* level = AddLevel(40, "LEVEL_FORTY");
    StartAt(40);
    // The update count carries on across the restart, so n == 2 is the first update after the
    // reload. F7 is released there before quitting, and the single Unload shows that a restart
    // loads again without unloading.
    level->onUpdate = [this](int n) {
        if (n == 1) fake->SetKey(kF7, true);
        if (n == 2) {
            fake->SetKey(kF7, false);
            Message quit("QUIT");
            engine->DeliverMessage(quit);
        }
    };
    ASSERT_TRUE(engine->Run());
    EXPECT_EQ(journal.Count("LEVEL_FORTY.Load"), 2u);
    EXPECT_EQ(journal.Count("LEVEL_FORTY.Unload"), 1u);
}

TEST_F(DeveloperKeys, WaitingFrameRunsOnlyTheWindowUntilAKey) {
    ScriptedLevel* level = AddLevel(40, "LEVEL_FORTY");
    StartAt(40);
    // Id 4 is the window system, the one that still updates while the engine waits. It stands
    // second in the list, so it must be found by id and not by position.
    auto window = std::make_shared<SpySystem>(&journal, 4, "W");
    auto other = std::make_shared<SpySystem>(&journal, 3, "P");
    engine->systems = {other, window};
    engine->running = false;
    engine->RunWaitingFrame();
    engine->RunWaitingFrame();
    EXPECT_FALSE(engine->running);
    EXPECT_EQ(window->updates, 2);
    EXPECT_EQ(other->updates, 0);
    EXPECT_EQ(level->updates, 0);

    fake->SetKey('K', true);
    engine->RunWaitingFrame();
    EXPECT_TRUE(engine->running);
}

TEST_F(DeveloperKeys, WaitingFrameEndsOnAControllerButton) {
    AddLevel(40, "LEVEL_FORTY");
    StartAt(40);
    engine->running = false;
    Platform::JoystickState pad;
    pad.connected = true;
    pad.buttons[2] = true;
    // Pad 1 with button 2 down ends the wait, and the same press must come out locked under that
    // pad and button.
    fake->SetJoystick(1, pad);
    engine->RunWaitingFrame();
    EXPECT_TRUE(engine->running);
    EXPECT_TRUE(ControllerCodeLocked(1, 2));
}

}  // namespace
