#include "Physics/Physic.h"

#include <algorithm>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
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
        Body b{object.get(), nullptr, nullptr, nullptr};
        std::tie(b.transform, b.body, b.box) = object->GetComponents<Transform, RigidBody, BoxCollision>();
        if (b.body) bodies.push_back(b);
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
    bool anyDynamic = false;
    for (const Body& a : dynamics) anyDynamic = anyDynamic || a.transform;

    // Static boxes do not move while the dynamic bodies are pushed out of them.
    staticBoxes.Clear();
    lastStatic = kNone;
    for (size_t i = 0; i < statics.size(); ++i) {
        Body& s = statics[i];
        if (!s.transform) {
            staticBoxes.PushNever();
            continue;
        }
        AABB box = ComputeBox(s.transform, s.box);
        staticBoxes.Push(box);
        lastStatic = i;
        if (anyDynamic) s.box->bounds = box;
    }
    for (Body& a : dynamics) CollideWithStatics(a);

    std::stable_sort(dynamics.begin(), dynamics.end(), [](const Body& x, const Body& y) {
        return x.body->touchingStatic && !y.body->touchingStatic;
    });
    CollideDynamics();

    // Friction.
    for (Body& b : bodies) {
        if (b.body->dynamicState == RigidBody::kStatic) continue;
        RigidBody& rb = *b.body;
        rb.velocity.x -= rb.kineticFriction * rb.velocity.x;
        rb.velocity.y -= rb.kineticFriction * rb.velocity.y;
    }
}

size_t Physic::Boxes::NextMeeting(size_t from, const AABB& a) const {
    const size_t n = x0.size();
    const float ax0 = a.min.x, ay0 = a.min.y, ax1 = a.max.x, ay1 = a.max.y;
    size_t j = from;
#if defined(__SSE2__)
    // Four boxes at a time, so the common "no contact" case stays cheap.
    const __m128 vx0 = _mm_set1_ps(ax0), vy0 = _mm_set1_ps(ay0), vx1 = _mm_set1_ps(ax1), vy1 = _mm_set1_ps(ay1);
    for (; j + 4 <= n; j += 4) {
        __m128 hit = _mm_and_ps(_mm_cmple_ps(_mm_loadu_ps(&x0[j]), vx1), _mm_cmple_ps(_mm_loadu_ps(&y0[j]), vy1));
        hit = _mm_and_ps(hit, _mm_cmple_ps(vx0, _mm_loadu_ps(&x1[j])));
        hit = _mm_and_ps(hit, _mm_cmple_ps(vy0, _mm_loadu_ps(&y1[j])));
        int mask = _mm_movemask_ps(hit);
        if (mask) return j + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
    }
#endif
    for (; j < n; ++j)
        if (x0[j] <= ax1 && y0[j] <= ay1 && ax0 <= x1[j] && ay0 <= y1[j]) return j;
    return n;
}

void Physic::CollideWithStatics(Body& a) {
    if (!a.transform || lastStatic == kNone) return;
    AABB box = ComputeBox(a.transform, a.box);
    // The stored box is the one the last static was tested against.
    AABB stored;
    bool lastMet = false;
    for (size_t i = staticBoxes.NextMeeting(0, box); i < staticBoxes.Size(); i = staticBoxes.NextMeeting(i + 1, box)) {
        const AABB other = staticBoxes.Get(i);
        if (i == lastStatic) {
            stored = box;
            lastMet = true;
        }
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
    a.box->bounds = lastMet ? stored : box;
}

void Physic::CollideDynamics() {
    const size_t n = dynamics.size();
    dynamicBoxes.Clear();
    size_t lastRow = kNone;
    for (size_t i = 0; i < n; ++i) {
        if (dynamics[i].transform) {
            dynamicBoxes.Push(ComputeBox(dynamics[i].transform, dynamics[i].box));
            lastRow = i;
        } else {
            dynamicBoxes.PushNever();
        }
    }
    if (lastRow == kNone) return;
    // Every row examines every other body and so rewrites all stored bounds; rows before the last
    // skip the pairs that do not meet, the last one walks every pair and leaves the bounds.
    for (size_t ai = 0; ai < lastRow; ++ai) {
        Body& a = dynamics[ai];
        if (!a.transform) continue;
        for (size_t bi = dynamicBoxes.NextMeeting(0, dynamicBoxes.Get(ai)); bi < n;
             bi = dynamicBoxes.NextMeeting(bi + 1, dynamicBoxes.Get(ai))) {
            if (bi == ai) continue;
            CollideDynamic(ai, bi, false);
        }
    }
    for (size_t bi = 0; bi < n; ++bi)
        if (bi != lastRow && dynamics[bi].transform) CollideDynamic(lastRow, bi, true);
}

void Physic::CollideDynamic(size_t ai, size_t bi, bool store) {
    Body& a = dynamics[ai];
    Body& b = dynamics[bi];
    const AABB boxA = dynamicBoxes.Get(ai);
    const AABB boxB = dynamicBoxes.Get(bi);
    if (store) {
        a.box->bounds = boxA;
        b.box->bounds = boxB;
    }
    if (!TestBoxCollision(boxA, boxB)) return;
    a.box->contactSides = CollisionSides(boxA, boxB);
    float mx, my;
    Penetration(a.box->contactSides, boxA, boxB, mx, my);
    if (mx == 0.0f && my == 0.0f) return;
    a.transform->translation.x -= mx;
    a.transform->translation.y -= my;
    b.transform->translation.x += mx;
    b.transform->translation.y += my;
    dynamicBoxes.Set(ai, ComputeBox(a.transform, a.box));
    dynamicBoxes.Set(bi, ComputeBox(b.transform, b.box));
}

}  // namespace Engine
