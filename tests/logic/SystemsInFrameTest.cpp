// Scripts, physics and particles together in the engine's own frame loop.
#include <gtest/gtest.h>

#include <string>

#include "Components/BoxCollision.h"
#include "Components/ParticleEmitter.h"
#include "Components/RigidBody.h"
#include "Components/Sprite.h"
#include "Components/Transform.h"
#include "Core/CoreEngine.h"
#include "Core/Level.h"
#include "Logic/LogicController.h"
#include "Particles/ParticleController.h"
#include "Physics/Physic.h"
#include "Time/FrameClock.h"

using namespace Engine;

namespace {

// Hand-driven clock, installed through SetTickSource. It moves when the level's Update runs, so
// the frame time does not depend on the machine.
int64_t gTicks = 0;
int64_t Ticks() { return gTicks; }

class TickingLevel : public Level {
    QUILLO_LEVEL(TickingLevel, 120, "LEVEL_TICKING")
public:
    void Update() override { gTicks += 166667; }  // one sixtieth of a second per frame
};

// Walks right every frame by writing its force, and counts the frames it saw.
class Walker : public Component {
    QUILLO_COMPONENT(Walker, 40)
public:
    int initialized = 0, updates = 0, freed = 0;
    explicit Walker(GameObject* owner = nullptr) : Component(owner) {}
    bool Initialize() override {
        ++initialized;
        return true;
    }
    bool Update() override {
        ++updates;
        // The pointer is used unchecked, so a Walker needs a RigidBody on the same object.
        owner->GetComponent<RigidBody>()->force = Vec3(600.0f, 0.0f, 0.0f);
        return true;
    }
    bool Free() override {
        ++freed;
        return true;
    }
};

// Takes full widths and heights: a player 10 wide at x reaches x + 5, and the wall 20 wide at 100
// starts at 90.
GameObject* Box(CoreEngine& engine, const std::string& name, float x, float w, float h, int state) {
    GameObject* o = engine.CreateObject(name);
    o->AddComponent<Transform>()->translation = Vec3(x, 0.0f, 0.0f);
    o->AddComponent<RigidBody>()->dynamicState = state;
    BoxCollision* box = o->AddComponent<BoxCollision>();
    box->scaleHorizontal = w;
    box->scaleVertical = h;
    return o;
}

TEST(SystemsInFrame, WalkerStopsAtTheWallWhileTheEmitterEmits) {
    SetTickSource(Ticks);
    gTicks = 1000000;
    CoreEngine engine;
    // Logic comes before physics so that, run in list order, the force a script writes acts in the
    // same frame.
    for (SystemId id : {kSystemLogic, kSystemPhysic, kSystemParticle}) engine.systems.push_back(CreateSystem(id, &engine));
    TickingLevel level;
    engine.currentLevel = &level;
    engine.currentLevelId = engine.nextLevelId = 120;

    GameObject* player = Box(engine, "Player1", 0.0f, 10.0f, 10.0f, RigidBody::kDynamic);
    Walker* walker = player->AddComponent<Walker>();
    Box(engine, "Wall", 100.0f, 20.0f, 200.0f, RigidBody::kStatic);
    GameObject* fire = engine.CreateObject("Fire");
    fire->AddComponent<Transform>()->translation = Vec3(-50.0f, 0.0f, 0.0f);
    ParticleEmitter* emitter = fire->AddComponent<ParticleEmitter>();
    emitter->particlePrepared = 8;
    emitter->emitRate = 0.1f;
    // Longer than the whole run of 250 frames, a little over 4 seconds, so no particle dies of age
    // and the pool can stay fully shown.
    emitter->lifetime = 30.0f;

    for (auto& system : engine.systems) ASSERT_TRUE(system->Initialize());
    EXPECT_EQ(walker->initialized, 1);
    ASSERT_EQ(emitter->pool.size(), 8u);

    // Starts the frame measurement at the clock's present value, so that the first frame does not
    // span a gap from an older one.
    gFrameStartTicks = gTicks;
    gFrameTime = 0.0;
    for (int frame = 0; frame < 240; ++frame) ASSERT_TRUE(engine.RunFrame());

    EXPECT_EQ(walker->updates, 240);
    float x = player->GetComponent<Transform>()->translation.x;
    // The lower bound proves that the walker got to the wall at all; the upper one is 90 - 5 = 85
    // plus a small tolerance.
    EXPECT_GT(x, 80.0f);
    EXPECT_LE(x, 85.0f + 1e-3f);  // right edge on the wall's left edge at 90
    EXPECT_TRUE(player->GetComponent<RigidBody>()->touchingStatic);
    int shown = 0;
    for (GameObject* p : emitter->pool) shown += p->GetComponent<Sprite>()->enabled ? 1 : 0;
    EXPECT_EQ(shown, 8);

    // Paused: the script stops, the body stops, the particles go on.
    engine.GetSystem<LogicController>()->active = false;
    engine.GetSystem<Physic>()->active = false;
    // A push to the left would show at once if Physic still moved the body, hence the exact
    // comparison with x below.
    player->GetComponent<RigidBody>()->velocity = Vec3(-600.0f, 0.0f, 0.0f);
    float particleX = emitter->pool[0]->GetComponent<Transform>()->translation.x;
    for (int frame = 0; frame < 10; ++frame) ASSERT_TRUE(engine.RunFrame());
    EXPECT_EQ(walker->updates, 240);
    EXPECT_EQ(player->GetComponent<Transform>()->translation.x, x);
    EXPECT_NE(emitter->pool[0]->GetComponent<Transform>()->translation.x, particleX);

    const size_t withPools = engine.objects.size();
    for (auto& system : engine.systems) ASSERT_TRUE(system->Free());
    EXPECT_EQ(walker->freed, 1);
    // The 8 are the emitter's prepared particles; player, wall and fire stay.
    EXPECT_EQ(engine.objects.size(), withPools - 8);
    // The level is declared after the engine and dies first, so the engine must not keep the
    // pointer. The tick source is a global and is reset for later tests.
    engine.currentLevel = nullptr;
    SetTickSource(nullptr);
}

}  // namespace
