#pragma once
// An evidence item: lies at home for the players to carry to the informant, flies home when its
// carrier is caught. Required items count toward the level's goal; optional ones handed in are kept
// in the level's progress file and cannot be taken again on later visits.

#include <cstdint>

#include "Script/Script.h"

namespace Engine {

class Brick;
class PlayerLogic;

// Whether an instance put its owner in an evidence list; a copy has put nothing there.
struct EvidenceListed {
    bool listed = false;
    EvidenceListed() = default;
    EvidenceListed(const EvidenceListed&) {}
    EvidenceListed& operator=(const EvidenceListed&) { return *this; }
};

class Evidence : public Component {
    QUILLO_COMPONENT(Evidence, 30)
public:
    enum HomeState : uint8_t { kAtHome = 0, kFlyingHome = 1, kHandedInBefore = 2 };

    PlayerLogic* holder = nullptr;  // the last player that grabbed it
    Animation animation;            // "Evi_anim" or "Secret_anim"
    float animationTimer = 0.0f;
    bool optional = false;
    Brick* brick = nullptr;         // the carry record
    Vec2 homePosition;
    bool pickable = true;           // cleared when handed in
    bool uncollected = true;        // cleared when handed in, now or on an earlier visit
    uint8_t homeState = kAtHome;
    float returnSpeed = 300.0f;     // world units per second

    explicit Evidence(GameObject* owner = nullptr) : Component(owner) { RegisterProperty("optional", optional); }
    // Takes the owner out of the evidence lists it joined.
    ~Evidence() override;

    void ShowInEditor() override;
    bool Initialize() override;
    bool Update() override;
    // Empties the optional list (the level is over).
    bool Free() override;

    // The carrier was caught: shown again, flying home.
    void SendHome();

private:
    EvidenceListed listed;
    void ReadProgressFile();
    void FlyHome();
};

}  // namespace Engine
