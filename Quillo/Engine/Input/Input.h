#pragma once

#include <cstdint>

namespace Engine {

using ControllerInputCode = uint8_t;

constexpr int kNoController = 999;

struct ControllerLock {
    bool locked = false;
    float seconds = 0.0f;
};

extern uint8_t gKeyboardState[256];
extern uint8_t gKeyboardPrevious[256];
extern uint8_t gTypingPrevious[256];
extern int32_t gWheelDirection;  // 1 up, 0 down, 2 none
extern ControllerLock gControllerLocks[8 * 64];

bool KeyDown(int vk);
bool KeyPressed(int vk);
int TypedCharacter();
bool WheelScrolled(int direction);
bool ControllerInput(int controller, int code);
bool UpdateControllerTimers();
bool ControllerButtonTriggered(int controller, int code);
// Locks a controller code for the given seconds; ignores controllers and codes out of range.
void LockControllerCode(int controller, int code, float seconds);
bool ControllerCodeLocked(int controller, int code);

}  // namespace Engine
