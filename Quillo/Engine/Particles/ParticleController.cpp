/*
 * Runs particle emitters from pools of game objects made in advance, so that a burst reuses
 * objects and creates none. Initialize clears old particles, collects the emitters and fills their
 * pools; Update then ages, launches and moves the particles; Free removes them from the engine. A
 * disabled sprite marks a particle as free for the next launch. Pools hold plain pointers, so they
 * are checked through Live, which asks the weak references in pooled whether the object still
 * exists.
 */
#include "Particles/ParticleController.h"

#include <cmath>
#include <iostream>
#include <string>
#include <unordered_set>

#include "Components/Animation.h"
#include "Components/Particle.h"
#include "Components/ParticleEmitter.h"
#include "Components/RigidBody.h"
#include "Components/Sprite.h"
#include "Components/Transform.h"
#include "Core/CoreEngine.h"
#include "Core/Log.h"
#include "Debug/Timing.h"
#include "Graphics/Graphic.h"
#include "Time/FrameClock.h"
#include "Time/Random.h"

namespace Engine {

namespace {

// A level value beyond this is a typing slip; every particle is a game object.
constexpr int32_t kMaxPoolSize = 10000;

// value ± spread: value - spread / 2 + r × spread with a fresh random r.
float Draw(float value, float spread) { return value - spread / 2.0f + RandomPercent() * spread; }

}  // namespace

bool ParticleController::Load() {
    WriteLog("System", "PARTICLECONTROLLER::LOAD ... DONE");
    return true;
}

bool ParticleController::Unload() {
    WriteLog("System", "PARTICLECONTROLLER::UNLOAD ... DONE");
    return true;
}

CoreEngine* ParticleController::Core() const { return engine ? engine : gCoreEngine; }

// Looks the address up without dereferencing it, as the object may already be destroyed. Null
// means it was not made here or is gone.
GameObject* ParticleController::Live(GameObject* particle) const {
    auto it = pooled.find(particle);
    if (it == pooled.end() || it->second.expired()) return nullptr;
    return particle;
}

bool ParticleController::Initialize() {
    if (!active) return true;
    CoreEngine* core = Core();
    if (!core) return true;

    // Left-over particle objects go; the list keeps its order.
    core->RemoveObjectsIf([](const GameObject* object) { return object && object->GetComponent<Particle>(); });
    emitters.clear();
    for (auto& object : core->objects)
        if (object && object->GetComponent<ParticleEmitter>()) emitters.push_back(object);
    pooled.clear();

    // Walks the collected list because CreatePool appends to core->objects, which would upset a
    // loop over that list.
    for (auto& object : emitters) {
        ParticleEmitter* emitter = object->GetComponent<ParticleEmitter>();
        if (emitter) CreatePool(*emitter);
    }
    return true;
}

void ParticleController::CreatePool(ParticleEmitter& e) {
    CoreEngine* core = Core();
    // Whatever the pool held (a copied emitter, a pool never freed) is no longer in the object list.
    e.pool.clear();
    int32_t count = e.particlePrepared;
    if (count > kMaxPoolSize) {
        std::cout << "ParticleEmitter of \"" << (e.owner ? e.owner->name : std::string()) << "\": particlePrepared "
                  << count << " is above " << kMaxPoolSize << ", the pool keeps " << kMaxPoolSize << std::endl;
        count = kMaxPoolSize;
    }
    // Each sprite is bound as it is made, so a pool made after the renderer's Initialize is textured too.
    Graphic* renderer = core->GetSystem<Graphic>();
    if (renderer && !GlReady()) renderer = nullptr;
    for (int32_t i = 0; i < count; ++i) {
        GameObject* particle = core->CreateObject("Particle" + std::to_string(i));
        // CreateObject puts the new object last in the list, so back() is its owning pointer;
        // nothing may be created between these two lines.
        pooled[particle] = core->objects.back();

        Transform* transform = particle->AddComponent<Transform>();
        transform->scale.Fill(Draw(e.size, e.sizeVariance));

        Sprite* sprite = particle->AddComponent<Sprite>();
        sprite->enabled = false;
        // An empty name or one starting with a dot is used directly as the sprite source; others
        // are loaded as an atlas animation.
        if (!e.particleSprite.empty() && e.particleSprite[0] != '.')
            LoadAtlasAnimation(e.particleSprite, particle);
        else
            sprite->spriteSource = e.particleSprite;
        if (renderer) renderer->BindSprite(*sprite);

        Vec3 tint = e.tintColor;
        if (e.isThisCheckpoint) {
            float v = RandomPercent();
            // Picks a tint by thirds of v: 0.2 gives 0.6 and the first, 0.5 gives 1.5 and the
            // second, 0.9 gives 2.7 and the third.
            if (3.0f * v < 1.0f)
                tint = Vec3(-0.6f, 0.0f, -0.4f);
            else if (3.0f * v < 2.0f)
                tint = Vec3(0.0f, -0.5f, -1.0f);
            else
                tint = Vec3(0.0f, 0.0f, -0.6f);
        }
        sprite->tintRed = tint.x;
        sprite->tintGreen = tint.y;
        sprite->tintBlue = tint.z;

        particle->AddComponent<RigidBody>();
        Particle* state = particle->AddComponent<Particle>();
        e.pool.push_back(particle);
        state->lifetime = Draw(e.lifetime, e.lifetimeVariance);
    }
    // Sets the wait before the first burst; each burst then draws a new one. An emitRate of 10
    // with emitVariance 4 and r = 0.25 gives 10 - 2 + 1 = 9.
    e.burstInterval = Draw(e.emitRate, e.emitVariance);
}

bool ParticleController::Update() {
    if (!active) return true;
    CoreEngine* core = Core();
    if (!core) return true;
    TimingMark("ParticleStart");
    const float dt = static_cast<float>(gFrameTime);
    // Goes through the engine's list, not emitters, so emitters added since Initialize are updated
    // too.
    for (size_t i = 0; i < core->objects.size(); ++i) {
        GameObject* object = core->objects[i].get();
        if (!object) continue;
        ParticleEmitter* emitter = object->GetComponent<ParticleEmitter>();
        if (emitter) UpdateEmitter(*object, *emitter, dt);
    }
    TimingMark("ParticleEnd");
    return true;
}

void ParticleController::UpdateEmitter(GameObject& object, ParticleEmitter& e, float dt) {
    // An inactive emitter hides its particles and keeps its warm-up and burst times for when it is
    // active again.
    if (!e.active) {
        for (GameObject* p : e.pool)
            if (GameObject* particle = Live(p))
                if (Sprite* sprite = particle->GetComponent<Sprite>()) sprite->enabled = false;
        return;
    }

    // Nothing is launched or moved while warming up. With warmUpTime 1 and dt 0.4 the time reaches
    // 0.4, 0.8 and 1.2 in three calls; the fourth sets it back to 1, marks the warm-up over and
    // goes on to the particles.
    if (e.currentWarmUpTime < e.warmUpTime) {
        e.warmedUp = false;
        e.currentWarmUpTime += dt;
        // A warm-up that ends exactly on its time would otherwise never be marked over.
        if (e.currentWarmUpTime == e.warmUpTime) e.warmedUp = true;
        return;
    }
    if (e.currentWarmUpTime > e.warmUpTime) {
        e.currentWarmUpTime = e.warmUpTime;
        e.warmedUp = true;
    }

    // Ageing.
    for (GameObject* p : e.pool) {
        GameObject* particle = Live(p);
        if (!particle) continue;
        Particle* state = particle->GetComponent<Particle>();
        if (!state) continue;
        Sprite* sprite = particle->GetComponent<Sprite>();
        // Hidden particles age too, which has no effect later as a launch sets age to 0. Ageing
        // comes before the bursts, so a particle that ends here can be launched again in the same
        // call.
        state->age += dt;
        // Fades evenly: age 0.5 of lifetime 2 gives 0.75. The test on lifetime avoids a division
        // by zero.
        if (e.willFading && sprite)
            sprite->transparency = state->lifetime > 0.0f ? 1.0f - state->age / state->lifetime : 0.0f;
        if (state->age >= state->lifetime) {
            if (sprite) sprite->enabled = false;
            state->age = 0.0f;
        }
    }

    // Bursts.
    e.timeSinceBurst += dt;
    Transform* origin = object.GetComponent<Transform>();
    // Without a Transform there is no launch position; the method ends here, so particles already
    // out stop moving as well.
    if (!origin) return;
    if (e.burstInterval <= e.timeSinceBurst) {
        for (GameObject* p : e.pool) {
            GameObject* particle = Live(p);
            if (!particle) continue;
            Sprite* sprite = particle->GetComponent<Sprite>();
            Transform* transform = particle->GetComponent<Transform>();
            if (!sprite || sprite->enabled || !transform) continue;

            Vec3& t = transform->translation;
            // An origin of 100 with randomPosition 20, deltaPosition 5 and r = 0.5 gives 100 - 10
            // + 10 + 5 = 105.
            t.x = Draw(origin->translation.x, e.randomPosition.x) + e.deltaPosition.x;
            t.y = Draw(origin->translation.y, e.randomPosition.y) + e.deltaPosition.y;
            t.z = Draw(origin->translation.z, e.randomPosition.z) + e.deltaPosition.z;

            float angle = Draw(e.eulerAngle, e.randomEulerAngle);
            if (RigidBody* body = particle->GetComponent<RigidBody>()) {
                // cos and sin take radians, so angle is in radians.
                body->velocity.x = std::cos(angle) * e.speed;
                body->velocity.y = std::sin(angle) * e.speed;
            }
            transform->scale.Fill(Draw(e.size, e.sizeVariance));

            Particle* state = particle->GetComponent<Particle>();
            if (e.randomSpin) {
                float s = RandomPercent();
                float spin = Draw(e.spin, e.spinVariance);
                if (state) state->spin = s > 0.5f ? spin : -spin;
            }
            float life = Draw(e.lifetime, e.lifetimeVariance);
            if (state) {
                state->lifetime = life;
                state->age = 0.0f;
            }
            sprite->enabled = e.warmedUp;
            sprite->transparency = 1.0f;

            e.burstCount += 1;
            // With an emitCount of 0 the test does not hold and all free particles launch. If too
            // few are free the count carries over: with emitCount 5 and 3 launched, the next burst
            // stops after 2.
            if (e.burstCount == e.emitCount) {
                e.burstCount = 0;
                break;
            }
        }
        // Time beyond the interval is dropped, so a call makes one burst at most, however long dt
        // was.
        e.timeSinceBurst = 0.0f;
        e.burstInterval = Draw(e.emitRate, e.emitVariance);
    }

    // Motion.
    for (GameObject* p : e.pool) {
        GameObject* particle = Live(p);
        if (!particle) continue;
        Transform* transform = particle->GetComponent<Transform>();
        if (!transform) continue;
        Particle* state = particle->GetComponent<Particle>();
        RigidBody* body = particle->GetComponent<RigidBody>();
        // Hidden particles turn and move too; a launch sets a new position and scale but keeps the
        // rotation.
        if (state) transform->rotation += dt * state->spin;
        if (body) {
            transform->translation.x += dt * body->velocity.x;
            transform->translation.y += dt * body->velocity.y;
            transform->translation.z += body->velocity.z;
        }
    }
}

bool ParticleController::Free() {
    // Every particle made is in `pooled`, also those whose emitter component a script removed.
    for (auto& object : emitters)
        if (ParticleEmitter* emitter = object ? object->GetComponent<ParticleEmitter>() : nullptr) emitter->pool.clear();
    // Expired entries are left out of this set, since their address may by now belong to a new
    // object that must stay.
    std::unordered_set<const GameObject*> doomed;
    for (auto& entry : pooled)
        if (!entry.second.expired()) doomed.insert(entry.first);
    pooled.clear();
    emitters.clear();
    CoreEngine* core = Core();
    if (core && !doomed.empty())
        core->RemoveObjectsIf([&](const GameObject* object) { return doomed.count(object) > 0; });
    return true;
}

}  // namespace Engine
