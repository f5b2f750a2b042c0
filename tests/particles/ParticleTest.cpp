/*
 * Steps ParticleController by hand and checks how it builds, sends out, ages, hides and removes
 * the particle objects that belong to an emitter. Initialize turns an emitter's settings into a
 * pool of engine objects, Frame sets the global gFrameTime and runs one Update, and Shown counts
 * the pool particles with an enabled sprite. Randomness is replaced by one fixed value, so a test
 * that cares sets gFixedRandom before the call that draws. Random source and frame time are
 * globals, which TearDown puts back. The last tests work without a controller, on the emitter's
 * property table, its level file and its defaults.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Components/BoxCollision.h"
#include "Components/Particle.h"
#include "Components/ParticleEmitter.h"
#include "Components/RigidBody.h"
#include "Components/Sprite.h"
#include "Components/Transform.h"
#include "Core/CoreEngine.h"
#include "Particles/ParticleController.h"
#include "Serialization/LevelFile.h"
#include "TestSupport.h"
#include "Time/FrameClock.h"
#include "Time/Random.h"

using namespace Engine;

namespace {

// Half is the middle of the range, where a draw centred on a value gives the value itself.
float gFixedRandom = 0.5f;
float FixedRandom() { return gFixedRandom; }

class ParticleTest : public ::testing::Test {
protected:
    CoreEngine engine;
    ParticleController particles{&engine};

    void SetUp() override {
        gFixedRandom = 0.5f;
        SetRandomSource(FixedRandom);
    }
    void TearDown() override {
        SetRandomSource(nullptr);
        gFrameTime = 0.0;
    }

    // An emitter with every variance 0, at (x, y, z).
    ParticleEmitter* Emitter(const std::string& name, int prepared, float x = 0, float y = 0, float z = 0) {
        GameObject* object = engine.CreateObject(name);
        object->AddComponent<Transform>()->translation = Vec3(x, y, z);
        ParticleEmitter* e = object->AddComponent<ParticleEmitter>();
        e->particlePrepared = prepared;
        // The spreads have to be switched off by hand, since the defaults are not all zero:
        // spinVariance starts at 50.
        e->emitVariance = 0;
        e->sizeVariance = 0;
        e->lifetimeVariance = 0;
        e->spinVariance = 0;
        e->randomEulerAngle = 0;
        return e;
    }
    // A failed ASSERT returns from this helper alone, so the calling test goes on after it.
    void Frame(double seconds) {
        gFrameTime = seconds;
        ASSERT_TRUE(particles.Update());
    }
    // Follows each pool pointer and its Sprite unchecked, so it must not be used once an object of
    // the pool has been removed.
    static int Shown(const ParticleEmitter* e) {
        int n = 0;
        for (GameObject* p : e->pool)
            if (p->GetComponent<Sprite>()->enabled) ++n;
        return n;
    }
};

// Two emitters and 2 * 5 particles make 12 objects. The particles are appended behind the
// emitters, so their names are read from index 2 on. Numbering starts at 0 in each pool, which
// means that a particle's name does not identify it.
TEST_F(ParticleTest, InitializeBuildsOnePoolPerEmitter) {
    ParticleEmitter* a = Emitter("EmitterA", 5);
    ParticleEmitter* b = Emitter("EmitterB", 5);
    a->size = 2.5f;
    a->lifetime = 3.0f;
    a->emitRate = 0.75f;
    a->tintColor = Vec3(0.1f, 0.2f, 0.3f);
    ASSERT_TRUE(particles.Initialize());

    ASSERT_EQ(engine.objects.size(), 12u);
    ASSERT_EQ(a->pool.size(), 5u);
    ASSERT_EQ(b->pool.size(), 5u);
    EXPECT_EQ(particles.emitters.size(), 2u);
    std::vector<std::string> names;
    for (size_t i = 2; i < engine.objects.size(); ++i) names.push_back(engine.objects[i]->name);
    const std::vector<std::string> expected = {"Particle0", "Particle1", "Particle2", "Particle3", "Particle4",
                                               "Particle0", "Particle1", "Particle2", "Particle3", "Particle4"};
    EXPECT_EQ(names, expected);

    GameObject* p = a->pool[0];
    // The number and order of the components are fixed here; the last one, id 9, is the Particle.
    ASSERT_EQ(p->components.size(), 4u);
    EXPECT_EQ(p->components[0]->GetTypeId(), 7);
    EXPECT_EQ(p->components[1]->GetTypeId(), 5);
    EXPECT_EQ(p->components[2]->GetTypeId(), 4);
    EXPECT_EQ(p->components[3]->GetTypeId(), 9);
    EXPECT_EQ(p->GetComponent<Transform>()->scale, Vec3(2.5f, 2.5f, 2.5f));
    EXPECT_EQ(p->GetComponent<Transform>()->translation, Vec3());
    // A prepared particle stays hidden until a burst sends it out.
    EXPECT_FALSE(p->GetComponent<Sprite>()->enabled);
    EXPECT_FLOAT_EQ(p->GetComponent<Sprite>()->tintGreen, 0.2f);
    // Static bodies are not moved by the physics step, which leaves the moving to
    // ParticleController.
    EXPECT_EQ(p->GetComponent<RigidBody>()->dynamicState, RigidBody::kStatic);
    EXPECT_FLOAT_EQ(p->GetComponent<Particle>()->lifetime, 3.0f);
    EXPECT_FLOAT_EQ(a->burstInterval, 0.75f);
}

// With a draw of 1, the results fit value + (draw - 0.5) * variance: 2 + 0.5 * 1 = 2.5 for the
// size, 1 + 0.5 * 0.5 = 1.25 for the lifetime and 4 + 0.5 * 2 = 5 for the interval.
TEST_F(ParticleTest, VariancesDrawAroundTheValue) {
    gFixedRandom = 1.0f;
    ParticleEmitter* e = Emitter("E", 1);
    e->size = 2.0f;
    e->sizeVariance = 1.0f;
    e->lifetime = 1.0f;
    e->lifetimeVariance = 0.5f;
    e->emitRate = 4.0f;
    e->emitVariance = 2.0f;
    particles.Initialize();
    EXPECT_FLOAT_EQ(e->pool[0]->GetComponent<Transform>()->scale.x, 2.5f);
    EXPECT_FLOAT_EQ(e->pool[0]->GetComponent<Particle>()->lifetime, 1.25f);
    EXPECT_FLOAT_EQ(e->burstInterval, 5.0f);
}

TEST_F(ParticleTest, LeftOverParticlesGoAtInitialize) {
    engine.CreateObject("Wall");
    // Carries both a particle's name and a Particle component, so the test does not tell which of
    // the two marks it for removal. It lies between two plain objects to show that the others keep
    // their order.
    GameObject* stale = engine.CreateObject("Particle3");
    stale->AddComponent<Particle>();
    engine.CreateObject("Door");
    Emitter("E", 0);
    particles.Initialize();
    ASSERT_EQ(engine.objects.size(), 3u);
    EXPECT_EQ(engine.objects[0]->name, "Wall");
    EXPECT_EQ(engine.objects[1]->name, "Door");
    EXPECT_EQ(engine.objects[2]->name, "E");
    EXPECT_TRUE(particles.emitters[0]->GetComponent<ParticleEmitter>()->pool.empty());
}

TEST_F(ParticleTest, SpriteSourceTable) {
    struct Case {
        std::string sprite;
        std::string source;
    };
    // Without a renderer an atlas key finds no entry, so the source stays empty.
    const Case cases[] = {{"", ""}, {".\\Art\\Snow.png", ".\\Art\\Snow.png"}, {"Spark", ""}};
    for (const Case& c : cases) {
        // The objects go first and Free second, so Free meets emitters whose objects have already
        // left the engine and must cope with that.
        engine.ClearObjects();
        particles.Free();
        ParticleEmitter* e = Emitter("E", 2);
        e->particleSprite = c.sprite;
        particles.Initialize();
        ASSERT_EQ(e->pool.size(), 2u);
        // Looks at the second particle, so a source given to the first one alone would not pass.
        EXPECT_EQ(e->pool[1]->GetComponent<Sprite>()->spriteSource, c.source) << c.sprite;
    }
}

TEST_F(ParticleTest, CheckpointTintTable) {
    struct Case {
        float v;
        Vec3 tint;
    };
    // The draw picks one of three tints: up to 0.33 the first, from 0.34 to 0.66 the second, from
    // 0.67 the third. The emitter's own tint of 0.9 is set below to show that a checkpoint ignores
    // it.
    const Case cases[] = {
        {0.01f, {-0.6f, 0.0f, -0.4f}}, {0.33f, {-0.6f, 0.0f, -0.4f}}, {0.34f, {0.0f, -0.5f, -1.0f}},
        {0.66f, {0.0f, -0.5f, -1.0f}}, {0.67f, {0.0f, 0.0f, -0.6f}},  {1.00f, {0.0f, 0.0f, -0.6f}},
    };
    for (const Case& c : cases) {
        engine.ClearObjects();
        particles.Free();
        gFixedRandom = c.v;
        ParticleEmitter* e = Emitter("Checkpoint", 3);
        e->isThisCheckpoint = true;
        e->tintColor = Vec3(0.9f, 0.9f, 0.9f);
        particles.Initialize();
        for (GameObject* p : e->pool) {
            Sprite* s = p->GetComponent<Sprite>();
            EXPECT_FLOAT_EQ(s->tintRed, c.tint.x) << c.v;
            EXPECT_FLOAT_EQ(s->tintGreen, c.tint.y) << c.v;
            EXPECT_FLOAT_EQ(s->tintBlue, c.tint.z) << c.v;
        }
    }
}

// Walks the draw through 0.01 to 1.00 in steps of a hundredth: 1 to 33 give the first tint, 34 to
// 66 the second and 67 to 100 the third, hence 33, 33 and 34.
TEST_F(ParticleTest, CheckpointTintsSplit33_33_34) {
    int counts[3] = {0, 0, 0};
    for (int k = 1; k <= 100; ++k) {
        engine.ClearObjects();
        particles.Free();
        gFixedRandom = static_cast<float>(k) / 100.0f;
        ParticleEmitter* e = Emitter("Checkpoint", 1);
        e->isThisCheckpoint = true;
        particles.Initialize();
        float green = e->pool[0]->GetComponent<Sprite>()->tintGreen;
        float red = e->pool[0]->GetComponent<Sprite>()->tintRed;
        // Two thresholds are enough to tell the tints apart: a red of -0.6 occurs in the first
        // alone, a green of -0.5 in the second alone.
        if (red < -0.5f)
            ++counts[0];
        else if (green < -0.4f)
            ++counts[1];
        else
            ++counts[2];
    }
    EXPECT_EQ(counts[0], 33);
    EXPECT_EQ(counts[1], 33);
    EXPECT_EQ(counts[2], 34);
}

TEST_F(ParticleTest, PreparedZeroMakesNoPool) {
    ParticleEmitter* e = Emitter("E", 0);
    particles.Initialize();
    EXPECT_EQ(engine.objects.size(), 1u);
    // Longer than the default emitRate of 10, so a burst falls due with nothing to send.
    Frame(20.0);
    EXPECT_TRUE(e->pool.empty());
}

TEST_F(ParticleTest, PoolSizeTable) {
    struct Case {
        int prepared;
        size_t pool;
        bool message;
    };
    // Negative counts act as zero and counts above 10000 are cut to 10000 with a message. The
    // limit itself passes without one.
    const Case cases[] = {{-5, 0, false}, {0, 0, false}, {3, 3, false}, {10000, 10000, false}, {2000000000, 10000, true}};
    for (const Case& c : cases) {
        engine.ClearObjects();
        particles.Free();
        ParticleEmitter* e = Emitter("Sparks", c.prepared);
        QuilloTest::CaptureStdout out;
        particles.Initialize();
        EXPECT_EQ(e->pool.size(), c.pool) << c.prepared;
        // One more than the pool, for the emitter's own object.
        EXPECT_EQ(engine.objects.size(), c.pool + 1) << c.prepared;
        EXPECT_EQ(out.Text().find("\"Sparks\": particlePrepared") != std::string::npos, c.message) << out.Text();
    }
}

// The interval is 1 s and a frame 0.5 s, so every second frame has a burst. The first shows 2
// because burstCount starts at 1 and a burst ends when it reaches emitCount; later ones show 3,
// giving 2, 5, 8. The fourth finds two hidden particles left and stops at 10.
TEST_F(ParticleTest, BurstsOfThreeShowTwoThenThreeEachSecond) {
    ParticleEmitter* e = Emitter("E", 10);
    e->emitCount = 3;
    e->emitRate = 1.0f;
    // Far beyond the 5 s of the run, so no particle dies and frees a place in the pool.
    e->lifetime = 100.0f;
    particles.Initialize();
    const int expected[] = {0, 2, 2, 5, 5, 8, 8, 10, 10, 10};
    for (int frame = 0; frame < 10; ++frame) {
        Frame(0.5);
        EXPECT_EQ(Shown(e), expected[frame]) << "after " << (frame + 1) * 0.5 << " s";
    }
    EXPECT_EQ(e->burstCount, 2);  // the last burst ran out of hidden particles
}

// An emitCount of 0 means no limit per burst. The frame is as long as the interval, so reaching it
// exactly already counts as due.
TEST_F(ParticleTest, EmitCountZeroSendsEveryHiddenParticle) {
    ParticleEmitter* e = Emitter("E", 6);
    e->emitCount = 0;
    e->emitRate = 0.1f;
    e->lifetime = 100.0f;
    particles.Initialize();
    Frame(0.1);
    EXPECT_EQ(Shown(e), 6);
}

TEST_F(ParticleTest, EmissionPlacesAimsAndSpinsTheParticle) {
    struct Case {
        float random;  // also decides the spin's sign
        float spin;
    };
    // A draw of 0.75 keeps the spin's sign and one of 0.5 turns it. With the variances at 0 the
    // draw has no other effect on the values checked here.
    const Case cases[] = {{0.75f, 2.0f}, {0.5f, -2.0f}};
    for (const Case& c : cases) {
        engine.ClearObjects();
        particles.Free();
        gFixedRandom = c.random;
        ParticleEmitter* e = Emitter("E", 1, 10, 20, 3);
        e->deltaPosition = Vec3(1, 2, 0);
        // An interval of 0 makes the burst due in the very first frame.
        e->emitRate = 0.0f;
        e->speed = 10.0f;
        e->eulerAngle = static_cast<float>(M_PI / 2);
        e->spin = 2.0f;
        e->size = 4.0f;
        e->lifetime = 100.0f;
        particles.Initialize();
        Frame(0.5);
        GameObject* p = e->pool[0];
        Transform* t = p->GetComponent<Transform>();
        EXPECT_TRUE(p->GetComponent<Sprite>()->enabled);
        // Compared with a tolerance, because the cosine of a float close to pi / 2 is not exactly
        // 0.
        EXPECT_NEAR(p->GetComponent<RigidBody>()->velocity.x, 0.0f, 1e-5);
        EXPECT_NEAR(p->GetComponent<RigidBody>()->velocity.y, 10.0f, 1e-5);
        // Sent out at the emitter plus the offset, then moved in the same frame.
        EXPECT_NEAR(t->translation.x, 11.0f, 1e-4);
        // 20 from the emitter and 2 from the offset, plus 10 units per second for 0.5 s, gives 27.
        EXPECT_NEAR(t->translation.y, 22.0f + 5.0f, 1e-4);
        EXPECT_NEAR(t->translation.z, 3.0f, 1e-6);
        EXPECT_FLOAT_EQ(p->GetComponent<Particle>()->spin, c.spin);
        EXPECT_NEAR(t->rotation, 0.5f * c.spin, 1e-5);
        EXPECT_EQ(t->scale, Vec3(4, 4, 4));
    }
}

TEST_F(ParticleTest, RandomPositionSpreadsAroundTheEmitter) {
    gFixedRandom = 1.0f;
    ParticleEmitter* e = Emitter("E", 1, 10, 10, 0);
    e->randomPosition = Vec3(4, 2, 0);
    e->emitRate = 0.0f;
    // Without speed the particle stays where it was placed, so the position shows the spread
    // alone: 10 + 0.5 * 4 = 12 and 10 + 0.5 * 2 = 11.
    e->speed = 0.0f;
    e->randomSpin = false;
    particles.Initialize();
    Frame(0.1);
    Transform* t = e->pool[0]->GetComponent<Transform>();
    EXPECT_FLOAT_EQ(t->translation.x, 12.0f);
    EXPECT_FLOAT_EQ(t->translation.y, 11.0f);
    EXPECT_FLOAT_EQ(t->rotation, 0.0f);
}

TEST_F(ParticleTest, ParticlesDieAtTheEndOfTheirLifeAndFade) {
    ParticleEmitter* e = Emitter("E", 1);
    e->emitRate = 0.0f;
    e->lifetime = 2.0f;
    e->willFading = true;
    particles.Initialize();
    Frame(0.25);  // sent out
    Sprite* s = e->pool[0]->GetComponent<Sprite>();
    ASSERT_TRUE(s->enabled);
    // Holds off the next burst, which would otherwise send the dead particle out again. Both
    // fields are set because burstInterval has already been drawn from the old rate.
    e->emitRate = 1000.0f;
    e->burstInterval = 1000.0f;
    Frame(1.0);
    EXPECT_NEAR(s->transparency, 0.5f, 1e-5);  // half its life
    Frame(0.5);
    EXPECT_TRUE(s->enabled);
    Frame(0.5);
    EXPECT_FALSE(s->enabled);
    EXPECT_EQ(e->pool[0]->GetComponent<Particle>()->age, 0.0f);
}

// Steps of 0.5 reach the 2 s in 4 frames; steps of 0.3 need 7, since 6 * 0.3 = 1.8 falls short.
// The frame that completes the warm-up still shows nothing, and the one after it emits.
TEST_F(ParticleTest, WarmUpHoldsEverythingBack) {
    struct Case {
        double frame;
        int warmFrames;  // frames spent warming up
    };
    const Case cases[] = {{0.5, 4}, {0.3, 7}};
    for (const Case& c : cases) {
        engine.ClearObjects();
        particles.Free();
        ParticleEmitter* e = Emitter("E", 3);
        e->warmUpTime = 2.0f;
        e->emitRate = 0.1f;
        e->lifetime = 100.0f;
        particles.Initialize();
        for (int i = 0; i < c.warmFrames; ++i) {
            Frame(c.frame);
            EXPECT_EQ(Shown(e), 0) << c.frame;
            for (GameObject* p : e->pool) EXPECT_EQ(p->GetComponent<Particle>()->age, 0.0f);
        }
        Frame(c.frame);
        // The sum is held at warmUpTime: seven frames of 0.3 would otherwise leave it at 2.1.
        EXPECT_FLOAT_EQ(e->currentWarmUpTime, 2.0f) << c.frame;
        EXPECT_TRUE(e->warmedUp) << c.frame;
        EXPECT_EQ(Shown(e), 3) << c.frame;
    }
}

TEST_F(ParticleTest, WarmedUpFalseSendsOutHiddenParticles) {
    ParticleEmitter* e = Emitter("E", 2);
    e->emitRate = 0.0f;
    e->lifetime = 100.0f;
    e->warmedUp = false;  // the selection map switches card emitters this way
    particles.Initialize();
    Frame(0.1);
    // The flag is set before Initialize and neither that call nor the frame turns it back on, so
    // nothing is shown.
    EXPECT_EQ(Shown(e), 0);
    EXPECT_FALSE(e->warmedUp);
}

TEST_F(ParticleTest, InactiveEmitterHidesAndFreezes) {
    ParticleEmitter* e = Emitter("E", 4);
    e->emitRate = 0.1f;
    e->emitCount = 0;
    e->lifetime = 100.0f;
    particles.Initialize();
    Frame(0.1);
    ASSERT_EQ(Shown(e), 4);
    Transform* t = e->pool[0]->GetComponent<Transform>();
    // Taken while all four are shown. The 5 s frame below must leave both values exactly as they
    // are.
    float x = t->translation.x;
    float age = e->pool[0]->GetComponent<Particle>()->age;

    e->active = false;
    Frame(0.1);
    EXPECT_EQ(Shown(e), 0);
    Frame(5.0);
    EXPECT_EQ(t->translation.x, x);
    EXPECT_EQ(e->pool[0]->GetComponent<Particle>()->age, age);

    e->active = true;
    Frame(0.1);
    EXPECT_EQ(Shown(e), 4);
}

// Building is skipped while the system is off, and the same emitter gets its pool from a later
// Initialize with the system on.
TEST_F(ParticleTest, InactiveSystemMakesNoPoolAndMovesNothing) {
    ParticleEmitter* e = Emitter("E", 4);
    particles.active = false;
    particles.Initialize();
    EXPECT_TRUE(e->pool.empty());
    EXPECT_EQ(engine.objects.size(), 1u);
    particles.active = true;
    particles.Initialize();
    e->emitRate = 0.0f;
    particles.active = false;
    Frame(1.0);
    EXPECT_EQ(Shown(e), 0);
}

// There is no position to send from, so the burst does not happen. The timer still counts the
// frame and is not set back to 0.
TEST_F(ParticleTest, EmitterWithoutTransformSendsNothing) {
    GameObject* object = engine.CreateObject("Bare");
    ParticleEmitter* e = object->AddComponent<ParticleEmitter>();
    e->particlePrepared = 2;
    e->emitRate = 0.0f;
    particles.Initialize();
    Frame(0.5);
    EXPECT_EQ(Shown(e), 0);
    EXPECT_FLOAT_EQ(e->timeSinceBurst, 0.5f);
}

TEST_F(ParticleTest, FreeRemovesThePoolsOnly) {
    ParticleEmitter* e = Emitter("E", 5);
    engine.CreateObject("Wall");
    particles.Initialize();
    // The emitter, the wall and 5 particles.
    ASSERT_EQ(engine.objects.size(), 7u);
    ASSERT_TRUE(particles.Free());
    ASSERT_EQ(engine.objects.size(), 2u);
    EXPECT_EQ(engine.objects[0]->name, "E");
    EXPECT_EQ(engine.objects[1]->name, "Wall");
    // The lists must be emptied along with the objects, or they would hold pointers to particles
    // that are gone.
    EXPECT_TRUE(e->pool.empty());
    EXPECT_TRUE(particles.emitters.empty());
    // Free and Initialize again give a fresh pool, as the editor's save does.
    particles.Initialize();
    EXPECT_EQ(e->pool.size(), 5u);
    EXPECT_EQ(engine.objects.size(), 7u);
}

// Three removals happen behind the controller's back. Free must still take away A's remaining
// particles and B's, although neither emitter component can be reached through the engine any
// more.
TEST_F(ParticleTest, FreeCopesWithScriptRemovals) {
    ParticleEmitter* a = Emitter("A", 3);
    Emitter("B", 2);
    GameObject* keep = engine.CreateObject("Keep");
    particles.Initialize();
    // A, B and Keep, plus pools of 3 and 2.
    ASSERT_EQ(engine.objects.size(), 8u);

    GameObject* ownerA = engine.objects[0].get();
    GameObject* removedParticle = a->pool[1];
    engine.RemoveObject(removedParticle);  // a script removed one particle
    Frame(0.5);                             // the emitter skips the missing particle
    // After this line a points to a component that its owner has given up, so it is not used
    // again.
    ownerA->RemoveComponent(ParticleEmitter::kTypeId);  // and the emitter component of A
    engine.RemoveObject(engine.FindObject("B"));         // and B's whole object

    ASSERT_TRUE(particles.Free());
    ASSERT_EQ(engine.objects.size(), 2u);
    EXPECT_EQ(engine.objects[0].get(), ownerA);
    EXPECT_EQ(engine.objects[1].get(), keep);
}

// The pool holds plain references, so a clone lists the same particles and its end does not remove
// them: the emitter and 2 particles make 3 objects.
TEST_F(ParticleTest, CopiedEmitterSharesThePoolReferences) {
    ParticleEmitter* e = Emitter("E", 2);
    particles.Initialize();
    auto copy = std::static_pointer_cast<ParticleEmitter>(e->Clone());
    EXPECT_EQ(copy->pool, e->pool);
    copy.reset();
    EXPECT_EQ(e->pool.size(), 2u);
    EXPECT_EQ(engine.objects.size(), 3u);
}

TEST(ParticleEmitterProperties, TableKeepsOrderAndTheTintSurvivesARewrite) {
    ParticleEmitter e;
    ASSERT_EQ(e.properties.size(), 33u);
    EXPECT_EQ(e.properties[0].name, "active");
    EXPECT_EQ(e.properties[18].name, "particleSprite");
    EXPECT_EQ(e.properties[25].name, "tintColorX");
    // The name occurs twice, at 25 and 28, and lookup by name finds the first. In the loop below
    // the value written last under that name is the one that stays, so it has to be the tint's x.
    EXPECT_EQ(e.properties[28].name, "tintColorX");
    EXPECT_EQ(e.properties[31].name, "is this checkpoint?");
    EXPECT_EQ(e.properties[32].name, "willFading");

    // Write every property out in order, read each back by key (first match), as level files do.
    e.tintColor = Vec3(0.25f, -0.5f, 0.75f);
    ParticleEmitter back;
    for (const Property& p : e.properties) {
        // The casts below hold for float properties alone.
        if (p.type != kPropertyFloat) continue;
        *static_cast<float*>(back.GetProperty(p.name)) = *static_cast<float*>(p.value);
    }
    EXPECT_EQ(back.tintColor, e.tintColor);
}

TEST(ParticleEmitterProperties, SavedLevelReadsBackItsTint) {
    QuilloTest::DataSandbox sandbox;
    sandbox.Write("Level/Other.xml", "");
    CoreEngine engine;
    GameObject* object = engine.CreateObject("Fire");
    object->AddComponent<Transform>();
    ParticleEmitter* e = object->AddComponent<ParticleEmitter>();
    e->tintColor = Vec3(0.5f, 0.25f, -0.75f);
    e->emitRate = 3.5f;
    {
        // Hides what saving and loading print. The scope ends before the checks on the loaded
        // object, so their failure messages reach the console.
        QuilloTest::CaptureStdout quiet;
        ASSERT_TRUE(SaveLevelFile("TintRoundTrip"));
        // Empties the engine in between, so the object found afterwards can come from the file
        // alone.
        engine.ClearObjects();
        ASSERT_TRUE(LoadLevelFile("TintRoundTrip"));
    }
    GameObject* loaded = engine.FindObject("Fire");
    ASSERT_NE(loaded, nullptr);
    ParticleEmitter* read = loaded->GetComponent<ParticleEmitter>();
    ASSERT_NE(read, nullptr);
    EXPECT_FLOAT_EQ(read->tintColor.x, 0.5f);
    EXPECT_FLOAT_EQ(read->tintColor.y, 0.25f);
    EXPECT_FLOAT_EQ(read->tintColor.z, -0.75f);
    EXPECT_FLOAT_EQ(read->emitRate, 3.5f);
}

TEST(ParticleComponents, DefaultsAndIds) {
    ParticleEmitter e;
    Particle p;
    EXPECT_EQ(e.GetTypeId(), 8);
    EXPECT_EQ(e.GetTypeName(), "ParticleEmitter");
    EXPECT_EQ(p.GetTypeId(), 9);
    EXPECT_EQ(p.GetTypeName(), "Particle");
    EXPECT_TRUE(p.properties.empty());
    EXPECT_TRUE(e.warmedUp && e.active && e.randomSpin);
    // The burst test relies on this start value, which makes its first burst one particle short.
    EXPECT_EQ(e.burstCount, 1);
    EXPECT_EQ(e.particlePrepared, 10);
    EXPECT_FLOAT_EQ(e.emitRate, 10.0f);
    EXPECT_FLOAT_EQ(e.spinVariance, 50.0f);
}

}  // namespace
