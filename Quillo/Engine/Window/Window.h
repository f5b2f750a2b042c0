#pragma once

#include <cstdint>

#include "Core/System.h"

namespace Engine {

class Window : public System {
    QUILLO_SYSTEM(Window, 4, "WINDOW")
public:
    explicit Window(CoreEngine* engine = nullptr) : System(engine) {}

    uint8_t backgroundColor[4] = {0, 0, 0, 255};
    bool fullscreen = false;
    int16_t mouseX = 0;
    int16_t mouseY = 0;

    bool Load() override;
    bool Update() override;
    bool Unload() override;

    bool ToggleFullscreen();
    bool ApplyResolution(int width, int height);
    int GetWidth() const;
    int GetHeight() const;
};

}  // namespace Engine
