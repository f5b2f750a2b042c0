/*
 * Drives the per-frame work of Graphic: the overlay toggle, Update with its timing marks and
 * buffer swap, the view rectangle, the mapping from cursor to world, and two ways in which Load
 * fails. A test sets keys, cursor, size or zoom, calls the engine and reads back globals and
 * fields. The camera centre and the overlay flag are global, so the fixture resets them on both
 * sides of each test.
 */
#include <gtest/gtest.h>

#include "Components/Sprite.h"
#include "Components/SpriteText.h"
#include "Components/Transform.h"
#include "Core/CoreEngine.h"
#include "Debug/Timing.h"
#include "Graphics/Graphic.h"
#include "Input/Input.h"
#include "Platform/Platform.h"
#include "Window/Window.h"

namespace {

using namespace Engine;

// The frame's logic on the platform's fake backend: no OpenGL, keys and cursor set by hand.
class FrameTest : public ::testing::Test {
protected:
    Platform::FakeBackend* fake = nullptr;
    CoreEngine engine;
    std::shared_ptr<Window> window = std::make_shared<Window>(&engine);
    std::shared_ptr<Graphic> graphic = std::make_shared<Graphic>(&engine);

    void SetUp() override {
        // The backend has to be chosen before the window is created, or the window call would go
        // elsewhere. The pointer is borrowed, not owned.
        fake = &Platform::UseFakeBackend();
        fake->CreateGameWindow("Frame", 1280, 720);
        engine.systems.push_back(window);
        engine.systems.push_back(graphic);
        graphic->window = window.get();
        gCameraCentre[0] = gCameraCentre[1] = 0;
        gShowDebugOverlay = false;
    }
    void TearDown() override {
        gCameraCentre[0] = gCameraCentre[1] = 0;
        gShowDebugOverlay = false;
        // Puts the SDL backend back, since the choice is global and later tests may need a real
        // window.
        Platform::UseSdlBackend();
    }
};

// Only the change of F1 from up to down counts, and only with Shift held. Holding both keys for a
// second frame must not flip the flag back; releasing F1 and pressing it again does.
TEST_F(FrameTest, ShiftF1TogglesTheOverlay) {
    struct Step {
        bool shift, f1, overlayAfter;
    } steps[] = {
        {false, true, false},  // F1 alone
        {false, false, false},
        {true, true, true},    // Shift + F1
        {true, true, true},    // held: no new press
        {true, false, true},
        {true, true, false},   // pressed again
        {true, false, false},
    };
    int i = 0;
    for (const Step& s : steps) {
        fake->SetKey(160, s.shift);
        fake->SetKey(112, s.f1);
        graphic->HandleOverlayKeys();
        EXPECT_EQ(gShowDebugOverlay, s.overlayAfter) << "step " << i++;
    }
}

TEST_F(FrameTest, UpdateCallsHookMarksTimeAndPresents) {
    // The marks need their keys first, because TimingMark ignores a name that is not registered.
    RegisterTimingKeys();
    static int hookCalls;
    // A static outlives the test, so it is reset here for repeated runs in one process.
    hookCalls = 0;
    graphic->overlayCallback = [] { ++hookCalls; };
    GameObject* text = engine.CreateObject("Text");
    text->AddComponent<Transform>()->translation = Vec3(12, 34, 5);
    text->AddComponent<SpriteText>()->fontIndex = 0;
    graphic->fonts.fonts.emplace_back();  // an empty font 0: layout without glyphs
    EXPECT_TRUE(graphic->Update());
    EXPECT_EQ(hookCalls, 1);
    EXPECT_EQ(fake->swapCount, 1);
    EXPECT_GT(gTimingMarks["GraphicEnd"], 0);
    EXPECT_GE(gTimingMarks["GraphicEnd"], gTimingMarks["GraphicStart"]);
    // Update copies the object's translation into its text, which was never positioned directly.
    EXPECT_EQ(text->GetComponent<SpriteText>()->position, Vec3(12, 34, 5));
    EXPECT_FLOAT_EQ(graphic->viewExtents[2], 640);
    EXPECT_FLOAT_EQ(graphic->viewExtents[1], -360);
}

// The extents are left, bottom, right, top. They use the exact half-width, 1281 / 2 * 2 = 1281,
// whereas culling uses 640 * 2 = 1280.
TEST_F(FrameTest, ViewFollowsZoomAndOddWidths) {
    fake->width = 1281;
    graphic->zoom = 2;
    graphic->UpdateView();
    EXPECT_FLOAT_EQ(graphic->viewExtents[0], -1281.0f);
    EXPECT_FLOAT_EQ(graphic->viewExtents[3], 720.0f);
    // Culling keeps the integer half-width.
    GameObject* o = engine.CreateObject("O");
    auto* t = o->AddComponent<Transform>();
    // The left edge is 1285.5 - 5 = 1280.5, outside the culling border but inside the extents. At
    // 1285 it touches 1280 and counts as visible.
    t->translation = Vec3(1285.5f, 0, 0);
    t->scale = Vec3(10, 10, 1);
    EXPECT_FALSE(graphic->IsInView(o));
    t->translation.x = 1285;
    EXPECT_TRUE(graphic->IsInView(o));
}

// The cursor's distance from the window centre is scaled by zoom and added to the camera centre,
// with y turned upward. For the third case, x is 100 + (665 - 640) * 2 = 150 and y is 50 + (360 -
// 330) * 2 = 110.
TEST_F(FrameTest, MouseAndCameraEdges) {
    struct Case {
        int cursorX, cursorY;
        float zoom, cx, cy;
        float worldX, worldY;
    } cases[] = {
        {640, 360, 1, 0, 0, 0, 0},
        {665, 330, 1, 0, 0, 25, 30},
        {665, 330, 2, 100, 50, 150, 110},
        {0, 0, 1, 0, 0, -640, 360},
    };
    for (const Case& c : cases) {
        fake->cursorX = c.cursorX;
        fake->cursorY = c.cursorY;
        graphic->zoom = c.zoom;
        gCameraCentre[0] = c.cx;
        gCameraCentre[1] = c.cy;
        Vec2 world = MouseWorldPosition();
        EXPECT_FLOAT_EQ(world.x, c.worldX);
        EXPECT_FLOAT_EQ(world.y, c.worldY);
    }
    gCameraCentre[0] = 100;
    gCameraCentre[1] = 50;
    graphic->zoom = 2;  // the edges do not zoom
    EXPECT_FLOAT_EQ(CameraLeftEdge(), 100 - 640);
    EXPECT_FLOAT_EQ(CameraBottomEdge(), 50 - 360);
}

TEST_F(FrameTest, LoadWithoutWindowSystemFails) {
    CoreEngine lonely;
    auto g = std::make_shared<Graphic>(&lonely);
    lonely.systems.push_back(g);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(g->Load());
    EXPECT_NE(testing::internal::GetCapturedStdout().find("ERROR::GRAPHIC::LOAD::NO WINDOW SYSTEM"),
              std::string::npos);
}

// The window system is present this time, so Load gets past that check and stops at GLEW, as the
// fake backend offers no OpenGL context.
TEST_F(FrameTest, LoadWithoutContextFailsAtGlew) {
    testing::internal::CaptureStdout();
    EXPECT_FALSE(graphic->Load());
    EXPECT_NE(testing::internal::GetCapturedStdout().find("ERROR::GLEW::INITIALIZE"), std::string::npos);
}

}  // namespace
