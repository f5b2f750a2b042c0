/*
 * Answers polled questions about the keyboard, mouse wheel and game controllers. KeyDown,
 * KeyPressed and TypedCharacter refresh gKeyboardState; the last two keep separate histories, so
 * neither uses up the other's key presses. ControllerInput reads one pad after
 * UpdateControllerTimers has run down the locks and refreshed the joysticks.
 * ControllerButtonTriggered adds a lock to this, which turns a held button into single, spaced
 * triggers.
 */
#include "Input/Input.h"

#include <cstring>

#include "Platform/Platform.h"
#include "Time/FrameClock.h"

namespace Engine {

uint8_t gKeyboardState[256] = {};
uint8_t gKeyboardPrevious[256] = {};
uint8_t gTypingPrevious[256] = {};
int32_t gWheelDirection = 2;
// One row of 64 codes per controller: controller 2, code 5 is entry 2 * 64 + 5 = 133.
ControllerLock gControllerLocks[8 * 64] = {};

namespace {

constexpr int kControllers = 8;
constexpr int kCodes = 64;
constexpr float kStick = 25.0f;
constexpr float kHatDiagonal = 70.0f;
constexpr float kHatDiagonalMax = 72.0f;

bool LockIndexValid(int controller, int code) {
    return controller >= 0 && controller < kControllers && code >= 0 && code < kCodes;
}

bool Down(const uint8_t* state, int vk) { return (state[vk] & 0x80) != 0; }

bool Inside(float v) { return -kStick < v && v < kStick; }

// Codes 8 to 15 read the x and y axes, 17 to 24 the u and r axes in the same pattern. Codes for x
// or u alone need the other axis inside the dead zone, those for y or r alone do not: x = -60, y =
// -40 makes 8 and 12 active but not 10. The limits are strict, so a value of exactly 25 is neither
// inside nor beyond.
bool CodeActive(const Platform::JoystickState& pad, int code) {
    using namespace Platform;
    const float x = pad.axes[AxisX], y = pad.axes[AxisY];
    const float u = pad.axes[AxisU], r = pad.axes[AxisR];
    const float px = pad.axes[AxisPovX], py = pad.axes[AxisPovY];
    if (code >= 0 && code <= 7) return pad.buttons[code];
    switch (code) {
        case 8: return y < -kStick;
        case 9: return y > kStick;
        case 10: return x < -kStick && Inside(y);
        case 11: return x > kStick && Inside(y);
        case 12: return y < -kStick && x < -kStick;
        case 13: return y < -kStick && x > kStick;
        case 14: return y > kStick && x < -kStick;
        case 15: return y > kStick && x > kStick;
        case 16: return pad.buttons[8];
        case 17: return r < -kStick;
        case 18: return r > kStick;
        case 19: return u < -kStick && Inside(r);
        case 20: return u > kStick && Inside(r);
        case 21: return r < -kStick && u < -kStick;
        case 22: return r < -kStick && u > kStick;
        case 23: return r > kStick && u < -kStick;
        case 24: return r > kStick && u > kStick;
        case 25: return pad.buttons[9];
        case 26: return py == 100.0f;
        case 27: return py == -100.0f;
        case 28: return px == -100.0f;
        case 29: return px == 100.0f;
        // The four codes above want exactly 100 or -100 on one axis; py = 70.7 with px = -70.7
        // matches here instead.
        case 30: return kHatDiagonal < py && py < kHatDiagonalMax && px < -kHatDiagonal;
        case 31: return kHatDiagonal < py && py < kHatDiagonalMax && px > kHatDiagonal;
        case 32: return -kHatDiagonalMax < py && py < -kHatDiagonal && px < -kHatDiagonal;
        case 33: return -kHatDiagonalMax < py && py < -kHatDiagonal && px > kHatDiagonal;
        default: return false;
    }
}

}  // namespace

bool KeyDown(int vk) {
    if (vk < 0 || vk > 255) return false;
    if (!Platform::GetKeyboardState(gKeyboardState)) return false;
    return (gKeyboardState[vk] & 0x80) != 0;
}

bool KeyPressed(int vk) {
    if (vk < 0 || vk > 255) return false;
    if (!Platform::GetKeyboardState(gKeyboardState)) return false;
    bool now = (gKeyboardState[vk] & 0x80) != 0;
    // Already seen down: a held key is not reported again, and its release is recorded so that the
    // next press counts.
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

int TypedCharacter() {
    if (!Platform::GetKeyboardState(gKeyboardState)) return 0;
    const uint8_t* now = gKeyboardState;
    // Records a key that is down; true when it was not down at the last look.
    auto fresh = [&](int vk) {
        bool held = Down(gTypingPrevious, vk);
        gTypingPrevious[vk] = now[vk];
        return !held;
    };

    // A call gives one character at most, looking at digits, then letters, then space. A key of
    // these groups that is still held returns 0 at once, so keys later in the order are not looked
    // at.
    for (int vk = '0'; vk <= '9'; ++vk)
        if (Down(now, vk)) return fresh(vk) ? vk : 0;
    for (int vk = 'A'; vk <= 'Z'; ++vk) {
        if (!Down(now, vk)) continue;
        if (!fresh(vk)) return 0;
        // 160 and 161 are left and right shift. Letter key codes equal the capitals, and adding 32
        // gives the small letter: 65 becomes 97.
        bool shift = Down(now, 160) || Down(now, 161);
        return shift ? vk : vk + 32;
    }
    if (Down(now, ' ')) return fresh(' ') ? ' ' : 0;
    for (int vk = 0; vk <= 255; ++vk) {
        if (!Down(now, vk)) continue;
        if (!fresh(vk)) return 0;
        if (vk == 190) return '.';
        if (vk == 189) return '-';
        if (vk == 191) return '/';
    }
    // Reached when no digit, letter or space is down and no other key stopped the loop. The copy
    // also records releases, without which a key could not count as new again.
    std::memcpy(gTypingPrevious, now, 256);
    return 0;
}

bool WheelScrolled(int direction) {
    if (gWheelDirection == direction) {
        // The scroll is used up, so it answers one call.
        gWheelDirection = 2;
        return true;
    }
    return false;
}

bool ControllerInput(int controller, int code) {
    if (controller == kNoController) return false;
    UpdateControllerTimers();
    if (controller < 0 || controller >= kControllers) return false;
    Platform::JoystickState pad = Platform::GetJoystick(controller);
    if (!pad.connected) return false;
    return CodeActive(pad, code);
}

bool UpdateControllerTimers() {
    const float dt = static_cast<float>(gFrameTime);
    for (auto& lock : gControllerLocks) {
        // Each call takes off one gFrameTime: at 0.016 a lock of 0.5 ends on the 32nd call.
        if (lock.locked) lock.seconds -= dt;
        if (lock.seconds <= 0.0f) {
            lock.locked = false;
            lock.seconds = 0.0f;
        }
    }
    Platform::UpdateJoysticks();
    return true;
}

bool ControllerButtonTriggered(int controller, int code) {
    // The lock test comes first and is true for controllers and codes out of range, so those never
    // reach the pad or the lock below.
    if (ControllerCodeLocked(controller, code) || !ControllerInput(controller, code)) return false;
    LockControllerCode(controller, code, 0.5f);
    return true;
}

void LockControllerCode(int controller, int code, float seconds) {
    if (!LockIndexValid(controller, code)) return;
    gControllerLocks[controller * kCodes + code] = {true, seconds};
}

bool ControllerCodeLocked(int controller, int code) {
    if (!LockIndexValid(controller, code)) return true;
    return gControllerLocks[controller * kCodes + code].locked;
}

}  // namespace Engine
