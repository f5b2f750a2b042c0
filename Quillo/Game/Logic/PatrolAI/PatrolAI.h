#pragma once
// A guard (or the overseer on the floor): stands at its post or walks a patrol path, notices players
// and workers, chases, fights and hands them over; the sabotages send it along its fire path, after
// which it panics.

#include <memory>
#include <string>
#include <vector>

#include "Script/Script.h"

namespace Engine {

enum PatrolGuardState : int32_t {
    kGuardAtPost = 0,
    kGuardChase = 1,
    kGuardPatrol = 3,
    kGuardAlert = 4,
    kGuardPause = 5,
    kGuardFireRun = 6,
    kGuardPanic = 7,
    kGuardReturn = 8,
};

class PatrolAI : public Component {
    QUILLO_COMPONENT(PatrolAI, 37)
public:
    // ---- Properties ----
    std::string patrolFile = "PathOne";
    std::string firePathFile = "PutOutFireOne";
    bool isFireFighter = false;
    float lengthOfFirePatrol = 0.0f;
    bool onlyMoveInDark = false;
    bool startingNoMove = false;
    int32_t defaultFacing = 1;  // 0 up, 1 down, 2 left, 3 right
    float detectionTimer = 0.5f;
    bool willCatchNpc = false;
    float reappearTimer = 0.0f;
    bool fightOnce = false;
    bool santaAnimation = false;
    bool finalGuard = false;  // the last level's guard the sabotages send back to patrolling

    // ---- Runtime ----
    int32_t state = kGuardPatrol;
    int32_t returnState = kGuardPatrol;
    std::weak_ptr<GameObject> target;  // the player or worker noticed
    Vec3 post;
    std::vector<Vec2> patrolPath;
    std::vector<Vec2> firePath;
    int32_t waypointIndex = 1;
    int32_t firePathIndex = 0;
    Vec2 targetPoint;
    Vec2 heading;
    float speed = 1500.0f;
    float pauseTimer = 0.0f;
    float pauseLength = 1.0f;
    float detectCountdown = 0.5f;
    float detectRestore = 0.5f;
    float fightTimer = 2.0f;
    float fightRestore = 2.0f;
    bool fightSoundReady = true;
    bool fightFirstFrame = true;
    Vec3 normalScale;
    Vec3 fightScale;
    bool lightsOn = true;  // written by the light switches
    float sightLength = 500.0f;
    float coneRange = 210.0f;
    float coneHalfAngle = 0.490873873f;
    float npcCatchRange = 250.0f;
    std::vector<std::shared_ptr<GameObject>> npcObjects;

    Animation idleLeft, idleRight, idleBack, idleFront;
    Animation walkLeft, walkRight, walkBack, walkFront;
    Animation flashLeft, flashRight, flashBack, flashFront;
    Animation alertAnimation, sweatAnimation, panicAnimation, fightCloud;
    float animationTimer = 0.0f;
    float sweatTimer = 0.0f;

    std::weak_ptr<GameObject> cone, alertIcon, sweatIcon, shadow;
    bool companionsMade = false;

    explicit PatrolAI(GameObject* owner = nullptr);
    ~PatrolAI() override;

    bool Initialize() override;
    bool Update() override;
    bool Free() override;

    // True with `found` set when a player or a catchable worker is noticed this frame.
    bool DetectTarget(std::shared_ptr<GameObject>& found);
    void UpdateAnimation();
    void PlaceCone();
    void UpdatePanicContact();
    void LoadPatrolPath();
    void LoadFirePath();

    // The sabotages' order: fire run now, or once the alert or chase ends.
    void SendOnFireRun();

private:
    Transform* OwnTransform() const;
    RigidBody* OwnBody() const;
    Sprite* OwnSprite() const;
    Vec2 Position() const;
    void SetForce(const Vec2& force);
    void HideAlert();
    // The alert icon over the guard's head, shown for a free player or a worker target.
    void PlaceAlert(GameObject* targetObject);
    void ShowAlertFrame(unsigned frame);
    bool Fighting() const;
    bool ConeShown() const;
    bool DetectLit(std::shared_ptr<GameObject>& found);
    bool DetectDark(std::shared_ptr<GameObject>& found);
    void Detect();
    void StepAtPost();
    void StepPatrol();
    void StepPause();
    void StepAlert();
    void StepChase();
    void StepFireRun();
    void StepReturn();
    void CatchTarget(GameObject* targetObject);
};

}  // namespace Engine
