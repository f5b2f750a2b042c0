#pragma once

#include "Core/System.h"

namespace Engine {

class LogicController : public System {
    QUILLO_SYSTEM(LogicController, 2, "LOGIC_CONTROLLER")
public:
    explicit LogicController(CoreEngine* engine = nullptr) : System(engine) {}

    bool Load() override;
    bool Unload() override;
};

}  // namespace Engine
