/*
 * Types the line by moving characters from text to shown, paced by charTimer.
 */
#include "Game/Logic/TextLogic/TextLogic.h"

namespace Engine {

bool TextLogic::Initialize() {
    next = 0;
    return true;
}

bool TextLogic::Update() {
    if (next < text.size()) {
        // A frame either adds a character or adds time, not both.
        if (charTimer > kCharacterDelay) {
            shown += text[next++];
            charTimer = 0.0f;
        } else {
            charTimer += static_cast<float>(FrameTime());
        }
    }
    if (SpriteText* words = owner ? owner->GetComponent<SpriteText>() : nullptr) words->text = shown;
    return true;
}

}  // namespace Engine
