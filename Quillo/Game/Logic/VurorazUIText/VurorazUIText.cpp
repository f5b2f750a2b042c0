/*
 * Speaks one of six fixed lines on request: a caller sets lineIndex and then say, and the next
 * Update sends the text to the GameText object, plays the matching voice if there is one, and
 * clears say. The voices must have been registered by Initialize under the names LineSound
 * returns.
 */
#include "Game/Logic/VurorazUIText/VurorazUIText.h"

#include "Game/Logic/GameText/GameText.h"

namespace Engine {

const std::array<const char*, 6> VurorazUIText::kLines = {
    "Greetings! I am Vazevod ozi Dedorozavur! \n",
    "I require a slight favor from you \n ...Will you pass me the evidence over there?",
    "I smell evidence..\n Bring it to me!",
    "Was the trap not obvious enough?!",
    "There are more evidences left \n keep it up!",
    "Looks like that's the lot of 'em \n Thanks for your help fellas! ",
};

std::string VurorazUIText::LineSound(int32_t index) {
    switch (index) {
        case 0: return "rIntro";
        case 3: return "caughtLight";
        case 4: return "evNEnd";
        case 5: return "evEnd";
        default: return "";
    }
}

bool VurorazUIText::Initialize() {
    Transform* own = owner ? owner->GetComponent<Transform>() : nullptr;
    if (Transform* informant = FindObject("VurorazUI")->GetComponent<Transform>(); own && informant) {
        own->translation = informant->translation;
        // Taken once, so the text does not follow him later. An informant at (100, 0, 10) puts it
        // at (30, 25, 60).
        own->translation += Vec3(-70.0f, 25.0f, 50.0f);
    }
    // Once per level start: a missing file is reported once, not every frame.
    RegisterSound("voiceOvers/rudolphintro.ogg", "rIntro");
    RegisterSound("voiceOvers/evidenceNotEnd.ogg", "evNEnd");
    RegisterSound("voiceOvers/evidenceEnd.ogg", "evEnd");
    RegisterSound("voiceOvers/caughtByLight.ogg", "caughtLight");
    return true;
}

bool VurorazUIText::Update() {
    if (say) {
        // The sign is tested before the cast, which would turn -1 into a huge index. A bad index
        // shows nothing, yet the request is still cleared.
        if (lineIndex >= 0 && static_cast<size_t>(lineIndex) < kLines.size()) {
            GameText::AddText(FindObject("GameText")->GetComponent<GameText>(), kLines[static_cast<size_t>(lineIndex)],
                              0.005f, 1);
            const std::string sound = LineSound(lineIndex);
            if (!sound.empty()) PlaySound(sound);
        }
        say = false;
    }
    if (SpriteText* text = owner ? owner->GetComponent<SpriteText>() : nullptr) text->visible = false;
    return true;
}

}  // namespace Engine
