#pragma once

#include <string>

namespace Engine {

class CoreEngine;

// Image names under "../Data/Art/" of the five loading pages; the screen is on while entry 0 is set.
extern std::string gLoadingScreenImages[5];

// Draws a page over the whole window, presents it and puts the engine into its waiting state.
bool ShowLoadingScreen(int page, CoreEngine* engine);
// Draws a page into the back buffer only; false when the loading screen is off or nothing can draw.
bool DrawLoadingPage(int page, CoreEngine* engine);

}  // namespace Engine
