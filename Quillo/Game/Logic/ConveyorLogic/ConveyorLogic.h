#pragma once
// A conveyor belt: pushes every brick lying on it (left on a material belt, right on a delivery
// belt), animates its belt while doing so and hums while a player is near. A material belt owns a
// pool of fifteen bricks and lets one out at its exit end every 1.5 seconds.

#include <cstdint>
#include <string>
#include <vector>

#include "Script/Script.h"

namespace Engine {

class ConveyorLogic : public Component {
    QUILLO_COMPONENT(ConveyorLogic, 13)
public:
    static constexpr int kPoolSize = 15;
    static constexpr int kReleasedPoolSize = 14;  // the cursor runs over the first fourteen
    static constexpr float kReleasePeriod = 1.5f;

    bool isDeliveryConveyor = false;
    float pushSpeed = 2000.0f;
    std::vector<GameObject*> brickPool;
    Sprite* beltSprite = nullptr;
    std::vector<std::string> listOfFireMan;

    // The release of pool bricks.
    int poolCursor = 0;
    float releaseTimer = 0.0f;
    std::vector<int32_t> carriedLastFrame;  // ids of pool bricks carried in the last frame
    bool skipped = false;                   // the belt lacks a part it works with

    explicit ConveyorLogic(GameObject* owner = nullptr) : Component(owner) {
        RegisterProperty("isDeliveryConveyor", isDeliveryConveyor);
        RegisterProperty("listOfFireMan", listOfFireMan);
    }

    bool Initialize() override;
    bool Update() override;

    void MoveBricks();
    void PushBrick(GameObject* brick);
    void UpdateBeltSound();
    // Lets the brick under the pool cursor out at its home position (see the .cpp).
    void ReleaseNextBrick();
    // Pool bricks a player stopped carrying without the furnace taking them (a capture) go back.
    void ParkDroppedBricks();
    bool OwnsBrick(const GameObject* brick) const;
};

}  // namespace Engine
