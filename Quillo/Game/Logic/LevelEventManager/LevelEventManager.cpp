/*
 * Directs the scripted events of a level: spoken lines, music, doors, the opening countdown view,
 * completion and the finale of level four. Update polls shared counters, chiefly
 * gRequiredEvidenceDelivered and gSabotagesDone, and acts when they reach a threshold, with flags
 * keeping spoken lines and other single events from repeating. Dialogue is chained by sound
 * callbacks, where the end of one recording starts the next or opens a door, and these reach the
 * manager through gLevelEventManager. Initialize must run first, as it registers the sounds and
 * finds the objects that the steps use.
 */
#include "Game/Logic/LevelEventManager/LevelEventManager.h"

#include <imgui.h>

#include <cstdlib>
#include <iostream>

#include "Game/Logic/AllUIScript/AllUIScript.h"
#include "Game/Logic/CameraLogic/CameraLogic.h"
#include "Game/Logic/ConditionalDoor/ConditionalDoor.h"
#include "Game/Logic/DecoLogic/DecoLogic.h"
#include "Game/Logic/EndGameLogic/EndGameLogic.h"
#include "Game/Logic/NPCLogic/NPCLogic.h"
#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Game/Logic/Sabotage/Sabotage.h"
#include "Game/Logic/VurorazUI/VurorazUI.h"
#include "Game/Shared/LevelEvidence.h"
#include "Game/Shared/LevelIds.h"
#include "Game/Shared/ObjectParts.h"
#include "Game/Shared/Objectives.h"
#include "Game/Shared/StageProgress.h"

namespace Engine {

// Set by Initialize for the sound callbacks, which are plain functions without an object. Free and
// the destructor clear it only if it still points to them, so an old manager going away does not
// wipe out its successor.
LevelEventManager* gLevelEventManager = nullptr;

namespace {

constexpr float kMusicVolume = 80.0f;
constexpr float kIndicatorReach = 90000.0f;  // 300 units, squared

const char* const kTimeLine = "*whispers* \n We're almost out of time! Hurry Up!";
const char* const kPraiseLine = "Very Good! \n See You Outside!";

// Without a HUD nothing is said. The sound has to be a name registered before, since the callbacks
// hang on those names.
void Say(const std::string& text, const std::string& sound) {
    if (AllUIScript* hud = AllUIScript::GetInstance()) hud->Speak(text, AllUIScript::kInformant, sound);
}

void SlideOut() {
    if (AllUIScript* hud = AllUIScript::GetInstance()) hud->SlideOutBubble();
}

// ---- end actions of the voices ----

void OnTimeAlertEnd() {
    // Level four keeps its own track; elsewhere the normal music is stopped before the alert loop
    // starts, so that the two do not overlap.
    if (CurrentLevelId() != LevelIds::Four) {
        StopSound("BGMNormal");
        PlaySound("BGMAlert");
        SetSoundVolume("BGMAlert", kMusicVolume);
    }
    SlideOut();
}

void OnChoingEnd() {
    SlideOut();
    // rTake is registered without an end action, so nothing here closes its bubble when it ends;
    // Climb slides it out when the players arrive.
    Say("Take him! Take him!", "rTake");
}

void OnVurorazIntroEnd() {
    // The middle of a chain on level one: santaIntro ends and starts vurorazIntro, whose end
    // starts vuroraz2.
    Say("Sabotage that conveyor belt to cause a panic!", "vuroraz2");
    SlideOut();
}

void OnVuroraz3End() {
    SlideOut();
    // The sound may finish after the manager has been freed, hence the null test. LevelOneStep
    // starts this line after the first sabotage, so door2 opens only when the sentence is over.
    if (gLevelEventManager && gLevelEventManager->level == 1) gLevelEventManager->OpenDoor(gLevelEventManager->door2);
}

void OnSantaIntroEnd() {
    Say("Ignore Santa, let's get to work", "vurorazIntro");
    SlideOut();
}

void Register(const std::string& file, const std::string& name, SoundCallback end, bool loop = false) {
    if (loop) RegisterLoopSound(file, name);
    else RegisterSound(file, name);
    // The callback is attached by name, so the sound is registered first. A null end leaves the
    // sound without an action.
    if (end) SetSoundCallback(name, end);
}

bool Carrying(GameObject* object) {
    PlayerLogic* player = PlayerOf(object);
    return player && player->carriedObject;
}

void FreezePlayers(bool frozen) {
    for (GameObject* object : gPlayers)
        if (PlayerLogic* player = PlayerOf(object)) player->frozen = frozen;
}

// A finale explosive goes off without counting toward the level's compulsory sabotages.
void TriggerUncounted(GameObject* object) {
    Sabotage* sabotage = object ? object->GetComponent<Sabotage>() : nullptr;
    if (!sabotage) return;
    // The counter is saved and put back: at 2 before the call, it is 2 again afterwards, whatever
    // Trigger added. Only changes made before Trigger returns are undone.
    const int before = gSabotagesDone;
    sabotage->Trigger();
    gSabotagesDone = before;
}

}  // namespace

LevelEventManager::~LevelEventManager() {
    if (gLevelEventManager == this) gLevelEventManager = nullptr;
}

void LevelEventManager::ShowInEditor() {
    if (!ImGui::GetCurrentContext()) return;
    ImGui::Text("What level is this?");
    ImGui::InputInt("level", &level, 1, 100);
    // The explosive names matter only to FinaleSetUp, so they can be edited only on level 4.
    if (level != 4) return;
    if (ImGui::Button("Add Explosive")) explosiveNames.emplace_back();
    char suffix = '1';
    for (std::string& name : explosiveNames) {
        // At most 29 characters are copied into 30 zeroed ones, so the text always ends in a zero.
        // A longer name is shown cut, and is stored cut if it is edited.
        std::vector<char> buffer(30, '\0');
        name.copy(buffer.data(), 29);
        // ImGui tells widgets apart by their label, so each field needs its own suffix:
        // explosiveNames1, explosiveNames2 and so on.
        const std::string label = std::string("explosiveNames") + suffix++;
        if (ImGui::InputText(label.c_str(), buffer.data(), buffer.size())) name = buffer.data();
    }
}

void LevelEventManager::WriteOptionalEvidences() { WriteLevelOptionalEvidence(); }

// Accepts null and doors without the component. The level steps call it on every frame for as long
// as their condition holds, so RequestOpen gets repeated requests.
void LevelEventManager::OpenDoor(GameObject* door) {
    if (ConditionalDoor* logic = door ? door->GetComponent<ConditionalDoor>() : nullptr) logic->RequestOpen();
}

void LevelEventManager::RegisterCommonSounds() {
    Register("/hokkienVO/h_outOfTime.ogg", "timeAlert", OnTimeAlertEnd);
    Register("/bgMusic/timeup.ogg", "BGMAlert", nullptr, true);
    Register("/bgMusic/lvl4BGM.ogg", "lvl4BGM", nullptr, true);
    Register("/bgMusic/normal2.wav", "BGMNormal", nullptr, true);
    Register("/hokkienVO/h_level4Choingsua.ogg", "rChoing", OnChoingEnd);
    Register("/hokkienVO/h_level4TakeSanta.ogg", "rTake", nullptr);
    Register("/hokkienVO/h_collectedAllEvidence.ogg", "allCollected", OnSpeechSoundEnd);
}

// An object needs both the component and the name to be taken. If two share a name, the later one
// in Objects() wins.
void LevelEventManager::FindDoors() {
    for (const auto& object : Objects()) {
        if (!object || !object->GetComponent<ConditionalDoor>()) continue;
        if (object->name == "cDoor1") door1 = object.get();
        if (object->name == "ExitDoor") exitDoor = object.get();
        if (object->name == "cDoor2") door2 = object.get();
    }
}

bool LevelEventManager::Initialize() {
    gLevelEventManager = this;
    RegisterCommonSounds();
    AllUIScript* hud = AllUIScript::GetInstance();
    if (hud) hud->LayoutHud();
    endGameObject = nullptr;
    for (const auto& object : Objects())
        if (object && object->GetComponent<EndGameLogic>()) endGameObject = object.get();
    // Layout has run once above, so the HUD has its places; switching it off now hands the
    // countdown pieces to OpeningStep, which turns it on again when the opening is over or cannot
    // be shown.
    if (hud) hud->autoLayout = false;

    // Each level looks up only what its own step needs. Level 1 sets no minutes here and keeps the
    // HUD's value.
    switch (level) {
        case 1:
            Register("/hokkienVO/h_lvl1VurorazStart.ogg", "vurorazIntro", OnVurorazIntroEnd);
            Register("/hokkienVO/h_lvl1VurorazSabotage.ogg", "vuroraz2", OnSpeechSoundEnd);
            Register("/hokkienVO/h_lvl1VurorazSabotage2.ogg", "vuroraz3", OnVuroraz3End);
            Register("/hokkienVO/h_timeToWork.ogg", "santaIntro", OnSantaIntroEnd);
            Register("/hokkienVO/h_giveEvidence.ogg", "wantEvidence", OnSpeechSoundEnd);
            for (const auto& object : Objects()) {
                if (!object) continue;
                if (object->GetComponent<VurorazUI>()) informantObject = object.get();
                if (object->GetComponent<DecoLogic>()) decoObject = object.get();
            }
            FindDoors();
            break;
        case 2:
            for (const auto& object : Objects())
                if (object && object->name == "ExitDoor" && object->GetComponent<ConditionalDoor>()) exitDoor = object.get();
            if (hud) hud->timerMinutes = 8;
            break;
        case 3:
            FindDoors();
            if (hud) hud->timerMinutes = 10;
            break;
        case 4:
            FinaleSetUp();
            if (hud) hud->timerMinutes = 3;
            break;
        default:
            break;
    }
    return true;
}

bool LevelEventManager::Free() {
    // The finale may end with the camera still disabled, so it is given back here, before the
    // pointer is dropped.
    if (level == 4 && cameraLogic) cameraLogic->disabled = false;
    explosives.clear();
    cameraLogic = nullptr;
    endGameObject = door1 = door2 = exitDoor = informantObject = decoObject = nullptr;
    mainFloor = blocker = triggerArea = santa = santaRun = endgameExplosive = nullptr;
    if (gLevelEventManager == this) gLevelEventManager = nullptr;
    return true;
}

bool LevelEventManager::Update() {
    if (!gAllUIScript) {
        // Said once: every step below needs the HUD.
        if (!hudMissingSaid) std::cout << "uiscript bo static ptr" << std::endl;
        hudMissingSaid = true;
    } else {
        TimeStep();
        OpeningStep();
    }
    // From here on no HUD is needed: the steps go by the counters, and Say does nothing without
    // one.
    PraiseStep();
    switch (level) {
        case 1:
            LevelOneStep();
            Completion(1);
            break;
        case 2: Completion(2); break;
        case 3:
            LevelThreeDoors();
            Completion(3);
            break;
        case 4: FinaleStep(); break;
        default: break;
    }
    return true;
}

// Exactly 2 minutes falls in neither branch, so the music is left as it is. On an 8 minute level,
// 8 down to 3 keep the normal music going, 2 changes nothing and 1 gives the warning, whose end
// brings in the alert music.
void LevelEventManager::TimeStep() {
    const int minutes = gAllUIScript->timerMinutes;
    if (minutes < 2 && !timeWarned) {
        Say(kTimeLine, "timeAlert");
        timeWarned = true;
    } else if (minutes > 2) {
        // Arms the warning again, so it is repeated if the clock is put back above 2 and runs down
        // once more.
        timeWarned = false;
        if (CurrentLevelId() == LevelIds::Four) {
            PlaySound("lvl4BGM");
            SetSoundVolume("lvl4BGM", kMusicVolume);
        } else {
            PlaySound("BGMNormal");
            SetSoundVolume("BGMNormal", kMusicVolume);
            StopSound("BGMAlert");
        }
    }
}

void LevelEventManager::OpeningStep() {
    AllUIScript* hud = gAllUIScript;
    // autoLayout doubles as the sign that the opening is over; it is false only from Initialize
    // until the HUD is handed back.
    if (hud->autoLayout) return;
    HudElement* icon = hud->Met(AllUIScript::kTimerIcon);
    HudElement* text = hud->Met(AllUIScript::kTimerText);
    HudElement* shadow = hud->Met(AllUIScript::kTimerShadow);
    // OpeningView and HandHudBack use these parts without testing them, so anything they come to
    // depend on must be added to this check.
    const bool complete = endGameObject && endGameObject->GetComponent<EndGameLogic>() && icon && text && shadow &&
                          TransformOf(icon->object) && TransformOf(text->object) && TransformOf(shadow->object);
    if (!complete) {
        // Without the overlay or the countdown's pieces there is no opening: the HUD lays itself out.
        if (!openingSkipped)
            std::cout << "LevelEventManager: no opening view (needs EndGameObj, TimerUIObj, TimerUITxt and "
                         "TimerUITxtShadow)" << std::endl;
        openingSkipped = true;
        hud->autoLayout = true;
        return;
    }
    // First the large countdown is held for introSeconds, then HandHudBack is called each frame
    // until it turns autoLayout on.
    if (introTimer < introSeconds) {
        introTimer += static_cast<float>(FrameTime());
        OpeningView();
    } else {
        HandHudBack();
    }
}

bool LevelEventManager::OpeningView() {
    AllUIScript* hud = gAllUIScript;
    HudElement* icon = hud->Met(AllUIScript::kTimerIcon);
    HudElement* text = hud->Met(AllUIScript::kTimerText);
    HudElement* shadow = hud->Met(AllUIScript::kTimerShadow);
    int width = 0, height = 0;
    WindowSize(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const Vec2 camera = CameraCentre();
    endGameObject->GetComponent<EndGameLogic>()->ShowOverlay();

    Transform* iconT = TransformOf(icon->object);
    // Five times the base size, adjusted to the window: a base width of 64 becomes 320 at 1280
    // pixels and 480 at 1920.
    iconT->scale.x = icon->baseWidth * 5.0f * w / 1280.0f;
    iconT->scale.y = icon->baseHeight * 5.0f * h / 720.0f;
    iconT->scale.z = 0.0f;
    // The icon's centre lies one full icon width left of the camera, which leaves the middle to
    // the digits.
    iconT->translation.x = camera.x - iconT->scale.x;
    iconT->translation.y = camera.y;

    const float scale = 4.0f * w / 1280.0f;
    Transform* textT = TransformOf(text->object);
    Transform* shadowT = TransformOf(shadow->object);
    for (GameObject* object : {text->object, shadow->object})
        if (SpriteText* t = object->GetComponent<SpriteText>()) t->scale = scale;
    textT->translation.x = camera.x;
    // Lowers the digits by 12.5 times their scale: at 1280 pixels the scale is 4, so by 50 units.
    textT->translation.y = camera.y - scale * 25.0f * 0.5f;
    shadowT->translation = textT->translation;
    // The shadow is shifted by one scale step in x and y and lies 1 lower in z than the digits. It
    // is set from textT, so the text has to be placed first.
    shadowT->translation += Vec3(scale, scale, -1.0f);
    // Repeated on each frame of the opening; the release comes at the end of HandHudBack.
    FreezePlayers(true);
    return true;
}

// Shrinks the icon and moves it toward the upper left while it fades, and returns true on the
// frame it is done. The digits stay hidden meanwhile.
bool LevelEventManager::HandHudBack() {
    AllUIScript* hud = gAllUIScript;
    HudElement* icon = hud->Met(AllUIScript::kTimerIcon);
    HudElement* text = hud->Met(AllUIScript::kTimerText);
    HudElement* shadow = hud->Met(AllUIScript::kTimerShadow);
    const float dt = static_cast<float>(FrameTime());
    int width = 0, height = 0;
    WindowSize(width, height);
    const float zoom = Zoom();
    auto showTexts = [&](bool shown) {
        for (GameObject* object : {text->object, shadow->object})
            if (SpriteText* t = object->GetComponent<SpriteText>()) t->visible = shown;
    };
    showTexts(false);
    Transform* iconT = TransformOf(icon->object);
    // Takes away half of the current size per second, so after one second about 61 percent is
    // left, and it never quite reaches zero.
    iconT->scale.x -= iconT->scale.x * dt * 0.5f;
    iconT->scale.y -= iconT->scale.y * dt * 0.5f;
    // At 1280 pixels and zoom 1 this is 320 units per second to the left.
    iconT->translation.x -= static_cast<float>(width / 2) * zoom * dt * 0.5f;
    iconT->translation.y += static_cast<float>(height / 2) * zoom * dt * 0.5f;
    Sprite* iconSprite = icon->object->GetComponent<Sprite>();
    if (iconSprite) iconSprite->transparency -= dt;
    // Transparency decides the end: from 1 it takes about a second. An icon without a sprite has
    // nothing to fade and finishes at once.
    if (iconSprite && iconSprite->transparency > 0.0f) return false;

    FreezePlayers(false);
    endGameObject->GetComponent<EndGameLogic>()->HideOverlay();
    showTexts(true);
    // The fade has left it at zero or less, so without this the icon would stay invisible in the
    // normal HUD.
    if (iconSprite) iconSprite->transparency = 1.0f;
    hud->autoLayout = true;
    return true;
}

void LevelEventManager::PraiseStep() {
    if (praised) return;
    // Same two conditions as in Completion. An empty list counts as fulfilled, since 0 is not less
    // than 0.
    if (gRequiredEvidenceDelivered < static_cast<int>(gRequiredEvidence.size())) return;
    if (gSabotagesDone < static_cast<int>(gCompulsorySabotages.size())) return;
    Say(kPraiseLine, "allCollected");
    praised = true;
}

void LevelEventManager::LevelOneStep() {
    VurorazUI* informant = informantObject ? informantObject->GetComponent<VurorazUI>() : nullptr;
    // The evidence handed in so far selects the stage of the tutorial, so each case runs on every
    // frame until the next delivery.
    switch (gRequiredEvidenceDelivered) {
        case 0:
            for (GameObject* object : gPlayers) {
                if (!Carrying(object)) continue;
                // Only the sentence is limited to once; the indicator and the door are requested
                // again on each frame someone carries an object.
                if (!askedForEvidence) Say("Give it to me! \n NOW!!", "wantEvidence");
                askedForEvidence = true;
                if (informant) informant->indicatorWanted = true;
                OpenDoor(door1);
            }
            break;
        case 1: {
            Transform* icon = informant ? TransformOf(informant->indicator) : nullptr;
            if (!icon) break;
            // The marker starts each frame at the decoration and moves to the informant only if a
            // player is carrying something.
            if (Transform* deco = TransformOf(decoObject)) icon->translation = deco->translation;
            for (GameObject* object : gPlayers) {
                Transform* player = TransformOf(object);
                if (!player) continue;
                const Vec3 d = icon->translation - player->translation;
                // Compares squares to avoid a root: an offset of 180 and 240 gives 32400 + 57600 =
                // 90000, exactly 300 units, and still counts as near.
                if (d.x * d.x + d.y * d.y + d.z * d.z <= kIndicatorReach) informant->indicatorWanted = false;
                if (Carrying(object)) {
                    // Comes after the distance test so that carrying wins: the marker is shown
                    // even to a player standing next to it.
                    informant->indicatorWanted = true;
                    if (Transform* own = TransformOf(informantObject)) icon->translation = own->translation;
                }
            }
            break;
        }
        case 2:
            if (informant) informant->indicatorWanted = false;
            break;
        default:
            break;
    }
    // Kept outside the switch because the sabotage may come at any stage of the evidence.
    if (gSabotagesDone >= 1 && !toldToLeave) {
        Say("Great! Now get outta there!", "vuroraz3");
        toldToLeave = true;
    }
}

void LevelEventManager::LevelThreeDoors() {
    // Reached or passed: two sabotages in one frame still open the first door.
    if (gSabotagesDone >= 2) OpenDoor(door1);
    if (gSabotagesDone >= 3) OpenDoor(door2);
}

// Runs again on every frame once both goals are met, so the settings below must bear repeating;
// only the evidence is written once. Without an exit door nothing is unlocked.
void LevelEventManager::Completion(int card) {
    if (gRequiredEvidenceDelivered < static_cast<int>(gRequiredEvidence.size())) return;
    if (gSabotagesDone < static_cast<int>(gCompulsorySabotages.size())) return;
    ConditionalDoor* exit = exitDoor ? exitDoor->GetComponent<ConditionalDoor>() : nullptr;
    if (!exit) return;
    exit->UpdateExit();
    // The unlock is stored under the card number while the stage card index counts from 0:
    // completing level 2 sets entry 2 and selects index 1.
    gLevelUnlocked[card] = true;
    gStageCardIndex = card - 1;
    gLevelJustCompleted = true;
    if (card == 2) gStageAvatarUnlocked[2] = 1;
    if (!evidenceWritten) WriteOptionalEvidences();
    evidenceWritten = true;
}

// ---- level four ----

void LevelEventManager::FinaleSetUp() {
    Register("hokkienVO/h_level4End.ogg", "lvl4End", OnSpeechSoundEnd);
    for (const auto& object : Objects())
        if (CameraLogic* camera = object ? object->GetComponent<CameraLogic>() : nullptr) cameraLogic = camera;
    blocker = FindObject("blocker");
    mainFloor = FindObject("mainFloor");
    triggerArea = FindObject("TriggerArea");
    santaRun = FindObject("santaRun");
    if (santaRun) {
        santaBack = LoadAtlasAnimation("santa_back", santaRun);
        // Kept as the starting point from which FinaleStep measures how far santaRun has climbed.
        if (Transform* t = TransformOf(santaRun)) santaRunStartY = t->translation.y;
    }
    santa = FindObject("Santa");
    explosives.clear();
    // Names that match no object are left out; if none match, FireExplosives has nothing to do.
    for (const std::string& name : explosiveNames)
        if (GameObject* object = FindObject(name)) explosives.push_back(object);
    endgameExplosive = FindObject("endgameExplosive");
}

// The finale follows the sabotage count: two start the climb, three bring the end sequence. The
// order inside the step matters, as the camera is released before EndSequence may disable it
// again.
void LevelEventManager::FinaleStep() {
    if (gSabotagesDone >= 3 && !saidExcellent) {
        Say("Excellent! Let us handle the rest!", "lvl4End");
        saidExcellent = true;
    }
    if (walkDone && cameraLogic && cameraLogic->disabled) cameraLogic->disabled = false;
    if (Transform* t = TransformOf(santaRun)) {
        // Hides santaRun once it has covered its climb: from 100 with a climb of 500 it disappears
        // on reaching 600.
        if (std::abs(santaRunStartY + santaClimb) - std::abs(t->translation.y) <= 0.0f)
            if (Sprite* s = santaRun->GetComponent<Sprite>()) s->enabled = false;
    }
    if (gSabotagesDone >= 2 && !walkDone) Climb();
    FireExplosives();
    if (gSabotagesDone >= 3 && endgameExplosive) EndSequence();
}

// Called each frame until walkDone. First the camera pans up to mainFloor with the players held at
// their stage positions, then the players are walked up to kWalkEndY.
void LevelEventManager::Climb() {
    // The camera is moved by hand below, so its own logic must not set it meanwhile; FinaleStep
    // switches it on again after the walk.
    if (cameraLogic) cameraLogic->disabled = true;
    if (NPCLogic* npc = santaRun ? santaRun->GetComponent<NPCLogic>() : nullptr) npc->moving = true;
    if (!saidBackup) {
        Say("Heres some backup for y'all!", "rChoing");
        saidBackup = true;
    }
    Transform* floor = TransformOf(mainFloor);
    // Without the floor there is no goal for the pan, so the camera is given back before any
    // player is frozen.
    if (!floor) {
        if (cameraLogic) cameraLogic->disabled = false;
        return;
    }
    Vec2 camera = CameraCentre();
    int width = 0, height = 0;
    WindowSize(width, height);
    // The step is per call and not scaled by time: 5 units at a height of 720. It is added before
    // the next test, so the walk can begin in the same call that reaches the floor.
    if (floor->translation.y > camera.y && height > 0) camera.y += 3600.0f / static_cast<float>(height);
    if (camera.y < floor->translation.y) {
        FreezePlayers(true);
        SetCameraCentre(camera);
        // There are two stage positions, so at most the first two players are moved.
        const Vec2 stages[2] = {player1Stage, player2Stage};
        for (size_t i = 0; i < gPlayers.size() && i < 2; ++i) {
            if (Transform* t = TransformOf(gPlayers[i])) {
                t->translation.x = stages[i].x;
                t->translation.y = stages[i].y;
            }
        }
        return;
    }
    const std::vector<GameObject*> players = gPlayers;
    bool arrived = false;
    for (GameObject* object : players) {
        PlayerLogic* player = PlayerOf(object);
        Transform* t = TransformOf(object);
        if (!player || !t) continue;
        if (t->translation.y >= kWalkEndY) {
            arrived = true;
            continue;
        }
        // The players have been frozen since the pan, so the walk drives them from here: velocity
        // is set on both the logic and the body, and the animation is played by hand.
        player->velocity.y = player->currentSpeed * 1000.0f;
        PlayAnimationForward(object, player->animationTimer, 0.1f, player->walkBack);
        if (RigidBody* body = object->GetComponent<RigidBody>()) body->velocity = player->velocity;
    }
    if (!arrived) return;
    // The first arrival ends the walk for both: each player stops, faces up and is free again.
    for (GameObject* object : players) {
        PlayerLogic* player = PlayerOf(object);
        if (!player) continue;
        player->facing = PlayerLogic::kUp;
        player->frozen = false;
        // Both copies of the velocity are cleared, otherwise the body would keep the speed the
        // walk gave it.
        player->velocity = Vec3();
        if (RigidBody* body = object->GetComponent<RigidBody>()) body->velocity = Vec3();
    }
    walkDone = true;
    SlideOut();
    if (RigidBody* body = blocker ? blocker->GetComponent<RigidBody>() : nullptr) body->dynamicState = RigidBody::kStatic;
}

void LevelEventManager::FireExplosives() {
    if (explosives.empty() || explosivesFired || !triggerArea) return;
    for (GameObject* object : gPlayers) {
        // One player touching the area is enough. The return after firing and explosivesFired keep
        // the whole set from going off twice.
        if (CollisionQuery(object, triggerArea) == 0) continue;
        // Uncounted because FinaleStep acts on the same counter: with 2 sabotages done, a single
        // counted explosive could make it 3 and start the end sequence early.
        for (GameObject* explosive : explosives) TriggerUncounted(explosive);
        explosivesFired = true;
        return;
    }
}

void LevelEventManager::EndSequence() {
    // The workers are sent once; the warning of the sabotage is queued once.
    if (!endgameFired) TriggerUncounted(endgameExplosive);
    endgameFired = true;
    // Set again on every frame, together with the camera on Santa. This has to follow Climb, which
    // frees the players when the walk ends.
    FreezePlayers(true);
    if (cameraLogic) cameraLogic->disabled = true;
    if (Transform* t = TransformOf(santa)) SetCameraCentre(Vec2(t->translation.x, t->translation.y));
}

}  // namespace Engine
