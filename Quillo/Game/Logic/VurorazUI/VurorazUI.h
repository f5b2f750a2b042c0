#pragma once
// The informant: slides out of his vent or plaque while a player is near and back when all have
// gone; a player who carries evidence into his box hands it in. A pulsing hint icon shows over him
// (or wherever the level's events put it) while it is wanted.

#include <string>

#include "Script/Script.h"

namespace Engine {

class VurorazUI : public Component {
    QUILLO_COMPONENT(VurorazUI, 26)
public:
    enum Pulse : int32_t { kShrinking = 0, kGrowing = 1, kHidden = 2, kUnwanted = 3 };

    bool lvl2Check = false;
    bool isLastVuroraz = false;
    std::string tDoorName;
    bool isVent = false;
    bool tutorialMode = false;

    float appearRadius = 250.0f;
    BoxCollision* body = nullptr;
    GameObject* evidenceUIObject = nullptr;
    Sprite* sprite = nullptr;
    Animation look;
    GameObject* indicator = nullptr;  // the object "tutIcon" made at Initialize
    Animation indicatorLook;
    Vec2 indicatorBaseScale;
    int32_t indicatorPulse = kUnwanted;
    bool indicatorWanted = false;  // written by the level's events

    explicit VurorazUI(GameObject* owner = nullptr) : Component(owner) {
        RegisterProperty("lvl2Check", lvl2Check);
        RegisterProperty("isLastVuroraz", isLastVuroraz);
        RegisterProperty("tDoorName", tDoorName);
        RegisterProperty("isVent", isVent);
        RegisterProperty("tutorialMode", tutorialMode);
    }
    ~VurorazUI() override = default;

    void ShowInEditor() override;
    bool Initialize() override;
    bool Update() override;

private:
    void CreateIndicator();
    void PulseIndicator();
    bool PlayerNear() const;
    void Appear();
    void Hide();
    void HandIn();
};

}  // namespace Engine
