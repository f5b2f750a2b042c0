/*
 * Clears the engine's own globals first and calls the game's reset last, so the game hook runs on
 * engine state that is already back at its starting values.
 */
#include "Core/RunState.h"

#include <cstring>

#include "Core/CoreEngine.h"
#include "Core/GameHooks.h"
#include "Debug/Timing.h"
#include "Graphics/Graphic.h"
#include "Graphics/LoadingScreen.h"
#include "Input/Input.h"
#include "Platform/Platform.h"
#include "Time/FrameClock.h"

namespace Engine {

void ResetRunState() {
    std::memset(gKeyboardState, 0, sizeof gKeyboardState);
    std::memset(gKeyboardPrevious, 0, sizeof gKeyboardPrevious);
    std::memset(gTypingPrevious, 0, sizeof gTypingPrevious);
    gWheelDirection = 2;
    for (auto& lock : gControllerLocks) lock = ControllerLock{};
    Platform::ClearKeyTaps();
    // Empties the entries but keeps their number, so the list itself is not shortened.
    for (auto& image : gLoadingScreenImages) image.clear();
    gCameraCentre[0] = 0.0f;
    gCameraCentre[1] = 0.0f;
    gShowDebugOverlay = false;
    gStopRequested = 0;
    ResetFrameStatistics();
    GameHooks::ResetRunState();
}

}  // namespace Engine
