/*
 * Turns the linked names into camera objects at start, then on a press sets switchedOff on each of
 * those cameras. The cameras clear that flag themselves, and Update reads it back to learn when
 * the switch may return to idle. In between, pressed withholds the prompt and selects the switch's
 * frame.
 */
#include "Game/Logic/SecuritySwitch/SecuritySwitch.h"

#include <algorithm>

#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Game/Logic/SecurityCamera/SecurityCamera.h"
#include "Game/Shared/ObjectParts.h"
#include "Game/Shared/PlayerActions.h"
#include "Game/Shared/Sight.h"

namespace Engine {

namespace {

// Fixed keys and controllers of the switches; they do not come from the controls files.
constexpr int kPlayer1Key = 'E';
constexpr int kPlayer2Key = 'M';
// The numbers run crosswise: player 1 reads controller 1 and player 2 reads controller 0.
constexpr int kPlayer1Pad = 1;
constexpr int kPlayer2Pad = 0;
constexpr int kPadButton = 0;
constexpr unsigned kPressedFrame = 0;
constexpr unsigned kIdleFrame = 1;

}  // namespace

bool SecuritySwitch::Initialize() {
    RegisterSound("levelSounds/button.ogg", "BtnPress");
    // The editor's name joins the list once; a second start (or a saved list) keeps it single.
    if (!imguiCameraName.empty() &&
        std::find(camerasName.begin(), camerasName.end(), imguiCameraName) == camerasName.end())
        camerasName.push_back(imguiCameraName);
    cameras.clear();
    // A name is dropped if it finds no object or one without a SecurityCamera, so the list can be
    // shorter than camerasName.
    for (const std::string& name : camerasName) {
        GameObject* object = FindObject(name);
        if (object && object->GetComponent<SecurityCamera>()) cameras.push_back(SharedObject(object));
    }
    lightswitchAnimation = LoadAtlasAnimation("lightswitch", owner);
    return true;
}

// The lock ends with this call, so the returned pointer keeps nothing alive and should be used at
// once, not stored.
SecurityCamera* SecuritySwitch::CameraOf(const std::weak_ptr<GameObject>& object) const {
    auto camera = object.lock();
    return camera ? camera->GetComponent<SecurityCamera>() : nullptr;
}

// The first touching player in gPlayers order wins, and the loop ends there. The offer is
// refreshed before the touching test so that a player who has stepped away is passed false.
int SecuritySwitch::TouchingPlayerNumber() {
    if (!owner || !owner->GetComponent<BoxCollision>()) return 0;
    for (GameObject* player : gPlayers) {
        if (!player->GetComponent<BoxCollision>() || !player->GetComponent<RigidBody>()) continue;
        PlayerLogic* logic = PlayerOf(player);
        const bool touching = CollisionQuery(owner, player) != 0;
        RefreshOffer(logic, owner, touching && !pressed);
        if (!touching) continue;
        if (player->name == "Player1") return 1;
        if (player->name == "Player2") return 2;
    }
    return 0;
}

bool SecuritySwitch::Update() {
    bool press = false;
    if (TouchingPlayerNumber() == 2 && (KeyDown(kPlayer2Key) || ControllerInput(kPlayer2Pad, kPadButton)))
        press = true;
    else if (TouchingPlayerNumber() == 1 && (KeyDown(kPlayer1Key) || ControllerInput(kPlayer1Pad, kPadButton)))
        press = true;
    if (press) {
        pressed = true;
        for (const auto& camera : cameras)
            if (SecurityCamera* c = CameraOf(camera)) c->switchedOff = true;
        PlaySound("BtnPress");
    }
    size_t lit = 0;
    for (const auto& camera : cameras) {
        SecurityCamera* c = CameraOf(camera);
        if (c && !c->switchedOff) ++lit;
    }
    // With two cameras and one lit again, 1 >= 2 fails and the switch stays pressed; at 2 >= 2 it
    // is released. Without linked cameras 0 >= 0 holds, so a press ends in its own frame.
    if (lit >= cameras.size()) pressed = false;
    const unsigned frame = pressed ? kPressedFrame : kIdleFrame;
    Sprite* sprite = owner ? owner->GetComponent<Sprite>() : nullptr;
    ShowFrame(sprite, lightswitchAnimation.frames, frame);
    return true;
}

}  // namespace Engine
