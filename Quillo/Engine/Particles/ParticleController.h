#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "Core/System.h"

namespace Engine {

class GameObject;
class ParticleEmitter;

class ParticleController : public System {
    QUILLO_SYSTEM(ParticleController, 5, "PARTICLE_CONTROLLER")
public:
    // The objects carrying a ParticleEmitter, collected at Initialize and emptied at Free.
    std::vector<std::shared_ptr<GameObject>> emitters;

    explicit ParticleController(CoreEngine* engine = nullptr) : System(engine) {}

    bool Load() override;
    bool Initialize() override;
    bool Update() override;
    bool Free() override;
    bool Unload() override;

private:
    CoreEngine* Core() const;
    void CreatePool(ParticleEmitter& emitter);
    void UpdateEmitter(GameObject& object, ParticleEmitter& emitter, float dt);
    // The pooled object when it is still alive, else none (a script may have removed it).
    GameObject* Live(GameObject* particle) const;

    // Every particle object this system made, so that Free finds them even when their emitter is gone.
    std::unordered_map<GameObject*, std::weak_ptr<GameObject>> pooled;
};

}  // namespace Engine
