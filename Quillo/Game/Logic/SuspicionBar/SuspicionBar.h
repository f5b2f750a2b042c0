#pragma once
// The overseer's suspicion meter in the view's top-right corner, below the clock face: it fills while a player is away
// from the crafting area and drops with each crafted present.

#include "Script/Script.h"

namespace Engine {

class SuspicionBar : public Component {
    QUILLO_COMPONENT(SuspicionBar, 42)
public:
    static constexpr int kFrames = 6;

    float suspicionValue = 0.0f;  // the furnace lowers it, not below 0
    Transform* transform = nullptr;
    Vec3 baseScale;
    float suspicionMax = 100.0f;
    GameObject* craftingArea = nullptr;
    Animation look;
    Sprite* sprite = nullptr;

    explicit SuspicionBar(GameObject* owner = nullptr) : Component(owner) {}

    bool Initialize() override;
    bool Update() override;

    // The frame the value shows: 0 to 5.
    int FrameFor() const;
};

}  // namespace Engine
