#pragma once

#include <memory>
#include <vector>

#include "Core/Component.h"
#include "Core/Level.h"

namespace Engine {

// What the engine asks of the game. The engine only declares these; the game defines them in its
// registry file, so the engine never names a game class.
namespace GameHooks {

// The game's component classes, appended after the engine's components in lookup order.
void AppendComponentPrototypes(std::vector<std::shared_ptr<Component>>& prototypes);

// Every level class in lookup order. The engine adds the quit level when the list lacks one.
void AppendLevels(std::vector<std::shared_ptr<Level>>& levels);

// F8 finished a level that has a next level: the game's own bookkeeping before the switch.
void OnLevelSkipped(LevelId level);

// Puts the game's run-wide state (players, shared lists, progress) back to its start.
void ResetRunState();

}  // namespace GameHooks
}  // namespace Engine
