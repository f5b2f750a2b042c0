#pragma once
// One menu button: the selection moves between the listed buttons with either player's up and
// down input, and a confirm carries out the action of the button's object name.

#include <string>

#include "Script/Script.h"

namespace Engine {

class NaviButton : public Component {
    QUILLO_COMPONENT(NaviButton, 60)
public:
    std::string naviLevel;       // sent to the engine on confirm by buttons without an action of their own
    bool isActive = false;       // the selected button
    bool isDisabled = false;     // switched off: not listed, does nothing
    std::string inactiveSprite;  // kept with the button; the looks come from activeSprite
    std::string activeSprite;    // atlas key: frame 0 the inactive look, frame 1 the active one
    bool isMenuButton = false;   // scaled to the window at Initialize

    bool lookShown = false;  // the current look is on the sprite
    Animation looks;

    explicit NaviButton(GameObject* owner = nullptr) : Component(owner) {
        RegisterProperty("naviLevel", naviLevel);
        RegisterProperty("isActive", isActive);
        RegisterProperty("isDisabled", isDisabled);
        RegisterProperty("inactiveSprite", inactiveSprite);
        RegisterProperty("activeSprite", activeSprite);
        RegisterProperty("isMenuButton", isMenuButton);
    }

    // A button that goes away takes its object out of the list, so no move reaches a freed object.
    ~NaviButton() override;

    bool Initialize() override;
    bool Update() override;
    bool Free() override;

    // Switches a button on and lists it (again); shows its sprite. Nothing for none.
    static void Enable(GameObject* object);
    // Switches a button off (it stays listed), hides its sprite, rolls a banner up. Nothing for none.
    static void Disable(GameObject* object);
    // Enables the object's button and makes it the selected one.
    static void EnableActive(GameObject* object);

private:
    void ShowLook(int frame);
    bool Move(bool up);
    void Confirm();
    void Escape();
    void WaitToCloseHowToPlay();
    void ShowHowToPlay(bool atCamera);

    Transform* transform = nullptr;
    Sprite* sprite = nullptr;
    std::weak_ptr<GameObject> howToPlay;  // the "HowToPlayScreen" found at Initialize
};

// Scales both axes of every snowflake's transform.
void ScaleSnowflakes(float factor);

}  // namespace Engine
