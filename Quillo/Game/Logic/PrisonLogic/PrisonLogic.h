#pragma once
// The prison area: once every player has stood inside it together, any frame in which they all
// are inside loses the level.

#include <memory>
#include <string>

#include "Script/Script.h"

namespace Engine {

class EndGameLogic;

class PrisonLogic : public Component {
    QUILLO_COMPONENT(PrisonLogic, 28)
public:
    std::string prisonDoor;  // kept and saved; nothing reads it
    bool armed = false;
    std::weak_ptr<GameObject> endGame;  // the last object of the level with an EndGameLogic

    explicit PrisonLogic(GameObject* owner = nullptr) : Component(owner) {
        RegisterProperty("PrisonDoor", prisonDoor);
    }

    bool Initialize() override;
    bool Update() override;

    void CheckAllPlayersInside();
};

}  // namespace Engine
