/*
 * Switches a sprite to a named source and reports false for a null sprite.
 */
#include "Components/Sprite.h"

namespace Engine {

bool SetSpriteSource(Sprite* sprite, const std::string& name) {
    if (!sprite) return false;
    sprite->spriteSource = name;
    sprite->animationSet = false;
    return true;
}

}  // namespace Engine
