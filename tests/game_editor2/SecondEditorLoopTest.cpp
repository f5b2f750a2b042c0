// The second editor through the engine's own level loop: it is found by name, builds a row, saves it
// with F1, plays the saved level after F5 and comes back to editing after F5 again.
#include <gtest/gtest.h>

#include <functional>

#include "Core/CoreEngine.h"
#include "Debug/GuiGlue.h"
#include "Game/Level/SecondEditorLevel.h"
#include "Game/Shared/GuiScreen.h"
#include "Game/Shared/LevelIds.h"
#include "Graphics/Graphic.h"
#include "Input/Input.h"
#include "Logic/LogicController.h"
#include "Physics/Physic.h"
#include "Platform/Platform.h"
#include "Platform/VirtualKeys.h"
#include "Script/Script.h"
#include "LoopDirector.h"
#include "TestSupport.h"
#include "Time/FrameClock.h"
#include "Window/Window.h"

namespace {

using namespace Engine;



// Plays a scripted session of the second editor in the engine's real loop, with a LoopDirector
// system whose callback presses keys by frame number. The test works on the instance in
// gLevelRegistry, found by its type, because that is the one the loop starts; its form and mode
// carry over from one start to the next. Start 1 builds and saves a row, start 2 plays it, and
// start 3 is back in editing and quits. State is sampled on frame 1 of each start and compared
// after Run() has returned.
SecondEditorLevel* RegisteredEditor() {
    for (const auto& level : gLevelRegistry)
        if (auto* editor = dynamic_cast<SecondEditorLevel*>(level.get())) return editor;
    return nullptr;
}

class SecondEditorLoop : public QuilloTest::BootedLoop {
protected:
    SecondEditorLoop() : BootedLoop({"Startup", "Fonts", "Art/GameObjects"}) {}

    void SetUp() override {
        BootedLoop::SetUp();
        sandbox.Write("Startup/Level.txt", "LEVEL_EDITOR\n");
        sandbox.Write("Level/Other.xml", "<Level/>\n");
        StopGuiScreen();
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the GUI goes before the base fixture.
        StopGuiScreen();
        BootedLoop::TearDown();
    }
};

TEST_F(SecondEditorLoop, BuildSavePlayAndEditAgain) {
    ASSERT_EQ(LevelIdFromName("LEVEL_EDITOR"), LevelIds::Editor);
    SecondEditorLevel* editor = RegisteredEditor();
    ASSERT_NE(editor, nullptr);
    // No file of this name exists yet, so F1 can save without asking whether to replace one.
    editor->model.form.levelName = "Fresh";

    CoreEngine engine;
    ASSERT_TRUE(engine.Boot()) << out.Text();
    auto graphic = std::make_shared<Graphic>(&engine);
    // The window is looked up among the engine's systems, so Boot() has to come first.
    graphic->window = engine.GetSystem<Window>();
    engine.systems.push_back(graphic);
    auto director = std::make_shared<QuilloTest::LoopDirector>(&engine, 2000);
    engine.systems.push_back(director);

    std::vector<bool> logicActive;
    std::vector<size_t> objectCounts;
    std::vector<bool> editing;
    bool savedBeforePlay = false;
    bool hookSet = false;
    // The callback captures the locals above by reference, so they must live until Run() returns.
    director->play = [&](LevelId, int frame) {
        const int start = director->Starts();
        if (frame == 1) {
            logicActive.push_back(engine.GetSystem<LogicController>()->active);
            objectCounts.push_back(engine.objects.size());
            editing.push_back(editor->model.editing);
            // Remembered once seen, because the callback pointer is expected to be null again at
            // the end.
            hookSet = hookSet || graphic->lineDrawCallback != nullptr;
        }
        if (start == 1) {
            // Frame 2 comes after the sample, so the first object count is still 0.
            if (frame == 2) {
                editor->model.form.repeatX = 3;
                editor->model.CreateFromForm();
            }
            // Held for two frames and then released, which must count as one press.
            platform->SetKey(Vk::F1, frame == 3 || frame == 4);
            // Read on frame 7, before F5 goes down on frame 8, so the file can only stem from F1.
            if (frame == 7) savedBeforePlay = sandbox.Exists("Level/Fresh.xml");
            platform->SetKey(Vk::F5, frame == 8 || frame == 9);
        } else if (start == 2) {
            platform->SetKey(Vk::F5, frame == 3 || frame == 4);
        } else {
            // The sample above has already been taken when the third start asks to quit.
            SetNextLevel(kLevelQuit);
        }
    };
    EXPECT_TRUE(engine.Run());
    EXPECT_TRUE(engine.Shutdown());

    EXPECT_TRUE(savedBeforePlay) << out.Text();
    EXPECT_EQ(editing, (std::vector<bool>{true, false, true}));
    // The exact opposite of the editing flags: scripts rest while editing and run while playing.
    EXPECT_EQ(logicActive, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(objectCounts, (std::vector<size_t>{0, 3, 3}));
    EXPECT_TRUE(hookSet);
    EXPECT_EQ(graphic->lineDrawCallback, nullptr);
    EXPECT_FALSE(ImGuiPlatformStarted());
    // The registered level outlives this engine, so a selection left in it would keep a dead
    // object alive.
    EXPECT_EQ(editor->model.selection, nullptr);
    const std::string text = out.Text();
    EXPECT_EQ(text.find("ERROR::"), std::string::npos) << text;
}

}  // namespace
