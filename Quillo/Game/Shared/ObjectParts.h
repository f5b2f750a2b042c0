#pragma once
// The parts of an object scripts reach for, none-safe: its sprite, its transform, a shown frame.

#include <cstddef>
#include <vector>

#include "Script/Script.h"

namespace Engine {

inline Sprite* SpriteOf(GameObject* object) { return object ? object->GetComponent<Sprite>() : nullptr; }
inline Transform* TransformOf(GameObject* object) { return object ? object->GetComponent<Transform>() : nullptr; }

// Shows frames[frame] on the sprite; nothing when there is no sprite or no such frame.
inline void ShowFrame(Sprite* sprite, const std::vector<Vec2>& frames, size_t frame) {
    if (sprite && frame < frames.size()) sprite->frameOffset = frames[frame];
}

}  // namespace Engine
