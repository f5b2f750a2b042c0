#pragma once
// A moving patch of camera light: its sprite is the lit area, its collision box the watched area.
// It patrols straight legs, circles or chases "Player1"; a free player inside its lit box is caught.
// A switch turns it off for three seconds, then it flickers for one and lights up again.

#include <memory>
#include <vector>

#include "Script/Script.h"

namespace Engine {

class SecurityCamera : public Component {
    QUILLO_COMPONENT(SecurityCamera, 14)
public:
    enum Movement { kDown = 0, kUp = 1, kLeft = 2, kRight = 3, kOrbitBack = 4, kOrbitOn = 5 };
    enum Mode { kPatrol = 1, kChase = 2 };

    // ---- Properties (the level files set the first three) ----
    int32_t cameraNature = 0;    // 0 around a rectangle, else back and forth along one axis
    int32_t cameraState = 0;     // 1 patrol, 2 chase "Player1", else stands still
    int32_t cameraMovement = 0;  // the current Movement
    float lengthX = 0.0f;
    float lengthY = 0.0f;
    float speedModifier = 1.0f;

    // ---- Runtime ----
    std::vector<std::weak_ptr<GameObject>> players;  // objects whose name contains "Player"
    bool switchedOff = false;  // written by the switches
    bool flickering = false;
    float offTime = 0.0f;
    float flickerTimer = 0.0f;
    Sprite* sprite = nullptr;
    BoxCollision* lightBox = nullptr;
    Vec3 legStart;
    Vec3 orbitCentre;
    float orbitAngle = 0.0f;
    float chaseGain = 15.0f;

    explicit SecurityCamera(GameObject* owner = nullptr) : Component(owner) {
        RegisterProperty("cameraNature", cameraNature);
        RegisterProperty("cameraState", cameraState);
        RegisterProperty("cameraMovement", cameraMovement);
        RegisterProperty("lengthX", lengthX);
        RegisterProperty("lengthY", lengthY);
        RegisterProperty("speedModifier", speedModifier);
    }

    bool Initialize() override;
    bool Update() override;

    void CatchPlayers();
    void Patrol();
    void ChasePlayer();
};

}  // namespace Engine
