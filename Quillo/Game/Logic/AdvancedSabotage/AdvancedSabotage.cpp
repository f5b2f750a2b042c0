/*
 * Runs one part of a belt-and-bomb set per component, with mechanic choosing which part.
 * Initialize resolves the partner names to weak references, and Update then runs the branch for
 * the object's role. The parts cooperate through each other's fields: the loader sets loaded on
 * the payload, each machine publishes inUse, and the belt moves the payload while loaded and both
 * inUse flags hold. The end machine detects the payload's touch, sets off the consequences once
 * and marks itself exploded, a flag that each part checks first in Update and that ends its work.
 */
#include "Game/Logic/AdvancedSabotage/AdvancedSabotage.h"

#include <imgui.h>

#include <iostream>

#include "Game/Logic/AreaAudioCues/AreaAudioCues.h"
#include "Game/Logic/CameraLogic/CameraLogic.h"
#include "Game/Logic/FireLogic/FireLogic.h"
#include "Game/Logic/NPCLogic/NPCLogic.h"
#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Game/Shared/PlayerActions.h"
#include "Game/Shared/Sabotages.h"
#include "Game/Shared/Sight.h"

namespace Engine {

namespace {

// Objects are matched by id, and a null on either side gives false, so without an end machine in
// the level no machine passes for it.
bool SameObject(const GameObject* a, const GameObject* b) { return a && b && a->id == b->id; }

Transform* TransformOf(const std::shared_ptr<GameObject>& object) {
    return object ? object->GetComponent<Transform>() : nullptr;
}

}  // namespace

AdvancedSabotage::AdvancedSabotage(GameObject* owner) : Component(owner) {
    RegisterProperty("mechanic", mechanic);
    RegisterProperty("payloadName", payloadName);
    RegisterProperty("fireName", fireName);
    RegisterProperty("endName", endName);
    RegisterProperty("startName", startName);
    RegisterProperty("conveyorName", conveyorName);
    RegisterProperty("listOfFireMan", listOfFireMan);
    RegisterProperty("compulsory", compulsory);
    RegisterProperty("aiAssisted", aiAssisted);
    RegisterProperty("nameofSoundArea", nameofSoundArea);
    RegisterProperty("override", beltOverride);
    RegisterProperty("dTarget", dTarget);
    RegisterProperty("listOfNPC", listOfNPC);
    RegisterProperty("payloadSrc", payloadSrc);
    RegisterProperty("mcuseanim", mcuseanim);
    RegisterProperty("mcSrc", mcSrc);
    RegisterProperty("mcISrc", mcISrc);
    RegisterProperty("tutorialMode", tutorialMode);
    RegisterProperty("tutPlayTime", tutorialIcon.tutPlayTime);
    RegisterProperty("tutPlay", tutPlay);
}

AdvancedSabotage::~AdvancedSabotage() { gCompulsorySabotages.clear(); }

void AdvancedSabotage::ShowInEditor() {
    if (!ImGui::GetCurrentContext()) return;
    // The combo writes the chosen index straight into mechanic, so the order of these names has to
    // follow the Mechanic values: index 2 is kLoader and index 3 is kPayload.
    const char* roles[] = {"Conveyor Belt", "Machine", "Payload_loader", "payload"};
    ImGui::Combo("type", &mechanic, roles, 4);
    ImGui::Text("Tutorial Mode?");
    ImGui::Checkbox("tutorial", &tutorialMode);
    ImGui::Text("Tutorial Play Time");
    ImGui::InputFloat("play time", &tutorialIcon.tutPlayTime, 0.0f, 0.0f, "%f");
    ImGui::Text("Name Of The Machine to explode all.");
    EditText("endObj", endName, 49);
    ImGui::Text("Name Of The Machine at the other side.");
    EditText("startObj", startName, 49);
    ImGui::Text("Name Of The Conveyor Belt.");
    EditText("cbObj", conveyorName, 49);
    ImGui::Text("Name Of The Payload.");
    EditText("plObj", payloadName, 49);
    if (mechanic == kBelt) {
        ImGui::Text("check this if u wanna explode but this is not a conveyor belt");
        ImGui::Checkbox("override", &beltOverride);
    } else if (mechanic == kMachine) {
        ImGui::Checkbox("ai assist", &aiAssisted);
        ImGui::Checkbox("use Anim?", &mcuseanim);
        if (mcuseanim) {
            ImGui::Text("animation source for idle machine");
            EditText("machine idle", mcISrc, 49);
            ImGui::Text("animation source when bomb placed");
            EditText("machine active", mcSrc, 49);
        }
        // Explode runs on the end machine and reads that object's own lists, so the consequences
        // are edited there and a machine of another name does not show these fields.
        if (owner && owner->name == endName) {
            ImGui::Text("compulsory for level complete?");
            ImGui::Checkbox("compulsory?", &compulsory);
            ImGui::Text("The name for sound area (if have)");
            EditText("sObj", nameofSoundArea, 49);
            ImGui::Text("Destroy Target? (leave blank if no target)");
            EditText("desObj", dTarget, 49);
            ImGui::Text("Name Of fires.");
            EditText("fObj", fireName, 49);
            EditNameRows("Add AI", "name of patrolAI", listOfFireMan);
            EditNameRows("Add NPC", "name of NPC", listOfNPC);
        }
    } else if (mechanic == kPayload) {
        ImGui::Text("sprite source of payload");
        EditText("payloadSRC", payloadSrc, 49);
    }
}

// ---------------------------------------------------------------- start

bool AdvancedSabotage::Initialize() {
    CreateTutorialIcon();
    fires.clear();
    fireMen = FindNamedObjects(listOfFireMan);
    npcObjects = FindNamedObjects(listOfNPC);
    destroyTarget.reset();
    if (!dTarget.empty()) destroyTarget = SharedObject(FindObject(dTarget));
    gSabotagesDone = 0;
    RegisterHideLine();
    // Registering from the end machine alone lets a whole set of objects count as one sabotage.
    if (compulsory && owner && owner->name == endName) AddCompulsorySabotage(owner);

    conveyor.reset();
    startMachine.reset();
    endMachine.reset();
    payload.reset();
    soundArea.reset();
    cameraObject.reset();
    const auto objects = Objects();
    for (const auto& object : objects) {
        if (!object) continue;
        if (object->GetComponent<CameraLogic>()) cameraObject = object;
        // An object needs this component to become a part. The four names are tested
        // independently, so one object may fill several places, and when several objects share a
        // name the last one found wins. Fires differ: each match is kept.
        if (object->GetComponent<AdvancedSabotage>()) {
            if (object->name == endName) endMachine = object;
            if (object->name == conveyorName) conveyor = object;
            if (object->name == payloadName) payload = object;
            if (object->name == startName) startMachine = object;
        }
        // An empty name means the set arms no alarm area.
        if (!nameofSoundArea.empty() && object->name == nameofSoundArea && object->GetComponent<AreaAudioCues>())
            soundArea = object;
        if (object->GetComponent<FireLogic>() && object->name == fireName) fires.push_back(object);
    }

    switch (mechanic) {
        case kPayload:
            payloadAnimation = LoadAtlasAnimation(payloadSrc.empty() ? "arrow" : payloadSrc, owner);
            break;
        case kBelt:
            RegisterSound("/levelSounds/bombPrimed.ogg", "bombMove");
            if (!beltOverride) {
                RegisterSound("/levelSounds/conveyorMove.ogg", "conveyorMove");
                beltAnimation = LoadAtlasAnimation("conveyor_", owner);
            }
            break;
        case kMachine:
            if (owner && owner->name == endName) RegisterSound("/levelSounds/explosion.ogg", "megumin");
            if (mcuseanim) {
                if (!mcSrc.empty()) activeAnimation = LoadAtlasAnimation(mcSrc, owner);
                if (!mcISrc.empty()) idleAnimation = LoadAtlasAnimation(mcISrc, owner);
            }
            break;
        case kLoader:
            RegisterSound("/levelSounds/object_enter_furnace.ogg", "payload");
            break;
        default:
            break;
    }
    return true;
}

void AdvancedSabotage::CreateTutorialIcon() {
    // A second start without the level's objects renewed makes no second icon.
    if (auto old = tutorialIcon.icon.lock()) RemoveObject(old.get());
    GameObject* icon = CreateObject("tutIcon");
    tutorialIcon.icon = SharedObject(icon);
    if (!icon) return;
    icon->AddComponent("Sprite");
    icon->AddComponent("Transform");
    if (Sprite* sprite = icon->GetComponent<Sprite>()) sprite->enabled = false;
    tutorialIcon.look = LoadAtlasAnimation("indicator", icon);
    Transform* t = icon->GetComponent<Transform>();
    // The icon takes the owner's place, 0.2 further along z, at 1.25 times its size: an owner of
    // 80 by 40 gets an icon of 100 by 50. Without an owner transform the icon keeps its default
    // place and size.
    if (Transform* own = owner ? owner->GetComponent<Transform>() : nullptr) {
        t->translation = own->translation;
        t->translation.z += 0.2f;
        t->scale.x = own->scale.x * 1.25f;
        t->scale.y = own->scale.y * 1.25f;
    }
    tutorialIcon.baseScale = Vec2(t->scale.x, t->scale.y);
    tutorialIcon.pulseState = tutorialMode ? TutorialIcon::kShrinking : TutorialIcon::kHidden;
    tutPlay = tutorialMode;
}

// ---------------------------------------------------------------- frame

AdvancedSabotage* AdvancedSabotage::PartOf(const std::weak_ptr<GameObject>& object) const {
    auto part = object.lock();
    return part ? part->GetComponent<AdvancedSabotage>() : nullptr;
}

void AdvancedSabotage::WithdrawFromAll() {
    const std::vector<GameObject*> players = gPlayers;
    for (GameObject* player : players) WithdrawAction(PlayerOf(player), owner);
}

bool AdvancedSabotage::Update() {
    // The flag is read through the shared reference, so one explosion stops each part of the set.
    // iconWanted is cleared before the icon step so that the icon reacts in this same call.
    AdvancedSabotage* end = PartOf(endMachine);
    if (end && end->exploded) {
        WithdrawFromAll();
        tutorialIcon.iconWanted = false;
        UpdateTutorialIcon();
        return true;
    }
    UpdateTutorialIcon();
    switch (mechanic) {
        case kBelt: UpdateConveyor(); break;
        case kMachine: UpdateMachine(); break;
        case kLoader: UpdatePayloadLoader(); break;
        case kPayload:
            if (loaded) SetAnimationFrame(owner, payloadAnimation, 1);
            break;
        default: break;
    }
    return true;
}

void AdvancedSabotage::UpdateTutorialIcon() {
    if (!tutPlay) return;
    // iconWanted moves the state both ways: false parks it in kUnwanted, and true leaves that
    // state through kShrinking. A pulse already under way is left alone, so it does not start
    // afresh on each frame.
    if (!tutorialIcon.iconWanted)
        tutorialIcon.pulseState = TutorialIcon::kUnwanted;
    else if (tutorialIcon.pulseState == TutorialIcon::kUnwanted)
        tutorialIcon.pulseState = TutorialIcon::kShrinking;
    if (mechanic == kBelt || mechanic == kLoader) tutorialIcon.pulseState = TutorialIcon::kUnwanted;
    Transform* own = owner ? owner->GetComponent<Transform>() : nullptr;
    StepTutorialPulse(tutorialIcon, own ? own->scale : Vec3());
}

void AdvancedSabotage::UpdatePayloadLoader() {
    auto payloadObject = payload.lock();
    if (!payloadObject || !owner) return;
    ShowSprite(owner, false);
    AdvancedSabotage* bomb = payloadObject->GetComponent<AdvancedSabotage>();
    // loaded acts as a latch, since nothing in this class clears it. From the frame after loading
    // this branch runs each time, keeps the payload's sprite shown and leaves the players without
    // an offer.
    if (bomb && bomb->loaded) {
        bomb->tutorialIcon.iconWanted = false;
        WithdrawFromAll();
        if (Sprite* sprite = payloadObject->GetComponent<Sprite>()) {
            sprite->enabled = true;
            sprite->transparency = 1.0f;
        }
        return;
    }
    const std::vector<GameObject*> players = gPlayers;
    for (GameObject* playerObject : players) {
        PlayerLogic* player = PlayerOf(playerObject);
        if (!player) continue;
        // Each player's offer is withdrawn first and made again on contact, so walking away drops
        // it at the next update. The press likewise counts just while the player touches the
        // loader.
        WithdrawAction(player, owner);
        if (CollisionQuery(owner, playerObject) == 0) continue;
        OfferAction(player, owner);
        if (player->actionPressed && bomb) {
            bomb->loaded = true;
            PlaySound("payload");
        }
    }
}

void AdvancedSabotage::UpdateMachine() {
    auto payloadObject = payload.lock();
    if (!payloadObject || !owner) return;
    AdvancedSabotage* end = PartOf(endMachine);
    if ((end && end->exploded) || inUse) WithdrawFromAll();

    AdvancedSabotage* bomb = payloadObject->GetComponent<AdvancedSabotage>();
    // Until the bomb is loaded the machine looks for no operator, and this return also skips the
    // explosion test at the end.
    if (!bomb || !bomb->loaded) {
        tutorialIcon.iconWanted = false;
        WithdrawFromAll();
        if (mcuseanim && !idleAnimation.frames.empty())
            PlayAnimationForward(owner, animationTimer, 0.3f, idleAnimation);
        return;
    }
    ShowSprite(owner, true);

    auto worker = operatorObject.lock();
    if (!worker) {
        tutorialIcon.iconWanted = true;
        const std::vector<GameObject*> players = gPlayers;
        for (GameObject* playerObject : players) {
            WithdrawAction(PlayerOf(playerObject), owner);
            // The first touching player in list order becomes the operator and keeps the place
            // until contact ends; a second player at this machine is not considered meanwhile. The
            // action key is first read on the next frame, because the branch below serves a
            // machine that already had an operator.
            if (PlayerOf(playerObject) && CollisionQuery(owner, playerObject) != 0) {
                operatorObject = SharedObject(playerObject);
                break;
            }
        }
    } else if (PlayerLogic* player = PlayerOf(worker.get())) {
        tutorialIcon.iconWanted = false;
        const bool touching = CollisionQuery(owner, worker.get()) != 0;
        // The keyboard key is read without a contact test, but the operator is let go below once
        // contact ends, so it is read in one such frame at most. The controller needs contact in
        // the same frame. The masks keep the low byte of each binding.
        const bool held = KeyDown(player->keyBindings.keyboardAction & 0xFF) ||
                          (touching && ControllerInput(static_cast<int>(player->controlIndex), player->controlAction & 0xFF));
        inUse = held;
        if (held)
            WithdrawAction(player, owner);
        else
            OfferAction(player, owner);
    }

    AdvancedSabotage* start = PartOf(startMachine);
    if (start && end && start->mcuseanim && end->mcuseanim) SetAnimationFrame(owner, activeAnimation, inUse ? 1 : 0);

    // Locked again because the search above may have just set an operator. With none, inUse falls
    // back to false, which halts the belt, since UpdateConveyor needs both flags.
    worker = operatorObject.lock();
    if (worker && CollisionQuery(owner, worker.get()) == 0) {
        WithdrawAction(PlayerOf(worker.get()), owner);
        operatorObject.reset();
    } else if (!worker) {
        inUse = false;
    }

    auto endObject = endMachine.lock();
    // Contact with the payload is enough here, whether or not the machine is still held. The
    // exploded test keeps the consequences to a single run.
    if (SameObject(owner, endObject.get()) && !exploded && CollisionQuery(owner, payloadObject.get()) != 0)
        Explode(payloadObject.get());
}

void AdvancedSabotage::Explode(GameObject* payloadObject) {
    ShowSprite(payloadObject, false);
    StartCountdown();
    // References are locked one by one, so a fire, guard or worker removed since Initialize is
    // skipped.
    for (const auto& entry : fires)
        if (auto fire = entry.lock())
            if (FireLogic* logic = fire->GetComponent<FireLogic>()) logic->burning = true;
    for (const auto& entry : fireMen)
        if (auto guard = entry.lock()) SendGuardToFire(guard.get());
    for (const auto& entry : npcObjects) {
        auto worker = entry.lock();
        if (!worker) continue;
        ShowSprite(worker.get(), true);
        if (NPCLogic* npc = worker->GetComponent<NPCLogic>()) {
            std::cout << "Advance sabotage activated NPC: " << worker->name << std::endl;
            npc->moving = true;
        }
    }
    if (auto target = destroyTarget.lock()) {
        RigidBody* body = target->GetComponent<RigidBody>();
        Sprite* sprite = target->GetComponent<Sprite>();
        // A target without both a body and a sprite is left untouched, so state and visibility
        // change together, and one that is already kGhost is not changed again.
        if (body && sprite && body->dynamicState != RigidBody::kGhost) {
            body->dynamicState = RigidBody::kGhost;
            sprite->enabled = false;
        }
    }
    // Counted under the same flag that put the end machine on the compulsory list, so this number
    // can be compared with the list's size.
    if (compulsory) ++gSabotagesDone;
    if (auto camera = cameraObject.lock())
        if (CameraLogic* logic = camera->GetComponent<CameraLogic>()) logic->shakeTime = 1.0f;
    if (auto area = soundArea.lock()) {
        if (AreaAudioCues* alarm = area->GetComponent<AreaAudioCues>()) {
            alarm->armed = true;
            alarm->volume = 40.0f;
        }
    }
    if (!fireMen.empty()) QueueHideWarning();
    exploded = true;
}

void AdvancedSabotage::UpdateConveyor() {
    auto payloadObject = payload.lock();
    auto endObject = endMachine.lock();
    auto startObject = startMachine.lock();
    if (!payloadObject || !endObject || !startObject) return;
    if (!payloadObject->GetComponent<RigidBody>() || !endObject->GetComponent<RigidBody>()) return;
    AdvancedSabotage* bomb = payloadObject->GetComponent<AdvancedSabotage>();
    AdvancedSabotage* start = startObject->GetComponent<AdvancedSabotage>();
    AdvancedSabotage* end = endObject->GetComponent<AdvancedSabotage>();
    // Both machines must be held at once. When either is let go, the method leaves before moving
    // anything, so the bomb waits where it is and later carries on from there.
    if (!bomb || !bomb->loaded || !start || !end || !start->inUse || !end->inUse) return;
    Transform* p = TransformOf(payloadObject);
    Transform* a = TransformOf(startObject);
    Transform* b = TransformOf(endObject);
    if (!p || !a || !b) return;
    // The step is a share of the start-to-end distance, so a long belt takes as long to cross as a
    // short one. With ends 400 apart and a FrameTime of 0.02, step is 0.005 and the bomb moves 2
    // units. Nothing clamps it at the far end: the explosion on contact is what stops it.
    const float step = static_cast<float>(FrameTime()) * 0.25f;
    p->translation.x += (b->translation.x - a->translation.x) * step;
    p->translation.y += (b->translation.y - a->translation.y) * step;
    if (!beltOverride) {
        PlayAnimationForward(owner, animationTimer, 0.5f, beltAnimation);
        PlaySound("conveyorMove");
    }
    PlaySound("bombMove");
}

}  // namespace Engine
