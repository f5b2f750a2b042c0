#pragma once

#include <string>

namespace Engine {

class CoreEngine;

// Image names under "../Data/Art/" of the five loading pages; the screen is on while entry 0 is set.
extern std::string gLoadingScreenImages[5];

bool ShowLoadingScreen(int page, CoreEngine* engine);

}  // namespace Engine
