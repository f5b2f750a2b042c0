#pragma once

#include "Core/System.h"

namespace Engine {

class ParticleController : public System {
    QUILLO_SYSTEM(ParticleController, 5, "PARTICLE_CONTROLLER")
public:
    explicit ParticleController(CoreEngine* engine = nullptr) : System(engine) {}

    bool Load() override;
    bool Unload() override;
};

}  // namespace Engine
