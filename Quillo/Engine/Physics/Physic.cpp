#include "Physics/Physic.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "Components/BoxCollision.h"
#include "Components/RigidBody.h"
#include "Components/Transform.h"
#include "Core/CoreEngine.h"
#include "Core/Log.h"
#include "Debug/Timing.h"
#include "Time/FrameClock.h"

namespace Engine {

namespace {

// Move (mx, my) that takes box a out of box b, chosen from a's contact bits.
void Penetration(int sides, const AABB& a, const AABB& b, float& mx, float& my) {
    mx = 0.0f;
    my = 0.0f;
    bool hasX = (sides & (kSideLeft | kSideRight)) != 0;
    bool hasY = (sides & (kSideAbove | kSideBelow)) != 0;
    float px = 0.0f, py = 0.0f;
    if (sides & kSideLeft)
        px = a.min.x - b.max.x;
    else if (sides & kSideRight)
        px = a.max.x - b.min.x;
    if (sides & kSideAbove)
        py = a.max.y - b.min.y;
    else if (sides & kSideBelow)
        py = a.min.y - b.max.y;
    if (hasX && hasY) {
        if (std::fabs(px) <= std::fabs(py))
            mx = px;
        else
            my = py;
    } else if (hasX) {
        mx = px;
    } else if (hasY) {
        my = py;
    }
}

}  // namespace

AABB ComputeBox(const Transform* transform, const BoxCollision* box) {
    AABB result;
    if (!transform) return result;
    float cx = transform->translation.x;
    float cy = transform->translation.y;
    float halfW, halfH;
    if (box) {
        cx += box->offsetX;
        cy += box->offsetY;
        halfW = box->scaleHorizontal / 2.0f;
        halfH = box->scaleVertical / 2.0f;
    } else {
        std::cout << "Error, Box collision does not exist, using transform scale..." << std::endl;
        halfW = transform->scale.x / 2.0f;
        halfH = transform->scale.y / 2.0f;
    }
    result.min = Vec3(cx - halfW, cy - halfH, 1.0f);
    result.max = Vec3(cx + halfW, cy + halfH, 1.0f);
    return result;
}

bool TestBoxCollision(const AABB& a, const AABB& b) {
    return b.min.x <= a.max.x && b.min.y <= a.max.y && a.min.x <= b.max.x && a.min.y <= b.max.y;
}

int CollisionSides(const AABB& a, const AABB& b) {
    int sides = 0;
    if (a.min.x <= b.max.x && b.max.x < a.max.x) sides |= kSideLeft;
    if (b.min.x <= a.max.x && a.min.x < b.min.x) sides |= kSideRight;
    if (b.min.y <= a.max.y && a.min.y < b.min.y) sides |= kSideAbove;
    if (a.min.y <= b.max.y && b.max.y < a.max.y) sides |= kSideBelow;
    return sides;
}

int CollisionQuery(GameObject* a, GameObject* b) {
    if (!a || !b || a == b) return 0;
    Transform* ta = a->GetComponent<Transform>();
    RigidBody* ra = a->GetComponent<RigidBody>();
    if (!ta || !ra) return 0;
    Transform* tb = b->GetComponent<Transform>();
    RigidBody* rb = b->GetComponent<RigidBody>();
    BoxCollision* bb = b->GetComponent<BoxCollision>();
    if (!tb || !rb || !bb) return 0;
    BoxCollision* ba = a->GetComponent<BoxCollision>();
    AABB boxA = ComputeBox(ta, ba);
    if (ba) ba->bounds = boxA;
    AABB boxB = ComputeBox(tb, bb);
    bb->bounds = boxB;
    if (!TestBoxCollision(boxA, boxB)) return 0;
    int sides = CollisionSides(boxA, boxB);
    return sides ? sides : 15;
}

bool Physic::Load() {
    WriteLog("System", "PHYSIC::LOAD ... DONE");
    return true;
}

bool Physic::Unload() {
    WriteLog("System", "PHYSIC::UNLOAD ... DONE");
    return true;
}

bool Physic::Update() {
    TimingMark("PhysicStart");
    if (active) {
        accumulator += gFrameTime;
        while (accumulator >= step) {
            accumulator -= step;
            Step();
        }
    }
    TimingMark("PhysicEnd");
    return true;
}

void Physic::Step() {
    CoreEngine* core = engine ? engine : gCoreEngine;
    if (!core) return;
    const float dt = static_cast<float>(step);

    // Nothing adds or removes objects inside a step, so one walk serves every phase.
    bodies.clear();
    for (const auto& object : core->objects) {
        if (!object) continue;
        RigidBody* body = object->GetComponent<RigidBody>();
        if (!body) continue;
        bodies.push_back(Body{object.get(), object->GetComponent<Transform>(), body,
                              object->GetComponent<BoxCollision>()});
    }

    // Forces.
    for (Body& b : bodies) {
        RigidBody& rb = *b.body;
        if (rb.mass == 0.0f) {
            // The force cannot be divided by the mass: the body keeps its velocity.
            if (reportedMassless.insert(b.object->id).second)
                std::cout << "An object has mass of 0: \"" << b.object->name << "\", force ignored" << std::endl;
            continue;
        }
        rb.acceleration = rb.force / rb.mass;
        rb.velocity.x += dt * rb.acceleration.x;
        rb.velocity.y += dt * rb.acceleration.y;
        rb.velocity.z += rb.acceleration.z;
        rb.acceleration.Fill(0.0f);
    }

    // Integration.
    for (Body& b : bodies) {
        if (b.body->dynamicState == RigidBody::kStatic || !b.transform) continue;
        Vec3& t = b.transform->translation;
        t.x += dt * b.body->velocity.x;
        t.y += dt * b.body->velocity.y;
        t.z += b.body->velocity.z;
    }

    // Contacts.
    statics.clear();
    dynamics.clear();
    for (Body& b : bodies) {
        if (b.body->dynamicState == RigidBody::kGhost || !b.box) continue;
        b.body->touchingStatic = false;
        if (b.body->dynamicState == RigidBody::kStatic)
            statics.push_back(b);
        else if (b.body->dynamicState == RigidBody::kDynamic)
            dynamics.push_back(b);
    }
    // Static boxes do not move while the dynamic bodies are pushed out of them.
    staticBoxes.clear();
    for (Body& s : statics) {
        AABB box = s.transform ? ComputeBox(s.transform, s.box) : AABB();
        staticBoxes.push_back(box);
        if (s.transform && !dynamics.empty()) s.box->bounds = box;
    }
    for (Body& a : dynamics) CollideWithStatics(a);
    std::stable_sort(dynamics.begin(), dynamics.end(), [](const Body& x, const Body& y) {
        return x.body->touchingStatic && !y.body->touchingStatic;
    });
    for (Body& a : dynamics) {
        if (!a.transform) continue;
        for (Body& b : dynamics)
            if (&a != &b && b.transform) CollideDynamic(a, b);
    }

    // Friction.
    for (Body& b : bodies) {
        if (b.body->dynamicState == RigidBody::kStatic) continue;
        RigidBody& rb = *b.body;
        rb.velocity.x -= rb.kineticFriction * rb.velocity.x;
        rb.velocity.y -= rb.kineticFriction * rb.velocity.y;
    }
}

void Physic::CollideWithStatics(Body& a) {
    if (!a.transform) return;
    AABB box = ComputeBox(a.transform, a.box);
    AABB stored;
    bool examined = false;
    for (size_t i = 0; i < statics.size(); ++i) {
        const Body& s = statics[i];
        if (!s.transform || s.object == a.object) continue;
        examined = true;
        stored = box;
        const AABB& other = staticBoxes[i];
        if (!TestBoxCollision(box, other)) continue;
        a.box->contactSides = CollisionSides(box, other);
        a.body->touchingStatic = true;
        float mx, my;
        Penetration(a.box->contactSides, box, other, mx, my);
        if (mx != 0.0f || my != 0.0f) {
            a.transform->translation.x -= mx;
            a.transform->translation.y -= my;
            box = ComputeBox(a.transform, a.box);
        }
    }
    if (examined) a.box->bounds = stored;
}

void Physic::CollideDynamic(Body& a, Body& b) {
    AABB boxA = ComputeBox(a.transform, a.box);
    AABB boxB = ComputeBox(b.transform, b.box);
    a.box->bounds = boxA;
    b.box->bounds = boxB;
    if (!TestBoxCollision(boxA, boxB)) return;
    a.box->contactSides = CollisionSides(boxA, boxB);
    float mx, my;
    Penetration(a.box->contactSides, boxA, boxB, mx, my);
    a.transform->translation.x -= mx;
    a.transform->translation.y -= my;
    b.transform->translation.x += mx;
    b.transform->translation.y += my;
}

}  // namespace Engine
