/*
 * Defines the shared wall and spawn point lists and empties the two object lists by swapping each
 * into a local, so the global is already empty while its objects are released.
 */
#include "Game/Shared/Walls.h"

namespace Engine {

std::vector<std::shared_ptr<GameObject>> gGuardWalls;
bool gGuardWallsBuilt = false;
std::vector<std::shared_ptr<GameObject>> gNPCWalls;
std::vector<Vec3> gNPCSpawnPoints;

void ClearWallLists() {
    std::vector<std::shared_ptr<GameObject>> released;
    released.swap(gNPCWalls);
    released.clear();
    gNPCSpawnPoints.clear();
    released.swap(gGuardWalls);
    released.clear();
}

}  // namespace Engine
