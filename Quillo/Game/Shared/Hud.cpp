#include "Game/Shared/Hud.h"

#include "Game/Logic/AllUIScript/AllUIScript.h"

namespace Engine {

bool HideHudIfPresent() {
    // The class's registry instance belongs to no level: a level without a HUD object has no HUD.
    AllUIScript* hud = gAllUIScript;
    if (!hud || !hud->owner) return false;
    hud->HideHud();
    return true;
}

bool StartLevelTimer() {
    AllUIScript* hud = AllUIScript::GetInstance();
    if (!hud) return false;
    hud->timerRunning = true;
    return true;
}

bool SpeakIfPresent(const std::string& text, int speaker, const std::string& soundName) {
    AllUIScript* hud = AllUIScript::GetInstance();
    return hud && hud->Speak(text, speaker, soundName);
}

}  // namespace Engine
