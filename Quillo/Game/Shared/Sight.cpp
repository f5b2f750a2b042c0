/*
 * Answers where objects stand and whether guard walls come between two points. Boxes are computed
 * afresh from the transforms at each query, so a moved wall is tested at its present place.
 */
#include "Game/Shared/Sight.h"

#include "Game/Shared/Walls.h"

namespace Engine {

namespace {

// One bit per outer side: 1 and 2 for x below and above the box, 4 and 8 for y; 0 means inside or
// on the edge.
int RegionCode(const Vec2& p, const AABB& box) {
    int code = 0;
    if (p.x < box.min.x)
        code |= 1;
    else if (p.x > box.max.x)
        code |= 2;
    if (p.y < box.min.y)
        code |= 4;
    else if (p.y > box.max.y)
        code |= 8;
    return code;
}

bool Position(GameObject* object, Vec2& at) {
    Transform* t = object ? object->GetComponent<Transform>() : nullptr;
    if (!t) return false;
    at = Vec2(t->translation.x, t->translation.y);
    return true;
}

}  // namespace

std::shared_ptr<GameObject> SharedObject(GameObject* object) {
    if (!object) return nullptr;
    for (const auto& entry : Objects())
        if (entry.get() == object) return entry;
    return nullptr;
}

void GatherStaticBodies(std::vector<std::shared_ptr<GameObject>>& into) {
    for (const auto& object : Objects()) {
        if (!object) continue;
        RigidBody* body = object->GetComponent<RigidBody>();
        if (body && body->dynamicState == RigidBody::kStatic) into.push_back(object);
    }
}

bool CurrentBox(GameObject* object, AABB& box) {
    if (!object) return false;
    Transform* t = object->GetComponent<Transform>();
    BoxCollision* b = object->GetComponent<BoxCollision>();
    if (!t || !b) return false;
    box = ComputeBox(t, b);
    // The box is also stored in the component, so a query updates its bounds.
    b->bounds = box;
    return true;
}

bool IsSightBlocked(const Vec2& a, const Vec2& b) {
    for (const auto& wall : gGuardWalls) {
        AABB box;
        if (!CurrentBox(wall.get(), box)) continue;
        // A shared bit means both ends lie beyond the same side. For a box from (0,0) to (10,10),
        // (-5,5) and (15,5) give 1 & 2 = 0, blocked; (-5,5) and (-3,20) give 1 & 9 = 1, clear.
        if ((RegionCode(a, box) & RegionCode(b, box)) == 0) return true;
    }
    return false;
}

bool IsSightBlocked(GameObject* from, GameObject* to) {
    Vec2 a, b;
    // An end without a Transform counts as an unblocked view.
    if (!Position(from, a) || !Position(to, b)) return false;
    return IsSightBlocked(a, b);
}

}  // namespace Engine
