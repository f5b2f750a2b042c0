#pragma once
// The informant's vent: any evidence pushed into it wins the level. It keeps testing while the game
// is paused.

#include <vector>

#include "Script/Script.h"

namespace Engine {

class VurorazVent : public Component {
    QUILLO_COMPONENT(VurorazVent, 65)
public:
    std::vector<GameObject*> evidenceObjects;
    BoxCollision* body = nullptr;
    GameObject* endGameObject = nullptr;
    Animation look;

    explicit VurorazVent(GameObject* owner = nullptr) : Component(owner) {}
    ~VurorazVent() override = default;

    bool Initialize() override;
    bool Update() override;
};

}  // namespace Engine
