/*
 * Watches the pause inputs each frame and switches the game between play and pause. Update runs
 * the lock timer, gives way to the how-to-play screen, then calls Pause or Resume depending on
 * `paused`. Both set the toggle lock, so one press cannot flip the state back in the next frame.
 * Initialize must run first, because without its window check Update stops at once and returns
 * false.
 */
#include "Game/Logic/PauseScript/PauseScript.h"

#include "Game/Logic/NaviBanner/NaviBanner.h"
#include "Game/Logic/NaviButton/NaviButton.h"
#include "Game/Shared/Navigation.h"
#include "Game/Shared/ObjectParts.h"
#include "Game/Shared/Sight.h"

namespace Engine {

namespace {

constexpr int kPauseButton = 7;
constexpr float kHiddenHeight = 100000.0f;

void HideSprite(const char* name) {
    if (Sprite* sprite = SpriteOf(FindObject(name))) sprite->enabled = false;
}

}  // namespace

bool PauseScript::Initialize() {
    paused = false;
    toggleLocked = false;
    toggleLockTimer = 0.0f;
    hasWindow = gCoreEngine && gCoreEngine->GetSystemById(kSystemWindow);
    howToPlay = SharedObject(FindObject("HowToPlayScreen"));
    return true;
}

bool PauseScript::Update() {
    if (!hasWindow) return false;
    // The lock is timed before the input is read, so a toggle can be accepted in the very frame it
    // ends. With frames of 0.0625 s, four add up to 0.25 and the fifth reaches 0.3125, which is
    // past 0.3.
    if (toggleLocked) {
        toggleLockTimer += static_cast<float>(FrameTime());
        if (toggleLockTimer > kToggleLockSeconds) {
            toggleLocked = false;
            toggleLockTimer = 0.0f;
        }
    }
    // An open how-to-play screen swallows the pause input, while the lock above keeps running out.
    Sprite* screen = SpriteOf(howToPlay.lock().get());
    if (screen && screen->enabled) return true;

    const bool toggle =
        KeyDown(Vk::Escape) || ControllerInput(0, kPauseButton) || ControllerInput(1, kPauseButton);
    if (!toggle || toggleLocked) return true;
    if (!paused)
        Pause();
    else
        Resume();
    return true;
}

void PauseScript::Pause() {
    paused = true;
    toggleLocked = true;
    // Without a banner the game is marked paused but play goes on.
    if (NaviBanner::Open(FindObject("PauseBanner"))) SetPlayActive(false);
    NaviBanner::ShowFader(FindObject("Fater"));
}

void PauseScript::Resume() {
    // The whole list is emptied, including entries that other code put there.
    gNavigableButtons.clear();
    paused = false;
    toggleLocked = true;
    toggleLockTimer = 0.0f;
    SetPlayActive(true);
    if (GameObject* banner = FindObject("PauseBanner")) {
        if (NaviBanner* scroll = banner->GetComponent<NaviBanner>()) {
            scroll->RollUp();
            scroll->opening = false;
        }
        if (Sprite* sprite = banner->GetComponent<Sprite>()) sprite->enabled = false;
        if (Transform* transform = banner->GetComponent<Transform>()) transform->translation.y = kHiddenHeight;
    }
    HideSprite("GamePausedTxt");
    HideSprite("Fater");
    for (const char* name : {"PauseResumeButton", "PauseHTPButton", "PauseQuitButton", "YesButton", "NoButton"}) {
        GameObject* object = FindObject(name);
        if (NaviButton* button = object ? object->GetComponent<NaviButton>() : nullptr) {
            // Both flags are changed along with the sprite, so a hidden button is also disabled
            // and inactive.
            button->isDisabled = true;
            button->isActive = false;
        }
        if (Sprite* sprite = SpriteOf(object)) sprite->enabled = false;
    }
}

}  // namespace Engine
