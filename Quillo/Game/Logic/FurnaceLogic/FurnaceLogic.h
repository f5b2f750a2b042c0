#pragma once
// The crafting furnace: each brick brought to it fills the open slot of its kind (wrapper, box,
// ribbon); the third fills the recipe and crafts a present, which comes out on the delivery belt,
// and the overseer's suspicion falls by 10. A brick that fits no open slot is a wrong brick. The
// furnace breathes (a slow scale pulse) and hums while a player is near.

#include <cstdint>
#include <string>
#include <vector>

#include "Script/Script.h"

namespace Engine {

class FurnaceLogic : public Component {
    QUILLO_COMPONENT(FurnaceLogic, 16)
public:
    static constexpr int kPresentCount = 10;

    std::vector<GameObject*> presentPool;
    bool wrongBrick = false;  // read by the overseer's tutorial; never cleared
    bool crafted = false;     // likewise
    float pulseRate = 0.0f;
    int recipeState = 0;      // which slots are filled, as a radio screen index
    std::vector<std::string> recipe;
    bool craftedOnce = false;
    int count = 0;            // slots filled since the last craft
    bool noMatch = true;
    Vec3 baseScale;
    bool growing = false;

    GameObject* deliveryBelt = nullptr;
    GameObject* materialBelt = nullptr;
    bool hasDropTarget = false;
    std::vector<int32_t> touchingLastFrame;  // ids of the bricks offered while they keep touching

    explicit FurnaceLogic(GameObject* owner = nullptr) : Component(owner) {}

    bool Initialize() override;
    bool Update() override;

    void TakeBricks();
    void AcceptBrick(GameObject* brick);
    void Craft();
    void ResetRecipe();
    void Pulse();
    void UpdateAmbience();
    void UpdateRecipeState();
    // The next present of the pool comes out at its drop target on the delivery belt.
    void ReleasePresent();
};

}  // namespace Engine
