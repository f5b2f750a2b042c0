#pragma once
// The shadow under a guard or a worker: a companion object its script moves along each frame.

#include <memory>

#include "Script/Script.h"

namespace Engine {

// A new object "shadow" `drop` below the walker's translation and one unit behind it, half as wide and
// a quarter as tall, at transparency 0.4 and shown while the walker's sprite is. None without a Transform.
std::shared_ptr<GameObject> MakeWalkerShadow(GameObject* walker, float drop);

}  // namespace Engine
