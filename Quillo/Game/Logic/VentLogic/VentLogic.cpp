/*
 * On every update, parks each loose object named "Brick" that has a Brick component and touches
 * the owner.
 */
#include "Game/Logic/VentLogic/VentLogic.h"

#include "Game/Logic/Brick/Brick.h"
#include "Game/Logic/Evidence/Evidence.h"
#include "Game/Shared/Workshop.h"

namespace Engine {

bool VentLogic::Update() {
    CheckBricks();
    return true;
}

void VentLogic::CheckBricks() {
    if (!owner) return;
    const std::vector<std::shared_ptr<GameObject>>& objects = Objects();
    for (const auto& object : objects) {
        GameObject* item = object.get();
        if (!item || !item->GetComponent<BoxCollision>() || !item->GetComponent<RigidBody>()) continue;
        if (item->GetComponent<Evidence>()) continue;
        // A brick already parked is skipped before the collision query, so it is not parked again
        // on each update while it lies in its pool.
        if (item->name != "Brick" || IsParked(item)) continue;
        if (CollisionQuery(owner, item) == 0 || IsCarried(item)) continue;
        if (item->GetComponent<Brick>()) Park(item);
    }
}

}  // namespace Engine
