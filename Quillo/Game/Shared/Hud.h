#pragma once
// Calls other scripts make on the level's HUD; each is skipped when the level has none.

#include <string>

namespace Engine {

// Hides the HUD; false (and nothing said) when there is none.
bool HideHudIfPresent();
// Starts the level countdown; false when there is no HUD, which the HUD's lookup reports.
bool StartLevelTimer();
// Queues a speech-bubble line (speaker 0 the overseer, 1 the informant); false when there is no HUD (reported).
bool SpeakIfPresent(const std::string& text, int speaker, const std::string& soundName);

}  // namespace Engine
