/*
 * Lets a player hide in a locker and come out again with the same action button. Update finds the
 * touching player and checks the button, ToggleHide moves the player in or out, and SettleStep
 * then plays the door frames backwards while further input is ignored. The occupant is held
 * weakly, and the hidden player's hidingLocker points back to this owner, so both links must
 * change together.
 */
#include "Game/Logic/LockerLogic/LockerLogic.h"

#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Game/Shared/ObjectParts.h"
#include "Game/Shared/PlayerActions.h"
#include "Game/Shared/Sight.h"

namespace Engine {

LockerLogic::~LockerLogic() {
    PlayerLogic* hidden = PlayerOf(occupant.lock().get());
    // The player may outlive the locker, so its raw pointer back is cleared, but only if it still
    // names this one.
    if (hidden && owner && hidden->hidingLocker == owner) hidden->hidingLocker = nullptr;
}

bool LockerLogic::Initialize() {
    players.clear();
    for (const auto& object : PlayerNamedObjects())
        if (PlayerOf(object.get())) players.push_back(object);

    sprite = owner ? owner->GetComponent<Sprite>() : nullptr;
    frames = LoadAtlasAnimation("locker", owner).frames;
    if (!frames.empty()) {
        frameIndex = 0;
        ShowFrame(0);
        // Three frame times as measured at start, so about 0.05 s at 60 frames a second.
        frameDelay = frameTimer = 3.0f * static_cast<float>(FrameTime());
    }
    holdLength = holdCountdown = 1.0f;
    RegisterSound("levelSounds/locker.ogg", "Locker");
    return true;
}

void LockerLogic::ShowFrame(unsigned int frame) {
    Engine::ShowFrame(sprite, frames, frame);
}

GameObject* LockerLogic::FindTouchingPlayer() {
    for (const auto& entry : players) {
        auto player = entry.lock();
        PlayerLogic* logic = PlayerOf(player.get());
        if (!logic) continue;
        const bool touching = CollisionQuery(owner, player.get()) != 0;
        RefreshOffer(logic, owner, touching);
        // The first touching player in list order gets the locker for this update.
        if (touching) return player.get();
    }
    return nullptr;
}

bool LockerLogic::Update() {
    if (players.empty()) return true;
    if (settling) SettleStep();
    GameObject* player = FindTouchingPlayer();
    PlayerLogic* logic = PlayerOf(player);
    if (!logic) return true;
    const bool action = KeyDown(logic->keyBindings.keyboardAction & 0xFF) ||
                        ControllerInput(static_cast<int>(logic->controlIndex), logic->controlAction & 0xFF);
    auto inside = occupant.lock();
    // The button is read as held, not as newly pressed, so settling is what stops one press from
    // toggling on every update. While someone is inside, only that player can work the door.
    if (!action || settling || (inside && inside.get() != player)) return true;

    WithdrawAction(logic, owner);
    if (!frames.empty()) {
        // The door starts at its last frame, and FrameStep counts down from there to frame 0.
        frameIndex = static_cast<unsigned int>(frames.size() - 1);
        ShowFrame(frameIndex);
    }
    // Set for both directions; ToggleHide lifts it again when the player comes out.
    logic->frozen = true;
    ToggleHide(player);
    PlaySound("Locker");
    return true;
}

void LockerLogic::ToggleHide(GameObject* player) {
    PlayerLogic* logic = PlayerOf(player);
    if (!logic || !owner) return;
    Transform* own = owner->GetComponent<Transform>();
    Transform* theirs = player->GetComponent<Transform>();
    Sprite* look = owner->GetComponent<Sprite>();
    if (empty && !logic->caught) {
        PlaySound("Locker");
        empty = false;
        settling = true;
        occupant = SharedObject(player);
        if (RigidBody* body = player->GetComponent<RigidBody>()) {
            // The body stops being dynamic and loses all motion, so the player stays where the
            // locker puts it until leaving restores kDynamic.
            body->dynamicState = RigidBody::kGhost;
            body->velocity = body->acceleration = body->force = Vec3();
        }
        if (look) look->transparency = 0.5f;
        if (own && theirs) {
            theirs->translation.x = own->translation.x;
            theirs->translation.y = own->translation.y;
            // The locker's depth goes 0.2 above the player's on entering and 0.2 below it on
            // leaving.
            own->translation.z = theirs->translation.z + 0.2f;
        }
        logic->hidingLocker = owner;
        return;
    }
    auto inside = occupant.lock();
    if (!inside) return;
    PlaySound("Locker");
    empty = true;
    settling = true;
    PlayerLogic* hidden = PlayerOf(inside.get());
    Transform* hiddenAt = inside->GetComponent<Transform>();
    if (look) look->transparency = 1.0f;
    if (own && hiddenAt) {
        hiddenAt->translation.x = own->translation.x;
        // The player is set down half the locker's height below its centre: a locker at y 500 and
        // 200 tall gives 400.
        hiddenAt->translation.y = own->translation.y - own->scale.y * 0.5f;
        own->translation.z = hiddenAt->translation.z - 0.2f;
    }
    if (RigidBody* body = inside->GetComponent<RigidBody>()) body->dynamicState = RigidBody::kDynamic;
    if (hidden) {
        hidden->frozen = false;
        hidden->hidingLocker = nullptr;
    }
    occupant.reset();
}

void LockerLogic::SettleStep() {
    // Holds for holdLength, one second, then jumps to frame 0 even if FrameStep hasn't counted
    // that far, and rearms the countdown for the next use.
    if (holdCountdown > 0.0f) {
        FrameStep();
        holdCountdown -= static_cast<float>(FrameTime());
        return;
    }
    frameIndex = 0;
    ShowFrame(0);
    holdCountdown = holdLength;
    settling = false;
}

void LockerLogic::FrameStep() {
    if (frameTimer > 0.0f) {
        frameTimer -= static_cast<float>(FrameTime());
        return;
    }
    if (frameIndex > 0) {
        // Shown before counting down, so with four frames the order is 3, 2, 1, 0, and frame 0
        // then repeats until the hold ends.
        ShowFrame(frameIndex);
        --frameIndex;
    } else {
        ShowFrame(0);
    }
    frameTimer = frameDelay;
}

}  // namespace Engine
