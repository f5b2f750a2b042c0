// The developer overlay in a scene: F1, its frames, the cursor, the level list and the menu.
#include <gtest/gtest.h>

#include "Core/CoreEngine.h"
#include "Debug/GuiGlue.h"
#include "Game/Logic/DeveloperScript/DeveloperScript.h"
#include "Game/Shared/GuiScreen.h"
#include "Graphics/Graphic.h"
#include "GuiDriver.h"
#include "Scene.h"

namespace {

using namespace Engine;

// The smallest level that has an overlay: one object with a DeveloperScript and no properties set.
std::string OverlayLevel() {
    return QuilloTest::LevelText({QuilloTest::ObjectXml("DevObj", {QuilloTest::ComponentXml("DeveloperScript", {})})});
}

// Runs a scene with a fake platform and plays the renderer's part itself. The raw pointers are
// borrowed: script and graphic belong to the scene and must not be used after TearDown has reset
// it.
class Overlay : public ::testing::Test {
protected:
    std::unique_ptr<QuilloTest::Scene> scene;
    Platform::FakeBackend* platform = nullptr;
    DeveloperScript* script = nullptr;
    Graphic* graphic = nullptr;
    bool render = true;  // whether a renderer draws the frames
    std::unique_ptr<DevTest::GuiDriver> gui;

    void SetUp() override {
        StopGuiScreen();
        scene = std::make_unique<QuilloTest::Scene>(OverlayLevel());
        // The downcast relies on the fake backend being the current one once the scene is built,
        // so the scene has to come first.
        platform = static_cast<Platform::FakeBackend*>(&Platform::CurrentBackend());
        platform->cursorVisible = false;  // the game hides it at start
        script = scene->Get<DeveloperScript>("DevObj");
        ASSERT_NE(script, nullptr);
        graphic = scene->Engine().GetSystem<Graphic>();
        ASSERT_NE(graphic, nullptr);
        // The driver advances time through Frame, so each cursor move or click steps the scene
        // and, if render is set, draws the overlay as well.
        gui = std::make_unique<DevTest::GuiDriver>(*platform, [this] { Frame(); });
    }
    void TearDown() override { scene.reset(); }

    // One frame of the game; the renderer, when there is one, calls its overlay hook.
    void Frame() {
        scene->Step();
        // The hook is null while the overlay has not installed it, so it is tested on each frame.
        if (render && graphic->overlayCallback) graphic->overlayCallback();
    }
    // Takes two frames, one with the key down and one with it up, so that a second call is seen as
    // a new press.
    void PressF1() {
        scene->Press(Vk::F1);
        Frame();
        scene->Release(Vk::F1);
        Frame();
    }
    void Open() {
        PressF1();
        ASSERT_TRUE(script->overlayOpen);
    }
};

TEST_F(Overlay, ListsEveryRegisteredLevelInRegistryOrder) {
    // The sizes are asserted first because the loop indexes both lists. Equal order matters as
    // PickLevel takes a list index for a registry index.
    ASSERT_EQ(script->levelItems.size(), gLevelRegistry.size());
    for (size_t i = 0; i < gLevelRegistry.size(); ++i) EXPECT_EQ(script->levelItems[i], gLevelRegistry[i]->GetName());
    EXPECT_FALSE(script->overlayOpen);
    EXPECT_FALSE(GuiFrameOpen()) << "the frame that places the windows is ended";
}

TEST_F(Overlay, EveryFrameItStartsIsEndedOpenClosedAndToggled) {
    for (bool withRenderer : {true, false}) {
        render = withRenderer;
        // F1 down on these frames: open, close, open, close two frames later, open and leave open.
        const std::vector<int> presses = {2, 5, 7, 9, 12};
        // The overlay is open on frames 2 to 4, 7 and 8, and 12 to 15, and closed in between. Five
        // presses from a closed start leave it open.
        for (int frame = 0; frame < 16; ++frame) {
            const int before = ImGui::GetFrameCount();
            const bool press = std::find(presses.begin(), presses.end(), frame) != presses.end();
            if (press) scene->Press(Vk::F1);
            Frame();
            // The release is seen on the next frame. Presses at 5 and 7 thus have one frame with
            // the key up between them, enough for a new press.
            if (press) scene->Release(Vk::F1);
            ImGuiContext& g = *ImGui::GetCurrentContext();
            // Each game frame must start exactly one ImGui frame, whether the overlay is open or
            // not.
            EXPECT_EQ(ImGui::GetFrameCount(), before + 1) << frame;
            // A closed overlay ends its own frame, and an open one is ended by the renderer's
            // hook. Without a renderer the open frame stays unfinished until the next one starts,
            // so the ended count lags by one: 7 started, 6 ended.
            if (!script->overlayOpen || withRenderer)
                EXPECT_EQ(g.FrameCountEnded, g.FrameCount) << "frame " << frame << " renderer " << withRenderer;
            else
                EXPECT_EQ(g.FrameCountEnded, g.FrameCount - 1) << "ended by the next frame " << frame;
        }
        // Brings the second pass back to a closed overlay, which the list of presses assumes.
        if (script->overlayOpen) PressF1();
    }
}

TEST_F(Overlay, F1OrBackCloseItAndTheCursorGoesWithIt) {
    Open();
    EXPECT_TRUE(platform->cursorVisible);
    PressF1();
    EXPECT_FALSE(script->overlayOpen);
    EXPECT_FALSE(platform->cursorVisible);

    Open();
    EXPECT_TRUE(platform->cursorVisible);
    // Click finds the button by hovering over the window, so this also fails if Back cannot be
    // reached with the mouse.
    ASSERT_TRUE(gui->Click("Developer menu", "Back"));
    EXPECT_FALSE(script->overlayOpen);
    EXPECT_FALSE(platform->cursorVisible);
    // Closed, the outlines stay on until the level ends.
    EXPECT_EQ(graphic->overlayCallback, &DrawGuiFrame);
}

TEST_F(Overlay, ALevelSwitchClosesItHidesTheCursorAndUnhooksTheRenderer) {
    Open();
    ASSERT_TRUE(platform->cursorVisible);
    // Free is called directly in place of a real level switch. It must undo all three things: the
    // shown cursor, the renderer's hook and the ImGui platform.
    script->Free();
    EXPECT_FALSE(platform->cursorVisible);
    EXPECT_EQ(graphic->overlayCallback, nullptr);
    EXPECT_FALSE(ImGuiPlatformStarted());
}

TEST_F(Overlay, PickingAListEntryJumpsToThatLevelWithTheViewReset) {
    CoreEngine& engine = scene->Engine();
    const LevelId running = engine.currentLevelId;
    for (size_t i = 0; i < gLevelRegistry.size(); ++i) {
        // Each round starts from the running level and a shifted view, so a result left by the
        // previous pick cannot pass for this one.
        engine.nextLevelId = running;
        graphic->zoom = 2.5f;
        gCameraCentre[0] = 40.0f;
        gCameraCentre[1] = -7.0f;
        script->PickLevel(static_cast<int>(i));
        EXPECT_EQ(engine.nextLevelId, gLevelRegistry[i]->GetLevelId()) << gLevelRegistry[i]->GetName();
        EXPECT_FLOAT_EQ(graphic->zoom, 1.0f);
        EXPECT_FLOAT_EQ(gCameraCentre[0], 0.0f);
        EXPECT_FLOAT_EQ(gCameraCentre[1], 0.0f);
    }
    // Takes back the last request, so the scene ends with no level change pending.
    engine.nextLevelId = running;
}

TEST_F(Overlay, ClickingLevelMenuInTheListSetsTheNextLevelToTheMenu) {
    Open();
    ASSERT_EQ(script->levelItems[0], "LEVEL_MENU");
    graphic->zoom = 3.0f;
    const ImVec2 at = DevTest::ListRow("Developer menu", 0);
    // ListRow returns -1 for both coordinates when the window has no list box, and a click there
    // would test nothing.
    ASSERT_GE(at.x, 0.0f);
    gui->ClickAt(at.x, at.y);
    EXPECT_EQ(scene->Engine().nextLevelId, 10);
    EXPECT_FLOAT_EQ(graphic->zoom, 1.0f);
}

// Works out the expected level for each button from the registry, so the test follows the button
// table without a list of its own.
TEST_F(Overlay, MenuButtonsSendTheirLevelMessages) {
    Open();
    CoreEngine& engine = scene->Engine();
    const LevelId running = engine.currentLevelId;
    for (const auto& [label, message] : DeveloperScript::MenuButtons()) {
        engine.nextLevelId = running;
        LevelId expected = running;  // a level that is not registered changes nothing
        // QUIT is a message of its own and maps to the quit level's id, while the other messages
        // are matched against level names.
        if (std::string(message) == "QUIT") expected = kLevelQuit;
        for (const auto& level : gLevelRegistry)
            if (level->GetName() == message) expected = level->GetLevelId();
        ASSERT_TRUE(gui->Click("Menu", label));
        EXPECT_EQ(engine.nextLevelId, expected) << label;
    }
    engine.nextLevelId = running;
}

}  // namespace
