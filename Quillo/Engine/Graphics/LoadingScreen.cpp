#include "Graphics/LoadingScreen.h"

#include "Core/CoreEngine.h"

namespace Engine {

std::string gLoadingScreenImages[5];

bool CoreEngine::PrepareLoadingScreen() {
    if (gLoadingScreenImages[0].empty()) return false;
    return true;
}

bool ShowLoadingScreen(int page, CoreEngine* engine) {
    if (gLoadingScreenImages[0].empty()) {
        if (engine) engine->running = true;
        return false;
    }
    if (engine) engine->running = false;
    return true;
}

}  // namespace Engine
