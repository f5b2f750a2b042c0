#pragma once
// The machine sabotage, a set of five objects that find each other by name: a player loads the bomb
// at the loader, both players hold the machines at the two ends of the belt while the belt carries
// the bomb across, and when it touches the end machine it explodes, with a sabotage point's
// consequences and a camera shake, a destroyed target and an armed alarm area.

#include <memory>
#include <string>
#include <vector>

#include "Game/Shared/TutorialIcon.h"
#include "Script/Script.h"

namespace Engine {

class AdvancedSabotage : public Component {
    QUILLO_COMPONENT(AdvancedSabotage, 53)
public:
    enum Mechanic : int32_t { kBelt = 0, kMachine = 1, kLoader = 2, kPayload = 3 };

    int32_t mechanic = kBelt;
    std::string conveyorName;
    std::weak_ptr<GameObject> conveyor;
    std::string startName;
    std::weak_ptr<GameObject> startMachine;
    std::string endName;
    std::weak_ptr<GameObject> endMachine;
    bool mcuseanim = false;
    std::string mcSrc;
    Animation activeAnimation;
    std::string mcISrc;
    Animation idleAnimation;
    std::string payloadName;
    std::weak_ptr<GameObject> payload;
    std::string payloadSrc;
    Animation payloadAnimation;
    std::weak_ptr<GameObject> operatorObject;  // the player working this machine
    std::vector<std::weak_ptr<GameObject>> fires;
    std::string fireName;
    std::string dTarget;
    std::weak_ptr<GameObject> destroyTarget;
    Animation beltAnimation;
    float animationTimer = 0.0f;
    std::weak_ptr<GameObject> soundArea;
    std::string nameofSoundArea;  // empty: no alarm area
    bool loaded = false;          // payload: on the belt
    bool inUse = false;           // machine: held this frame
    bool aiAssisted = false;      // shown in the editor only
    bool exploded = false;        // end machine
    bool beltOverride = false;    // "override": belt without animation or sound
    bool tutorialMode = false;
    bool tutPlay = true;
    TutorialIcon tutorialIcon;
    std::vector<std::string> listOfFireMan;
    std::vector<std::weak_ptr<GameObject>> fireMen;
    std::vector<std::string> listOfNPC;
    std::vector<std::weak_ptr<GameObject>> npcObjects;
    bool compulsory = true;
    std::weak_ptr<GameObject> cameraObject;

    explicit AdvancedSabotage(GameObject* owner = nullptr);
    // Empties the level's compulsory-sabotage list.
    ~AdvancedSabotage() override;

    void ShowInEditor() override;
    bool Initialize() override;
    bool Update() override;

    void CreateTutorialIcon();
    void UpdateTutorialIcon();
    void UpdateConveyor();
    void UpdateMachine();
    void UpdatePayloadLoader();

private:
    AdvancedSabotage* PartOf(const std::weak_ptr<GameObject>& object) const;
    void WithdrawFromAll();
    void Explode(GameObject* payloadObject);
};

}  // namespace Engine
