#include "Input/Input.h"

#include <cstring>

#include "Platform/Platform.h"

namespace Engine {

uint8_t gKeyboardState[256] = {};
uint8_t gKeyboardPrevious[256] = {};
uint8_t gTypingPrevious[256] = {};
int32_t gWheelDirection = 2;
ControllerLock gControllerLocks[8 * 64] = {};

bool KeyDown(int vk) {
    if (vk < 0 || vk > 255) return false;
    if (!Platform::GetKeyboardState(gKeyboardState)) return false;
    return (gKeyboardState[vk] & 0x80) != 0;
}

bool KeyPressed(int vk) {
    if (vk < 0 || vk > 255) return false;
    if (!Platform::GetKeyboardState(gKeyboardState)) return false;
    bool now = (gKeyboardState[vk] & 0x80) != 0;
    if (gKeyboardPrevious[vk] & 0x80) {
        if (now)
            gKeyboardPrevious[vk] = gKeyboardState[vk];
        else
            std::memcpy(gKeyboardPrevious, gKeyboardState, 256);
        return false;
    }
    if (now) {
        std::memcpy(gKeyboardPrevious, gKeyboardState, 256);
        return true;
    }
    gKeyboardPrevious[vk] = 0;
    return false;
}

int TypedCharacter() { return 0; }

bool WheelScrolled(int direction) {
    if (gWheelDirection == direction) {
        gWheelDirection = 2;
        return true;
    }
    return false;
}

bool ControllerInput(int controller, int code) { return false; }

bool UpdateControllerTimers() { return true; }

bool ControllerButtonTriggered(int controller, int code) { return false; }

void LockControllerCode(int controller, int code, float seconds) {
    if (controller < 0 || controller >= 8 || code < 0 || code >= 64) return;
    gControllerLocks[controller * 64 + code] = {true, seconds};
}

bool ControllerCodeLocked(int controller, int code) {
    if (controller < 0 || controller >= 8 || code < 0 || code >= 64) return true;
    return gControllerLocks[controller * 64 + code].locked;
}

}  // namespace Engine
