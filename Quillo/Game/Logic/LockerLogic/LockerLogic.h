#pragma once
// A locker a player can hide in: holding the action at it steps in (frozen, unseen by guards and
// cameras), using it again steps out below it; after each use the door settles for a second.

#include <memory>
#include <vector>

#include "Script/Script.h"

namespace Engine {

class LockerLogic : public Component {
    QUILLO_COMPONENT(LockerLogic, 32)
public:
    std::vector<std::weak_ptr<GameObject>> players;  // player objects gathered at Initialize
    unsigned int frameIndex = 0;
    float frameDelay = 0.0f;
    float frameTimer = 0.0f;
    std::vector<Vec2> frames;  // door frames: 0 closed, the last open
    Sprite* sprite = nullptr;
    // The player inside. Neither this nor the player's hidingLocker keeps the other alive.
    std::weak_ptr<GameObject> occupant;
    bool empty = true;
    bool settling = false;
    float holdLength = 1.0f;
    float holdCountdown = 1.0f;

    explicit LockerLogic(GameObject* owner = nullptr) : Component(owner) {}
    // A player still inside no longer names this locker.
    ~LockerLogic() override;

    bool Initialize() override;
    bool Update() override;

    // The first gathered player touching the locker (none when nobody does); keeps the prompt offer.
    GameObject* FindTouchingPlayer();
    void ToggleHide(GameObject* player);

private:
    void ShowFrame(unsigned int frame);
    void SettleStep();
    void FrameStep();
};

}  // namespace Engine
