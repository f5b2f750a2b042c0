#pragma once
// A poster of the overseer in front of the secret door "sPDoor": the door stays shut once a player
// has come near it; a player using the poster plays its picture frames for 2.2 seconds, then the
// door slides open for good.

#include <vector>

#include "Script/Script.h"

namespace Engine {

class Door;

class SantaPosterLogic : public Component {
    QUILLO_COMPONENT(SantaPosterLogic, 34)
public:
    std::vector<GameObject*> players;
    GameObject* doorObject = nullptr;
    Door* door = nullptr;
    bool activated = false;
    Sprite* sprite = nullptr;
    unsigned int frameIndex = 0;
    float framePeriod = 0.0f;
    float frameTimer = 0.0f;
    std::vector<Vec2> frames;
    bool keepClosed = false;
    float photoTime = 2.2f;

    explicit SantaPosterLogic(GameObject* owner = nullptr) : Component(owner) {}

    bool Initialize() override;
    bool Update() override;

    void FindDoor();
    void FindPlayers();
    void LoadFrames();
    void StepFrame();
    void KeepDoorClosed();
    void CheckActivation();
};

}  // namespace Engine
