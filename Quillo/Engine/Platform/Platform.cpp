#include "Platform/Platform.h"

#include <chrono>
#include <cstring>
#include <thread>

namespace Engine {
namespace Platform {

namespace {
uint8_t gKeys[256] = {};
}

bool CreateGameWindow(const std::string&, int, int) { return false; }
bool HasWindow() { return false; }
void GetWindowSize(int& width, int& height) {
    width = 1280;
    height = 720;
}
bool CreateGlContext() { return false; }
void SwapBuffers() {}
void SetSwapInterval(int) {}

bool GetKeyboardState(uint8_t state[256]) {
    std::memcpy(state, gKeys, 256);
    return true;
}

void ShowCursor(bool) {}

bool IsWindowActive() { return true; }

void Sleep(unsigned int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace Platform
}  // namespace Engine
