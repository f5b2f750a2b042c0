#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Core/System.h"

namespace Engine {

namespace Platform {
struct Event;
}

// A display size offered by the settings screen.
struct Resolution {
    std::string label;
    int selected = 0;
    int width = 0;
    int height = 0;
};

extern std::vector<Resolution> gResolutions;

// What "Windows.txt" holds, checked.
struct WindowSettings {
    std::string title;  // at most kMaxTitleLength characters
    int width = 0;      // 0 when the line is missing, no number or out of range
    int height = 0;
    bool fullscreen = false;
};

class Window : public System {
    QUILLO_SYSTEM(Window, 4, "WINDOW")
public:
    static constexpr size_t kMaxTitleLength = 127;
    static constexpr int kMaxSize = 32767;  // mouse positions are 16-bit

    explicit Window(CoreEngine* engine = nullptr) : System(engine) {}

    uint8_t backgroundColor[4] = {0, 0, 0, 255};
    bool fullscreen = false;
    int16_t mouseX = 0;
    int16_t mouseY = 0;
    std::string title;
    int windowWidth = 0;   // the size "Windows.txt" asked for
    int windowHeight = 0;

    bool Load() override;
    bool Update() override;
    bool Unload() override;

    bool ToggleFullscreen();
    bool ApplyResolution(int width, int height);
    // Client size of the window: the one size for viewport, projection, mouse and screen-fixed objects.
    int GetWidth() const;
    int GetHeight() const;

    // Turns one window event into the engine's messages.
    void WindowProc(const Platform::Event& event);

    static WindowSettings ParseSettings(const std::vector<std::string>& lines);
    // The first selected row of gResolutions; 0 x 0 when none is.
    static void SelectedResolution(int& width, int& height);

private:
    bool quitPosted = false;
    void Deliver(Message& message);
    void Deliver(const std::string& text);
    void FallbackSize(int& width, int& height) const;
};

}  // namespace Engine
