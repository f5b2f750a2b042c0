#include "Platform/Platform.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "Core/Log.h"

namespace Engine {
namespace Platform {

namespace {
uint8_t gKeys[256] = {};
SDL_Window* gWindow = nullptr;
SDL_GLContext gContext = nullptr;
int gWidth = 1280;
int gHeight = 720;
}

bool CreateGameWindow(const std::string& title, int width, int height) {
    if (width <= 0 || height <= 0) return false;
    if (!(SDL_WasInit(SDL_INIT_VIDEO) & SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            WriteLog("System", std::string("SDL video init failed: ") + SDL_GetError());
            return false;
        }
    }
    if (gWindow) {
        SDL_SetWindowTitle(gWindow, title.c_str());
        SDL_SetWindowSize(gWindow, width, height);
        SDL_SetWindowPosition(gWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    } else {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        gWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
        if (!gWindow) {
            WriteLog("System", std::string("SDL window creation failed: ") + SDL_GetError());
            return false;
        }
    }
    gWidth = width;
    gHeight = height;
    return true;
}

bool HasWindow() { return gWindow != nullptr; }

void GetWindowSize(int& width, int& height) {
    if (gWindow) SDL_GL_GetDrawableSize(gWindow, &gWidth, &gHeight);
    width = gWidth;
    height = gHeight;
}

bool CreateGlContext() {
    if (!gWindow) return false;
    if (!gContext) {
        gContext = SDL_GL_CreateContext(gWindow);
        if (!gContext) {
            WriteLog("System", std::string("OpenGL context creation failed: ") + SDL_GetError());
            return false;
        }
    }
    return SDL_GL_MakeCurrent(gWindow, gContext) == 0;
}

void SwapBuffers() {
    if (gWindow) SDL_GL_SwapWindow(gWindow);
}

void SetSwapInterval(int interval) {
    if (gContext) SDL_GL_SetSwapInterval(interval);
}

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
