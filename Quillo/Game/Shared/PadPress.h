#pragma once
// A controller code read as a press: it counts on the frame it becomes active, and a code already
// active when the watch starts (held over from the previous level) counts only after a release.

#include "Script/Script.h"

namespace Engine {

struct PadPress {
    bool wasDown = true;

    // The code's state now becomes the reference: a held code has to be let go first.
    void Arm(int pad, int code) { wasDown = ControllerInput(pad, code); }
    // True once per press; call it every frame the press may matter.
    bool Pressed(int pad, int code) {
        const bool down = ControllerInput(pad, code);
        const bool pressed = down && !wasDown;
        wasDown = down;
        return pressed;
    }
};

}  // namespace Engine
