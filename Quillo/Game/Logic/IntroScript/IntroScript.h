#pragma once
// The start-up splash: the first logo, the second logo with its spoken jingle, then the controller
// picture with its line; then the main menu. From the second screen on any key or pad button skips.

#include "Script/Script.h"

namespace Engine {

class IntroScript : public Component {
    QUILLO_COMPONENT(IntroScript, 55)
public:
    enum Phase { kFirstLogo = 0, kSecondLogo, kControllerScreen, kDone };

    struct Splash {
        GameObject* object = nullptr;
        Vec3 scale;  // as found at Initialize
        float showSeconds = 2.0f;
        float elapsed = 0.0f;
    };

    int phase = kFirstLogo;
    Splash splashes[4];  // "schoolLogo", "groupLogo", "Controller", "ControllerTxt"
    bool voicePlayed = false;

    explicit IntroScript(GameObject* owner = nullptr) : Component(owner) {}

    bool Initialize() override;
    bool Update() override;
    bool Free() override;

private:
    // One logo shown at the camera centre, then faded out; true once it has gone.
    bool ShowLogo(Splash& splash, float zoom);
    void ShowControllerScreen(float zoom);
    bool SkipPressed();
};

}  // namespace Engine
