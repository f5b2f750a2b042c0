/*
 * Opens a door in steps spread over many Updates. RequestOpen only sets a flag; AnimateOpening
 * then plays the frames until they run out and sets isOpen. For an exit door that is open,
 * UpdateExit looks for both players on the indicator and sets exiting, after which WalkOut moves
 * them and reports the end of the level on each Update.
 */
#include "Game/Logic/ConditionalDoor/ConditionalDoor.h"

#include <iostream>

#include "Game/Logic/EndGameLogic/EndGameLogic.h"
#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Game/Shared/EndGame.h"

namespace Engine {

namespace {

constexpr float kWalkSpeed = 1000.0f;
constexpr float kWalkFrameDelay = 0.1f;

// Frame numbers in exitAnimation, chosen by how many of the two players touch the indicator.
enum ExitFrame { kNobody = 1, kOnePlayer = 2, kBothPlayers = 3 };

}  // namespace

// The first kind contained in the source wins, so "GameObjects/safeDoorL.png" gives "safeDoorL".
// The search is case-sensitive, and a source that holds none of the kinds falls back to "doorH".
std::string ConditionalDoor::DoorKind(const std::string& spriteSource) {
    for (const char* kind : {"newDoorH", "newDoorV", "safeDoorL", "safeDoorR", "hiddenDoor"})
        if (spriteSource.find(kind) != std::string::npos) return kind;
    return "doorH";
}

bool ConditionalDoor::Initialize() {
    if (Sprite* sprite = owner ? owner->GetComponent<Sprite>() : nullptr) {
        const std::string kind = DoorKind(sprite->spriteSource);
        RegisterSound("levelSounds/door.ogg", "doorSound");
        doorAnimation = LoadAtlasAnimation(kind, owner);
    } else {
        std::cout << "Door got no sprite" << std::endl;
    }
    animationTimer = 0.0f;
    EndGameLogic* endGame = FindEndGame();
    endGameObject = endGame ? endGame->owner : nullptr;
    // The indicator may stay null, for instance when the level holds no objects; UpdateExit then
    // returns at once and the exit never starts.
    indicator = Objects().empty() ? nullptr : static_cast<GameObject*>(FindObject(idcName));
    if (indicator) {
        indicatorAnimation = LoadAtlasAnimation("checkPoint", indicator);
        if (Sprite* sprite = indicator->GetComponent<Sprite>()) sprite->enabled = false;
    }
    if (triggersEndGame) exitAnimation = LoadAtlasAnimation("exitDoor_", owner);
    return true;
}

bool ConditionalDoor::Update() {
    // Two separate tests, so an exit door that becomes open in AnimateOpening goes on to
    // UpdateExit within the same Update.
    if (openRequested) AnimateOpening();
    if (triggersEndGame && isOpen) UpdateExit();
    return true;
}

void ConditionalDoor::RequestOpen() {
    // Repeated requests change nothing, and an open door does not start its opening again.
    if (openRequested || isOpen) return;
    openRequested = true;
}

void ConditionalDoor::AnimateOpening() {
    Animation& played = triggersEndGame ? exitAnimation : doorAnimation;
    const int frameCount = static_cast<int>(played.frames.size());
    // The index runs one past the last frame: with 8 frames the opening is over at index 8. An
    // animation without frames counts as fully shown, so such a door opens without playing
    // anything.
    const bool shownAll = played.index >= frameCount;
    if (isOpen || shownAll) {
        if (triggersEndGame && shownAll && !isOpen) std::cout << "door stop opening" << std::endl;
        isOpen = true;
        openRequested = false;
        return;
    }
    if (doorAnimation.index == 1) PlaySound("doorSound");
    PlayAnimationForward(owner, animationTimer, framePeriod, played);
    // The door stops blocking halfway through, before its last frame is shown: with 8 frames at
    // index 4, with 7 frames at index 3.
    if (played.index == frameCount / 2) {
        if (RigidBody* body = owner ? owner->GetComponent<RigidBody>() : nullptr) body->dynamicState = RigidBody::kGhost;
    }
}

void ConditionalDoor::UpdateExit() {
    if (!indicator) return;
    triggersEndGame = true;
    bool present1 = false, present2 = false;
    for (GameObject* object : gPlayers) {
        PlayerLogic* player = PlayerOf(object);
        // Contact is tested against the indicator's object, not against the door itself.
        if (!player || CollisionQuery(object, indicator) == 0) continue;
        if (player->no == 1) present1 = true;
        if (player->no == 2) present2 = true;
    }
    // The flag set further down takes effect on the next Update. From then on the walk continues
    // even if a player leaves the indicator, and the frame no longer follows the count.
    if (exiting) WalkOut();
    if (exiting) return;
    if (present1 && present2) {
        SetAnimationFrame(owner, exitAnimation, kBothPlayers);
        RequestOpen();
        exiting = true;
    } else if (present1 || present2) {
        SetAnimationFrame(owner, exitAnimation, kOnePlayer);
    } else {
        SetAnimationFrame(owner, exitAnimation, kNobody);
    }
}

void ConditionalDoor::WalkOut() {
    for (GameObject* object : gPlayers) {
        PlayerLogic* player = PlayerOf(object);
        if (!player) continue;
        player->frozen = true;
        RigidBody* body = object->GetComponent<RigidBody>();
        if (body) {
            // Moving without colliding, whichever of the door and the player runs first; a static
            // body would not move at all.
            body->dynamicState = RigidBody::kGhost;
            body->force = Vec3();
        }
        const float sign = direction == kDown ? -1.0f : 1.0f;
        // The player's own speed scales the walk: a currentSpeed of 0.5 gives 500 upward, or -500
        // when the direction is kDown.
        player->velocity.y = sign * kWalkSpeed * player->currentSpeed;
        PlayAnimationForward(object, player->animationTimer, kWalkFrameDelay,
                             direction == kDown ? player->walkFront : player->walkBack);
        if (body) body->force = player->velocity;
    }
    // UpdateExit has already checked that the indicator exists. The value drops by the frame time,
    // so the fade does not depend on the frame rate.
    if (Sprite* sprite = indicator->GetComponent<Sprite>()) sprite->transparency -= static_cast<float>(FrameTime());
    if (EndGameLogic* endGame = endGameObject ? endGameObject->GetComponent<EndGameLogic>() : nullptr)
        endGame->EndLevel(false);
}

}  // namespace Engine
