#pragma once
// Esc or pad button 7 pauses the game (only the pause-proof scripts run, bodies stand still) and
// opens the pause banner; the same input resumes it.

#include "Script/Script.h"

namespace Engine {

class PauseScript : public Component {
    QUILLO_COMPONENT(PauseScript, 62)
public:
    static constexpr float kToggleLockSeconds = 0.3f;

    bool paused = false;
    bool toggleLocked = false;  // a toggle happened less than 0.3 s ago
    float toggleLockTimer = 0.0f;

    explicit PauseScript(GameObject* owner = nullptr) : Component(owner) {}

    bool Initialize() override;
    bool Update() override;

    void Pause();
    // Play goes on; the banner, caption, fader and pause buttons are put away.
    void Resume();
    // Keeps the toggle from reacting to an input that something else has handled.
    void LockToggle() {
        toggleLocked = true;
        toggleLockTimer = 0.0f;
    }

private:
    bool hasWindow = false;
    std::weak_ptr<GameObject> howToPlay;  // the "HowToPlayScreen" found at Initialize
};

}  // namespace Engine
