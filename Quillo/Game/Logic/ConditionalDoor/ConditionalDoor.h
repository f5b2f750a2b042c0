#pragma once
// A door that opens only when asked (the level's scripting asks once its objectives are met). An
// exit door ("triggersEndGame") shows on its indicator mat how many players stand there; with both
// on it, it opens, walks both players out through it and wins the level.

#include <string>

#include "Script/Script.h"

namespace Engine {

class ConditionalDoor : public Component {
    QUILLO_COMPONENT(ConditionalDoor, 43)
public:
    enum Direction { kUp = 0, kDown = 1 };

    bool triggersEndGame = false;
    bool exiting = false;
    int32_t direction = kUp;
    GameObject* endGameObject = nullptr;
    GameObject* indicator = nullptr;
    std::string idcName;
    Animation indicatorAnimation;
    Animation exitAnimation;
    Animation doorAnimation;
    float animationTimer = 0.0f;
    float framePeriod = 1.0f / 30.0f;
    bool isOpen = false;
    bool openRequested = false;

    explicit ConditionalDoor(GameObject* owner = nullptr) : Component(owner) {
        RegisterProperty("triggersEndGame", triggersEndGame);
        RegisterProperty("idcName", idcName);
        RegisterProperty("direction", direction);
    }

    bool Initialize() override;
    bool Update() override;

    void RequestOpen();
    void AnimateOpening();
    void UpdateExit();

    // The atlas key of the door's opening frames, from its sprite source.
    static std::string DoorKind(const std::string& spriteSource);

private:
    void WalkOut();
};

}  // namespace Engine
