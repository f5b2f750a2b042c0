// The developer level, the settings screen and the test levels through the engine's own level loop:
// a list pick, the scenes they load, a key changed in the settings and used by the next level and
// after a restart of the game.
#include <gtest/gtest.h>

#include <functional>

#include "Components/Sprite.h"
#include "Components/SpriteText.h"
#include "Core/CoreEngine.h"
#include "Game/Level/DevLevels.h"
#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Game/Shared/GuiScreen.h"
#include "Game/Shared/LevelIds.h"
#include "Graphics/Graphic.h"
#include "GuiDriver.h"
#include "Input/Input.h"
#include "Script/Script.h"
#include "LoopDirector.h"
#include "TestSupport.h"
#include "Time/FrameClock.h"
#include "Window/Window.h"

namespace {

using namespace Engine;



class DevLevels : public QuilloTest::BootedLoop {
protected:
    // Copied when the fixture is constructed, before SetUp runs, and put back in TearDown, so
    // changes to this global list do not reach other tests.
    std::vector<Resolution> savedRows = gResolutions;

    // The base fixture comes up first and goes down last, so StopGuiScreen runs within its
    // lifetime at both ends. The call here clears a screen that an earlier test may have left.
    void SetUp() override {
        BootedLoop::SetUp();
        StopGuiScreen();
    }
    void TearDown() override {
        StopGuiScreen();
        gResolutions = savedRows;
        BootedLoop::TearDown();
    }

    // Writes the start level before Boot, then adds a Graphic by hand, which needs the Window that
    // exists after Boot. The director is appended last, behind Graphic in the system list. The
    // caller sets its play function before calling Run.
    std::shared_ptr<QuilloTest::LoopDirector> Start(CoreEngine& engine, const char* level) {
        sandbox.Write("Startup/Level.txt", std::string(level) + "\n");
        EXPECT_TRUE(engine.Boot()) << out.Text();
        auto graphic = std::make_shared<Graphic>(&engine);
        graphic->window = engine.GetSystem<Window>();
        graphic->LoadAtlases();
        engine.systems.push_back(graphic);
        auto director = std::make_shared<QuilloTest::LoopDirector>(&engine);
        engine.systems.push_back(director);
        return director;
    }

    // The index in gLevelNames serves as the row in the developer level's list box; -1 means the
    // name is not listed.
    static int RowOf(const std::string& name) {
        for (size_t i = 0; i < gLevelNames.size(); ++i)
            if (gLevelNames[i] == name) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(DevLevels, FromTheDeveloperListToTheTestLevelsAndTheSettingsWhoseKeyTheNextLevelUses) {
    CoreEngine engine;
    auto director = Start(engine, "LEVEL_DEVELOPER");
    size_t listed = 0;
    int veskObjects = 0;
    int32_t upKeyAfterSettings = 0;
    // Both flags start at the opposite of what is expected at the end, so a level that is skipped
    // cannot pass by accident.
    bool cursorInSettings = false, cursorAfterSettings = true;
    size_t testPlayerObjects = 0;

    // Clicks a list row of the developer level over three frames.
    auto pick = [&](int frame, const std::string& name) {
        // Frame 3 places the cursor, frame 4 holds the button and frame 5 releases it. ListRow may
        // scroll the list, which takes effect a frame later, so the press has to wait.
        if (frame == 3) {
            const ImVec2 at = DevTest::ListRow("Developer menu", RowOf(name));
            platform->cursorX = static_cast<int>(at.x);
            platform->cursorY = static_cast<int>(at.y);
        }
        platform->SetKey(Vk::LButton, frame == 4);
    };
    int developerVisits = 0;
    // Acts as the player: it is called with the running level and that level's frame number, and
    // requests the next level itself or clicks a row. The locals are captured by reference and
    // checked after Run has returned.
    director->play = [&](LevelId level, int frame) {
        if (level == LevelIds::Developer) {
            // Counted on frame 1 so that each visit adds one. The first visit picks the settings;
            // the second picks the quit level, which ends the loop.
            if (frame == 1) ++developerVisits;
            listed = gLevelNames.size();
            pick(frame, developerVisits == 1 ? "LEVEL_SETTINGS" : "LEVEL_QUIT");
        } else if (level == LevelIds::Settings && frame == 2) {
            cursorInSettings = platform->cursorVisible;
            // The registry holds base pointers, so the settings level is found by its type. Its
            // binding for Up is changed here and must reach the player of the next level.
            for (const auto& registered : gLevelRegistry)
                if (auto* settings = dynamic_cast<LevelSettings*>(registered.get()))
                    EXPECT_TRUE(settings->ApplyKeyEntry(0, 0, "Up"));
            SetNextLevel(LevelIds::Vesk);
        } else if (level == LevelIds::Vesk && frame == 1) {
            // Looked at on the first frame, to show that the cursor is already hidden when the
            // level after the settings starts.
            cursorAfterSettings = platform->cursorVisible;
        } else if (level == LevelIds::Vesk && frame == 2) {
            // Adds one for each object that is found, so 3 means that the whole scene is there.
            for (const char* name : {"Player1", "player2", "SpriteText"}) veskObjects += FindObject(name) ? 1 : 0;
            if (auto* player = FindObject("Player1")->GetComponent<PlayerLogic>())
                upKeyAfterSettings = player->keyBindings.keyboardUp;
            SetNextLevel(LevelIds::TestPlayer);
        } else if (level == LevelIds::TestPlayer && frame == 2) {
            testPlayerObjects = Objects().size();
            SetNextLevel(LevelIds::Developer);
        }
    };
    EXPECT_TRUE(engine.Run());
    EXPECT_TRUE(engine.Shutdown());

    // The quit level does not appear in the list: the run ends after the second visit to the
    // developer level.
    EXPECT_EQ(director->levels, (std::vector<LevelId>{LevelIds::Developer, LevelIds::Settings, LevelIds::Vesk,
                                                      LevelIds::TestPlayer, LevelIds::Developer}));
    EXPECT_EQ(listed, gLevelRegistry.size());
    EXPECT_EQ(veskObjects, 3);
    EXPECT_GT(testPlayerObjects, 0u);
    EXPECT_TRUE(cursorInSettings);
    EXPECT_FALSE(cursorAfterSettings);
    EXPECT_EQ(upKeyAfterSettings, Vk::Up) << "the next level's player walks up with the new key";
    const std::string text = out.Text();
    EXPECT_EQ(text.find("ERROR::"), std::string::npos) << text;

    // A restart of the game reads the changed key from the controls file.
    CoreEngine again;
    // A new engine is started in the same sandbox, where the controls file from the first run
    // still lies. It starts directly in LEVEL_VESK, so the settings screen is not visited in this
    // run.
    auto second = Start(again, "LEVEL_VESK");
    int32_t upKey = 0;
    second->play = [&](LevelId, int frame) {
        if (frame != 2) return;
        if (auto* player = FindObject("Player1")->GetComponent<PlayerLogic>()) upKey = player->keyBindings.keyboardUp;
        SetNextLevel(kLevelQuit);
    };
    EXPECT_TRUE(again.Run());
    EXPECT_TRUE(again.Shutdown());
    EXPECT_EQ(upKey, Vk::Up);
}

// Calls Load directly with neither Boot nor a loop, so just the building of the objects is tested.
// The engine is constructed first because the objects land in it.
TEST_F(DevLevels, TheSheetSceneBuildsItsThreeObjects) {
    CoreEngine engine;
    VeskTest level;
    level.Load();
    ASSERT_EQ(engine.objects.size(), 3u);
    auto player = engine.FindObject("Player1");
    ASSERT_TRUE(player->GetComponent<PlayerLogic>());
    EXPECT_FLOAT_EQ(player->GetComponent<Transform>()->translation.z, 2.0f);
    EXPECT_FLOAT_EQ(player->GetComponent<RigidBody>()->mass, 10.0f);
    EXPECT_FLOAT_EQ(player->GetComponent<RigidBody>()->kineticFriction, 0.4f);
    auto second = engine.FindObject("player2");
    // The second figure shares the scene but must not react to the player's keys, so it carries no
    // PlayerLogic.
    EXPECT_FALSE(second->GetComponent<PlayerLogic>());
    EXPECT_FLOAT_EQ(second->GetComponent<Transform>()->translation.x, 200.0f);
    EXPECT_FLOAT_EQ(second->GetComponent<Transform>()->translation.y, 200.0f);
    auto text = engine.FindObject("SpriteText");
    ASSERT_TRUE(text->GetComponent<SpriteText>());
    EXPECT_EQ(text->GetComponent<SpriteText>()->fontSize, 25);
    EXPECT_FLOAT_EQ(text->GetComponent<SpriteText>()->colorG, 0.5f);
    EXPECT_FLOAT_EQ(text->GetComponent<Transform>()->translation.y, -300.0f);
    EXPECT_FLOAT_EQ(text->GetComponent<Transform>()->translation.z, 100.0f);
    // Empties the scene while both the level and the engine still exist; at the end of the scope
    // the level would be destroyed before the engine.
    engine.ClearObjects();
}

}  // namespace
