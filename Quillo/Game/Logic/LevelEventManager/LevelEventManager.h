#pragma once
// A game level's story director: its voice lines and music, the warning when time runs short, the
// dimmed opening seconds with the countdown large in the middle, the praise once every objective is
// met, the doors the objectives open, and the completion that opens the next card of the selection
// map and records the optional evidence handed in. Level four runs its escape finale instead.

#include <string>
#include <vector>

#include "Script/Script.h"

namespace Engine {

class CameraLogic;

class LevelEventManager : public Component {
    QUILLO_COMPONENT(LevelEventManager, 51)
public:
    int32_t level = 0;
    std::vector<std::string> explosiveNames;
    float introSeconds = 2.0f;
    float introTimer = 0.0f;
    bool praised = false;
    bool timeWarned = false;
    GameObject* endGameObject = nullptr;
    GameObject* door1 = nullptr;
    GameObject* door2 = nullptr;
    GameObject* exitDoor = nullptr;
    GameObject* informantObject = nullptr;
    GameObject* decoObject = nullptr;
    bool askedForEvidence = false;
    bool toldToLeave = false;
    bool evidenceWritten = false;  // the progress file was written at the completion

    // Level four's finale.
    CameraLogic* cameraLogic = nullptr;
    GameObject* mainFloor = nullptr;
    GameObject* blocker = nullptr;
    GameObject* triggerArea = nullptr;
    GameObject* santa = nullptr;
    GameObject* santaRun = nullptr;
    Animation santaBack;
    float santaRunStartY = 0.0f;
    GameObject* endgameExplosive = nullptr;
    std::vector<GameObject*> explosives;
    Vec2 player1Stage = Vec2(400.0f, 1650.0f);
    Vec2 player2Stage = Vec2(600.0f, 1650.0f);
    float santaClimb = 1900.0f;
    bool saidBackup = false;
    bool saidExcellent = false;
    bool walkDone = false;
    bool explosivesFired = false;
    bool endgameFired = false;  // the endgame explosive went off (once)

    static constexpr float kWalkEndY = 1850.0f;

    explicit LevelEventManager(GameObject* owner = nullptr) : Component(owner) {
        RegisterProperty("Level", level);
        RegisterProperty("explosives", explosiveNames);
    }
    ~LevelEventManager() override;

    void ShowInEditor() override;
    bool Initialize() override;
    bool Update() override;
    bool Free() override;

    // Writes the running level's optional-evidence progress file.
    static void WriteOptionalEvidences();

    // Asks door1 or door2 to open when it exists.
    void OpenDoor(GameObject* door);

private:
    void RegisterCommonSounds();
    void FindDoors();
    void TimeStep();
    void OpeningStep();
    bool OpeningView();
    bool HandHudBack();
    void PraiseStep();
    void LevelOneStep();
    void LevelThreeDoors();
    void Completion(int card);
    void FinaleSetUp();
    void FinaleStep();
    void Climb();
    void FireExplosives();
    void EndSequence();
    bool hudMissingSaid = false;
    bool openingSkipped = false;
};

// The running level's director: set by Initialize, cleared by its destructor.
extern LevelEventManager* gLevelEventManager;

}  // namespace Engine
