// The step against a plain transcription of its algorithm: every pair tested in list order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "Components/BoxCollision.h"
#include "Components/RigidBody.h"
#include "Components/Transform.h"
#include "Core/CoreEngine.h"
#include "Physics/Physic.h"
#include "TestSupport.h"

using namespace Engine;

namespace {

// Turns a set of contact sides into the shift that the caller subtracts from a and adds to b. Bit
// 1 comes before 2 and bit 4 before 8, so at most one depth per axis counts. With a spanning 8 to
// 18 and b spanning 0 to 10 in x, bit 1 gives 8 - 10 = -2, and subtracting it moves a by 2 to the
// right, clear of b. Without any side the shift is zero.
void Move(int sides, const AABB& a, const AABB& b, float& mx, float& my) {
    mx = my = 0.0f;
    float px = 0.0f, py = 0.0f;
    bool hx = false, hy = false;
    if (sides & 1) {
        px = a.min.x - b.max.x;
        hx = true;
    } else if (sides & 2) {
        px = a.max.x - b.min.x;
        hx = true;
    }
    if (sides & 4) {
        py = a.max.y - b.min.y;
        hy = true;
    } else if (sides & 8) {
        py = a.min.y - b.max.y;
        hy = true;
    }
    if (hx && hy) {
        // The axis with the smaller depth wins and a tie goes to x. A -2 in x against a 2 in y
        // therefore pushes sideways; with < in place of <= it would push vertically.
        if (std::fabs(px) <= std::fabs(py))
            mx = px;
        else
            my = py;
    } else if (hx) {
        mx = px;
    } else if (hy) {
        my = py;
    }
}

// Resolves one body against a list, in list order. The pushes take effect at once, so an early
// pair changes what later pairs see and the order is part of the result. The caller must pass a
// body with a box and a RigidBody; a missing transform ends the call.
void CollideWithBodies(GameObject* a, const std::vector<GameObject*>& list) {
    Transform* ta = a->GetComponent<Transform>();
    BoxCollision* ba = a->GetComponent<BoxCollision>();
    RigidBody* ra = a->GetComponent<RigidBody>();
    if (!ta) return;
    for (GameObject* b : list) {
        if (b == a) continue;
        Transform* tb = b->GetComponent<Transform>();
        BoxCollision* bb = b->GetComponent<BoxCollision>();
        RigidBody* rb = b->GetComponent<RigidBody>();
        if (!tb || !bb || !rb) continue;
        // Computed anew for each pair, because the pair before may have moved a, and an earlier
        // call may have moved b.
        AABB boxA = ComputeBox(ta, ba), boxB = ComputeBox(tb, bb);
        // Stored before the overlap test, so a body that was examined without being hit gets fresh
        // bounds too. They describe the position before this pair's push.
        ba->bounds = boxA;
        bb->bounds = boxB;
        if (!TestBoxCollision(boxA, boxB)) continue;
        // Overwritten by each hit and not cleared in between, so the last contact stays readable
        // through steps without one.
        ba->contactSides = CollisionSides(boxA, boxB);
        float mx, my;
        Move(ba->contactSides, boxA, boxB, mx, my);
        ta->translation.x -= mx;
        ta->translation.y -= my;
        // A static body stays put and marks the mover. Two movers both move by the full shift: at
        // an overlap of 2 each gives way by 2, which leaves a gap of 2.
        if (rb->dynamicState != 0) {
            ra->touchingStatic = true;
        } else {
            tb->translation.x += mx;
            tb->translation.y += my;
        }
    }
}

// One step in the order the comparison depends on: forces into velocities, velocities into
// positions, movers against walls, movers against movers, then friction. Everything is worked out
// from the engine's list with nothing kept between steps.
void ReferenceStep(CoreEngine& engine, float dt) {
    for (auto& o : engine.objects) {
        RigidBody* rb = o->GetComponent<RigidBody>();
        // Skips massless bodies, which would divide by zero.
        if (!rb || rb->mass == 0.0f) continue;
        rb->acceleration = rb->force / rb->mass;
        rb->velocity.x += dt * rb->acceleration.x;
        rb->velocity.y += dt * rb->acceleration.y;
        rb->velocity.z += rb->acceleration.z;
        // The acceleration is spent after each step, while the force stays and acts again until
        // something changes it.
        rb->acceleration.Fill(0.0f);
    }
    for (auto& o : engine.objects) {
        RigidBody* rb = o->GetComponent<RigidBody>();
        Transform* t = o->GetComponent<Transform>();
        // A static body collects velocity above but is not moved by it. Ghosts, state 2, do move.
        if (!rb || rb->dynamicState == 1 || !t) continue;
        t->translation.x += dt * rb->velocity.x;
        t->translation.y += dt * rb->velocity.y;
        t->translation.z += rb->velocity.z;
    }
    std::vector<GameObject*> statics, dynamics;
    for (auto& o : engine.objects) {
        RigidBody* rb = o->GetComponent<RigidBody>();
        // Ghosts and bodies without a box stay out of both lists and keep their old
        // touchingStatic. A body without a transform gets in, and CollideWithBodies passes over
        // it.
        if (!rb || rb->dynamicState == 2 || !o->GetComponent<BoxCollision>()) continue;
        rb->touchingStatic = false;
        if (rb->dynamicState == 1) statics.push_back(o.get());
        if (rb->dynamicState == 0) dynamics.push_back(o.get());
    }
    // Walls come first, so that touchingStatic is settled for all movers before the sort reads it.
    for (GameObject* a : dynamics) CollideWithBodies(a, statics);
    // Movers that touch a wall are handled first. The sort has to be stable, since the order among
    // equals decides the pushes and must remain the order of the engine's list.
    std::stable_sort(dynamics.begin(), dynamics.end(), [](GameObject* x, GameObject* y) {
        return x->GetComponent<RigidBody>()->touchingStatic && !y->GetComponent<RigidBody>()->touchingStatic;
    });
    // A pair of movers comes up twice, once from either side, and the second look already sees the
    // positions left by the first.
    for (GameObject* a : dynamics) CollideWithBodies(a, dynamics);
    for (auto& o : engine.objects) {
        RigidBody* rb = o->GetComponent<RigidBody>();
        if (!rb || rb->dynamicState == 1) continue;
        // Friction takes a fixed share of the velocity per step: at 0.05 a speed of 100 drops to
        // 95. It comes last, so it acts on the next step's movement.
        rb->velocity.x -= rb->kineticFriction * rb->velocity.x;
        rb->velocity.y -= rb->kineticFriction * rb->velocity.y;
    }
}

// Crowded random scenes: overlapping walls and movers, ghosts, bodies without a box or a transform.
void BuildScene(CoreEngine& engine, unsigned seed, int count, float spread = 60.0f) {
    // The seed settles the whole scene, so two calls with the same arguments build equal scenes.
    // The tests depend on this to set two engines side by side.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> pos(-spread, spread), size(2.0f, 30.0f), speed(-200.0f, 200.0f);
    for (int i = 0; i < count; ++i) {
        GameObject* o = engine.CreateObject("Body");
        // Out of 20 kinds, 0 to 7 are static, 8 to 17 dynamic and 18 to 19 ghosts. Kind 0 gets no
        // transform, so the bodies without one begin as static.
        int kind = static_cast<int>(rng() % 20);
        if (kind != 0) o->AddComponent<Transform>()->translation = Vec3(pos(rng), pos(rng), 0.0f);
        RigidBody* rb = o->AddComponent<RigidBody>();
        rb->dynamicState = kind < 8 ? 1 : (kind < 18 ? 0 : 2);
        rb->velocity = Vec3(speed(rng), speed(rng), 0.0f);
        rb->force = Vec3(speed(rng), speed(rng), 0.0f);
        rb->kineticFriction = 0.05f;
        // One body in ten, on average, goes without a box.
        if (rng() % 10 != 0) {
            BoxCollision* box = o->AddComponent<BoxCollision>();
            box->scaleHorizontal = size(rng);
            box->scaleVertical = size(rng);
            box->offsetX = (rng() % 4 == 0) ? pos(rng) / 10.0f : 0.0f;
        }
        if (rng() % 3 == 0 && i > 0) {
            // Snap to a neighbour so that equal penetrations and touching edges occur.
            Transform* t = o->GetComponent<Transform>();
            Transform* prev = engine.objects[i - 1]->GetComponent<Transform>();
            if (t && prev) t->translation = Vec3(prev->translation.x + 10.0f, prev->translation.y, 0.0f);
        }
    }
    if (seed % 4 == 0) {
        // One mover among walls: its stored box comes from the walls alone.
        GameObject* mover = nullptr;
        Transform* lastWall = nullptr;
        for (auto& o : engine.objects) {
            RigidBody* rb = o->GetComponent<RigidBody>();
            Transform* t = o->GetComponent<Transform>();
            if (rb->dynamicState == 0 && !mover && t && o->GetComponent<BoxCollision>()) {
                mover = o.get();
                continue;
            }
            // Turns the dynamic bodies other than the chosen mover into walls, including earlier
            // ones that lacked a transform or a box.
            if (rb->dynamicState == 0) rb->dynamicState = 1;
            if (rb->dynamicState == 1 && t && o->GetComponent<BoxCollision>()) lastWall = t;
        }
        // Put it into the last wall, whose push decides the box it keeps.
        if (mover && lastWall && seed % 8 == 0)
            mover->GetComponent<Transform>()->translation = lastWall->translation + Vec2(3.0f, 2.0f);
    }
}

// Compares bits, which is stricter than ==: 0.0 and -0.0 differ, while two NaNs with the same bits
// count as equal.
bool Same(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Positions, contact sides, flags and stored bounds of two scenes built alike, bit for bit.
::testing::AssertionResult SameScenes(CoreEngine& mine, CoreEngine& reference) {
    // Has to come first, since the loop uses one index for both lists.
    if (mine.objects.size() != reference.objects.size()) return ::testing::AssertionFailure() << "object counts";
    for (size_t i = 0; i < mine.objects.size(); ++i) {
        GameObject* a = mine.objects[i].get();
        GameObject* b = reference.objects[i].get();
        Transform* ta = a->GetComponent<Transform>();
        Transform* tb = b->GetComponent<Transform>();
        // Checks for a transform in the first scene alone and relies on the second having the same
        // components. The same holds for the RigidBody and box checks below.
        if (ta && !(Same(ta->translation.x, tb->translation.x) && Same(ta->translation.y, tb->translation.y)))
            return ::testing::AssertionFailure() << "body " << i << ": " << ta->translation.x << "," << ta->translation.y
                                                 << " vs " << tb->translation.x << "," << tb->translation.y;
        RigidBody* ra = a->GetComponent<RigidBody>();
        RigidBody* rb = b->GetComponent<RigidBody>();
        if (ra && ra->touchingStatic != rb->touchingStatic) return ::testing::AssertionFailure() << "touching " << i;
        BoxCollision* ba = a->GetComponent<BoxCollision>();
        BoxCollision* bb = b->GetComponent<BoxCollision>();
        if (ba && ba->contactSides != bb->contactSides) return ::testing::AssertionFailure() << "sides " << i;
        if (ba && !(Same(ba->bounds.min.x, bb->bounds.min.x) && Same(ba->bounds.min.y, bb->bounds.min.y) &&
                    Same(ba->bounds.max.x, bb->bounds.max.x) && Same(ba->bounds.max.y, bb->bounds.max.y)))
            return ::testing::AssertionFailure() << "bounds " << i;
    }
    return ::testing::AssertionSuccess();
}

// Something a script does between steps, done to both scenes alike.
void Disturb(CoreEngine& engine, int step, std::mt19937& rng) {
    std::uniform_real_distribution<float> shift(-30.0f, 30.0f);
    const size_t n = engine.objects.size();
    switch (step % 4) {
        case 0:  // a wall moves
            for (size_t i = 0; i < n; ++i) {
                RigidBody* rb = engine.objects[i]->GetComponent<RigidBody>();
                Transform* t = engine.objects[i]->GetComponent<Transform>();
                if (rb && t && rb->dynamicState == 1) {
                    // Moves the first wall found and leaves the loop; the break after the loop
                    // leaves the switch.
                    t->translation.x += shift(rng);
                    break;
                }
            }
            break;
        case 1: {  // a body comes
            GameObject* o = engine.CreateObject("Late");
            o->AddComponent<Transform>()->translation = Vec3(shift(rng), shift(rng), 0.0f);
            o->AddComponent<RigidBody>()->dynamicState = static_cast<int>(rng() % 2);
            BoxCollision* box = o->AddComponent<BoxCollision>();
            box->scaleHorizontal = box->scaleVertical = 12.0f;
            break;
        }
        case 2:  // a body loses its box
            // The body picked may have no box, as some are built without one and others lose
            // theirs here.
            engine.objects[rng() % n]->RemoveComponent(BoxCollision::kTypeId);
            break;
        default:  // a body changes between static and dynamic
            // Turns 0 into 1 and 1 into 0. A ghost becomes static, since 1 - 2 % 2 = 1.
            if (RigidBody* rb = engine.objects[rng() % n]->GetComponent<RigidBody>()) rb->dynamicState = 1 - (rb->dynamicState % 2);
            break;
    }
}

TEST(PhysicReference, StepMatchesThePlainAlgorithm) {
    QuilloTest::CaptureStdout quiet;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        // Gives 10 to 82 bodies: seed 6 makes 10 + 6 * 12 = 82 and seed 7 is back at 10.
        const int count = 10 + static_cast<int>(seed % 7) * 12;
        CoreEngine mine;
        BuildScene(mine, seed, count);
        Physic physic(&mine);
        CoreEngine reference;
        BuildScene(reference, seed, count);
        for (int step = 0; step < 25; ++step) {
            physic.Step();
            // Has to be the very float that Physic::Step works with, as a difference in the last
            // bit would show up in the comparisons.
            ReferenceStep(reference, static_cast<float>(1.0 / 60.0));
        }
        for (int i = 0; i < count; ++i) {
            GameObject* a = mine.objects[i].get();
            GameObject* b = reference.objects[i].get();
            if (Transform* ta = a->GetComponent<Transform>()) {
                Transform* tb = b->GetComponent<Transform>();
                // Compared once after all 25 steps; the later tests compare after each step.
                ASSERT_TRUE(Same(ta->translation.x, tb->translation.x) && Same(ta->translation.y, tb->translation.y))
                    << "seed " << seed << " body " << i << ": " << ta->translation.x << "," << ta->translation.y
                    << " vs " << tb->translation.x << "," << tb->translation.y;
            }
            RigidBody* ra = a->GetComponent<RigidBody>();
            RigidBody* rb = b->GetComponent<RigidBody>();
            ASSERT_TRUE(Same(ra->velocity.x, rb->velocity.x) && Same(ra->velocity.y, rb->velocity.y))
                << "seed " << seed << " body " << i;
            ASSERT_EQ(ra->touchingStatic, rb->touchingStatic) << "seed " << seed << " body " << i;
            if (BoxCollision* ba = a->GetComponent<BoxCollision>()) {
                BoxCollision* bb = b->GetComponent<BoxCollision>();
                ASSERT_EQ(ba->contactSides, bb->contactSides) << "seed " << seed << " body " << i;
                ASSERT_TRUE(Same(ba->bounds.min.x, bb->bounds.min.x) && Same(ba->bounds.max.y, bb->bounds.max.y) &&
                            Same(ba->bounds.min.y, bb->bounds.min.y) && Same(ba->bounds.max.x, bb->bounds.max.x))
                    << "seed " << seed << " body " << i << " bounds " << ba->bounds.min.x << " vs "
                    << bb->bounds.min.x;
            }
        }
    }
}

// Wide scenes over many grid cells, stepped a few hundred times while scripts move walls, add bodies
// and take boxes away.
TEST(PhysicReference, LongRunsWithChangesMatchThePlainAlgorithm) {
    QuilloTest::CaptureStdout quiet;
    struct Case {
        unsigned seed;
        int count;
        float spread;
        int disturbEvery;  // 0: never
    };
    // The mix runs from 60 bodies packed within 80 units to 200 scattered over 3000, and from no
    // changes at all to one every 7 steps.
    const Case cases[] = {{101, 120, 400.0f, 0}, {102, 300, 900.0f, 25}, {103, 60, 80.0f, 10}, {104, 200, 3000.0f, 40},
                          {105, 150, 250.0f, 7}};
    for (const Case& c : cases) {
        CoreEngine mine, reference;
        BuildScene(mine, c.seed, c.count, c.spread);
        BuildScene(reference, c.seed, c.count, c.spread);
        Physic physic(&mine);
        // Two generators with one seed. A shared one would hand the second scene different
        // numbers.
        std::mt19937 rngMine(c.seed), rngReference(c.seed);
        for (int step = 0; step < 300; ++step) {
            // Step 0 counts as well, so a disturbed run begins with a moved wall. At one change
            // every 7 steps, 300 steps have 43 of them, from step 0 to step 294.
            if (c.disturbEvery && step % c.disturbEvery == 0) {
                Disturb(mine, step / c.disturbEvery, rngMine);
                Disturb(reference, step / c.disturbEvery, rngReference);
            }
            // One Physic lives through the whole run, so anything it carries from step to step has
            // to keep up with the changes made in between.
            physic.Step();
            ReferenceStep(reference, static_cast<float>(1.0 / 60.0));
            // Checked after each step, so a failure names the first step at which the scenes part.
            ASSERT_TRUE(SameScenes(mine, reference)) << "seed " << c.seed << " step " << step;
        }
    }
}


// Velocities of two scenes built alike, bit for bit.
::testing::AssertionResult SameVelocities(CoreEngine& mine, CoreEngine& reference) {
    // Indexes both lists without comparing their lengths, so it belongs after SameScenes, which
    // does.
    for (size_t i = 0; i < mine.objects.size(); ++i) {
        RigidBody* ra = mine.objects[i]->GetComponent<RigidBody>();
        RigidBody* rb = reference.objects[i]->GetComponent<RigidBody>();
        // The negations compare presence alone: the two pointers differ anyway, as each scene has
        // its own objects.
        if (!ra != !rb) return ::testing::AssertionFailure() << "body " << i << " has a RigidBody in one scene only";
        if (ra && !(Same(ra->velocity.x, rb->velocity.x) && Same(ra->velocity.y, rb->velocity.y)))
            return ::testing::AssertionFailure() << "velocity " << i;
    }
    return ::testing::AssertionSuccess();
}

// A wall with a box at (x, y), made outside any list.
std::shared_ptr<GameObject> Wall(float x, float y, int state = RigidBody::kStatic) {
    auto o = CoreEngine::MakeGameObject("Aside");
    o->AddComponent<Transform>()->translation = Vec3(x, y, 0.0f);
    o->AddComponent<RigidBody>()->dynamicState = state;
    BoxCollision* box = o->AddComponent<BoxCollision>();
    box->scaleHorizontal = box->scaleVertical = 14.0f;
    return o;
}

GameObject* FirstWith(CoreEngine& engine, int state, size_t skip = 0) {
    for (auto& o : engine.objects) {
        RigidBody* rb = o->GetComponent<RigidBody>();
        // The countdown stands last in the condition, so it runs for full matches alone: a skip of
        // 1 returns the second match. Null means there were too few, and most callers below use
        // the result unchecked, so their scenes must hold enough such bodies.
        if (rb && rb->dynamicState == state && o->GetComponent<Transform>() && o->GetComponent<BoxCollision>() &&
            skip-- == 0)
            return o.get();
    }
    return nullptr;
}

// Objects kept aside by a scene's script: made before the run, or taken out of the list without dying.
struct Aside {
    std::vector<std::shared_ptr<GameObject>> kept;
};

// What scripts do to the lists and to the walls between two steps, through the engine's operations
// and by editing the lists directly; each is done to both scenes alike.
TEST(PhysicReference, ChangesBetweenStepsMatchThePlainAlgorithm) {
    QuilloTest::CaptureStdout quiet;
    using Change = std::function<void(CoreEngine&, Aside&)>;
    struct Case {
        const char* name;
        Change change;
    };
    const Case cases[] = {
        {"object made", [](CoreEngine& e, Aside&) {
             GameObject* o = e.CreateObject("Late");
             o->AddComponent<Transform>()->translation = Vec3(5.0f, 5.0f, 0.0f);
             o->AddComponent<RigidBody>()->dynamicState = RigidBody::kDynamic;
             o->AddComponent<BoxCollision>()->scaleHorizontal = 20.0f;
         }},
        {"object pushed onto the list", [](CoreEngine& e, Aside&) { e.objects.push_back(Wall(0.0f, 0.0f)); }},
        {"wall removed", [](CoreEngine& e, Aside&) { e.RemoveObject(FirstWith(e, RigidBody::kStatic)); }},
        {"wall erased from the list and one made", [](CoreEngine& e, Aside&) {
             GameObject* wall = FirstWith(e, RigidBody::kStatic);
             // One object goes and another comes, so the list keeps its length and a change
             // noticed by counting alone would be missed.
             e.RemoveObjectsIf([wall](const GameObject* o) { return o == wall; });
             e.objects.push_back(Wall(1.0f, -2.0f));
         }},
        {"entry swapped for one made earlier, the old one kept alive", [](CoreEngine& e, Aside& aside) {
             // The length stays the same here too. The change is applied twice, at steps 12 and
             // 25, so the second swap brings the first object back into the list.
             std::swap(e.objects[2], aside.kept[0]);
         }},
        {"two entries swapped", [](CoreEngine& e, Aside&) { std::swap(e.objects[1], e.objects[e.objects.size() - 2]); }},
        {"one object listed twice", [](CoreEngine& e, Aside&) { e.objects.push_back(e.objects[3]); }},
        {"box taken and given again", [](CoreEngine& e, Aside&) {
             // The object stays in its place while its box becomes a new component, so a box
             // pointer kept from the step before would no longer be the right one.
             GameObject* o = FirstWith(e, RigidBody::kDynamic);
             o->RemoveComponent(BoxCollision::kTypeId);
             o->AddComponent<BoxCollision>()->scaleHorizontal = 40.0f;
         }},
        {"rigid body taken from a wall", [](CoreEngine& e, Aside&) {
             // Leaves an object with a transform and a box that takes no further part in
             // collisions.
             FirstWith(e, RigidBody::kStatic)->RemoveComponent(RigidBody::kTypeId);
         }},
        {"rigid body given by name", [](CoreEngine& e, Aside&) {
             for (auto& o : e.objects)
                 if (!o->GetComponent<RigidBody>()) o->AddComponent("RigidBody");
         }},
        {"wall moved by a script", [](CoreEngine& e, Aside&) {
             // Takes the second wall and writes its transform directly, without any call that
             // could announce the move.
             FirstWith(e, RigidBody::kStatic, 1)->GetComponent<Transform>()->translation.x += 9.5f;
         }},
        {"wall box grown", [](CoreEngine& e, Aside&) {
             // Changes the wall's extent while its position stays the same.
             FirstWith(e, RigidBody::kStatic)->GetComponent<BoxCollision>()->scaleVertical += 25.0f;
         }},
        {"stored bounds scribbled", [](CoreEngine& e, Aside&) {
             // Bodies that the step examines get their bounds written anew, while the others must
             // keep the scribbled values, as they do in the reference.
             for (auto& o : e.objects)
                 if (BoxCollision* b = o->GetComponent<BoxCollision>()) b->bounds.min.x = b->bounds.max.y = 1234.5f;
         }},
        {"every mover a ghost, stored bounds scribbled", [](CoreEngine& e, Aside&) {
             // Without movers the reference examines no box at all, so the scribbled values have
             // to survive on walls and ghosts alike.
             for (auto& o : e.objects) {
                 if (RigidBody* rb = o->GetComponent<RigidBody>(); rb && rb->dynamicState == RigidBody::kDynamic)
                     rb->dynamicState = RigidBody::kGhost;
                 if (BoxCollision* b = o->GetComponent<BoxCollision>()) b->bounds.max.x = -77.0f;
             }
         }},
        {"a wall becomes a mover", [](CoreEngine& e, Aside&) {
             // A different wall each time, since the first one no longer matches the second time
             // round.
             FirstWith(e, RigidBody::kStatic)->GetComponent<RigidBody>()->dynamicState = RigidBody::kDynamic;
         }},
        {"list emptied and filled again", [](CoreEngine& e, Aside&) {
             // Refills with 30 bodies in place of 40, from one fixed seed, so both scenes end up
             // equal again.
             e.ClearObjects();
             BuildScene(e, 77, 30);
         }},
    };
    for (const Case& c : cases) {
        // 8 is divisible by both 4 and 8, which gives a lone mover set into a wall when the scene
        // has both; 3 and 21 give ordinary scenes with several movers.
        for (unsigned seed : {3u, 8u, 21u}) {
            CoreEngine mine, reference;
            BuildScene(mine, seed, 40);
            BuildScene(reference, seed, 40);
            Aside asideMine, asideReference;
            // Equal but separate objects, one for either scene, because a shared body would be
            // moved by both steps.
            asideMine.kept.push_back(Wall(3.0f, 4.0f, RigidBody::kDynamic));
            asideReference.kept.push_back(Wall(3.0f, 4.0f, RigidBody::kDynamic));
            Physic physic(&mine);
            for (int step = 0; step < 40; ++step) {
                // The run starts undisturbed, then takes the change twice with more steps after
                // each, so a difference that builds up slowly can still show.
                if (step == 12 || step == 25) {
                    c.change(mine, asideMine);
                    c.change(reference, asideReference);
                }
                physic.Step();
                ReferenceStep(reference, static_cast<float>(1.0 / 60.0));
                // Comes before the velocity check because it also compares the object counts.
                ASSERT_TRUE(SameScenes(mine, reference)) << c.name << ", seed " << seed << ", step " << step;
                ASSERT_TRUE(SameVelocities(mine, reference)) << c.name << ", seed " << seed << ", step " << step;
            }
        }
    }
}

// A wall's stored box is written again by every step that has a mover, as the plain step examines it.
TEST(PhysicReference, WallBoundsAreRewrittenWhileAMoverExists) {
    CoreEngine engine;
    Physic physic(&engine);
    auto wall = Wall(0.0f, 0.0f);
    engine.objects.push_back(wall);
    BoxCollision* box = wall->GetComponent<BoxCollision>();
    physic.Step();
    // Still 0, where a written box would have its edge at 7.
    EXPECT_EQ(box->bounds.max.x, 0.0f) << "no mover: the wall is never examined";
    // Its box spans 93 to 107 and the wall's -7 to 7. They do not touch, so the rewriting cannot
    // depend on a hit.
    engine.objects.push_back(Wall(100.0f, 0.0f, RigidBody::kDynamic));
    for (int step = 0; step < 3; ++step) {
        // Spoiled before each step, so a value left over from the step before cannot pass. The
        // expected edges are 0 - 14 / 2 = -7 and 0 + 14 / 2 = 7.
        box->bounds.min.x = 999.0f;
        physic.Step();
        EXPECT_EQ(box->bounds.min.x, -7.0f) << "step " << step;
        EXPECT_EQ(box->bounds.max.y, 7.0f) << "step " << step;
    }
    wall->GetComponent<Transform>()->translation.x = 50.0f;  // moved by a script
    physic.Step();
    // 50 - 7 = 43, so the box follows the moved transform in the very next step.
    EXPECT_EQ(box->bounds.min.x, 43.0f);
}

}  // namespace
