// Cost of one physics step by body count (a tenth dynamic) against two bare loops over flat arrays that
// step the same scene by the same rules: every pair tested, and a uniform grid. A fourth loop only visits
// the engine's own components as any step over them must ("touch"), with no contact looked for. Rounds
// are interleaved; the figures are medians. The anchors' positions are checked against the engine's.
// Then one script pass over 1,000 objects. Arguments: body counts (default 100 1000 5000).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Components/BoxCollision.h"
#include "Components/RigidBody.h"
#include "Components/Transform.h"
#include "Core/CoreEngine.h"
#include "Logic/LogicController.h"
#include "Physics/Physic.h"

using namespace Engine;
using Clock = std::chrono::steady_clock;

namespace {

// Static boxes on a grid, one dynamic body in every tenth cell pushed against its wall.
void BuildBodies(CoreEngine& engine, int count) {
    // The smallest square grid that holds the count: 1000 bodies give 32 columns.
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    for (int i = 0; i < count; ++i) {
        GameObject* object = engine.CreateObject(i % 10 == 0 ? "Mover" : "Wall");
        Transform* t = object->AddComponent<Transform>();
        // The remainder is the column and the integer quotient the row: with 32 columns, body 33
        // stands at (20, 20). Boxes 10 wide at a spacing of 20 leave gaps of 10 between walls.
        t->translation = Vec3(static_cast<float>(i % columns) * 20.0f, static_cast<float>(i / columns) * 20.0f, 0.0f);
        RigidBody* body = object->AddComponent<RigidBody>();
        BoxCollision* box = object->AddComponent<BoxCollision>();
        box->scaleHorizontal = 10.0f;
        box->scaleVertical = 10.0f;
        if (i % 10 == 0) {
            body->dynamicState = RigidBody::kDynamic;
            body->force = Vec3(300.0f, 30.0f, 0.0f);
            // Measured from the mover's cell, the wall to the left ends at -20 + 5 = -15 and the
            // mover now begins at -12 - 4 = -16, so they overlap by 1 from the first step.
            t->translation.x -= 12.0f;  // starts half inside the wall cell to its left
            box->scaleHorizontal = 8.0f;
            box->scaleVertical = 8.0f;
        }
    }
}

// The scene as a bare program holds it: one flat record per body with a box.
struct Flat {
    // hw and hh are half sizes, whereas BoxCollision holds full ones; ox and oy are the box's
    // offset from the body's position.
    float x, y, vx, vy, fx, fy, mass, friction, hw, hh, ox, oy;
    bool dynamic, touching;
    int sides;
};

struct Box {
    float x0, y0, x1, y1;
};

inline Box BoxOf(const Flat& b) {
    const float cx = b.x + b.ox, cy = b.y + b.oy;
    return Box{cx - b.hw, cy - b.hh, cx + b.hw, cy + b.hh};
}
// Edges that just touch count as meeting, so a body pushed exactly flush with a wall can still
// register as touching it.
inline bool Meet(const Box& a, const Box& b) { return b.x0 <= a.x1 && b.y0 <= a.y1 && a.x0 <= b.x1 && a.y0 <= b.y1; }
// Tells which edges of b fall inside a: 1 and 2 for a's low and high x side, 4 for its high y
// side, 8 for its low y side. With a at 0..8 and b at 5..15 on x, only b's low edge is inside,
// giving 2. An axis on which b spans all of a sets no bit, and one on which b lies strictly within
// a sets both.
inline int Sides(const Box& a, const Box& b) {
    int s = 0;
    if (a.x0 <= b.x1 && b.x1 < a.x1) s |= 1;
    if (b.x0 <= a.x1 && a.x0 < b.x0) s |= 2;
    if (b.y0 <= a.y1 && a.y0 < b.y0) s |= 4;
    if (a.y0 <= b.y1 && b.y1 < a.y1) s |= 8;
    return s;
}
// Gives the displacement the caller subtracts from a to bring it flush with b. For a at 0..8 and b
// at 5..15, side 2 gives 8 - 5 = 3, and a moves to -3..5. With no side set the result is zero,
// which callers take as nothing to resolve.
inline void Push(int s, const Box& a, const Box& b, float& mx, float& my) {
    mx = my = 0;
    float px = 0, py = 0;
    const bool hx = s & 3, hy = s & 12;
    if (s & 1) px = a.x0 - b.x1; else if (s & 2) px = a.x1 - b.x0;
    if (s & 4) py = a.y1 - b.y0; else if (s & 8) py = a.y0 - b.y1;
    // With both axes overlapping, only the shorter way out is used; a tie goes to x.
    if (hx && hy) {
        if (std::fabs(px) <= std::fabs(py)) mx = px; else my = py;
    } else if (hx) {
        mx = px;
    } else if (hy) {
        my = py;
    }
}

// A uniform grid over boxes (CSR for the statics, made once; nodes for the movers, made per step).
struct FlatGrid {
    float ox = 0, oy = 0, cell = 20;
    int cols = 1, rows = 1;
    // Index of the newest node in each cell, or -1 for an empty cell; the nodes chain on through
    // their second member.
    std::vector<int> head;
    std::vector<std::pair<int, int>> nodes;  // item, next
    // The number of the last query that returned each item, so an item lying in several cells is
    // reported once.
    std::vector<unsigned> stamp;
    unsigned q = 0;
    // The extra column and row take boxes whose edge lies exactly on the far bound: a width of 100
    // with cells of 20 gives 6 columns. Stamps restart at 0, and Query raises q before comparing,
    // so no item looks already seen.
    void Reset(float x0, float y0, float x1, float y1, float c, size_t items) {
        ox = x0, oy = y0, cell = c;
        cols = static_cast<int>((x1 - x0) / c) + 1;
        rows = static_cast<int>((y1 - y0) / c) + 1;
        head.assign(static_cast<size_t>(cols * rows), -1);
        nodes.clear();
        stamp.assign(items, 0);
    }
    // Positions outside the grid fall into the border cells. Insert and Query clamp alike, so a
    // body pushed past the bounds is still found.
    int Cx(float v) const { return std::clamp(static_cast<int>(std::floor((v - ox) / cell)), 0, cols - 1); }
    int Cy(float v) const { return std::clamp(static_cast<int>(std::floor((v - oy) / cell)), 0, rows - 1); }
    // Adds the item to each cell its box covers. Inserting a moved item again leaves its old nodes
    // in place; these only yield extra candidates, which the exact box test rejects.
    void Insert(int item, const Box& b) {
        for (int y = Cy(b.y0); y <= Cy(b.y1); ++y)
            for (int x = Cx(b.x0); x <= Cx(b.x1); ++x) {
                nodes.emplace_back(item, head[y * cols + x]);
                head[y * cols + x] = static_cast<int>(nodes.size()) - 1;
            }
    }
    // Collects the items above index `after` whose cells the box reaches; -1 asks for all of them.
    // These are candidates only, since sharing a cell does not mean touching.
    void Query(const Box& b, int after, std::vector<int>& out) {
        out.clear();
        ++q;
        for (int y = Cy(b.y0); y <= Cy(b.y1); ++y)
            for (int x = Cx(b.x0); x <= Cx(b.x1); ++x)
                for (int n = head[y * cols + x]; n != -1; n = nodes[n].second) {
                    const int item = nodes[n].first;
                    if (item > after && stamp[item] != q) {
                        stamp[item] = q;
                        out.push_back(item);
                    }
                }
        // Contacts are resolved one after another and each push affects the next, so candidates
        // must come in the ascending order the plain loop uses for both versions to end at the
        // same positions.
        std::sort(out.begin(), out.end());
    }
};

// Steps a flat copy of the scene. The grid flag changes only how candidates are found; the contact
// rules are the same code for both versions.
struct Anchor {
    std::vector<Flat> bodies;
    std::vector<int> statics, dynamics;
    std::vector<Box> staticBoxes, dynamicBoxes;
    bool grid = false;
    FlatGrid staticGrid, dynamicGrid;
    bool staticGridBuilt = false;
    std::vector<int> cands;

    // Each object must have all three components, as the pointers are used unchecked. Bodies keep
    // the order of engine.objects, which SamePositions relies on to pair them by index.
    explicit Anchor(const CoreEngine& engine, bool useGrid) : grid(useGrid) {
        for (const auto& o : engine.objects) {
            auto [t, rb, box] = o->GetComponents<Transform, RigidBody, BoxCollision>();
            bodies.push_back(Flat{t->translation.x, t->translation.y, rb->velocity.x, rb->velocity.y, rb->force.x,
                                  rb->force.y, rb->mass, rb->kineticFriction, box->scaleHorizontal / 2.0f,
                                  box->scaleVertical / 2.0f, box->offsetX, box->offsetY,
                                  rb->dynamicState == RigidBody::kDynamic, false, 0});
        }
    }

    // Integrates first, then pushes movers out of walls, then movers apart from each other, and
    // applies friction last. Changing the order changes the resulting positions.
    void Step() {
        const float dt = static_cast<float>(1.0 / 60.0);
        for (Flat& b : bodies) {
            // Velocity is updated before position, so a step already moves with the new velocity.
            b.vx += dt * (b.fx / b.mass);
            b.vy += dt * (b.fy / b.mass);
            if (b.dynamic) {
                b.x += dt * b.vx;
                b.y += dt * b.vy;
            }
        }
        statics.clear();
        dynamics.clear();
        staticBoxes.clear();
        for (int i = 0; i < static_cast<int>(bodies.size()); ++i) {
            bodies[i].touching = false;
            if (bodies[i].dynamic) {
                dynamics.push_back(i);
            } else {
                statics.push_back(i);
                staticBoxes.push_back(BoxOf(bodies[i]));
            }
        }
        // Built only once because bodies that are not dynamic never move in Step. The grid stores
        // positions in staticBoxes, which is refilled in the same order each step, and not indices
        // into bodies.
        if (grid && !staticGridBuilt) {
            float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
            for (const Box& b : staticBoxes)
                x0 = std::min(x0, b.x0), y0 = std::min(y0, b.y0), x1 = std::max(x1, b.x1), y1 = std::max(y1, b.y1);
            staticGrid.Reset(x0, y0, x1, y1, 20.0f, staticBoxes.size());
            for (int i = 0; i < static_cast<int>(staticBoxes.size()); ++i) staticGrid.Insert(i, staticBoxes[i]);
            staticGridBuilt = true;
        }
        for (int ai : dynamics) {
            Flat& a = bodies[ai];
            Box box = BoxOf(a);
            // Returns true only when the mover was displaced; a contact with zero push still marks
            // it as touching. The box is recomputed after a push so that the following walls are
            // tested against the new position.
            auto hit = [&](int i) {
                const Box& o = staticBoxes[i];
                if (!Meet(box, o)) return false;
                a.sides = Sides(box, o);
                a.touching = true;
                float mx, my;
                Push(a.sides, box, o, mx, my);
                if (mx == 0 && my == 0) return false;
                a.x -= mx;
                a.y -= my;
                box = BoxOf(a);
                return true;
            };
            if (grid) {
                staticGrid.Query(box, -1, cands);
                for (size_t k = 0; k < cands.size(); ++k)
                    if (hit(cands[k])) {
                        const int from = cands[k];
                        // The push made the candidate list stale, so it is fetched again from the
                        // new position, but only for walls after this one. The plain loop never
                        // goes back to earlier walls either.
                        staticGrid.Query(box, from, cands);
                        // The loop's increment wraps this to 0, so the new list is read from its
                        // start.
                        k = static_cast<size_t>(-1);
                    }
            } else {
                for (int i = 0; i < static_cast<int>(staticBoxes.size()); ++i) hit(i);
            }
        }
        // Movers that touched a wall are handled first, each group keeping its order. This order
        // decides the sequence of the pair contacts below; the list is rebuilt in the next step.
        std::stable_partition(dynamics.begin(), dynamics.end(), [&](int i) { return bodies[i].touching; });
        dynamicBoxes.clear();
        for (int i : dynamics) dynamicBoxes.push_back(BoxOf(bodies[i]));
        // Takes positions in dynamics, not body indices. Both bodies move by the full push in
        // opposite directions, so an overlap of 3 becomes a gap of 3.
        auto pair = [&](int ai, int bi) {
            Flat& a = bodies[dynamics[ai]];
            Flat& b = bodies[dynamics[bi]];
            const Box& ba = dynamicBoxes[ai];
            const Box& bb = dynamicBoxes[bi];
            if (!Meet(ba, bb)) return false;
            a.sides = Sides(ba, bb);
            float mx, my;
            Push(a.sides, ba, bb, mx, my);
            if (mx == 0 && my == 0) return false;
            a.x -= mx, a.y -= my, b.x += mx, b.y += my;
            dynamicBoxes[ai] = BoxOf(a);
            dynamicBoxes[bi] = BoxOf(b);
            return true;
        };
        const int n = static_cast<int>(dynamics.size());
        if (grid && n > 0) {
            float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
            for (const Box& b : dynamicBoxes)
                x0 = std::min(x0, b.x0), y0 = std::min(y0, b.y0), x1 = std::max(x1, b.x1), y1 = std::max(y1, b.y1);
            // Rebuilt each step, since movers change place, and before any pair is resolved.
            dynamicGrid.Reset(x0, y0, x1, y1, 40.0f, dynamicBoxes.size());
            for (int i = 0; i < n; ++i) dynamicGrid.Insert(i, dynamicBoxes[i]);
            for (int ai = 0; ai < n; ++ai) {
                dynamicGrid.Query(dynamicBoxes[ai], -1, cands);
                for (size_t k = 0; k < cands.size(); ++k) {
                    const int bi = cands[k];
                    if (bi != ai && pair(ai, bi)) {
                        // Both bodies have moved, so they are entered at their new cells for later
                        // queries to find; the search then goes on after bi, as in the plain loop.
                        dynamicGrid.Insert(ai, dynamicBoxes[ai]);
                        dynamicGrid.Insert(bi, dynamicBoxes[bi]);
                        dynamicGrid.Query(dynamicBoxes[ai], bi, cands);
                        k = static_cast<size_t>(-1);
                    }
                }
            }
        } else {
            // Each pair comes up twice, once from either side, just as the grid branch asks for
            // all candidates with -1.
            for (int ai = 0; ai < n; ++ai)
                for (int bi = 0; bi < n; ++bi)
                    if (bi != ai) pair(ai, bi);
        }
        for (Flat& b : bodies)
            if (b.dynamic) {
                // Friction takes a fixed share per step, not scaled by dt: 0.1 would leave 90
                // percent of the velocity.
                b.vx -= b.friction * b.vx;
                b.vy -= b.friction * b.vy;
            }
    }
};

// The least any step over the engine's own components must do: visit each body's RigidBody, Transform
// and BoxCollision once, read the fields the step reads and write its velocity, its acceleration, a
// mover's position and a wall's stored box; no contact is looked for.
struct Touch {
    // Borrowed pointers into the scene, which must outlive the Touch. They are gathered once, so
    // the timed step does no component lookup.
    struct Parts {
        RigidBody* body;
        Transform* transform;
        BoxCollision* box;
    };
    std::vector<Parts> parts;
    explicit Touch(const CoreEngine& engine) {
        for (const auto& o : engine.objects) {
            auto [t, rb, box] = o->GetComponents<Transform, RigidBody, BoxCollision>();
            parts.push_back(Parts{rb, t, box});
        }
    }
    void Step() {
        const float dt = static_cast<float>(1.0 / 60.0);
        for (const Parts& p : parts) {
            RigidBody& rb = *p.body;
            rb.acceleration = rb.force / rb.mass;
            rb.velocity.x += dt * rb.acceleration.x;
            rb.velocity.y += dt * rb.acceleration.y;
            rb.acceleration.Fill(0.0f);
            Vec3& t = p.transform->translation;
            if (rb.dynamicState != RigidBody::kStatic) {
                t.x += dt * rb.velocity.x;
                t.y += dt * rb.velocity.y;
                rb.velocity.x -= rb.kineticFriction * rb.velocity.x;
                rb.velocity.y -= rb.kineticFriction * rb.velocity.y;
            } else {
                BoxCollision& c = *p.box;
                const float cx = t.x + c.offsetX, cy = t.y + c.offsetY;
                c.bounds.min.x = cx - c.scaleHorizontal / 2.0f, c.bounds.min.y = cy - c.scaleVertical / 2.0f;
                c.bounds.max.x = cx + c.scaleHorizontal / 2.0f, c.bounds.max.y = cy + c.scaleVertical / 2.0f;
            }
        }
    }
};

// Takes a copy because sorting reorders it. For the 41 rounds used here it picks index 20, the
// true middle; for an even count it would be the upper of the two middle values.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// Mean microseconds per call over the repeats, which spreads the cost of reading the clock over
// many short steps.
template <typename F>
double Us(F step, int repeat) {
    auto start = Clock::now();
    for (int i = 0; i < repeat; ++i) step();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / repeat;
}

// Compares bits, not values, so the slightest rounding difference counts, and so does 0 against
// -0.
bool SamePositions(const CoreEngine& engine, const Anchor& anchor) {
    for (size_t i = 0; i < engine.objects.size(); ++i) {
        const Vec3& t = engine.objects[i]->GetComponent<Transform>()->translation;
        if (std::memcmp(&t.x, &anchor.bodies[i].x, sizeof(float)) != 0 ||
            std::memcmp(&t.y, &anchor.bodies[i].y, sizeof(float)) != 0)
            return false;
    }
    return true;
}

class CounterScript : public Component {
    QUILLO_COMPONENT(CounterScript, 40)
public:
    int frames = 0;
    explicit CounterScript(GameObject* owner = nullptr) : Component(owner) {}
    bool Update() override {
        // The counter and the position change give each script a little real work, including one
        // component lookup.
        ++frames;
        if (Transform* t = owner->GetComponent<Transform>()) t->translation.x += 1.0f;
        return true;
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i) counts.push_back(std::atoi(argv[i]));
    if (counts.empty()) counts = {100, 1000, 5000};
    std::printf("%8s %12s %12s %12s %12s %10s %10s %14s %6s\n", "bodies", "engine us", "pairs us", "grid us",
                "touch us", "eng/pairs", "eng/grid", "(eng-touch)/grid", "same");
    for (int count : counts) {
        CoreEngine engine;
        Physic physic(&engine);
        BuildBodies(engine, count);
        Anchor pairs(engine, false), grid(engine, true);
        // The touch loop walks a scene of its own, built alike, so that the engine's stays untouched.
        CoreEngine touchScene;
        BuildBodies(touchScene, count);
        Touch touch(touchScene);
        for (int i = 0; i < 30; ++i) {  // settle into resting contacts
            physic.Step();
            pairs.Step();
            grid.Step();
        }
        const bool same = SamePositions(engine, pairs) && SamePositions(engine, grid);
        // Keeps a measurement near 20,000 body steps: 200 repeats for 100 bodies, 20 for 1000, 4
        // for 5000, and at least one beyond that.
        const int repeat = std::max(1, 20000 / count);
        std::vector<double> e, p, g, t;
        for (int round = 0; round < 41; ++round) {
            e.push_back(Us([&] { physic.Step(); }, repeat));
            p.push_back(Us([&] { pairs.Step(); }, repeat));
            g.push_back(Us([&] { grid.Step(); }, repeat));
            t.push_back(Us([&] { touch.Step(); }, repeat));
        }
        const double me = Median(e), mp = Median(p), mg = Median(g), mt = Median(t);
        // The third ratio sets aside the cost of merely visiting the components: 50 us for the
        // engine, 20 for touch and 10 for the grid give 3. Positions are compared again here,
        // which is valid because the engine and the pairs loop have made equally many steps.
        std::printf("%8d %12.2f %12.2f %12.2f %12.2f %10.2f %10.2f %14.2f %6s\n", count, me, mp, mg, mt, me / mp,
                    me / mg, (me - mt) / mg, same && SamePositions(engine, pairs) ? "yes" : "NO");
    }

    CoreEngine engine;
    LogicController logic(&engine);
    for (int i = 0; i < 1000; ++i) {
        GameObject* object = engine.CreateObject("Scripted" + std::to_string(i));
        object->AddComponent<Transform>();
        object->AddComponent<RigidBody>();
        object->AddComponent<CounterScript>();
    }
    std::vector<double> s;
    // Each of the 41 samples is the mean of 100 passes.
    for (int round = 0; round < 41; ++round) s.push_back(Us([&] { logic.Update(); }, 100));
    std::printf("script pass over 1000 objects: %.2f us\n", Median(s));
    return 0;
}
