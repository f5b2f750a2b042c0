/*
 * Sets the owner's scale to the window size once, in Initialize; an owner without a Transform is
 * left alone.
 */
#include "Game/Logic/Background/Background.h"

namespace Engine {

bool Background::Initialize() {
    Transform* transform = owner ? owner->GetComponent<Transform>() : nullptr;
    if (!transform) return true;
    int width = 0, height = 0;
    WindowSize(width, height);
    transform->scale.x = static_cast<float>(width);
    transform->scale.y = static_cast<float>(height);
    return true;
}

}  // namespace Engine
