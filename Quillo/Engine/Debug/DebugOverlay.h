#pragma once

#include <string>
#include <vector>

namespace Engine {

// One line of the debug overlay, in world units.
struct OverlayLine {
    std::string text;
    float x = 0.0f;
    float y = 0.0f;
    float r = 0.0f, g = 0.0f, b = 0.0f;
    float scale = 1.0f;
};

constexpr const char* kEngineBanner = "Tollmere Engine V 1.3.3.7";

// The banner and the three system shares for a camera centre, zoom and window size.
std::vector<OverlayLine> DebugOverlayLines(float cx, float cy, float zoom, int width, int height);
OverlayLine FpsLine(float cx, float cy, float zoom, int fps);
OverlayLine MousePositionLine(float mx, float my);

void DrawDebugOverlay();
void DrawFps();
void DrawMousePosition();

}  // namespace Engine
