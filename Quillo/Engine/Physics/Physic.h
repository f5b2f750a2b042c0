#pragma once

#include "Core/System.h"

namespace Engine {

class Physic : public System {
    QUILLO_SYSTEM(Physic, 3, "PHYSIC")
public:
    explicit Physic(CoreEngine* engine = nullptr) : System(engine) {}

    bool Load() override;
    bool Unload() override;
};

}  // namespace Engine
