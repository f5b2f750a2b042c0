/*
 * Runs the light first and the movement second in each frame, and the two are independent: a dark
 * camera keeps patrolling or chasing. The switches only set switchedOff; this code counts offTime
 * from there, starts the flicker and clears the flag itself. Players are tested for being caught
 * only in the lit branch.
 */
#include "Game/Logic/SecurityCamera/SecurityCamera.h"

#include <cmath>

#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Game/Shared/PlayerActions.h"

namespace Engine {

namespace {

// This and the relight time both count from the moment of switching off, so the flicker lasts 4 -
// 3 = 1 second.
constexpr float kDarkSeconds = 3.0f;
constexpr float kRelightSeconds = 4.0f;
constexpr float kFlashInterval = 0.05f;
// Not scaled by frame time: with speedModifier 1.5 a straight leg advances 3 units each frame.
constexpr float kStepPerFrame = 2.0f;
constexpr float kOrbitOffsetX = 100.0f;

}  // namespace

bool SecurityCamera::Initialize() {
    RegisterSound("levelSounds/lights_flcker.ogg", "Light");
    const auto found = PlayerNamedObjects();
    // Held weakly, so this list does not keep a removed player alive; CatchPlayers locks each
    // entry before use.
    players.assign(found.begin(), found.end());
    lightBox = owner ? owner->GetComponent<BoxCollision>() : nullptr;
    sprite = owner ? owner->GetComponent<Sprite>() : nullptr;
    Transform* t = owner ? owner->GetComponent<Transform>() : nullptr;
    legStart = t ? t->translation : Vec3();
    orbitAngle = 0.0f;
    // The centre lies on y = 0, not at the camera's height: a start at (300, 50) gives centre
    // (400, 0) and a radius of about 112.
    orbitCentre = Vec3(legStart.x + kOrbitOffsetX, 0.0f, 0.0f);
    chaseGain = 15.0f;
    switchedOff = false;
    return true;
}

bool SecurityCamera::Update() {
    const float step = static_cast<float>(FrameTime());
    if (switchedOff) {
        if (sprite) sprite->enabled = false;
        // Setting switchedOff again during the dark time changes nothing here, so a second press
        // does not prolong it.
        offTime += step;
        if (offTime >= kDarkSeconds) flickering = true;
    } else {
        if (sprite) sprite->enabled = true;
        offTime = 0.0f;
        flickerTimer = 0.0f;
        CatchPlayers();
    }
    if (flickering) {
        if (offTime > kDarkSeconds && offTime <= kRelightSeconds) {
            flickerTimer += step;
            if (flickerTimer > kFlashInterval) {
                // The sprite was disabled at the top of this same frame, so the toggle turns it on
                // for one frame only. With frames of 0.02 s the timer reads 0.02, 0.04, 0.06,
                // which gives a flash every third frame.
                if (sprite) sprite->enabled = !sprite->enabled;
                flickerTimer = 0.0f;
            }
        }
        // Only the flags change here; the lit branch of the next frame enables the sprite and
        // zeroes both timers.
        if (offTime >= kRelightSeconds) {
            switchedOff = false;
            flickering = false;
        }
        PlaySound("Light");
    }
    if (cameraState == kPatrol)
        Patrol();
    else if (cameraState == kChase)
        ChasePlayer();
    return true;
}

void SecurityCamera::CatchPlayers() {
    if (!lightBox) return;
    for (const auto& entry : players) {
        auto player = entry.lock();
        PlayerLogic* logic = PlayerOf(player.get());
        if (!logic || CollisionQuery(owner, player.get()) == 0) continue;
        // Without the caught test, CatchPlayer would run again on every frame the player stays in
        // the light.
        if (logic->hidingLocker || logic->caught) continue;
        CatchPlayer(player.get());
    }
}

// With cameraNature 0 the legs run down, left, up, right; otherwise each direction alternates with
// its opposite. A turn comes on the first step past the length: with length 5 and steps of 2, the
// leg ends after 6 units, and the next one is measured from there.
void SecurityCamera::Patrol() {
    Transform* t = owner ? owner->GetComponent<Transform>() : nullptr;
    if (!t) return;
    Vec3& at = t->translation;
    const float move = kStepPerFrame * speedModifier;
    const bool around = cameraNature == 0;
    bool turn = false;
    int32_t next = cameraMovement;
    switch (cameraMovement) {
        case kDown:
            at.y -= move;
            turn = legStart.y > at.y + lengthY;
            next = around ? kLeft : kUp;
            break;
        case kUp:
            at.y += move;
            turn = at.y > legStart.y + lengthY;
            next = around ? kRight : kDown;
            break;
        case kLeft:
            at.x -= move;
            turn = legStart.x > at.x + lengthX;
            next = around ? kUp : kRight;
            break;
        case kRight:
            at.x += move;
            turn = at.x > legStart.x + lengthX;
            next = around ? kDown : kLeft;
            break;
        case kOrbitBack:
        case kOrbitOn: {
            // One radian per second. The position is worked out from the fixed start offset and
            // the total angle, so rounding does not build up from frame to frame.
            orbitAngle += cameraMovement == kOrbitOn ? static_cast<float>(FrameTime()) : -static_cast<float>(FrameTime());
            const Vec3 offset(legStart.x - orbitCentre.x, legStart.y - orbitCentre.y, 0.0f);
            const float c = std::cos(orbitAngle), s = std::sin(orbitAngle);
            at.x = orbitCentre.x + offset.x * c - offset.y * s;
            at.y = orbitCentre.y + offset.x * s + offset.y * c;
            at.z = 0.0f;
            return;
        }
        default:
            return;
    }
    if (turn) {
        cameraMovement = next;
        legStart = at;
    }
}

// The pull grows with the distance: a frame of 0.02 s and gain 15 give 0.3, so a player 100 units
// to the right yields a force of 30. The z difference is not scaled.
void SecurityCamera::ChasePlayer() {
    GameObject* player = FindObject("Player1");
    Transform* theirs = player ? player->GetComponent<Transform>() : nullptr;
    Transform* own = owner ? owner->GetComponent<Transform>() : nullptr;
    RigidBody* body = owner ? owner->GetComponent<RigidBody>() : nullptr;
    if (!theirs || !own || !body) return;
    const float gain = static_cast<float>(FrameTime()) * chaseGain;
    body->force = Vec3((theirs->translation.x - own->translation.x) * gain,
                       (theirs->translation.y - own->translation.y) * gain,
                       theirs->translation.z - own->translation.z);
}

}  // namespace Engine
