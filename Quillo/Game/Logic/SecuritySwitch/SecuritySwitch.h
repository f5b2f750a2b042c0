#pragma once
// A wall switch linked to security cameras by object name: a player standing at it who uses it
// switches every linked camera off.

#include <memory>
#include <string>
#include <vector>

#include "Script/Script.h"

namespace Engine {

class SecurityCamera;

class SecuritySwitch : public Component {
    QUILLO_COMPONENT(SecuritySwitch, 15)
public:
    std::vector<std::string> camerasName;  // the camera objects this switch controls
    std::string imguiCameraName;           // one more name, typed in the editor

    bool pressed = false;
    std::vector<std::weak_ptr<GameObject>> cameras;  // the linked camera objects
    Animation lightswitchAnimation;                  // frame 0 while pressed, frame 1 otherwise

    explicit SecuritySwitch(GameObject* owner = nullptr) : Component(owner) {
        RegisterProperty("camerasName", camerasName);
        RegisterProperty("IMGUICameraName", imguiCameraName);
    }

    bool Initialize() override;
    bool Update() override;

    // 1 or 2 for the player standing at the switch, 0 for none; keeps the prompt offer.
    int TouchingPlayerNumber();

private:
    SecurityCamera* CameraOf(const std::weak_ptr<GameObject>& object) const;
};

}  // namespace Engine
