#pragma once
// A floor plate or wall picture frame a player uses with the action input. A door switch slides a
// named door open (and, timer based, shut again); a light switch darkens the area of a black
// screen for a while, leaving the guards in it without their lights. It may set off a linked
// switch; a hold-down switch is on only while its key is held.

#include <string>
#include <vector>

#include "Script/Script.h"

namespace Engine {

class ModularSwitch : public Component {
    QUILLO_COMPONENT(ModularSwitch, 39)
public:
    bool doorActivated = false;
    std::string doorName = "doorOne";
    bool isVertical = false;
    bool isOnWall = false;
    bool isTimerBased = false;
    float timer = 0.0f;
    float defaultTimer = 5.0f;  // a switch made in the editor lasts five seconds until set
    bool isControlLights = false;
    std::string blackScreenName;
    GameObject* blackScreen = nullptr;
    std::vector<GameObject*> guardsInDark;
    bool hasLinkedSwitch = false;
    std::string LinkedSwitchName;
    GameObject* linkedSwitch = nullptr;
    bool lightsRestored = true;
    bool isHoldDown = false;
    bool switchOn = false;
    Animation doorAnimation;
    Animation switchAnimation;
    Sprite* doorSprite = nullptr;
    Sprite* ownSprite = nullptr;
    GameObject* door = nullptr;
    GameObject* operatorObject = nullptr;  // the player working the switch

    explicit ModularSwitch(GameObject* owner = nullptr) : Component(owner) {
        RegisterProperty("doorName", doorName);
        RegisterProperty("isVertical", isVertical);
        RegisterProperty("isOnWall", isOnWall);
        RegisterProperty("isTimerBased", isTimerBased);
        RegisterProperty("defaultTimer", defaultTimer);
        RegisterProperty("isControlLights", isControlLights);
        RegisterProperty("blackScreenName", blackScreenName);
        RegisterProperty("hasLinkedSwitch", hasLinkedSwitch);
        RegisterProperty("LinkedSwitchName", LinkedSwitchName);
        RegisterProperty("isHoldDown", isHoldDown);
    }

    bool Initialize() override;
    bool Update() override;

    void Activate();

    // The atlas key of a switch-driven door's frames, from its sprite source; empty when none fits.
    static std::string DoorKind(const std::string& spriteSource);

private:
    void UpdateOperator();
    void UpdateUse();
    void UpdateLights();
    void UpdateDoor();
    void ActivateWithLinked();

    float doorTimer = 0.0f;
    float switchTimer = 0.0f;
};

}  // namespace Engine
