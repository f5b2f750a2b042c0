/*
 * Moves the camera and sets its zoom so that the players stay in view. Each frame either advances
 * a pan begun by PanTo or eases towards the players' average position, and then adjusts the zoom;
 * while disabled is set, none of this runs. followCentre carries the exact position between
 * frames, and the camera is given a truncated copy. A pan's end also releases the players, so game
 * state depends on pans finishing.
 */
#include "Game/Logic/CameraLogic/CameraLogic.h"

#include <cmath>

#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Game/Shared/LevelIds.h"
#include "Game/Shared/PlayerActions.h"

namespace Engine {

namespace {

constexpr float kZoomRate = 0.3f;
constexpr float kMostZoom = 5.8f;
constexpr float kLeastZoom = 1.7f;
constexpr float kLeastZoomLevelFour = 2.5f;

// Only the copy handed to the camera loses its fraction; truncating followCentre itself would
// swallow slow movement.
Vec2 Truncated(const Vec3& v) { return Vec2(std::trunc(v.x), std::trunc(v.y)); }

}  // namespace

// Leaves the total in sums and returns how many players went into it. Callers must check for zero
// before dividing.
int CameraLogic::SumPlayers() {
    sums = Vec3();
    int count = 0;
    for (GameObject* player : gPlayers) {
        Transform* t = player ? player->GetComponent<Transform>() : nullptr;
        if (!t) continue;
        sums += t->translation;
        ++count;
    }
    return count;
}

bool CameraLogic::Initialize() {
    shakeInterval = 0.1f;
    shakeCountdown = 0.1f;
    const auto found = PlayerNamedObjects();
    // The list is taken once and locked at each use, whereas following reads gPlayers afresh every
    // frame.
    players.assign(found.begin(), found.end());
    SetZoom(2.0f);
    const int count = SumPlayers();
    if (count > 0) {
        followCentre = sums / static_cast<float>(count);
        SetCameraCentre(Truncated(followCentre));
    } else {
        // No player: the camera stays where it is.
        const Vec2 centre = CameraCentre();
        followCentre = Vec3(centre.x, centre.y, 0.0f);
    }
    return true;
}

bool CameraLogic::Update() {
    if (disabled) {
        // Others place the view meanwhile: following resumes from where they left it.
        const Vec2 centre = CameraCentre();
        followCentre = Vec3(centre.x, centre.y, 0.0f);
        return true;
    }
    if (panning)
        PanStep();
    else
        FollowStep();
    ZoomStep();
    return true;
}

void CameraLogic::PanTo(const Vec2& from, const Vec2& to, float speed) {
    // A request made during a pan is dropped, so the running pan keeps its offset and speed.
    if (panning) return;
    panSpeed = speed;
    panning = true;
    // Only the difference between the two points is used: the pan starts from wherever the camera
    // is. Speed is the share of that offset covered per second, so 0.5 takes about two seconds.
    panOffset = to - from;
    panTravelled = Vec2(0.0f, 0.0f);
    panProgress = 0.0f;
}

void CameraLogic::PanStep() {
    const float d = static_cast<float>(FrameTime()) * panSpeed;
    const Vec2 step = panOffset * d;
    SetCameraCentre(CameraCentre() + step);
    panTravelled = panTravelled + Vec2(std::fabs(step.x), std::fabs(step.y));
    panProgress += d;
    // An axis with no offset never passes this test, so the other axis ends the pan.
    const bool pastX = panTravelled.x > std::fabs(panOffset.x);
    const bool pastY = panTravelled.y > std::fabs(panOffset.y);
    // A pan by nothing lasts as long as any other pan at its speed.
    const bool still = panOffset.x == 0.0f && panOffset.y == 0.0f;
    if (pastX || pastY || (still && panProgress > 1.0f)) EndPan();
}

// Gives control back to the players once the pan is over. One hiding in a locker is skipped
// entirely and keeps its flags and body state.
void CameraLogic::EndPan() {
    for (const auto& weak : players) {
        std::shared_ptr<GameObject> object = weak.lock();
        PlayerLogic* player = object ? object->GetComponent<PlayerLogic>() : nullptr;
        if (!player || player->hidingLocker) continue;
        player->frozen = false;
        // Caught players are moved to their penalty position and made visible again here, before
        // the flag is cleared below.
        if (player->caught) {
            if (Transform* t = object->GetComponent<Transform>()) {
                t->translation.x = player->penaltyPositionX;
                t->translation.y = player->penaltyPositionY;
            }
            if (Sprite* s = object->GetComponent<Sprite>()) s->transparency = 1.0f;
            if (Sprite* s = ObjectRef(player->promptObject)->GetComponent<Sprite>()) s->transparency = 1.0f;
            if (Sprite* s = ObjectRef(player->shadow)->GetComponent<Sprite>()) s->transparency = 0.4f;
            player->walkTravelled = Vec2(0.0f, 0.0f);
        }
        player->caught = false;
        player->fadedOut = false;
        player->sweating = false;
        if (RigidBody* body = object->GetComponent<RigidBody>()) body->dynamicState = RigidBody::kDynamic;
    }
    panning = false;
}

void CameraLogic::FollowStep() {
    const int count = SumPlayers();
    if (count > 0) {
        average = sums / static_cast<float>(count);
        PlayerLogic* first = PlayerOf(gPlayers.empty() ? nullptr : gPlayers.front());
        const float speed = first ? first->playerSpeed : 1.0f;
        // The gain is the share of the remaining gap closed this frame. At speed 3 and a frame of
        // 0.02 seconds it is 0.06, so a gap of 100 shrinks by 6, and the movement slows as the
        // camera gets near.
        const float gain = static_cast<float>(FrameTime()) * speed;
        followCentre.x += (average.x - followCentre.x) * gain;
        followCentre.y += (average.y - followCentre.y) * gain;
        SetCameraCentre(Truncated(followCentre));
    }
    Shake();
}

void CameraLogic::Shake() {
    if (shakeTime <= 0.0f) return;
    const float dt = static_cast<float>(FrameTime());
    shakeTime -= dt;
    shakeCountdown -= dt;
    if (shakeCountdown >= 0.0f) return;
    const float a = RandomPercent() * 200.0f - 100.0f;
    const float b = RandomPercent() * 200.0f - 100.0f;
    // Scaling by the time left makes the jolts weaken as the shake runs out.
    const Vec2 jolt(shakeTime * a, shakeTime * b);
    if (Transform* t = owner ? owner->GetComponent<Transform>() : nullptr) t->translation = t->translation + jolt;
    // The next follow step places the camera from followCentre, so the jolt has to be added here
    // too or it would be overwritten; following then eases it away.
    followCentre = followCentre + jolt;
    shakeCountdown = shakeInterval;
}

// Compares each player with every other one and widens the view while a pair is too far apart. A
// larger zoom shows more of the world: in a window 1280 wide at zoom 2, the limit is 640 * 2 =
// 1280 units sideways.
void CameraLogic::ZoomStep() {
    int width = 0, height = 0;
    WindowSize(width, height);
    const float halfWidth = static_cast<float>(width / 2);
    const float halfHeight = static_cast<float>(height / 2);
    const float dt = static_cast<float>(FrameTime());
    const float least = CurrentLevelId() == LevelIds::Four ? kLeastZoomLevelFour : kLeastZoom;
    const size_t count = players.size();
    for (const auto& weakP : players) {
        std::shared_ptr<GameObject> p = weakP.lock();
        Transform* tp = p ? p->GetComponent<Transform>() : nullptr;
        size_t inView = 0;
        if (tp) {
            for (const auto& weakQ : players) {
                std::shared_ptr<GameObject> q = weakQ.lock();
                Transform* tq = q ? q->GetComponent<Transform>() : nullptr;
                if (!tq || q->id == p->id) continue;
                const float zoom = Zoom();
                if (std::fabs(tq->translation.x - tp->translation.x) > halfWidth * zoom ||
                    std::fabs(tq->translation.y - tp->translation.y) > halfHeight * zoom) {
                    // Each pair is met from both sides, so two distant players widen the zoom by
                    // 0.6 a second, not 0.3.
                    if (zoom < kMostZoom) SetZoom(zoom + kZoomRate * dt);
                } else {
                    ++inView;
                }
            }
        }
        // True when all the others are within reach of this player. A lone player passes with 0 +
        // 1 >= 1, so the view closes in to the least zoom.
        if (inView + 1 >= count) {
            const float zoom = Zoom();
            if (zoom > least) SetZoom(zoom - kZoomRate * dt);
        }
    }
}

}  // namespace Engine
