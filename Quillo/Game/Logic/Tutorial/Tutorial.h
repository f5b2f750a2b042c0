#pragma once
// The controls panel: loops its "controls" frames while visible; hidden otherwise.

#include "Script/Script.h"

namespace Engine {

class Tutorial : public Component {
    QUILLO_COMPONENT(Tutorial, 41)
public:
    static constexpr float kFrameDelay = 0.5f;

    bool visible = false;
    float frameTimer = 0.0f;
    Animation look;

    explicit Tutorial(GameObject* owner = nullptr) : Component(owner) {}

    bool Initialize() override;
    bool Update() override;
};

}  // namespace Engine
