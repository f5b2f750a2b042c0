/*
 * Runs a one-way sequence: guard the door, play the poster's pictures, then open the door.
 * Initialize collects the door, the players and the frames, and locks the door. Until activated is
 * set, Update holds the door by player distance and looks for the action of a touching player;
 * afterwards photoTime runs out before the door's frames are stepped forward. Activation is
 * noticed after the sequence block, so the first step comes in the next frame.
 */
#include "Game/Logic/SantaPosterLogic/SantaPosterLogic.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "Game/Logic/Door/Door.h"
#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Game/Shared/PlayerActions.h"

namespace Engine {

namespace {

constexpr float kNear = 300.0f;
constexpr unsigned int kMaxIdleFrame = 100;

}  // namespace

bool SantaPosterLogic::Initialize() {
    FindDoor();
    FindPlayers();
    LoadFrames();
    if (!door) std::cout << "Poster: no \"sPDoor\" with a Door; the poster does nothing" << std::endl;
    if (frames.empty()) std::cout << "Poster: no \"photoFrame\" frames; it keeps its look" << std::endl;
    return true;
}

void SantaPosterLogic::FindDoor() {
    doorObject = FindObject("sPDoor");
    door = doorObject ? doorObject->GetComponent<Door>() : nullptr;
    if (door) door->locked = true;
}

void SantaPosterLogic::FindPlayers() {
    players.clear();
    for (const auto& object : PlayerNamedObjects()) players.push_back(object.get());
}

void SantaPosterLogic::LoadFrames() {
    frames = LoadAtlasAnimation("photoFrame", nullptr).frames;
    sprite = owner ? owner->GetComponent<Sprite>() : nullptr;
    if (frames.empty()) return;
    frameIndex = 0;
    if (sprite) sprite->frameOffset = frames[0];
    // Ten times the frame time at load, kept from then on: at 1/60 s a picture stays about 0.17 s.
    framePeriod = frameTimer = 10.0f * static_cast<float>(FrameTime());
}

// Shows the current picture, then advances, and stays on the last: with three frames, successive
// calls show 0, 1, 2, 2.
void SantaPosterLogic::StepFrame() {
    if (frames.empty()) return;
    const unsigned int last = static_cast<unsigned int>(frames.size() - 1);
    if (frameIndex >= last) {
        frameIndex = last;
        if (sprite) sprite->frameOffset = frames[last];
        return;
    }
    if (sprite) sprite->frameOffset = frames[frameIndex];
    ++frameIndex;
}

bool SantaPosterLogic::Update() {
    const float dt = static_cast<float>(FrameTime());
    if (activated) {
        keepClosed = false;
        if (photoTime > 0.0f) {
            if (!frames.empty()) {
                if (frameTimer > 0.0f) {
                    frameTimer -= dt;
                } else {
                    StepFrame();
                    frameTimer = framePeriod;
                }
            }
            if (door) door->locked = true;
            photoTime -= dt;
        } else {
            // The pictures may not have reached their end within photoTime, so the last one is set
            // outright.
            if (sprite && !frames.empty()) sprite->frameOffset = frames.back();
            if (door) {
                // The door moves at the pace of its own timer and period, not the poster's.
                if (door->frameTimer > 0.0f) {
                    door->frameTimer -= dt;
                } else {
                    door->StepFrameForward();
                    door->frameTimer = door->framePeriod;
                }
                door->open = true;
            }
            photoTime = 0.0f;
        }
    }
    if (doorObject && door && !activated) {
        KeepDoorClosed();
        CheckActivation();
    }
    return true;
}

void SantaPosterLogic::KeepDoorClosed() {
    Transform* doorTransform = doorObject->GetComponent<Transform>();
    if (doorTransform) {
        for (GameObject* object : players) {
            Transform* player = object ? object->GetComponent<Transform>() : nullptr;
            if (!player) continue;
            // A square test, each axis on its own: offsets of 299 and 299 count as near, 301 and 0
            // do not.
            if (std::fabs(player->translation.x - doorTransform->translation.x) < kNear &&
                std::fabs(player->translation.y - doorTransform->translation.y) < kNear) {
                keepClosed = true;
                door->locked = true;
            }
        }
    }
    // Once a player has been near, the flag lasts until activation, even after all have walked
    // away. Before that the door rests on its last frame, capped at kMaxIdleFrame.
    if (keepClosed)
        door->StepFrameBackward();
    else if (!door->frames.empty())
        door->SetFrame(std::min(door->LastFrame(), kMaxIdleFrame));
}

void SantaPosterLogic::CheckActivation() {
    for (GameObject* object : players) {
        PlayerLogic* player = PlayerOf(object);
        if (!player || (player->no != 1 && player->no != 2)) continue;
        if (CollisionQuery(owner, object) == 0) continue;
        // Either the keyboard or the controller will do; the key code is cut to its low byte.
        if (KeyDown(player->keyBindings.keyboardAction & 0xFF) ||
            ControllerInput(static_cast<int>(player->controlIndex), static_cast<uint8_t>(player->controlAction)))
            activated = true;
    }
}

}  // namespace Engine
