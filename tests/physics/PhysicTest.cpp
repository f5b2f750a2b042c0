/*
 * Exercises the fixed-step physics system and its box collision functions on small scenes built in
 * code. A scene is made by adding Transform, RigidBody and BoxCollision parts to engine objects;
 * the test then runs time through Frame, which goes by way of the global frame time, Update and
 * the accumulator, or calls Step directly to get an exact number of steps. Results are read back
 * from the same components. The collision queries need no step, as they work from the objects'
 * present positions. Table tests reuse one engine, so they clear its objects before each case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Components/BoxCollision.h"
#include "Components/RigidBody.h"
#include "Components/Transform.h"
#include "Core/CoreEngine.h"
#include "Debug/Timing.h"
#include "Physics/Physic.h"
#include "TestSupport.h"
#include "Time/FrameClock.h"

using namespace Engine;

namespace {

// GoogleTest builds a new fixture for each test, so objects and leftover time do not pass from one
// test to the next. The global frame time is not part of the fixture and has to be reset
// separately.
class PhysicTest : public ::testing::Test {
protected:
    // Must stay declared before physic: members are built in this order and destroyed in reverse,
    // so the engine behind the pointer outlives the physics system.
    CoreEngine engine;
    Physic physic{&engine};

    void TearDown() override { gFrameTime = 0.0; }

    // An object with a Transform at (x, y), a RigidBody of the given state and, when w > 0, a w by h box.
    GameObject* Body(const std::string& name, float x, float y, int state, float w = 0.0f, float h = 0.0f) {
        GameObject* object = engine.CreateObject(name);
        object->AddComponent<Transform>()->translation = Vec3(x, y, 0.0f);
        RigidBody* body = object->AddComponent<RigidBody>();
        body->dynamicState = state;
        // Friction is off unless a test sets it, so expected velocities and positions come out as
        // round numbers.
        body->kineticFriction = 0.0f;
        // Width alone decides whether a box is added; a height given with zero width has no
        // effect.
        if (w > 0.0f) {
            BoxCollision* box = object->AddComponent<BoxCollision>();
            box->scaleHorizontal = w;
            box->scaleVertical = h;
        }
        return object;
    }
    // Returns a reference, so a test can also place an object by assigning to it.
    static Vec3& Pos(GameObject* o) { return o->GetComponent<Transform>()->translation; }
    static RigidBody* Rb(GameObject* o) { return o->GetComponent<RigidBody>(); }
    static BoxCollision* Box(GameObject* o) { return o->GetComponent<BoxCollision>(); }

    // The frame time has to be set before Update, which takes no argument. A failed ASSERT here
    // leaves this helper only; the calling test carries on.
    void Frame(double seconds) {
        gFrameTime = seconds;
        ASSERT_TRUE(physic.Update());
    }
};

// A body moving at 60 units per second without friction advances one unit per step.
TEST_F(PhysicTest, StepsPerFrameComeFromTheAccumulator) {
    // Steps are whole multiples of 1/60 second taken from the summed frame times. Two frames of
    // 0.01 make 0.02, enough for one step with about 0.0033 left over; 0.2 followed by an empty
    // frame gives 12 steps and the empty frame adds none.
    struct Case {
        std::vector<double> frames;
        int steps;
    };
    const Case cases[] = {
        {{0.05}, 3},
        {{0.01}, 0},
        {{0.01, 0.01}, 1},
        {{1.0 / 60.0}, 1},
        {{0.1}, 6},
        {{0.0}, 0},
        {{0.2, 0.0}, 12},
    };
    for (const Case& c : cases) {
        engine.ClearObjects();
        // Unspent time would otherwise run on into the next case; the single 0.01 frame, for
        // instance, leaves all of its 0.01 behind.
        physic.accumulator = 0.0;
        GameObject* mover = Body("Mover", 0, 0, RigidBody::kDynamic);
        Rb(mover)->velocity = Vec3(60.0f, 0.0f, 0.0f);
        for (double f : c.frames) Frame(f);
        EXPECT_NEAR(Pos(mover).x, static_cast<float>(c.steps), 1e-3) << "frames starting " << c.frames[0];
        // After an update the remainder must lie between zero and one step: a full step left over
        // means one was missed, a negative value means one too many was taken.
        EXPECT_LT(physic.accumulator, physic.step);
        EXPECT_GE(physic.accumulator, 0.0);
    }
}

// 0.05 seconds is exactly three steps on paper, but neither number is exact in binary. If rounding
// cost the third step, about 0.0167 would remain instead of almost zero.
TEST_F(PhysicTest, FrameOfFiftyMillisecondsLeavesNearlyNothing) {
    Frame(0.05);
    EXPECT_NEAR(physic.accumulator, 0.0, 1e-9);
}

// Time that passes while inactive is dropped, not saved. The half second would be worth 30 steps,
// or 30 units of travel; the empty frame after reactivation would reveal any that had been stored,
// and the last frame shows that normal stepping resumes.
TEST_F(PhysicTest, PausedSystemNeitherStepsNorCatchesUp) {
    GameObject* mover = Body("Mover", 0, 0, RigidBody::kDynamic);
    Rb(mover)->velocity = Vec3(60.0f, 0.0f, 0.0f);
    physic.active = false;
    Frame(0.5);
    EXPECT_EQ(Pos(mover).x, 0.0f);
    EXPECT_EQ(physic.accumulator, 0.0);
    physic.active = true;
    Frame(0.0);
    EXPECT_EQ(Pos(mover).x, 0.0f);
    Frame(1.0 / 60.0);
    EXPECT_NEAR(Pos(mover).x, 1.0f, 1e-4);
}

TEST_F(PhysicTest, UpdateWritesItsTimingMarks) {
    RegisterTimingKeys();
    // The marks are global, so they are zeroed first; a positive value afterwards proves that this
    // Update wrote them. The system is inactive here, so the marks must be written even when no
    // step runs.
    gTimingMarks["PhysicStart"] = 0;
    gTimingMarks["PhysicEnd"] = 0;
    physic.active = false;
    Frame(0.0);
    EXPECT_GT(gTimingMarks["PhysicStart"], 0);
    // Equality is allowed because both marks may fall on the same clock reading.
    EXPECT_GE(gTimingMarks["PhysicEnd"], gTimingMarks["PhysicStart"]);
}

// Each step adds force / mass * step to the velocity and then scales the result by (1 - friction).
// With force 60 and mass 2 that is 60 / 2 / 60 = 0.5, and friction 0.05 brings it to 0.475.
// Applying friction before the force would leave 0.5 and fail the third case.
TEST_F(PhysicTest, ForceMassAndFrictionTable) {
    struct Case {
        const char* what;
        Vec3 force;
        float mass, friction;
        Vec3 velocity0;
        int steps;
        float vx;  // expected x velocity after the steps
    };
    const Case cases[] = {
        {"force 60 on mass 2, one step", {60, 0, 0}, 2.0f, 0.0f, {0, 0, 0}, 1, 0.5f},
        {"force keeps acting", {60, 0, 0}, 2.0f, 0.0f, {0, 0, 0}, 10, 5.0f},
        {"friction after the force", {60, 0, 0}, 2.0f, 0.05f, {0, 0, 0}, 1, 0.5f * 0.95f},
        {"friction alone, one step", {0, 0, 0}, 1.0f, 0.05f, {1, 0, 0}, 1, 0.95f},
        {"friction alone, one second", {0, 0, 0}, 1.0f, 0.05f, {1, 0, 0}, 60, std::pow(0.95f, 60.0f)},
    };
    for (const Case& c : cases) {
        engine.ClearObjects();
        GameObject* o = Body("B", 0, 0, RigidBody::kDynamic);
        RigidBody* rb = Rb(o);
        rb->force = c.force;
        rb->mass = c.mass;
        rb->kineticFriction = c.friction;
        rb->velocity = c.velocity0;
        for (int i = 0; i < c.steps; ++i) physic.Step();
        EXPECT_NEAR(rb->velocity.x, c.vx, 1e-4) << c.what;
        // The force stays set until the caller changes it, which is why ten steps reach 5.0, while
        // the acceleration is back at zero after each step.
        EXPECT_EQ(rb->force.x, c.force.x) << c.what;
        EXPECT_EQ(rb->acceleration.x, 0.0f) << c.what;
    }
    // About 0.046 left of a unit speed after one second.
    EXPECT_NEAR(std::pow(0.95, 60), 0.046, 0.001);
}

// In x and y the move is velocity times step: 1 + 6/60 = 1.1 and 2 - 12/60 = 1.8. In z the whole
// velocity is added at once, so 0.5 moves the body by 0.5 in a single step.
TEST_F(PhysicTest, IntegrationUsesTheStepExceptOnZ) {
    GameObject* o = Body("B", 1, 2, RigidBody::kDynamic);
    Rb(o)->velocity = Vec3(6.0f, -12.0f, 0.5f);
    physic.Step();
    EXPECT_NEAR(Pos(o).x, 1.1f, 1e-5);
    EXPECT_NEAR(Pos(o).y, 1.8f, 1e-5);
    EXPECT_NEAR(Pos(o).z, 0.5f, 1e-6);

    // A z force goes into the z velocity without the step.
    Rb(o)->force = Vec3(0, 0, 2.0f);
    physic.Step();
    // 0.5 + 2.0 = 2.5, the full force over the default mass of 1, with no division by 60.
    EXPECT_NEAR(Rb(o)->velocity.z, 2.5f, 1e-6);
}

// One step of force 60 on the default mass gives velocity 1.0. Friction of 0.5 would halve that,
// so the value 1.0 shows that friction is skipped for static bodies, just as the move is.
TEST_F(PhysicTest, StaticBodyGainsVelocityButNeitherMovesNorLosesIt) {
    GameObject* o = Body("Wall", 3, 4, RigidBody::kStatic);
    Rb(o)->force = Vec3(60, 0, 0);
    Rb(o)->kineticFriction = 0.5f;
    physic.Step();
    EXPECT_EQ(Pos(o).x, 3.0f);
    EXPECT_NEAR(Rb(o)->velocity.x, 1.0f, 1e-5);
}

// Every restart makes new objects with new ids; the reports of the old ones go.
TEST_F(PhysicTest, MasslessReportsDoNotGrowWithRestarts) {
    QuilloTest::CaptureStdout out;
    // The second round leaves out Free, so the count must stay bounded even when only ClearObjects
    // and Initialize come between restarts.
    for (bool freed : {true, false}) {
        for (int restart = 0; restart < 20; ++restart) {
            if (freed) ASSERT_TRUE(physic.Free());
            engine.ClearObjects();
            Rb(Body("Massless", 0, 0, RigidBody::kDynamic))->mass = 0.0f;
            Rb(Body("AlsoMassless", 50, 0, RigidBody::kStatic))->mass = 0.0f;
            ASSERT_TRUE(physic.Initialize());
            physic.Step();
            physic.Step();
            // Two massless bodies exist in each round, one dynamic and one static. If old ids were
            // kept, the count would pass 2 on the second restart.
            EXPECT_LE(physic.ReportedMasslessCount(), 2u) << (freed ? "freed" : "not freed") << " restart " << restart;
        }
    }
}

TEST_F(PhysicTest, MassZeroIsSkippedWithOneMessage) {
    GameObject* heavy = Body("Massless", 0, 0, RigidBody::kDynamic);
    Rb(heavy)->mass = 0.0f;
    Rb(heavy)->force = Vec3(10, 0, 0);
    Rb(heavy)->velocity = Vec3(60, 0, 0);
    GameObject* other = Body("Other", 0, 0, RigidBody::kDynamic);
    Rb(other)->force = Vec3(60, 0, 0);

    // Capturing has to begin before the first step, since the message is expected once and not
    // again in the later steps.
    QuilloTest::CaptureStdout out;
    for (int i = 0; i < 5; ++i) physic.Step();
    const std::string text = out.Text();

    // Dividing the force of 10 by a mass of 0 would give infinity, which would then spread into
    // the position.
    EXPECT_TRUE(std::isfinite(Rb(heavy)->velocity.x));
    EXPECT_NEAR(Rb(heavy)->velocity.x, 60.0f, 1e-5);  // the force is ignored, the velocity still moves it
    EXPECT_NEAR(Pos(heavy).x, 5.0f, 1e-4);
    // The massless body must not end the loop over the others: this one still gains 1 per step, 5
    // in all.
    EXPECT_NEAR(Rb(other)->velocity.x, 5.0f, 1e-4);

    size_t first = text.find("An object has mass of 0");
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_EQ(text.find("An object has mass of 0", first + 1), std::string::npos) << text;
    EXPECT_NE(text.find("Massless"), std::string::npos);
}

// A is a dynamic 10 by 10 box at the origin; B a static 10 by 10 box placed by its overlap with A.
TEST_F(PhysicTest, SeparationFromStaticTable) {
    struct Case {
        const char* what;
        float bx, by;  // B's centre
        float mx, my;  // A's expected move
        int sides;
    };
    const Case cases[] = {
        {"3 right, 5 above: left by 3", 7, 5, -3, 0, kSideRight | kSideAbove},
        {"5 right, 3 above: down by 3", 5, 7, 0, -3, kSideRight | kSideAbove},
        {"4 and 4: the x axis wins", 6, 6, -4, 0, kSideRight | kSideAbove},
        {"3 left, 5 below: right by 3", -7, -5, 3, 0, kSideLeft | kSideBelow},
        {"5 left, 3 below: up by 3", -5, -7, 0, 3, kSideLeft | kSideBelow},
        {"straight right by 2", 8, 0, -2, 0, kSideRight},
        {"straight above by 1", 0, 9, 0, -1, kSideAbove},
        {"straight below by 6", 0, -4, 0, 6, kSideBelow},
        {"same place: no side, no move", 0, 0, 0, 0, 0},
        {"edges touching: no move", 10, 0, 0, 0, kSideRight},
    };
    for (const Case& c : cases) {
        engine.ClearObjects();
        GameObject* a = Body("A", 0, 0, RigidBody::kDynamic, 10, 10);
        GameObject* b = Body("B", c.bx, c.by, RigidBody::kStatic, 10, 10);
        physic.Step();
        EXPECT_NEAR(Pos(a).x, c.mx, 1e-4) << c.what;
        EXPECT_NEAR(Pos(a).y, c.my, 1e-4) << c.what;
        EXPECT_EQ(Pos(b).x, c.bx) << c.what;
        EXPECT_EQ(Box(a)->contactSides, c.sides) << c.what;
        // Holds for the two cases without a move as well: touching edges and identical boxes both
        // count as contact.
        EXPECT_TRUE(Rb(a)->touchingStatic) << c.what;
    }
}

// With both x bits set, the x push could be -6 or 6 depending on the bit chosen. Either is larger
// than the y push of 1, so the body has to leave downwards.
TEST_F(PhysicTest, BothSidesOfOneAxisLetTheFirstBitDecide) {
    // A thin static bar inside A horizontally and poking out above: bits 1, 2 and 4.
    GameObject* a = Body("A", 0, 0, RigidBody::kDynamic, 10, 10);
    Body("Bar", 0, 6, RigidBody::kStatic, 2, 4);
    physic.Step();
    // px by bit 1: A.min.x - B.max.x = -6; py by bit 4: A.max.y - B.min.y = 1; y is smaller.
    EXPECT_NEAR(Pos(a).x, 0.0f, 1e-5);
    // A's top edge comes down from 5 to 4, which is the bar's lower edge.
    EXPECT_NEAR(Pos(a).y, -1.0f, 1e-5);
    EXPECT_EQ(Box(a)->contactSides, kSideLeft | kSideRight | kSideAbove);
}

// Contact sides are left over from the last contact and are not cleared by a step without one.
// They may therefore be used for a push only together with a present overlap, whereas
// touchingStatic is worked out anew and must drop back to false.
TEST_F(PhysicTest, BodiesApartAreNotPushedByOldContactBits) {
    GameObject* a = Body("A", 0, 0, RigidBody::kDynamic, 10, 10);
    Body("Far", 50, 0, RigidBody::kStatic, 10, 10);
    GameObject* b = Body("FarDynamic", -50, 0, RigidBody::kDynamic, 10, 10);
    Box(a)->contactSides = kSideRight | kSideAbove;
    Box(b)->contactSides = kSideLeft;
    Rb(a)->touchingStatic = true;
    physic.Step();
    EXPECT_EQ(Pos(a).x, 0.0f);
    EXPECT_EQ(Pos(a).y, 0.0f);
    EXPECT_EQ(Pos(b).x, -50.0f);
    EXPECT_FALSE(Rb(a)->touchingStatic);
    EXPECT_EQ(Box(a)->contactSides, kSideRight | kSideAbove);  // kept from the last contact
}

// The push is not shared between two dynamic bodies: each moves by the full overlap of 2. A goes
// to -2 and B to 10, so A's right edge at 3 and B's left edge at 5 end up 2 apart.
TEST_F(PhysicTest, TwoDynamicBoxesOverlappingByTwoEndTwoApart) {
    GameObject* a = Body("A", 0, 0, RigidBody::kDynamic, 10, 10);
    GameObject* b = Body("B", 8, 0, RigidBody::kDynamic, 10, 10);
    physic.Step();
    AABB boxA = ComputeBox(a->GetComponent<Transform>(), Box(a));
    AABB boxB = ComputeBox(b->GetComponent<Transform>(), Box(b));
    EXPECT_NEAR(boxB.min.x - boxA.max.x, 2.0f, 1e-4);
    EXPECT_NEAR(Pos(a).x, -2.0f, 1e-4);
    EXPECT_NEAR(Pos(b).x, 10.0f, 1e-4);
    // Apart now: a further step leaves them where they are.
    physic.Step();
    EXPECT_NEAR(Pos(a).x, -2.0f, 1e-4);
    EXPECT_NEAR(Pos(b).x, 10.0f, 1e-4);
}

TEST_F(PhysicTest, GhostMovesThroughWallsAndStillAnswersQueries) {
    GameObject* ghost = Body("Ghost", 0, 0, RigidBody::kGhost, 10, 10);
    GameObject* wall = Body("Wall", 5, 0, RigidBody::kStatic, 10, 10);
    // Starts well above the others, so the step does not push it. It is put on the ghost
    // afterwards, without another step, because the query reads current positions.
    GameObject* a = Body("A", 0, 20, RigidBody::kDynamic, 10, 10);
    Rb(ghost)->velocity = Vec3(60, 0, 0);
    physic.Step();
    EXPECT_NEAR(Pos(ghost).x, 1.0f, 1e-5);
    EXPECT_EQ(Pos(wall).x, 5.0f);
    EXPECT_NE(CollisionQuery(wall, ghost), 0);
    Pos(a) = Vec3(0, 0, 0);
    EXPECT_NE(CollisionQuery(a, ghost), 0);
}

// The force adds 10 to the velocity per step, and friction 0.05 caps it at (190 + 10) * 0.95 =
// 190, a little over 3 units per step. That is less than the wall's width of 10, so the player
// cannot jump across it between two steps. The wall spans 35 to 45, which puts the resting centre
// near 30.
TEST_F(PhysicTest, BodyUnderForceStopsAgainstAWall) {
    GameObject* player = Body("Player1", 0, 0, RigidBody::kDynamic, 10, 10);
    Rb(player)->kineticFriction = 0.05f;
    Rb(player)->force = Vec3(600, 0, 0);
    GameObject* wall = Body("Wall", 40, 0, RigidBody::kStatic, 10, 100);
    for (int i = 0; i < 300; ++i) Frame(1.0 / 60.0);
    // The player's right edge rests on the wall's left edge, give or take one step of motion.
    EXPECT_GT(Pos(player).x, 20.0f);
    EXPECT_LE(Pos(player).x, 30.0f + 1e-3f);
    EXPECT_TRUE(Rb(player)->touchingStatic);
    EXPECT_EQ(Pos(wall).x, 40.0f);
    EXPECT_NE(CollisionQuery(player, wall) & kSideRight, 0);
}

TEST_F(PhysicTest, StepRewritesTheStoredCorners) {
    GameObject* a = Body("A", 2, 3, RigidBody::kDynamic, 4, 6);
    GameObject* wall = Body("Wall", 100, 0, RigidBody::kStatic, 10, 10);
    Box(a)->offsetX = 1.0f;
    // The stored corners are filled with wrong values first, so the right ones below can only come
    // from the step.
    BoxCollision* box = Box(a);
    *static_cast<float*>(box->GetProperty("AABBMaxX")) = 100.0f;
    *static_cast<float*>(box->GetProperty("AABBMinX")) = -100.0f;
    physic.Step();
    // "Max" keys hold the minimum corner, "Min" keys the maximum.
    EXPECT_FLOAT_EQ(*static_cast<float*>(box->GetProperty("AABBMaxX")), 1.0f);
    // The offset moves the centre from 2 to 3, so x runs from 3 - 2 = 1 to 3 + 2 = 5, and y from 3
    // - 3 = 0 to 3 + 3 = 6.
    EXPECT_FLOAT_EQ(*static_cast<float*>(box->GetProperty("AABBMaxY")), 0.0f);
    EXPECT_FLOAT_EQ(*static_cast<float*>(box->GetProperty("AABBMinX")), 5.0f);
    EXPECT_FLOAT_EQ(*static_cast<float*>(box->GetProperty("AABBMinY")), 6.0f);
    // The corner's z is 1 although the object sits at z 0.
    EXPECT_FLOAT_EQ(box->bounds.min.z, 1.0f);
    // Static bodies get their corners refreshed too: 100 - 5 = 95.
    EXPECT_FLOAT_EQ(Box(wall)->bounds.min.x, 95.0f);
}

// Borders belong to the box, so a shared edge, a shared corner and even two identical points count
// as meeting, while a gap of 0.01 does not. Both boxes lie at z 1, so z cannot decide a case.
TEST(PhysicBoxes, TestBoxCollisionTable) {
    auto box = [](float x0, float y0, float x1, float y1) {
        AABB b;
        b.min = Vec3(x0, y0, 1);
        b.max = Vec3(x1, y1, 1);
        return b;
    };
    struct Case {
        AABB a, b;
        bool meet;
    };
    const Case cases[] = {
        {box(0, 0, 10, 10), box(5, 5, 15, 15), true},
        {box(0, 0, 10, 10), box(10, 0, 20, 10), true},   // edge
        {box(0, 0, 10, 10), box(10, 10, 20, 20), true},  // corner
        {box(0, 0, 10, 10), box(10.01f, 0, 20, 10), false},
        {box(0, 0, 10, 10), box(0, -20, 10, -0.5f), false},
        {box(0, 0, 10, 10), box(2, 2, 3, 3), true},
        {box(5, 5, 5, 5), box(5, 5, 5, 5), true},  // point boxes at one place
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TestBoxCollision(c.a, c.b), c.meet);
        // Swapping the arguments must not change the answer.
        EXPECT_EQ(TestBoxCollision(c.b, c.a), c.meet);
    }
}

// Adds nothing to the base fixture; it gives the query tests a suite name of their own while
// keeping the helpers.
class CollisionQueryTest : public PhysicTest {};

// The right bit is expected when B's left edge lies to the right of A's left edge, the left bit
// when B's right edge lies to the left of A's right edge, and likewise for above and below. The
// tall bar is narrower than A but reaches past it in y, so only left and right are set. Boxes that
// meet without setting a bit, such as two identical ones, give 15, so that zero is left to mean no
// contact.
TEST_F(CollisionQueryTest, SideBitsTable) {
    struct Case {
        const char* what;
        float bx, by, bw, bh;
        int expected;
    };
    // A is 10 by 10 at the origin.
    const Case cases[] = {
        {"apart", 30, 0, 10, 10, 0},
        {"B on the right", 8, 0, 10, 10, kSideRight},
        {"B on the left", -8, 0, 10, 10, kSideLeft},
        {"B above", 0, 8, 10, 10, kSideAbove},
        {"B below", 0, -8, 10, 10, kSideBelow},
        {"B up and right", 8, 8, 10, 10, kSideRight | kSideAbove},
        {"edge touch on the right", 10, 0, 10, 10, kSideRight},
        {"B inside A", 0, 0, 4, 4, 15},
        {"A inside B", 0, 0, 40, 40, 15},
        {"B the same box", 0, 0, 10, 10, 15},
        {"B a tall bar through A", 0, 0, 2, 40, kSideLeft | kSideRight},
    };
    for (const Case& c : cases) {
        engine.ClearObjects();
        GameObject* a = Body("A", 0, 0, RigidBody::kDynamic, 10, 10);
        GameObject* b = Body("B", c.bx, c.by, RigidBody::kStatic, c.bw, c.bh);
        EXPECT_EQ(CollisionQuery(a, b), c.expected) << c.what;
        // The free function and the static member must agree.
        EXPECT_EQ(Physic::CollisionQuery(a, b), c.expected) << c.what;
    }
}

// Zero also stands for a question that cannot be answered: a null object, an object asked about
// itself, or a missing part. The incomplete objects are placed so that position alone would not
// explain the zero.
TEST_F(CollisionQueryTest, MissingPartsGiveZero) {
    GameObject* a = Body("A", 0, 0, RigidBody::kDynamic, 10, 10);
    GameObject* full = Body("Full", 2, 0, RigidBody::kStatic, 10, 10);
    GameObject* noBox = Body("NoBox", 2, 0, RigidBody::kStatic);
    GameObject* noBody = engine.CreateObject("NoBody");
    noBody->AddComponent<Transform>();
    noBody->AddComponent<BoxCollision>()->scaleHorizontal = 10;
    GameObject* noTransform = engine.CreateObject("NoTransform");
    noTransform->AddComponent<RigidBody>();
    noTransform->AddComponent<BoxCollision>();

    EXPECT_EQ(CollisionQuery(a, a), 0);
    EXPECT_EQ(CollisionQuery(a, noBox), 0);
    EXPECT_EQ(CollisionQuery(a, noBody), 0);
    EXPECT_EQ(CollisionQuery(a, noTransform), 0);
    EXPECT_EQ(CollisionQuery(noBody, full), 0);
    EXPECT_EQ(CollisionQuery(noTransform, full), 0);
    EXPECT_EQ(CollisionQuery(nullptr, full), 0);
    EXPECT_EQ(CollisionQuery(a, nullptr), 0);
    // The control case: these two do overlap, so the zeros above come from what the other object
    // lacks.
    EXPECT_NE(CollisionQuery(a, full), 0);
}

// The box is optional for the first object only; a second object without one gives zero. Here
// scale 10 stands in for the box size, so A reaches to 5 and B begins at 3.
TEST_F(CollisionQueryTest, FirstObjectWithoutBoxIsMeasuredByItsTransform) {
    GameObject* a = Body("A", 0, 0, RigidBody::kDynamic);
    a->GetComponent<Transform>()->scale = Vec3(10, 10, 1);
    GameObject* b = Body("B", 8, 0, RigidBody::kStatic, 10, 10);
    QuilloTest::CaptureStdout out;
    EXPECT_EQ(CollisionQuery(a, b), kSideRight);
    EXPECT_NE(out.Text().find("Error, Box collision does not exist, using transform scale...\n"), std::string::npos);
}

// A query does write to the objects: it recomputes the stored bounds of both boxes. Positions and
// contact sides must stay as they were, since the sides belong to the last step's contact.
TEST_F(CollisionQueryTest, QueryMovesNothingAndKeepsContactSides) {
    GameObject* a = Body("A", 0, 0, RigidBody::kDynamic, 10, 10);
    GameObject* b = Body("B", 4, 0, RigidBody::kStatic, 10, 10);
    // A value this query would not return, so an overwrite would show.
    Box(a)->contactSides = 8;
    // Wiped so that the corners checked below, 4 - 5 = -1 and 4 + 5 = 9, must come from the query
    // itself.
    Box(b)->bounds = AABB();
    EXPECT_EQ(CollisionQuery(a, b), kSideRight);
    EXPECT_EQ(Pos(a).x, 0.0f);
    EXPECT_EQ(Pos(b).x, 4.0f);
    EXPECT_EQ(Box(a)->contactSides, 8);
    EXPECT_FLOAT_EQ(Box(b)->bounds.min.x, -1.0f);
    EXPECT_FLOAT_EQ(Box(b)->bounds.max.x, 9.0f);
    EXPECT_FLOAT_EQ(Box(a)->bounds.max.x, 5.0f);
}

}  // namespace
