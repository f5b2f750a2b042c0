#pragma once
// A backdrop picture stretched to the game window's outer size at level start.

#include "Script/Script.h"

namespace Engine {

class Background : public Component {
    QUILLO_COMPONENT(Background, 45)
public:
    explicit Background(GameObject* owner = nullptr) : Component(owner) {}

    bool Initialize() override;
};

}  // namespace Engine
