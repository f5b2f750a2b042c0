#pragma once
// A guide arrow: steps through the "arrow_" frames on the timing every arrow of the level shares.

#include "Script/Script.h"

namespace Engine {

class Arrow : public Component {
    QUILLO_COMPONENT(Arrow, 29)
public:
    Animation frames;
    bool speedSet = false;  // the tutorial has switched the shared timing to its quicker blink

    explicit Arrow(GameObject* owner = nullptr) : Component(owner) {}

    bool Initialize() override;
    bool Update() override;
};

}  // namespace Engine
