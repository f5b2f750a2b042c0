#pragma once

#include <cstdint>

namespace Engine {
namespace Platform {

// 256 bytes indexed by Windows virtual-key codes; bit 7 set = down.
bool GetKeyboardState(uint8_t state[256]);
void ShowCursor(bool show);
// Whether the game window is the active (focused) window.
bool IsWindowActive();
void Sleep(unsigned int milliseconds);

}  // namespace Platform
}  // namespace Engine
