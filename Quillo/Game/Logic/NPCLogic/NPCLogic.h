#pragma once
// Another worker on the factory floor: wanders or walks a path, complains when bumped, can be caught
// by guards that catch workers, and in the final escape runs to "Santa" and wins the level.

#include <memory>
#include <string>
#include <vector>

#include "Script/Script.h"

namespace Engine {

enum NPCState : int32_t {
    kNpcWalk = 0,
    kNpcPause = 1,
    kNpcCaught = 2,
    kNpcHeld = 3,
    kNpcSantaRun = 4,
};

class NPCLogic : public Component {
    QUILLO_COMPONENT(NPCLogic, 52)
public:
    // ---- Properties ----
    bool npcStatic = false;
    int32_t defaultFacing = 0;  // frame shown at Initialize: 0 back, 1 front, 2 left, 3 right
    bool randomMovement = true;
    std::string patrolFile;
    bool moving = true;  // set by the sabotages and level events to start a worker
    bool willRespawn = false;
    bool santaAnimation = false;
    bool shouldBeCaught = true;
    bool willHitSanta = false;

    // ---- Runtime ----
    int32_t state = kNpcPause;
    bool goHitSanta = false;
    Vec3 spawnPoint;
    bool spawnTaken = false;
    Vec2 direction;
    float speed = 10000.0f;
    float legTimer = 2.0f;
    float legRestore = 2.0f;
    float choiceTimer = 1.0f;
    float choiceRestore = 1.0f;
    float pathPauseTimer = 0.0f;
    float pathPauseLength = 1.0f;
    std::vector<Vec2> patrolPath;
    int32_t pathIndex = 1;
    Vec2 targetPoint;
    std::weak_ptr<GameObject> santa;
    float fightTime = 0.0f;
    Vec3 savedScale;
    bool complained = false;
    RigidBody* rigidBody = nullptr;
    Sprite* sprite = nullptr;
    std::weak_ptr<GameObject> shadow;
    float shadowOffset = 0.0f;
    Animation walkLeft, walkRight, walkBack, walkFront, fightCloud;
    bool animationsLoaded = false;
    float animationTimer = 0.0f;

    explicit NPCLogic(GameObject* owner = nullptr) : Component(owner) {
        RegisterProperty("NPCstatic", npcStatic);
        RegisterProperty("Default Facing Direction", defaultFacing);
        RegisterProperty("Is movement random?", randomMovement);
        RegisterProperty("Patrol File", patrolFile);
        RegisterProperty("Starting Will Move?", moving);
        RegisterProperty("will respawn?", willRespawn);
        RegisterProperty("is isSanta Anim?", santaAnimation);
        RegisterProperty("should Be caught?", shouldBeCaught);
        RegisterProperty("willHitSanta?", willHitSanta);
    }

    bool Initialize() override;
    bool Update() override;
    bool Free() override;

private:
    Transform* OwnTransform() const;
    Vec2 Position() const;
    void SetForce(const Vec2& force);
    void LoadPatrolPath();
    void UpdatePlayerContact();
    void StepCaught();
    void StepSantaRun();
    void StepWalking();
    void ChooseDirection();
    void PlayWalkAnimation();
};

}  // namespace Engine
