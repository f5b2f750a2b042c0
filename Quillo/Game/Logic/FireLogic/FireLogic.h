#pragma once
// A fire spot: hidden until a sabotage sets it burning, then a one-shot explosion and, when it
// leaves a fire behind, a looping fire with smoke from its own emitter and sparks from a companion
// object "Spark".

#include <memory>

#include "Script/Script.h"

namespace Engine {

class FireLogic : public Component {
    QUILLO_COMPONENT(FireLogic, 49)
public:
    bool fire = true;  // keeps burning after the explosion
    Animation fireAnimation;
    Animation explosionAnimation;
    float animationTimer = 0.0f;
    bool burning = false;  // set by the sabotages
    std::weak_ptr<GameObject> spark;

    explicit FireLogic(GameObject* owner = nullptr) : Component(owner) { RegisterProperty("fire", fire); }
    ~FireLogic() override = default;

    void ShowInEditor() override;
    bool Initialize() override;
    bool Update() override;
    // Takes the spark out of the level.
    bool Free() override;

private:
    void MakeSpark(float height);
};

}  // namespace Engine
