/*
 * Shows an animated picture while visible is set; it starts hidden, and its animation only
 * advances while it is shown.
 */
#include "Game/Logic/Tutorial/Tutorial.h"

namespace Engine {

bool Tutorial::Initialize() {
    look = LoadAtlasAnimation("controls", owner);
    visible = false;
    frameTimer = 0.0f;
    return true;
}

bool Tutorial::Update() {
    Sprite* sprite = owner ? owner->GetComponent<Sprite>() : nullptr;
    if (!sprite) return true;
    sprite->enabled = visible;
    if (visible) PlayAnimationForward(owner, frameTimer, kFrameDelay, look);
    return true;
}

}  // namespace Engine
