#pragma once
// The free-roaming stage map: the players drive a bus to the four stage buildings; an open stage's
// building plays its opening while the bus stands on it and enters its level on the action input.

#include "Script/Script.h"

namespace Engine {

class StageAvatar : public Component {
    QUILLO_COMPONENT(StageAvatar, 36)
public:
    static constexpr int kStages = 4;

    Sprite* busSprite = nullptr;
    RigidBody* busBody = nullptr;
    Animation buildingAnimations[kStages];
    Animation busAnimation;
    float busTimer = 0.05f;

    explicit StageAvatar(GameObject* owner = nullptr) : Component(owner) {}

    bool Initialize() override;
    bool Update() override;
    bool Free() override;

private:
    void Drive();
    bool OnBuilding(GameObject* building) const;
};

}  // namespace Engine
