/*
 * Holds the timer pair shared by the arrows and the editor's direction switch, and restores their
 * starting values on request.
 */
#include "Game/Shared/Decorations.h"

namespace Engine {

namespace {
constexpr float kArrowDelay = 1.3f;
}

float gArrowFrameTimer = kArrowDelay;
float gArrowFrameDelay = kArrowDelay;
bool gDecoAddedDirection = false;

void ResetDecorationState() {
    gArrowFrameTimer = kArrowDelay;
    gArrowFrameDelay = kArrowDelay;
    gDecoAddedDirection = false;
}

}  // namespace Engine
