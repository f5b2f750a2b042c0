#include "Physics/Physic.h"

#include <algorithm>
#include <cmath>
#include <cstring>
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

// The box of a transform and its collision box, as ComputeBox makes it.
inline AABB BoxOf(const Transform& transform, const BoxCollision& box) {
    const float cx = transform.translation.x + box.offsetX;
    const float cy = transform.translation.y + box.offsetY;
    const float halfW = box.scaleHorizontal / 2.0f;
    const float halfH = box.scaleVertical / 2.0f;
    AABB result;
    result.min = Vec3(cx - halfW, cy - halfH, 1.0f);
    result.max = Vec3(cx + halfW, cy + halfH, 1.0f);
    return result;
}

}  // namespace

void Physic::Prefetch(const Body& b) {
#if defined(__GNUC__)
    // The first and the last field a step reads or writes.
    __builtin_prefetch(&b.body->velocity, 1);
    __builtin_prefetch(&b.body->touchingStatic, 1);
    if (b.transform) __builtin_prefetch(&b.transform->translation, 1);
    if (b.box) {
        __builtin_prefetch(&b.box->contactSides, 1);
        __builtin_prefetch(&b.box->offsetY, 1);
    }
#else
    (void)b;
#endif
}

AABB ComputeBox(const Transform* transform, const BoxCollision* box) {
    AABB result;
    if (!transform) return result;
    if (box) return BoxOf(*transform, *box);
    std::cout << "Error, Box collision does not exist, using transform scale..." << std::endl;
    const float cx = transform->translation.x;
    const float cy = transform->translation.y;
    const float halfW = transform->scale.x / 2.0f;
    const float halfH = transform->scale.y / 2.0f;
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

bool Physic::Free() {
    // The level's objects go; ids only grow, so their reports would never be asked for again.
    reportedMassless.clear();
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

void Physic::MakeBodies(const std::vector<std::shared_ptr<GameObject>>& objects) {
    bodies.clear();
    seenObjects.clear();
    for (const auto& object : objects) {
        seenObjects.push_back(object.get());
        if (!object) continue;
        Body b{object.get(), nullptr, nullptr, nullptr};
        std::tie(b.transform, b.body, b.box) = object->GetComponents<Transform, RigidBody, BoxCollision>();
        if (b.body) bodies.push_back(b);
    }
    std::vector<const void*> parts;
    for (const Body& b : bodies) {
        parts.push_back(b.body);
        if (b.transform) parts.push_back(b.transform);
        if (b.box) parts.push_back(b.box);
    }
    std::sort(parts.begin(), parts.end());
    separateBodies = std::adjacent_find(parts.begin(), parts.end()) == parts.end();
    firstMover = kNone;
    seenChanges = gObjectChanges;
    bodiesMade = true;
    // Reports of bodies that left the list are dropped.
    if (!reportedMassless.empty()) {
        std::unordered_set<int32_t> live;
        for (const Body& b : bodies)
            if (reportedMassless.count(b.object->id)) live.insert(b.object->id);
        reportedMassless.swap(live);
    }
}

bool Physic::BodiesCurrent(const std::vector<std::shared_ptr<GameObject>>& objects) const {
    // Objects and components change only through counted operations, and an object's memory is
    // reused only after its destructor counted; the list itself may be edited directly.
    if (!bodiesMade || seenChanges != gObjectChanges || objects.size() != seenObjects.size()) return false;
    for (size_t i = 0; i < objects.size(); ++i)
        if (objects[i].get() != seenObjects[i]) return false;
    return true;
}

void Physic::Step() {
    CoreEngine* core = engine ? engine : gCoreEngine;
    if (!core) return;
    const float dt = static_cast<float>(step);

    // Nothing adds or removes objects inside a step, so one walk serves every phase.
    if (!BodiesCurrent(core->objects)) MakeBodies(core->objects);

    auto forces = [&](Body& b) {
        RigidBody& rb = *b.body;
        if (rb.mass == 0.0f) {
            // The force cannot be divided by the mass: the body keeps its velocity.
            if (reportedMassless.insert(b.object->id).second)
                std::cout << "An object has mass of 0: \"" << b.object->name << "\", force ignored" << std::endl;
            return;
        }
        rb.acceleration = rb.force / rb.mass;
        rb.velocity.x += dt * rb.acceleration.x;
        rb.velocity.y += dt * rb.acceleration.y;
        rb.velocity.z += rb.acceleration.z;
        rb.acceleration.Fill(0.0f);
    };
    auto integrate = [&](Body& b) {
        if (b.body->dynamicState == RigidBody::kStatic || !b.transform) return;
        Vec3& t = b.transform->translation;
        t.x += dt * b.body->velocity.x;
        t.y += dt * b.body->velocity.y;
        t.z += b.body->velocity.z;
    };
    auto friction = [](Body& b) {
        RigidBody& rb = *b.body;
        if (rb.dynamicState == RigidBody::kStatic) return;
        rb.velocity.x -= rb.kineticFriction * rb.velocity.x;
        rb.velocity.y -= rb.kineticFriction * rb.velocity.y;
    };

    // With no component shared between bodies, a body's forces, integration and friction touch only
    // its own fields, and the contacts read no velocity: one walk does all three. Otherwise phase by phase.
    const bool oneWalk = separateBodies;
    if (!oneWalk) {
        for (Body& b : bodies) forces(b);
        for (Body& b : bodies) integrate(b);
    }

    // Static boxes are stored when some dynamic body with a Transform examines them; the first such
    // body of the last step, still one, tells so before the walk.
    bool storeStatics = false;
    if (firstMover < bodies.size()) {
        const Body& m = bodies[firstMover];
        storeStatics = m.transform && m.box && m.body->dynamicState == RigidBody::kDynamic;
    }

    // Contacts: the static and dynamic lists in list order; static boxes do not move while the dynamic
    // bodies are pushed out of them.
    statics.clear();
    dynamics.clear();
    staticBoxes.Clear();
    lastStatic = kNone;
    size_t mover = kNone;
    for (size_t k = 0; k < bodies.size(); ++k) {
        Body& b = bodies[k];
        // The components live apart from each other: ask for those of a body a few places ahead.
        if (k + kAhead < bodies.size()) Prefetch(bodies[k + kAhead]);
        if (oneWalk) {
            forces(b);
            integrate(b);
            friction(b);
        }
        RigidBody& rb = *b.body;
        if (rb.dynamicState == RigidBody::kGhost || !b.box) continue;
        rb.touchingStatic = false;
        if (rb.dynamicState == RigidBody::kStatic) {
            statics.push_back(b);
            if (!b.transform) {
                staticBoxes.PushNever();
                continue;
            }
            // Field by field: a whole-box copy through memory stalls on the parts just written.
            const Vec3& t = b.transform->translation;
            BoxCollision& c = *b.box;
            const float cx = t.x + c.offsetX, cy = t.y + c.offsetY;
            const float halfW = c.scaleHorizontal / 2.0f, halfH = c.scaleVertical / 2.0f;
            const float x0 = cx - halfW, y0 = cy - halfH, x1 = cx + halfW, y1 = cy + halfH;
            staticBoxes.x0.push_back(x0), staticBoxes.y0.push_back(y0);
            staticBoxes.x1.push_back(x1), staticBoxes.y1.push_back(y1);
            lastStatic = statics.size() - 1;
            if (storeStatics) {
                c.bounds.min.x = x0, c.bounds.min.y = y0, c.bounds.min.z = 1.0f;
                c.bounds.max.x = x1, c.bounds.max.y = y1, c.bounds.max.z = 1.0f;
            }
        } else if (rb.dynamicState == RigidBody::kDynamic) {
            dynamics.push_back(b);
            if (b.transform && mover == kNone) mover = k;
        }
    }
    firstMover = mover;
    const bool anyDynamic = mover != kNone;
    if (anyDynamic && !storeStatics)
        for (size_t i = 0; i < statics.size(); ++i)
            if (statics[i].transform) statics[i].box->bounds = staticBoxes.Get(i);

    // The static grid is made again only when the static list or one of its boxes changed.
    bool sameStatics = staticGridBuilt && gridStatics.size() == statics.size() &&
                       gridStaticBoxes.Size() == staticBoxes.Size();
    for (size_t i = 0; sameStatics && i < statics.size(); ++i) sameStatics = gridStatics[i] == statics[i].object;
    auto sameColumn = [](const std::vector<float>& a, const std::vector<float>& b) {
        return a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
    };
    sameStatics = sameStatics && sameColumn(gridStaticBoxes.x0, staticBoxes.x0) &&
                  sameColumn(gridStaticBoxes.y0, staticBoxes.y0) && sameColumn(gridStaticBoxes.x1, staticBoxes.x1) &&
                  sameColumn(gridStaticBoxes.y1, staticBoxes.y1);
    if (!sameStatics && anyDynamic && lastStatic != kNone) {
        staticGrid.Build(staticBoxes);
        gridStaticBoxes = staticBoxes;
        gridStatics.clear();
        for (const Body& b : statics) gridStatics.push_back(b.object);
        staticGridBuilt = true;
    }
    // An object listed twice or a component shared between bodies makes one push move boxes that
    // are kept elsewhere in the lists: such scenes are stepped pair by pair with fresh boxes.
    if (oneWalk)
        for (Body& a : dynamics) CollideWithStatics(a);
    else
        for (Body& a : dynamics) CollidePlainly(a, statics);

    // Stable: the bodies now touching a static first, each group in list order.
    sorted.clear();
    for (const Body& b : dynamics)
        if (b.body->touchingStatic) sorted.push_back(b);
    for (const Body& b : dynamics)
        if (!b.body->touchingStatic) sorted.push_back(b);
    dynamics.swap(sorted);
    if (oneWalk)
        CollideDynamics();
    else
        for (Body& a : dynamics) CollidePlainly(a, dynamics);

    if (!oneWalk)
        for (Body& b : bodies) friction(b);
}

void Physic::CollidePlainly(Body& a, const std::vector<Body>& list) {
    if (!a.transform) return;
    for (const Body& b : list) {
        if (b.object == a.object || !b.transform) continue;
        const AABB boxA = BoxOf(*a.transform, *a.box);
        const AABB boxB = BoxOf(*b.transform, *b.box);
        a.box->bounds = boxA;
        b.box->bounds = boxB;
        if (!TestBoxCollision(boxA, boxB)) continue;
        a.box->contactSides = CollisionSides(boxA, boxB);
        float mx, my;
        Penetration(a.box->contactSides, boxA, boxB, mx, my);
        a.transform->translation.x -= mx;
        a.transform->translation.y -= my;
        if (b.body->dynamicState != RigidBody::kDynamic) {
            a.body->touchingStatic = true;
        } else {
            b.transform->translation.x += mx;
            b.transform->translation.y += my;
        }
    }
}

void Physic::CollideWithStatics(Body& a) {
    if (!a.transform || lastStatic == kNone) return;
    AABB box = BoxOf(*a.transform, *a.box);
    // The stored box is the one the last static was tested against.
    AABB stored;
    bool lastMet = false;
    // Statics in list order that meet the current box; after a push the rest is asked for again.
    staticGrid.Query(box, kNone, candidates);
    for (size_t k = 0; k < candidates.size(); ++k) {
        const size_t i = candidates[k];
        const AABB other = staticBoxes.Get(i);
        if (!TestBoxCollision(box, other)) continue;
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
            box = BoxOf(*a.transform, *a.box);
            staticGrid.Query(box, i, candidates);
            k = static_cast<size_t>(-1);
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
            dynamicBoxes.Push(BoxOf(*dynamics[i].transform, *dynamics[i].box));
            lastRow = i;
        } else {
            dynamicBoxes.PushNever();
        }
    }
    if (lastRow == kNone) return;
    // Every row examines every other body and so rewrites all stored bounds; rows before the last
    // take only the bodies that meet, the last one walks every pair and leaves the bounds.
    if (lastRow > 0) dynamicGrid.Build(dynamicBoxes);
    for (size_t ai = 0; ai < lastRow; ++ai) {
        Body& a = dynamics[ai];
        if (!a.transform) continue;
        dynamicGrid.Query(dynamicBoxes.Get(ai), kNone, candidates);
        for (size_t k = 0; k < candidates.size(); ++k) {
            const size_t bi = candidates[k];
            if (bi == ai) continue;
            if (CollideDynamic(ai, bi, false)) {
                dynamicGrid.Insert(ai, dynamicBoxes.Get(ai));
                dynamicGrid.Insert(bi, dynamicBoxes.Get(bi));
                dynamicGrid.Query(dynamicBoxes.Get(ai), bi, candidates);
                k = static_cast<size_t>(-1);
            }
        }
    }
    for (size_t bi = 0; bi < n; ++bi)
        if (bi != lastRow && dynamics[bi].transform) CollideDynamic(lastRow, bi, true);
}

bool Physic::CollideDynamic(size_t ai, size_t bi, bool store) {
    Body& a = dynamics[ai];
    Body& b = dynamics[bi];
    const AABB boxA = dynamicBoxes.Get(ai);
    const AABB boxB = dynamicBoxes.Get(bi);
    if (store) {
        a.box->bounds = boxA;
        b.box->bounds = boxB;
    }
    if (!TestBoxCollision(boxA, boxB)) return false;
    a.box->contactSides = CollisionSides(boxA, boxB);
    float mx, my;
    Penetration(a.box->contactSides, boxA, boxB, mx, my);
    if (mx == 0.0f && my == 0.0f) return false;
    a.transform->translation.x -= mx;
    a.transform->translation.y -= my;
    b.transform->translation.x += mx;
    b.transform->translation.y += my;
    dynamicBoxes.Set(ai, BoxOf(*a.transform, *a.box));
    dynamicBoxes.Set(bi, BoxOf(*b.transform, *b.box));
    return true;
}

// ---------------------------------------------------------------- grid

void Physic::Grid::Build(const Boxes& boxes) {
    const size_t n = boxes.Size();
    nodes.clear();
    large.clear();
    stamp.assign(n, 0);
    query = 0;
    // The cell is about twice the mean box size; the grid spans the finite boxes.
    double sum = 0.0;
    size_t finite = 0;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (size_t i = 0; i < n; ++i) {
        const float x0 = boxes.x0[i], y0 = boxes.y0[i], x1 = boxes.x1[i], y1 = boxes.y1[i];
        if (!(std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1))) continue;
        if (finite == 0) {
            minX = x0, minY = y0, maxX = x1, maxY = y1;
        } else {
            minX = std::min(minX, x0), minY = std::min(minY, y0), maxX = std::max(maxX, x1), maxY = std::max(maxY, y1);
        }
        sum += std::fabs(static_cast<double>(x1) - x0) + std::fabs(static_cast<double>(y1) - y0);
        ++finite;
    }
    originX = minX;
    originY = minY;
    double size = finite ? sum / static_cast<double>(finite) : 1.0;  // mean of w + h: about twice the mean side
    const double spanX = static_cast<double>(maxX) - minX, spanY = static_cast<double>(maxY) - minY;
    const double cap = 4.0 * static_cast<double>(finite) + 16.0;
    if (!(size > 0.0) || !std::isfinite(size)) size = 1.0;
    while ((spanX / size + 1.0) * (spanY / size + 1.0) > cap) size *= 2.0;
    cell = static_cast<float>(size);
    inverse = 1.0f / cell;
    columns = static_cast<int>(spanX / size) + 1;
    rows = static_cast<int>(spanY / size) + 1;
    head.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), -1);
    for (size_t i = 0; i < n; ++i) Insert(i, boxes.Get(i));
}

bool Physic::Grid::CellRange(const AABB& box, int& x0, int& y0, int& x1, int& y1) const {
    // The same monotone mapping for every box, so boxes that meet share a cell.
    auto index = [](float v, float origin, float inverse, int count) {
        const float c = (v - origin) * inverse;
        if (!(c > 0.0f)) return 0;
        if (c >= static_cast<float>(count - 1)) return count - 1;
        return static_cast<int>(c);
    };
    if (std::isnan(box.min.x) || std::isnan(box.min.y) || std::isnan(box.max.x) || std::isnan(box.max.y))
        return false;
    x0 = index(box.min.x, originX, inverse, columns);
    x1 = index(box.max.x, originX, inverse, columns);
    y0 = index(box.min.y, originY, inverse, rows);
    y1 = index(box.max.y, originY, inverse, rows);
    return x0 <= x1 && y0 <= y1;
}

void Physic::Grid::Insert(size_t item, const AABB& box) {
    if (std::isnan(box.min.x) || std::isnan(box.min.y) || std::isnan(box.max.x) || std::isnan(box.max.y)) return;
    int x0, y0, x1, y1;
    const bool finite = std::isfinite(box.min.x) && std::isfinite(box.min.y) && std::isfinite(box.max.x) &&
                        std::isfinite(box.max.y);
    if (!finite || !CellRange(box, x0, y0, x1, y1) ||
        static_cast<long>(x1 - x0 + 1) * static_cast<long>(y1 - y0 + 1) > 16) {
        large.push_back(item);
        return;
    }
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            int32_t& first = head[static_cast<size_t>(y) * static_cast<size_t>(columns) + static_cast<size_t>(x)];
            nodes.push_back(Node{static_cast<uint32_t>(item), first});
            first = static_cast<int32_t>(nodes.size() - 1);
        }
}

void Physic::Grid::Query(const AABB& box, size_t after, std::vector<size_t>& out) {
    out.clear();
    if (++query == 0) {
        std::fill(stamp.begin(), stamp.end(), 0);
        query = 1;
    }
    auto offer = [&](size_t item) {
        if (after != kNone && item <= after) return;
        if (stamp[item] == query) return;
        stamp[item] = query;
        out.push_back(item);
    };
    for (size_t item : large) offer(item);
    int x0, y0, x1, y1;
    if (columns > 0 && CellRange(box, x0, y0, x1, y1)) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                for (int32_t node = head[static_cast<size_t>(y) * static_cast<size_t>(columns) + static_cast<size_t>(x)];
                     node != -1; node = nodes[static_cast<size_t>(node)].next)
                    offer(nodes[static_cast<size_t>(node)].item);
    }
    std::sort(out.begin(), out.end());
}

}  // namespace Engine
