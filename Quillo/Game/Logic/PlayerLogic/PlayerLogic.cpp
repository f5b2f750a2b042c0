/*
 * Drives one player from input to movement, animation, carrying and capture. Initialize caches the
 * owner's components, loads sounds and animations, scans the level for doors, conveyor and
 * evidence, and makes three companion objects: prompt, sweat icon and shadow. Update then runs the
 * steps in a fixed order, since later ones overwrite what earlier ones set, above all the body's
 * dynamic state. `frozen` stops movement and walk animation, `caught` starts the fade and the walk
 * to the penalty position, and `carriedObject` picks the carry animations. Free removes the
 * companions, and Initialize does so too before making new ones.
 */
#include "Game/Logic/PlayerLogic/PlayerLogic.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "Game/Logic/Brick/Brick.h"
#include "Game/Shared/Evidence.h"
#include "Game/Shared/ObjectParts.h"
#include "Game/Shared/GameMath.h"
#include "Game/Shared/Workshop.h"
#include "Serialization/DataFiles.h"

namespace Engine {

// Owners are added by the constructor and taken out by the destructor. UpdateCaught searches this
// list for another player before it lets a caught one return.
std::vector<GameObject*> gPlayers;
bool gSpeedCheat = false;

namespace {

constexpr float kAnimationDelay = 0.1f;
constexpr float kControllerLock = 0.5f;
// These two limits bound the controller index and the code byte; Pad and PadTriggered refuse
// values at or above them before calling the controller functions.
constexpr int kControllers = 8;
constexpr int kControllerCodes = 64;
const char* kShadowImage = "GameObjects/shadowplayer.png";

}  // namespace

PlayerLogic::PlayerLogic(GameObject* owner) : Component(owner) {
    RegisterProperty("no", no);
    RegisterProperty("playerBack", playerBack);
    RegisterProperty("playerFront", playerFront);
    RegisterProperty("playerLeft", playerLeft);
    RegisterProperty("playerRight", playerRight);
    RegisterProperty("grabFront", grabFront);
    RegisterProperty("grabLeft", grabLeft);
    RegisterProperty("grabRight", grabRight);
    RegisterProperty("grabBack", grabBack);
    RegisterProperty("playerSpeed", playerSpeed);
    RegisterProperty("controlIndex", controlIndex);
    RegisterProperty("controlAction", controlAction);
    RegisterProperty("controlUp", controlUp);
    RegisterProperty("controlDown", controlDown);
    RegisterProperty("controlLeft", controlLeft);
    RegisterProperty("controlRight", controlRight);
    RegisterProperty("controlUpLeft", controlUpLeft);
    RegisterProperty("controlUpRight", controlUpRight);
    RegisterProperty("controlDownLeft", controlDownLeft);
    RegisterProperty("controlDownRight", controlDownRight);
    RegisterProperty("penaltyPositionX", penaltyPositionX);
    RegisterProperty("penaltyPositionY", penaltyPositionY);
    RegisterProperty("shadowObject", shadowObject);
    // This takes the default speed; Initialize copies playerSpeed again, because the property may
    // have been changed by then.
    currentSpeed = playerSpeed;
    if (owner) {
        gPlayers.push_back(owner);
        // The listed owner is remembered separately so that the destructor can find the same entry
        // again. A component built without an owner is never listed.
        listed.object = owner;
    }
}

PlayerLogic::~PlayerLogic() {
    if (!listed.object) return;
    auto it = std::find(gPlayers.begin(), gPlayers.end(), listed.object);
    if (it != gPlayers.end()) gPlayers.erase(it);
}

// Searches the bindings by name and returns the type of the first match. An unknown name gives 0.
uint8_t PlayerLogic::GetKeyBindingType(const std::string& name) const {
    for (const Property& binding : keyBindings)
        if (binding.name == name) return binding.type;
    return 0;
}

void PlayerLogic::ShowInEditor() {
    if (ImGui::GetCurrentContext()) ImGui::InputFloat("playerSpeed", &playerSpeed, 0.0f, 0.0f, "%f");
}

// ---------------------------------------------------------------- lifecycle

bool PlayerLogic::Initialize() {
    // A second start without a Free in between (the editors) makes the companions afresh.
    RemoveCompanions();
    poofLastPosition = Vec2();
    RegisterLoopSound("levelSounds/step.ogg", "Step");
    RegisterSound("levelSounds/grabbing.ogg", "Grab");
    LoadControls(no, this);
    currentSpeed = playerSpeed;
    sweating = false;

    if (owner) {
        fadedOut = false;
        caught = false;
        // These pointers are looked up once and then tested for null by the steps of Update. A
        // component added to the owner later is not picked up until the next Initialize.
        sprite = owner->GetComponent<Sprite>();
        transform = owner->GetComponent<Transform>();
        rigidBody = owner->GetComponent<RigidBody>();
        boxCollision = owner->GetComponent<BoxCollision>();
        if (sprite) sprite->transparency = 1.0f;
        if (transform) {
            // The reach is half the player's size plus a margin of 10. A scale of 200 by 300 gives
            // reachX 110 and reachY 160, which UpdateCarried uses to place the held item.
            reachX = transform->scale.x * 0.5f + 10.0f;
            reachY = transform->scale.y * 0.5f + 10.0f;
        }
    }

    CreateActionPrompt();

    walkFront = LoadAtlasAnimation(playerFront, owner);
    walkBack = LoadAtlasAnimation(playerBack, owner);
    walkRight = LoadAtlasAnimation(playerRight, owner);
    walkLeft = LoadAtlasAnimation(playerLeft, owner);
    carryFront = LoadAtlasAnimation(grabFront, owner);
    carryLeft = LoadAtlasAnimation(grabLeft, owner);
    carryRight = LoadAtlasAnimation(grabRight, owner);
    carryBack = LoadAtlasAnimation(grabBack, owner);

    doorObjects.clear();
    evidenceObjects.clear();
    materialConveyor = nullptr;
    const std::vector<std::shared_ptr<GameObject>> objects = Objects();
    for (const auto& object : objects) {
        if (!object) continue;
        // Any object with "Door" somewhere in its name counts. The raw pointers are kept for
        // TouchesDoorWhileCarrying, so the doors have to outlive their use there.
        if (object->name.find("Door") != std::string::npos) doorObjects.push_back(object.get());
        if (Component* conveyor = object->GetComponent("ConveyorLogic")) {
            const bool* delivery = static_cast<const bool*>(conveyor->GetProperty("isDeliveryConveyor"));
            // A conveyor without the property is treated as a material conveyor. If several
            // qualify, the last one in the object list is kept.
            if (!delivery || !*delivery) materialConveyor = object.get();
        }
        if (object->GetComponent("Evidence")) evidenceObjects.push_back(object.get());
    }

    // The start position: a checkpoint file, unless a start file stands in the data folder.
    const std::string startName = "Player" + std::to_string(no);
    if (transform && DataFileMissing(startName)) LoadCheckpoint(startName, transform);

    poof = false;
    poofTime = 0.0f;
    CreateSweatIcon();
    CreateShadow();
    return true;
}

bool PlayerLogic::Free() {
    RemoveCompanions();
    return true;
}

// The prompt starts hidden; UpdateActionPrompt places it and picks its frame, and `promptVisible`
// decides whether it shows.
void PlayerLogic::CreateActionPrompt() {
    GameObject* prompt = CreateObject("PAssist");
    if (!prompt) return;
    prompt->AddComponent(Transform::kTypeId);
    prompt->AddComponent(Sprite::kTypeId);
    promptAnimation = LoadAtlasAnimation("ActionBtn", prompt);
    Sprite* promptSprite = prompt->GetComponent<Sprite>();
    if (no == 1) promptSprite->spriteSource = "ActionBtn1.png";
    if (no == 2) promptSprite->spriteSource = "ActionBtn2.png";
    promptSprite->enabled = false;
    promptObject = prompt;
}

void PlayerLogic::CreateSweatIcon() {
    GameObject* icon = CreateObject("sweating");
    if (!icon) return;
    icon->AddComponent("Sprite");
    icon->AddComponent("Transform");
    sweatObject = icon;
    sweatSprite = icon->GetComponent<Sprite>();
    sweatTransform = icon->GetComponent<Transform>();
    sweatSprite->enabled = false;
    sweatAnimation = LoadAtlasAnimation("guardsweat", icon);
    sweatSprite->frameDelay = kAnimationDelay;
    sweatTransform->scale = Vec3(200.0f, 200.0f, 0.0f);
}

// The shadow sits below the player's centre, one unit lower in z. A scale of 180 by 225 gives an
// offset of 100 and a shadow of 90 by 56.25. Update later follows the player in x and y alone, so
// the z set here stays.
void PlayerLogic::CreateShadow() {
    GameObject* made = CreateObject("playerShadow");
    if (!made) return;
    made->AddComponent(Transform::kTypeId);
    made->AddComponent(Sprite::kTypeId);
    Transform* t = made->GetComponent<Transform>();
    if (transform) {
        shadowOffset = transform->scale.y / 2.25f;
        const Vec3& p = transform->translation;
        t->translation = Vec3(p.x, p.y - shadowOffset, p.z - 1.0f);
        t->scale = Vec3(transform->scale.x * 0.5f, transform->scale.y * 0.25f, 0.0f);
    }
    Sprite* s = made->GetComponent<Sprite>();
    s->spriteSource = kShadowImage;
    s->transparency = 0.4f;
    shadow = made;
}

void PlayerLogic::RemoveCompanions() {
    // Going through the addresses of the members lets the loop clear each pointer as its object is
    // removed, so a second call finds nothing to remove. The sweat sprite and transform point into
    // a removed object and must be cleared with it.
    for (GameObject** companion : {&shadow, &sweatObject, &promptObject}) {
        if (*companion) RemoveObject(*companion);
        *companion = nullptr;
    }
    sweatSprite = nullptr;
    sweatTransform = nullptr;
}

// ---------------------------------------------------------------- frame

bool PlayerLogic::Update() {
    if (Transform* t = TransformOf(shadow); t && transform) {
        t->translation.x = transform->translation.x;
        t->translation.y = transform->translation.y - shadowOffset;
    }
    if (sweatSprite) sweatSprite->enabled = sweating;

    // The cooldown runs while the player is frozen too, as it is counted outside UpdateMovement.
    if (actionCooldownActive) {
        actionCooldown -= static_cast<float>(FrameTime());
        if (actionCooldown < 0.0f) {
            actionCooldown = 0.0f;
            actionCooldownActive = false;
        }
    }

    // Freezing stops the body by clearing its force once. UpdateMovement resets `forceCleared`
    // when it runs again, so the next freeze clears the force anew.
    if (!frozen) {
        UpdateMovement();
    } else if (!forceCleared) {
        if (rigidBody) rigidBody->force = Vec3();
        forceCleared = true;
    }

    if (sweatSprite && sprite) sweatSprite->transparency = sprite->transparency;
    if (sweatTransform && transform) sweatTransform->translation = transform->translation;
    if (sweatSprite) PlayAnimationForward(sweatObject, sweatSprite->frameTimer, kAnimationDelay, sweatAnimation);

    UpdateWalkAnimation();
    UpdateActionPrompt();
    // The order from here on matters. UpdateCaught sets the body's dynamic state afresh, then
    // UpdateSpeedCheat may override it with ghost. UpdatePoof comes last, so a poof raised by the
    // capture starts in the same frame.
    if (carriedObject) UpdateCarried();
    UpdateCaught();
    UpdateSpeedCheat();
    UpdatePoof();
    return true;
}

// Only the low byte of the binding is used as the key code.
bool PlayerLogic::Key(int32_t binding) const { return KeyDown(binding & 0xFF); }

// Controller codes are used as bytes; a controller or code outside the lock table is never active.
bool PlayerLogic::Pad(int32_t code) const {
    const int index = static_cast<int>(controlIndex);
    const int byte = code & 0xFF;
    if (controlIndex >= kControllers || byte >= kControllerCodes) return false;
    return ControllerInput(index, byte);
}

// A press of the controller code, once per lock: the code is locked for half a second when taken.
bool PlayerLogic::PadTriggered(int32_t code) {
    // The range check comes before the lock table is asked, so an index or code outside it never
    // reaches the lock functions. Code 0x107, for example, is used as 7.
    const int byte = code & 0xFF;
    if (controlIndex >= kControllers || byte >= kControllerCodes) return false;
    const int index = static_cast<int>(controlIndex);
    if (ControllerCodeLocked(index, byte) || !ControllerInput(index, byte)) return false;
    LockControllerCode(index, byte, kControllerLock);
    return true;
}

// Stops at the first door that collides with the player. Empty hands give false without any
// collision test.
bool PlayerLogic::TouchesDoorWhileCarrying() {
    if (!carriedObject || !owner) return false;
    for (GameObject* door : doorObjects)
        if (CollisionQuery(owner, door) != 0) return true;
    return false;
}

// Turns input into a force on the body, keeps the step sound in line with it and handles the
// action press. Without a body it returns early, so neither sound nor action is handled.
void PlayerLogic::UpdateMovement() {
    velocity = Vec3();
    forceCleared = false;
    if (!rigidBody) return;

    // Diagonals are tested before single directions, otherwise left with up would end as plain
    // left. Each diagonal part is 707, about 1000 divided by the square root of 2, so slanted
    // movement is not faster. At a currentSpeed of 2 a straight move gives 2000, and a diagonal
    // gives 1414 on each axis.
    const bool left = Key(keyBindings.keyboardLeft), right = Key(keyBindings.keyboardRight);
    const bool up = Key(keyBindings.keyboardUp), down = Key(keyBindings.keyboardDown);
    Vec2 direction;
    if ((left && up) || Pad(controlUpLeft))
        direction = Vec2(-707.0f, 707.0f);
    else if ((right && down) || Pad(controlDownRight))
        direction = Vec2(707.0f, -707.0f);
    else if ((right && up) || Pad(controlUpRight))
        direction = Vec2(707.0f, 707.0f);
    else if ((left && down) || Pad(controlDownLeft))
        direction = Vec2(-707.0f, -707.0f);
    else if (left || Pad(controlLeft))
        direction = Vec2(-1000.0f, 0.0f);
    else if (right || Pad(controlRight))
        direction = Vec2(1000.0f, 0.0f);
    else if (up || Pad(controlUp))
        direction = Vec2(0.0f, 1000.0f);
    else if (down || Pad(controlDown))
        direction = Vec2(0.0f, -1000.0f);
    velocity = Vec3(direction.x * currentSpeed, direction.y * currentSpeed, 0.0f);

    // `stepSoundPlaying` keeps the looping sound from being started again in each moving frame.
    if (!stepSoundPlaying && (velocity.x != 0.0f || velocity.y != 0.0f)) {
        PlaySound("Step");
        stepSoundPlaying = true;
    } else if ((stepSoundPlaying && std::fabs(velocity.x) < 0.0001f && std::fabs(velocity.y) < 0.0001f) || caught) {
        StopSound("Step");
        stepSoundPlaying = false;
    }
    rigidBody->force = velocity;

    const int actionKey = keyBindings.keyboardAction & 0xFF;
    // While a carried item brings the player against a door, a press is not accepted and
    // `actionPressed` is not raised.
    const bool blocked = TouchesDoorWhileCarrying();
    const bool accepted = !blocked && (KeyPressed(actionKey) || PadTriggered(controlAction));
    if (accepted && !actionCooldownActive) {
        actionPressed = true;
        actionCooldownActive = true;
        actionCooldown = actionRepeatDelay;
        // A press with something already in hand only raises `actionPressed`; no grab is tried.
        if (!(holding && carriedObject)) {
            TryGrabBrick();
            TryGrabEvidence();
        }
        // Returning here leaves `actionPressed` true after the accepted press. A later pass
        // without a new press clears it.
        return;
    }
    if (!(KeyPressed(actionKey) || PadTriggered(controlAction))) actionPressed = false;
}

// Reads the directions again to choose the facing and the matching animation. Upward diagonals
// share the back view and downward ones the front view, and a carried object swaps in the carry
// set.
void PlayerLogic::UpdateWalkAnimation() {
    if (frozen) return;
    const bool left = Key(keyBindings.keyboardLeft), right = Key(keyBindings.keyboardRight);
    const bool up = Key(keyBindings.keyboardUp), down = Key(keyBindings.keyboardDown);
    const bool carrying = carriedObject != nullptr;
    Animation& front = carrying ? carryFront : walkFront;
    Animation& back = carrying ? carryBack : walkBack;
    Animation& toLeft = carrying ? carryLeft : walkLeft;
    Animation& toRight = carrying ? carryRight : walkRight;

    int newFacing = -1;
    Animation* animation = nullptr;
    if ((left && up) || Pad(controlUpLeft))
        newFacing = kUpLeft, animation = &back;
    else if ((right && up) || Pad(controlUpRight))
        newFacing = kUpRight, animation = &back;
    else if ((left && down) || Pad(controlDownLeft))
        newFacing = kDownLeft, animation = &front;
    else if ((right && down) || Pad(controlDownRight))
        newFacing = kDownRight, animation = &front;
    else if (left || Pad(controlLeft))
        newFacing = kLeft, animation = &toLeft;
    else if (right || Pad(controlRight))
        newFacing = kRight, animation = &toRight;
    else if (up || Pad(controlUp))
        newFacing = kUp, animation = &back;
    else if (down || Pad(controlDown))
        newFacing = kDown, animation = &front;

    if (!animation) {
        ShowIdleFrame(carrying);
        return;
    }
    // A new facing restarts the timer, so the new animation does not begin partway through.
    if (newFacing != facing) animationTimer = 0.0f;
    facing = newFacing;
    PlayAnimationForward(owner, animationTimer, kAnimationDelay, *animation);
}

// Standing still shows the first frame for the last facing. A facing outside 0 to 7 or an
// animation without frames leaves the sprite as it was.
void PlayerLogic::ShowIdleFrame(bool carrying) {
    if (!sprite || facing < 0 || facing > 7) return;
    const Animation* animation = nullptr;
    switch (facing) {
        case kUp: case kUpLeft: case kUpRight: animation = carrying ? &carryBack : &walkBack; break;
        case kDown: case kDownLeft: case kDownRight: animation = carrying ? &carryFront : &walkFront; break;
        case kLeft: animation = carrying ? &carryLeft : &walkLeft; break;
        default: animation = carrying ? &carryRight : &walkRight; break;
    }
    if (animation->frames.empty()) return;
    sprite->mesh = animation->mesh;
    sprite->frameOffset = animation->frames[0];
}

void PlayerLogic::UpdateSpeedCheat() {
    if (KeyDown(Vk::Menu) && KeyPressed('G')) gSpeedCheat = !gSpeedCheat;
    // A caught player, or one hiding in a locker, keeps the speed and body state that were set
    // elsewhere.
    if (!rigidBody || caught || hidingLocker) return;
    if (!gSpeedCheat) {
        // currentSpeed is rewritten each frame here, so a lasting change of speed has to go
        // through playerSpeed.
        currentSpeed = playerSpeed;
        return;
    }
    // This must come after UpdateCaught, which has just set the body to dynamic. Once the cheat is
    // off, that same step restores the dynamic state by itself.
    rigidBody->dynamicState = RigidBody::kGhost;
    currentSpeed = 3.0f * playerSpeed;
}

// ---------------------------------------------------------------- prompt, carrying, capture

void PlayerLogic::UpdateActionPrompt() {
    UpdateControllerTimers();
    Sprite* promptSprite = SpriteOf(promptObject);
    Transform* promptTransform = TransformOf(promptObject);
    if (!promptSprite || !promptTransform) return;
    const bool connected = controlIndex < kControllers && ControllerConnected(static_cast<int>(controlIndex));
    // A connected controller selects frame 2; otherwise player 1 gets frame 0 and player 2 frame
    // 1.
    ShowFrame(promptSprite, promptAnimation.frames, connected ? 2 : static_cast<size_t>(no - 1));
    if (transform) {
        const Vec3& p = transform->translation;
        const Vec3& s = transform->scale;
        // The prompt is a square half the player's width, set three quarters of that width to the
        // right. A width of 200 gives a prompt of 100, placed 150 from the centre.
        promptTransform->scale = Vec3(s.x * 0.5f, s.x * 0.5f, s.z);
        promptTransform->translation = Vec3(p.x + s.x * 3.0f * 0.25f, p.y, p.z + 1.0f);
    }
    promptSprite->enabled = promptVisible;
}

// Holds the item in front of the player according to the last facing, so it stays put when the
// player stops. Straight directions use reachY on either axis and diagonals use reachX on both.
// With reaches of 110 and 160, facing right puts it 160 to the side, and facing up-right puts it
// 110 along each axis.
void PlayerLogic::UpdateCarried() {
    Transform* t = TransformOf(carriedObject);
    if (!t || !transform) return;
    const Vec3& p = transform->translation;
    switch (facing) {
        case kUp: t->translation.x = p.x, t->translation.y = p.y + reachY; break;
        case kDown: t->translation.x = p.x, t->translation.y = p.y - reachY; break;
        case kLeft: t->translation.x = p.x - reachY, t->translation.y = p.y; break;
        case kRight: t->translation.x = p.x + reachY, t->translation.y = p.y; break;
        case kUpLeft: t->translation.x = p.x - reachX, t->translation.y = p.y + reachX; break;
        case kUpRight: t->translation.x = p.x + reachX, t->translation.y = p.y + reachX; break;
        case kDownLeft: t->translation.x = p.x - reachX, t->translation.y = p.y - reachX; break;
        case kDownRight: t->translation.x = p.x + reachX, t->translation.y = p.y - reachX; break;
        default: break;
    }
    t->translation.z = p.z - 1.0f;
    if (RigidBody* body = carriedObject->GetComponent<RigidBody>()) {
        body->dynamicState = RigidBody::kGhost;
        body->kineticFriction = 1.0f;
    }
    // The carried item's Brick record says who holds it.
    if (Brick* brick = carriedObject->GetComponent<Brick>()) brick->heldByPlayer1 = owner && owner->name == "Player1";
}

// Takes a caught player through three stages over many frames: fade out, move unseen to the
// penalty position, then reappear. Each early return ends the frame's work until the current stage
// is done.
void PlayerLogic::UpdateCaught() {
    if (rigidBody) rigidBody->dynamicState = frozen ? RigidBody::kGhost : RigidBody::kDynamic;
    if (!caught) return;
    if (rigidBody) rigidBody->dynamicState = RigidBody::kGhost;
    Sprite* promptSprite = SpriteOf(promptObject);
    if (promptSprite) promptSprite->transparency = 0.0f;

    // Caught hands are empty; evidence flies home.
    SendEvidenceHome(carriedObject);
    // The item is handed to SendEvidenceHome before the pointer is cleared. A poof is raised only
    // if something was in hand.
    if (carriedObject) poof = true;
    carriedObject = nullptr;

    const float dt = static_cast<float>(FrameTime());
    if (sprite) {
        // Opacity drops by 2 per second, so a full fade takes about half a second. The stage ends
        // below zero, not at it: with frames of 0.125 s the value goes 0.75, 0.5, 0.25, 0, and the
        // fifth frame ends the fade.
        if (!fadedOut && sprite->transparency >= 0.0f) sprite->transparency -= 2.0f * dt;
        if (sprite->transparency < 0.0f) {
            fadedOut = true;
            if (Sprite* s = SpriteOf(shadow)) s->transparency = 0.0f;
        }
    } else {
        fadedOut = true;
    }
    if (!fadedOut || !transform) return;

    const bool otherPlayer = std::any_of(gPlayers.begin(), gPlayers.end(), [this](GameObject* p) {
        return p && p != owner;
    });
    // With no other player listed, the caught one stays faded out and goes no further.
    if (!otherPlayer) return;

    // The walk covers the distance from catchPosition in about five seconds. For 500 units and a
    // frame of 0.1 s, each step is 10. Steps are added to the current position, so the player must
    // stand at catchPosition when the walk begins to arrive at the penalty position.
    const Vec2 d(penaltyPositionX - catchPosition.x, penaltyPositionY - catchPosition.y);
    const Vec2 step = d * (dt / 5.0f);
    transform->translation.x += step.x;
    transform->translation.y += step.y;
    walkTravelled = walkTravelled + step;
    // Caught on the penalty position itself: nothing to walk.
    const bool nowhere = d.x == 0.0f && d.y == 0.0f;
    if (!nowhere && std::fabs(walkTravelled.x) <= std::fabs(d.x) && std::fabs(walkTravelled.y) <= std::fabs(d.y))
        return;

    // Capture state is put back together here: the flags, the travelled distance, the body and the
    // opacities. The shadow returns to 0.4, the value CreateShadow gave it. A leftover
    // walkTravelled would cut the next walk short.
    ShowFrame(sprite, walkFront.frames, 0);
    caught = fadedOut = false;
    sweating = false;
    if (promptSprite) promptSprite->transparency = 1.0f;
    frozen = false;
    walkTravelled = Vec2();
    if (rigidBody) rigidBody->dynamicState = RigidBody::kDynamic;
    if (sprite) sprite->transparency = 1.0f;
    if (Sprite* s = SpriteOf(shadow)) s->transparency = 0.4f;
}

// Runs the particle burst for about a second and moves its pooled particles along with the player.
// The last position is zero when a poof starts, so the first frame shifts the pool by the player's
// full position, and later frames by the movement since the frame before.
void PlayerLogic::UpdatePoof() {
    ParticleEmitter* emitter = owner ? owner->GetComponent<ParticleEmitter>() : nullptr;
    if (!poof) {
        if (emitter) emitter->active = false;
        return;
    }
    if (!emitter || !transform) return;
    const Vec3& p = transform->translation;
    const Vec2 moved(p.x - poofLastPosition.x, p.y - poofLastPosition.y);
    for (GameObject* particle : emitter->pool) {
        if (Transform* t = TransformOf(particle)) {
            t->translation.x += moved.x;
            t->translation.y += moved.y;
        }
    }
    poofLastPosition = Vec2(p.x, p.y);
    emitter->active = true;
    poofTime += static_cast<float>(FrameTime());
    if (Transform* target = FindObject("spriteEmitter")->GetComponent<Transform>())
        emitter->deltaPosition = target->translation - p;
    // Time and position are reset for the next poof. The emitter itself is switched off by the
    // branch at the top in the following frame.
    if (poofTime > 1.0f) {
        poof = false;
        poofLastPosition = Vec2();
        poofTime = 0.0f;
    }
}

// Evidence from the level, bricks from the belt's pool.
void PlayerLogic::TryGrabBrick() { GrabPoolBrick(*this); }

// UpdateMovement calls this right after TryGrabBrick, so one accepted press tries both.
void PlayerLogic::TryGrabEvidence() { GrabEvidence(*this); }

}  // namespace Engine
