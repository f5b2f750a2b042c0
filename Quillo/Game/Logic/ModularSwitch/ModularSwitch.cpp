/*
 * Runs a switch as a small state machine, stepped once per Update: first it settles which player
 * is at it, then reads that player's action input, then advances either the lights or the door.
 * Activate just marks the switch on and refills its timer; the effect shows when UpdateLights or
 * UpdateDoor next runs, so a linked switch does its part in its own Update. The same on/off flag
 * also drives the switch's own animation, forward while on and backward while off.
 */
#include "Game/Logic/ModularSwitch/ModularSwitch.h"

#include <iostream>

#include "Game/Logic/BlackScreen/BlackScreen.h"
#include "Game/Logic/Door/Door.h"
#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Game/Shared/PlayerActions.h"
#include "Game/Shared/Workshop.h"

namespace Engine {

namespace {

constexpr float kFramePeriod = 1.0f / 30.0f;
constexpr float kControllerLock = 0.5f;

BlackScreen* ScreenOf(GameObject* object) { return object ? object->GetComponent<BlackScreen>() : nullptr; }

}  // namespace

// Matches a kind anywhere inside the source, so a path or file ending around it does not matter.
// The first kind in the list wins.
std::string ModularSwitch::DoorKind(const std::string& spriteSource) {
    for (const char* kind : {"hiddenDoor", "safeDoorR", "safeDoorL", "newDoorH"})
        if (spriteSource.find(kind) != std::string::npos) return kind;
    return std::string();
}

bool ModularSwitch::Initialize() {
    lightsRestored = true;
    timer = defaultTimer;
    door = FindObject(doorName);
    RegisterSound("levelSounds/door.ogg", "doorSound");
    switchAnimation = LoadAtlasAnimation(isOnWall ? "photoFrame" : "floor_switch", owner);
    if (isOnWall) SetAnimationFrame(owner, switchAnimation, static_cast<unsigned int>(switchAnimation.index));
    // Initialize starts from a clean state, so a repeated call cannot keep an operator, guards or
    // door frames from before. UpdateDoor relies on empty doorAnimation frames to know that there
    // is no usable door.
    switchOn = false;
    guardsInDark.clear();
    operatorObject = nullptr;
    doorSprite = nullptr;
    doorAnimation = Animation();

    const std::string name = owner ? owner->name : std::string();
    if (isControlLights) {
        blackScreen = FindObject(blackScreenName);
        if (!blackScreen)
            std::cout << blackScreenName << " is not found !!" << std::endl;
        else if (!ScreenOf(blackScreen))
            std::cout << "Switch \"" << name << "\": \"" << blackScreenName
                      << "\" has no BlackScreen; only its area is darkened for the guards" << std::endl;
    } else if (!door) {
        std::cout << "Switch \"" << name << "\": no door \"" << doorName << "\"; it drives none" << std::endl;
    } else {
        doorSprite = door->GetComponent<Sprite>();
        const std::string kind = doorSprite ? DoorKind(doorSprite->spriteSource) : std::string();
        if (!kind.empty()) doorAnimation = LoadAtlasAnimation(kind, door);
        if (doorAnimation.frames.empty())
            std::cout << "Switch \"" << name << "\": door \"" << doorName << "\" has no sliding-door frames; it drives none"
                      << std::endl;
        // A Door rewrites its body every frame, which would undo this switch's work.
        if (door->GetComponent<Door>())
            std::cout << "Switch \"" << name << "\": door \"" << doorName
                      << "\" also has a Door component; a switch-driven door must not" << std::endl;
    }
    ownSprite = owner ? owner->GetComponent<Sprite>() : nullptr;
    linkedSwitch = hasLinkedSwitch ? static_cast<GameObject*>(FindObject(LinkedSwitchName)) : nullptr;
    return true;
}

// Refills the timer even when the switch is already on, so with the default of 5 a repeated use
// starts the count from 5 again. doorActivated keeps the door sound from playing again on each
// repeat; UpdateDoor clears it when a timed switch runs out.
void ModularSwitch::Activate() {
    timer = defaultTimer;
    switchOn = true;
    if (isControlLights) {
        if (BlackScreen* screen = ScreenOf(blackScreen)) {
            screen->blinkTime = screen->blinkDuration;
            screen->mode = BlackScreen::kFadeIn;
        }
    } else if (!doorActivated) {
        PlaySound("doorSound");
        doorActivated = true;
    }
}

// The linked switch gets plain Activate, not this method. Two switches linked to each other would
// otherwise call back and forth without end.
void ModularSwitch::ActivateWithLinked() {
    Activate();
    if (!hasLinkedSwitch) return;
    if (ModularSwitch* linked = linkedSwitch ? linkedSwitch->GetComponent<ModularSwitch>() : nullptr)
        linked->Activate();
}

bool ModularSwitch::Update() {
    if (!owner) return true;
    // Must come before UpdateUse, which sets the flag again in the same frame if the key is still
    // down. Placed after it, a hold-down switch would be off before the lights or door saw it.
    if (isHoldDown) switchOn = false;
    UpdateOperator();
    UpdateUse();
    if (isOnWall && !switchOn && ownSprite && switchAnimation.frames.size() > 1)
        ownSprite->frameOffset = switchAnimation.frames[1];
    if (isControlLights)
        UpdateLights();
    else
        UpdateDoor();
    return true;
}

// An operator keeps the switch for as long as they touch it, even if another player steps on too.
// The prompt is withdrawn before the pointer is dropped, because afterwards nothing here would
// know whose prompt to remove.
void ModularSwitch::UpdateOperator() {
    if (operatorObject && CollisionQuery(owner, operatorObject) == 0) {
        WithdrawAction(PlayerOf(operatorObject), owner);
        operatorObject = nullptr;
    }
    if (!operatorObject) {
        for (GameObject* object : gPlayers) {
            if (CollisionQuery(owner, object) == 0) continue;
            operatorObject = object;
            break;
        }
    }
    if (operatorObject && !switchOn) OfferAction(PlayerOf(operatorObject), owner);
}

void ModularSwitch::UpdateUse() {
    PlayerLogic* player = PlayerOf(operatorObject);
    if (!player) return;
    // The low byte of the binding is the key, so 0x141 is read as 0x41. There is no lock on this
    // path: a held key activates on every frame, which is what keeps a hold-down switch on.
    if (KeyDown(player->keyBindings.keyboardAction & 0xFF)) {
        ActivateWithLinked();
        return;
    }
    const int pad = static_cast<int>(player->controlIndex);
    const int code = static_cast<uint8_t>(player->controlAction);
    // The pad code is locked after a press, so a button held down does not activate the switch
    // again on each frame until the lock ends.
    if (!ControllerCodeLocked(pad, code) && ControllerInput(pad, code)) {
        LockControllerCode(pad, code, kControllerLock);
        ActivateWithLinked();
    }
}

void ModularSwitch::UpdateLights() {
    BlackScreen* screen = ScreenOf(blackScreen);
    if (switchOn) {
        for (GameObject* object : gPlayers) WithdrawAction(PlayerOf(object), owner);
        if (blackScreen) {
            // The list is rebuilt on every lit-up frame of the switch, so a guard who walks into
            // the dark area later also loses his lights.
            guardsInDark.clear();
            for (const auto& object : Objects()) {
                if (!IsGuard(object.get()) || CollisionQuery(blackScreen, object.get()) == 0) continue;
                guardsInDark.push_back(object.get());
                SetGuardLights(object.get(), false);
            }
        }
        timer -= static_cast<float>(FrameTime());
        // Clearing lightsRestored leaves a note for the next frame, when the off branch sees it
        // and starts the screen's blink-out. In this frame the screen is still held in fade-in
        // below.
        if (timer < 0.0f) {
            timer = defaultTimer;
            switchOn = false;
            lightsRestored = false;
        }
        if (screen) {
            screen->blinkTime = screen->blinkDuration;
            screen->mode = BlackScreen::kFadeIn;
        }
        if (switchAnimation.index < static_cast<int>(switchAnimation.frames.size()))
            PlayAnimationForward(owner, switchTimer, kFramePeriod, switchAnimation);
        return;
    }
    for (GameObject* guard : guardsInDark) SetGuardLights(guard, true);
    // Runs once per expiry. Setting the mode on each off frame would keep overriding whatever the
    // screen does after its blink-out.
    if (!lightsRestored) {
        lightsRestored = true;
        if (screen) screen->mode = BlackScreen::kBlinkOut;
    }
    if (switchAnimation.index > 0) PlayAnimationBackward(owner, switchTimer, kFramePeriod, switchAnimation);
}

void ModularSwitch::UpdateDoor() {
    const int half = static_cast<int>(doorAnimation.frames.size()) / 2;
    // With no frames, half is 0, which the animation index could equal; leaving body null then
    // keeps the switch from changing a door it cannot animate.
    RigidBody* body = door && !doorAnimation.frames.empty() ? door->GetComponent<RigidBody>() : nullptr;
    if (switchOn) {
        // A switch that is not timer based never runs out here; it stays on unless isHoldDown
        // clears it in Update.
        if (isTimerBased) {
            timer -= static_cast<float>(FrameTime());
            if (timer < 0.0f) {
                switchOn = false;
                doorActivated = false;
            }
        }
        if (door && doorAnimation.index < static_cast<int>(doorAnimation.frames.size()))
            PlayAnimationForward(door, doorTimer, kFramePeriod, doorAnimation);
        if (switchAnimation.index < static_cast<int>(switchAnimation.frames.size()))
            PlayAnimationForward(owner, switchTimer, kFramePeriod, switchAnimation);
        // The door stops blocking halfway through its slide, not at the end: with 9 frames half is
        // 4, so the body turns ghost at index 4. Closing passes the same index and makes it solid
        // again.
        if (body && doorAnimation.index == half) body->dynamicState = RigidBody::kGhost;
        return;
    }
    timer = defaultTimer;
    if (door && doorAnimation.index > 0) PlayAnimationBackward(door, doorTimer, kFramePeriod, doorAnimation);
    if (switchAnimation.index > 0) PlayAnimationBackward(owner, switchTimer, kFramePeriod, switchAnimation);
    if (body && doorAnimation.index == half) body->dynamicState = RigidBody::kStatic;
}

}  // namespace Engine
