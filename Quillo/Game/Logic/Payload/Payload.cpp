/*
 * Switches the owner's sprite off at the start, if it has one.
 */
#include "Game/Logic/Payload/Payload.h"

namespace Engine {

bool Payload::Initialize() {
    if (Sprite* sprite = owner ? owner->GetComponent<Sprite>() : nullptr) sprite->enabled = false;
    return true;
}

}  // namespace Engine
