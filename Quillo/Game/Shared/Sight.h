#pragma once
// What the guards see and the workers walk around: the level's static bodies, boxes and lines of sight.

#include <memory>
#include <vector>

#include "Script/Script.h"

namespace Engine {

// The shared reference the running level's list holds to this object; none when it holds none.
std::shared_ptr<GameObject> SharedObject(GameObject* object);

// Appends every object of the running level whose RigidBody is static, in list order.
void GatherStaticBodies(std::vector<std::shared_ptr<GameObject>>& into);

// The object's collision box where it stands now; false without a Transform and a BoxCollision.
bool CurrentBox(GameObject* object, AABB& box);

// Closed boxes meet (touching edges count).
inline bool BoxesOverlap(const AABB& a, const AABB& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

// Outcode test against every wall of gGuardWalls: the line between the two translations counts as
// blocked by a wall unless both ends lie on one outer side of it. Walls without a box are skipped.
bool IsSightBlocked(GameObject* from, GameObject* to);
bool IsSightBlocked(const Vec2& a, const Vec2& b);

}  // namespace Engine
