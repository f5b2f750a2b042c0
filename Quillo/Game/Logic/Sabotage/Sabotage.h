#pragma once
// A sabotage point: a player's action on it starts the countdown, lights the named fires, hides the
// named objects, releases the named workers and sends the named guards to the fires; the informant
// warns the players to hide. Compulsory points count toward the level's goal.

#include <memory>
#include <string>
#include <vector>

#include "Script/Script.h"

namespace Engine {

class Sabotage : public Component {
    QUILLO_COMPONENT(Sabotage, 48)
public:
    std::vector<std::string> listOfFireMan;       // guards sent to the fires
    std::vector<std::weak_ptr<GameObject>> fireMen;
    bool done = false;
    bool compulsory = false;
    float triggerDistance = 0.0f;                 // shown in the editor only
    std::string fireToActivate;                   // name shared by the fire objects
    std::vector<std::weak_ptr<GameObject>> fireObjects;
    std::vector<std::string> listOfNPC;           // workers released
    std::vector<std::weak_ptr<GameObject>> npcObjects;
    std::vector<std::string> destroyObj;          // objects hidden
    std::vector<std::weak_ptr<GameObject>> destroyObjects;

    // With an owner the sabotage joins the level's compulsory list until its Initialize says otherwise.
    explicit Sabotage(GameObject* owner = nullptr);
    // Drops the list's last entry (whichever sabotage it belongs to).
    ~Sabotage() override;

    void ShowInEditor() override;
    bool Initialize() override;
    bool Update() override;

    // Sets the sabotage off; every call acts and counts again.
    void Trigger();
};

}  // namespace Engine
