#pragma once
// A darkening sheet over an area: fades in to the opacity the level file gave it, or blinks and
// vanishes. The light switches drive it.

#include "Script/Script.h"

namespace Engine {

class BlackScreen : public Component {
    QUILLO_COMPONENT(BlackScreen, 44)
public:
    enum Mode { kFadeIn = 0, kBlinkOut = 1, kIdle = 2 };

    int mode = kFadeIn;
    Sprite* sprite = nullptr;
    float blinkTime = 0.0f;
    float blinkDuration = 0.0f;
    float nextToggle = 0.0f;  // gElapsedTime of the blink's next switch
    float offTime = 0.1f;
    float onTime = 0.2f;
    float rememberedAlpha = 0.0f;

    explicit BlackScreen(GameObject* owner = nullptr) : Component(owner) {}

    bool Initialize() override;
    bool Update() override;
};

}  // namespace Engine
