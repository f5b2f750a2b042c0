#pragma once

#include <cstdint>
#include <string>

namespace Engine {
namespace Platform {

// Window: one game window, centred, of the given client size.
bool CreateGameWindow(const std::string& title, int width, int height);
bool HasWindow();
// The one size used for viewport, projection, mouse and screen-fixed objects.
void GetWindowSize(int& width, int& height);

// OpenGL 3.3 core context on the game window, made current.
bool CreateGlContext();
void SwapBuffers();
void SetSwapInterval(int interval);

// 256 bytes indexed by Windows virtual-key codes; bit 7 set = down.
bool GetKeyboardState(uint8_t state[256]);
void ShowCursor(bool show);
// Whether the game window is the active (focused) window.
bool IsWindowActive();
void Sleep(unsigned int milliseconds);

}  // namespace Platform
}  // namespace Engine
