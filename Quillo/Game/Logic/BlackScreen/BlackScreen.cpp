/*
 * Drives the sprite's opacity through a small state machine: mode is set from outside, and Update
 * puts it back to kIdle when the effect ends. Initialize must run first, because it saves the
 * sprite's opacity as the target before making the sheet invisible.
 */
#include "Game/Logic/BlackScreen/BlackScreen.h"

#include <iostream>

namespace Engine {

namespace {

constexpr float kBlinkDuration = 2.5f;
constexpr float kFadeRate = 0.25f;  // four seconds from 0 to full opacity

}  // namespace

bool BlackScreen::Initialize() {
    blinkTime = blinkDuration = kBlinkDuration;
    mode = kIdle;
    nextToggle = 0.1f;
    sprite = owner ? owner->GetComponent<Sprite>() : nullptr;
    if (!sprite) {
        std::cout << "Black screen \"" << (owner ? owner->name : std::string()) << "\" has no Sprite: it does nothing"
                  << std::endl;
        return true;
    }
    rememberedAlpha = sprite->transparency;
    sprite->transparency = 0.0f;
    return true;
}

bool BlackScreen::Update() {
    if (!sprite) return true;
    const float dt = static_cast<float>(FrameTime());
    switch (mode) {
        case kFadeIn:
            sprite->enabled = true;
            // At 0.25 a second, a remembered opacity of 0.8 is reached after about 3.2 seconds.
            if (sprite->transparency < rememberedAlpha) {
                sprite->transparency += kFadeRate * dt;
            } else {
                blinkTime = blinkDuration;
                mode = kIdle;
            }
            break;
        case kBlinkOut:
            if (blinkTime > 0.0f) {
                blinkTime -= dt;
                sprite->transparency = rememberedAlpha;
                // With the default times the sheet shows for 0.2 seconds, then hides for 0.1.
                if (gElapsedTime > nextToggle) {
                    sprite->enabled = !sprite->enabled;
                    nextToggle = gElapsedTime + (sprite->enabled ? onTime : offTime);
                }
            } else {
                // The blink may stop with the sprite enabled or disabled, so zero opacity is what
                // hides it.
                sprite->transparency = 0.0f;
                blinkTime = blinkDuration;
                mode = kIdle;
            }
            break;
        default:
            break;
    }
    return true;
}

}  // namespace Engine
