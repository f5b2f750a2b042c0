#pragma once
// The shared camera of a game level: it glides toward the players' average position, zooms out while
// they are far apart and back in when close, runs the pan that shows where a caught player comes
// back, and shakes after an explosion.

#include <memory>
#include <vector>

#include "Script/Script.h"

namespace Engine {

class CameraLogic : public Component {
    QUILLO_COMPONENT(CameraLogic, 25)
public:
    bool disabled = false;                       // while set, Update does nothing
    std::vector<std::weak_ptr<GameObject>> players;  // objects whose name contains "Player"
    Vec3 sums;
    Vec3 average;
    Vec3 followCentre;
    float shakeTime = 0.0f;      // seconds of shaking left
    float shakeInterval = 0.0f;  // seconds between jolts
    float shakeCountdown = 0.0f;
    bool panning = false;
    Vec2 panTravelled;
    Vec2 panOffset;
    float panSpeed = 0.0f;

    explicit CameraLogic(GameObject* owner = nullptr) : Component(owner) {}

    bool Initialize() override;
    bool Update() override;

    // Starts a straight pan by (to - from) at `speed` of the offset per second; ignored while one runs.
    void PanTo(const Vec2& from, const Vec2& to, float speed);

private:
    // Sums the translations of gPlayers into `sums`; the number of players summed.
    int SumPlayers();
    void PanStep();
    void EndPan();
    void FollowStep();
    void Shake();
    void ZoomStep();

    float panProgress = 0.0f;  // summed fraction of the offset panned
};

}  // namespace Engine
