/*
 * Writes a single blank, in black, into the owner's text each frame, if it has one.
 */
#include "Game/Logic/RadioText/RadioText.h"

namespace Engine {

bool RadioText::Update() {
    shown = " ";
    if (SpriteText* words = owner ? owner->GetComponent<SpriteText>() : nullptr) {
        words->text = shown;
        words->colorR = words->colorG = words->colorB = 0.0f;
    }
    return true;
}

}  // namespace Engine
