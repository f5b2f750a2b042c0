#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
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
    bool Free() override;

    // Bodies reported for mass 0 whose report still stands (they are reported once each).
    size_t ReportedMasslessCount() const { return reportedMassless.size(); }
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

    // Boxes as four float columns; an entry that must never meet holds NaN.
    struct Boxes {
        std::vector<float> x0, y0, x1, y1;
        void Clear() { x0.clear(), y0.clear(), x1.clear(), y1.clear(); }
        void Push(const AABB& b) { x0.push_back(b.min.x), y0.push_back(b.min.y), x1.push_back(b.max.x), y1.push_back(b.max.y); }
        void PushNever() {
            const float nan = std::numeric_limits<float>::quiet_NaN();
            x0.push_back(nan), y0.push_back(nan), x1.push_back(nan), y1.push_back(nan);
        }
        void Set(size_t i, const AABB& b) { x0[i] = b.min.x, y0[i] = b.min.y, x1[i] = b.max.x, y1[i] = b.max.y; }
        AABB Get(size_t i) const {
            AABB b;
            b.min = Vec3(x0[i], y0[i], 1.0f);
            b.max = Vec3(x1[i], y1[i], 1.0f);
            return b;
        }
        size_t Size() const { return x0.size(); }
    };
    static constexpr size_t kNone = static_cast<size_t>(-1);
    static constexpr size_t kAhead = 16;
    static void Prefetch(const Body& b);

    // Uniform grid over boxes: each box is listed in every cell it covers; boxes too large or not finite
    // are listed apart and offered to every query. A box that moved is listed again in its new cells, so
    // a query may offer boxes that no longer meet: callers test each one.
    class Grid {
    public:
        void Build(const Boxes& boxes);
        void Insert(size_t item, const AABB& box);
        // Items listed in the cells `box` covers, ascending, each once, all above `after` (kNone: all).
        void Query(const AABB& box, size_t after, std::vector<size_t>& out);

    private:
        bool CellRange(const AABB& box, int& x0, int& y0, int& x1, int& y1) const;
        float originX = 0, originY = 0, cell = 1, inverse = 1;
        int columns = 0, rows = 0;
        std::vector<int32_t> head;  // first node of each cell, -1 for none
        struct Node {
            uint32_t item;
            int32_t next;
        };
        std::vector<Node> nodes;
        std::vector<size_t> large;
        std::vector<uint32_t> stamp;  // per item, the query that last offered it
        uint32_t query = 0;
    };

    void CollideWithStatics(Body& a);
    // A against every body of the list that is another object, each box made afresh.
    void CollidePlainly(Body& a, const std::vector<Body>& list);
    void CollideDynamics();
    // True when the pair was pushed apart.
    bool CollideDynamic(size_t a, size_t b, bool storeBounds);

    // The body list holds while the run-wide change count and the object list are as when it was made.
    bool BodiesCurrent(const std::vector<std::shared_ptr<GameObject>>& objects) const;
    void MakeBodies(const std::vector<std::shared_ptr<GameObject>>& objects);
    std::vector<const GameObject*> seenObjects;
    uint64_t seenChanges = 0;
    bool bodiesMade = false;
    // No two bodies share a component, so each body can run forces, integration and friction at once.
    bool separateBodies = true;
    // The body that was the first dynamic one with a Transform in the last step, or kNone.
    size_t firstMover = kNone;

    std::vector<Body> bodies;  // scratch lists, kept to avoid reallocating every step
    std::vector<Body> statics;
    std::vector<Body> dynamics;
    std::vector<Body> sorted;
    Boxes staticBoxes;
    Boxes dynamicBoxes;
    // The static grid is made again only when a static box or the static list changed.
    Grid staticGrid;
    Boxes gridStaticBoxes;
    std::vector<GameObject*> gridStatics;
    bool staticGridBuilt = false;
    Grid dynamicGrid;
    std::vector<size_t> candidates;
    size_t lastStatic = kNone;  // the last static with a Transform
    std::unordered_set<int32_t> reportedMassless;  // object ids already reported for mass 0
};

}  // namespace Engine
