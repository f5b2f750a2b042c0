#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "Core/Math.h"
#include "Core/System.h"

namespace Engine {

class GameObject;
class Transform;
class RigidBody;
class BoxCollision;

// The box of an object: from its BoxCollision when given, else from the Transform's scale (with a message).
AABB ComputeBox(const Transform* transform, const BoxCollision* box);
// True when the closed boxes meet; touching edges count.
bool TestBoxCollision(const AABB& a, const AABB& b);
// CollisionSide bits of b as seen from a (0 when no edge of b lies inside a's extent).
int CollisionSides(const AABB& a, const AABB& b);
// Contact test of two objects: 0 for no contact, else the side bits of b relative to a, 15 when none is set.
int CollisionQuery(GameObject* a, GameObject* b);

class Physic : public System {
    QUILLO_SYSTEM(Physic, 3, "PHYSIC")
public:
    double step = 1.0 / 60.0;
    double accumulator = 0.0;

    explicit Physic(CoreEngine* engine = nullptr) : System(engine) {}

    bool Load() override;
    bool Initialize() override { return true; }
    bool Update() override;
    bool Free() override { return true; }
    bool Unload() override;

    // One fixed step over the engine's objects: forces, integration, contacts, friction.
    void Step();

    static AABB ComputeBox(const Transform* transform, const BoxCollision* box) {
        return ::Engine::ComputeBox(transform, box);
    }
    static bool TestBoxCollision(const AABB& a, const AABB& b) { return ::Engine::TestBoxCollision(a, b); }
    static int CollisionQuery(GameObject* a, GameObject* b) { return ::Engine::CollisionQuery(a, b); }

private:
    struct Body {
        GameObject* object;
        Transform* transform;
        RigidBody* body;
        BoxCollision* box;
    };

    void CollideWithStatics(Body& a);
    void CollideDynamic(Body& a, Body& b);

    std::vector<Body> bodies;      // scratch lists, kept to avoid reallocating every step
    std::vector<Body> statics;
    std::vector<AABB> staticBoxes;
    std::vector<Body> dynamics;
    std::unordered_set<int32_t> reportedMassless;  // object ids already reported for mass 0
};

}  // namespace Engine
