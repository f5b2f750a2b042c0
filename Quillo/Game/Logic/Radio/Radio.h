#pragma once
// The furnace's radio screen: loops the three frames of the screen that tells which bricks the
// furnace already holds, and the first screen once the overseer's lesson has opened the doors.

#include <vector>

#include "Script/Script.h"

namespace Engine {

class SantaUI;
class FurnaceLogic;

class Radio : public Component {
    QUILLO_COMPONENT(Radio, 20)
public:
    static constexpr size_t kFramesPerScreen = 3;
    static constexpr float kFrameDelay = 0.8f;

    int screen = 0;
    SantaUI* santaUI = nullptr;
    FurnaceLogic* furnace = nullptr;
    float frameTimer = 0.0f;
    std::vector<Animation> screens;
    Animation allScreens;

    explicit Radio(GameObject* owner = nullptr) : Component(owner) {}

    bool Initialize() override;
    bool Update() override;

    // The "screen (" frames cut into groups of three; frames after the last full group are left out.
    void BuildScreens();
};

}  // namespace Engine
