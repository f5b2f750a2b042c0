/*
 * Turns timing, frame rate and mouse position into lines of text and draws them with font 0 of the
 * Graphic system. The functions that build lines return plain values, and the Draw functions feed
 * them the live camera, zoom and window size.
 */
#include "Debug/DebugOverlay.h"

#include <sstream>

#include "Core/CoreEngine.h"
#include "Debug/Timing.h"
#include "Graphics/Graphic.h"
#include "Time/FrameClock.h"

namespace Engine {

namespace {

OverlayLine Line(const std::string& text, float x, float y, float r, float g, float b, float scale) {
    OverlayLine line;
    line.text = text;
    line.x = x;
    line.y = y;
    line.r = r;
    line.g = g;
    line.b = b;
    line.scale = scale;
    return line;
}

void Draw(const OverlayLine& line) {
    // Without an engine or a Graphic system the line is silently dropped.
    Graphic* graphic = gCoreEngine ? gCoreEngine->GetSystem<Graphic>() : nullptr;
    if (!graphic) return;
    graphic->fonts.RenderText(line.text, 0, line.x, line.y, line.r, line.g, line.b, line.scale, 1.0f);
}

float Zoom() {
    Graphic* graphic = gCoreEngine ? gCoreEngine->GetSystem<Graphic>() : nullptr;
    return graphic ? graphic->zoom : 1.0f;
}

}  // namespace

std::vector<OverlayLine> DebugOverlayLines(float cx, float cy, float z, int width, int height) {
    // Must come before the lines are built, because FormatSystemShare reads the shares stored
    // here.
    ComputeSystemShares();
    // Offsets are multiplied by the zoom, so the text keeps its place in the window. At zoom 1 and
    // 1280 pixels wide, x is 128 right of the centre.
    const float x = cx + static_cast<float>(width) / 10.0f * z;
    const float top = cy + static_cast<float>(height / 2) * z;
    return {
        Line(kEngineBanner, x, top - 40 * z, 1, 0, 0, z),
        Line("Graphics system: " + FormatSystemShare(0), x, top - 56 * z, 0.7f, 0, 0, z),
        Line("Physics system: " + FormatSystemShare(1), x, top - 80 * z, 0.7f, 0, 0, z),
        Line("Logic system: " + FormatSystemShare(2), x, top - 100 * z, 0.7f, 0, 0, z),
    };
}

OverlayLine FpsLine(float cx, float cy, float z, int fps) {
    // Fixed offsets: at zoom 1 in a 1280 x 720 window this is 20 units inside the left and top
    // edges.
    return Line("FPS: " + std::to_string(fps), cx - 620 * z, cy + 340 * z, 1, 0, 0, z);
}

OverlayLine MousePositionLine(float mx, float my) {
    std::ostringstream text;
    text << "Mouse Pos: " << "(" << mx << "," << my << ")";
    return Line(text.str(), mx, my, 1, 0, 1, 1.0f);
}

void DrawDebugOverlay() {
    int width = 0, height = 0;
    WindowSize(width, height);
    for (const OverlayLine& line : DebugOverlayLines(gCameraCentre[0], gCameraCentre[1], Zoom(), width, height))
        Draw(line);
}

void DrawFps() { Draw(FpsLine(gCameraCentre[0], gCameraCentre[1], Zoom(), gFps)); }

void DrawMousePosition() {
    const Vec2 mouse = MouseWorldPosition();
    Draw(MousePositionLine(mouse.x, mouse.y));
}

}  // namespace Engine
