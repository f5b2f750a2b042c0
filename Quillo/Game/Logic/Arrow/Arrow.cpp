/*
 * Plays the owner's frames on a timer and delay kept in globals, so each arrow's Initialize
 * restarts the timing for all.
 */
#include "Game/Logic/Arrow/Arrow.h"

#include "Game/Shared/Decorations.h"

namespace Engine {

namespace {
constexpr float kArrowDelay = 1.3f;
}

bool Arrow::Initialize() {
    frames = LoadAtlasAnimation("arrow_", owner);
    gArrowFrameTimer = kArrowDelay;
    gArrowFrameDelay = kArrowDelay;
    return true;
}

bool Arrow::Update() {
    PlayAnimationForward(owner, gArrowFrameTimer, gArrowFrameDelay, frames);
    return true;
}

}  // namespace Engine
