#pragma once
// One snowflake: falls and sways over the view and starts again one view higher once it has left
// the bottom edge. Its script keeps running while the game is paused.

#include "Script/Script.h"

namespace Engine {

class Snowflake : public Component {
    QUILLO_COMPONENT(Snowflake, 66)
public:
    RigidBody* body = nullptr;
    Transform* transform = nullptr;
    int32_t respawnOffset = 0;  // minus half the window's width
    float angle = 0.0f;

    explicit Snowflake(GameObject* owner = nullptr) : Component(owner) {}

    bool Initialize() override;
    bool Update() override;
};

}  // namespace Engine
