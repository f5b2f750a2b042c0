#include "Window/Window.h"

#include "Core/Log.h"

namespace Engine {

bool Window::Load() {
    WriteLog("System", "WINDOW::LOAD ... DONE");
    return true;
}

bool Window::Update() { return true; }

bool Window::Unload() {
    if (active) WriteLog("System", "WINDOW::UNLOAD ... DONE");
    return true;
}

bool Window::ToggleFullscreen() {
    fullscreen = !fullscreen;
    return true;
}

bool Window::ApplyResolution(int, int) { return true; }

int Window::GetWidth() const { return 1280; }
int Window::GetHeight() const { return 720; }

}  // namespace Engine
