#pragma once

#include <memory>
#include <vector>

#include "Script/Script.h"

namespace Engine {

// The running level's static bodies, which block the guards' sight; gathered by the first guard.
extern std::vector<std::shared_ptr<GameObject>> gGuardWalls;
extern bool gGuardWallsBuilt;
// The static bodies the other workers walk around, and the workers' starting positions.
extern std::vector<std::shared_ptr<GameObject>> gNPCWalls;
extern std::vector<Vec3> gNPCSpawnPoints;

// Empties the three lists (workers' walls, spawn points, guards' walls, in that order), releasing the
// objects they held. Every level with guards or workers calls it when it is freed.
void ClearWallLists();

}  // namespace Engine
