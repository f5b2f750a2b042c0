#pragma once
// A brick vent on the workshop floor: every free brick or present lying on it (not carried, not
// evidence) goes back to its pool.

#include "Script/Script.h"

namespace Engine {

class VentLogic : public Component {
    QUILLO_COMPONENT(VentLogic, 19)
public:
    explicit VentLogic(GameObject* owner = nullptr) : Component(owner) {}

    bool Update() override;
    void CheckBricks();
};

}  // namespace Engine
