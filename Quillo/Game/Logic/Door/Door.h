#pragma once
// A plain door: opens and closes on request with its atlas frames, solid only while closed. Other
// scripts drive it through toggleRequest, locked and open; the developer key O toggles every door.

#include <vector>

#include "Script/Script.h"

namespace Engine {

class Door : public Component {
    QUILLO_COMPONENT(Door, 17)
public:
    bool moving = false;
    bool locked = false;
    bool toggleRequest = false;
    double animationTime = 0.0;
    bool open = false;
    bool animating = false;
    Sprite* sprite = nullptr;
    RigidBody* body = nullptr;
    unsigned int frameIndex = 0;
    float framePeriod = 0.0f;
    float frameTimer = 0.0f;
    std::vector<Vec2> frames;  // closed first

    explicit Door(GameObject* owner = nullptr) : Component(owner) {}

    bool Initialize() override;
    bool Update() override;

    void LoadFrames();
    void SetFrame(unsigned int index);
    void StepFrameForward();
    void StepFrameForwardTimed();
    void StepFrameBackward();
    unsigned int LastFrame() const { return frames.empty() ? 0 : static_cast<unsigned int>(frames.size() - 1); }

private:
    void Show(unsigned int index);
};

}  // namespace Engine
