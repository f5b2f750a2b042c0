/*
 * Drives the informant by distance: each update steps the hint icon, moves his animation one way
 * or the other, then takes evidence from players touching him. Appear and Hide share look.index
 * and the sprite's frame timer, so a player who turns back midway reverses the slide from the
 * frame it had reached. Initialize must run first, since it finds the sprite, loads both
 * animations and makes the icon the later steps use.
 */
#include "Game/Logic/VurorazUI/VurorazUI.h"

#include <imgui.h>

#include <vector>

#include "Game/Logic/Evidence/Evidence.h"
#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Game/Shared/Evidence.h"
#include "Game/Shared/ObjectParts.h"
#include "Game/Shared/Objectives.h"
#include "Game/Shared/Sight.h"
#include "Game/Shared/TutorialIcon.h"

namespace Engine {

namespace {

constexpr float kLookFrameDelay = 0.1f;

float SquaredDistance(const Vec3& a, const Vec3& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

}  // namespace

void VurorazUI::ShowInEditor() {
    if (!ImGui::GetCurrentContext()) return;
    ImGui::Checkbox("tutorial?", &tutorialMode);
    ImGui::Checkbox("Is level 2?", &lvl2Check);
    if (lvl2Check) {
        ImGui::Checkbox("Is last rudolph?", &isLastVuroraz);
        // The copy takes at most 30 characters and adds no terminator, so the 31st zero ends the
        // text. A longer door name shows cut to 30 and is stored that way once edited.
        std::vector<char> buffer(31, '\0');
        tDoorName.copy(buffer.data(), 30);
        if (ImGui::InputText("door name", buffer.data(), buffer.size())) tDoorName = buffer.data();
    }
    ImGui::Checkbox("Is Vent?", &isVent);
}

void VurorazUI::CreateIndicator() {
    // A second start on the same objects makes no second icon.
    if (indicator) RemoveObject(indicator);
    indicator = CreateObject("tutIcon");
    if (!indicator) return;
    indicator->AddComponent("Sprite");
    indicator->AddComponent("Transform");
    if (Sprite* s = indicator->GetComponent<Sprite>()) s->enabled = false;
    indicatorLook = LoadAtlasAnimation("indicator", indicator);
    Transform* t = TransformOf(indicator);
    if (Transform* own = TransformOf(owner); t && own) {
        t->translation = own->translation;
        t->translation.z += 0.2f;
        t->scale.x = own->scale.x * 1.25f;
        t->scale.y = own->scale.y * 1.25f;
    }
    // Kept as the size the pulse works from. An owner scaled 80 by 80 gives 100 by 100; without an
    // owner transform it is the icon's own starting scale.
    if (t) indicatorBaseScale = Vec2(t->scale.x, t->scale.y);
}

bool VurorazUI::Initialize() {
    CreateIndicator();
    indicatorPulse = kUnwanted;
    indicatorWanted = false;
    // The count is shared with HandInEvidence, which raises it, so each start of the informant
    // begins it again at zero.
    gRequiredEvidenceDelivered = 0;
    RegisterSound("/levelSounds/vurorazAppears.ogg", "rAppears");
    RegisterSound("/levelSounds/vurorazHides.ogg", "rHides");
    RegisterSound("/hokkienVO/h_vurorazHi.ogg", "rSayHi");
    appearRadius = 250.0f;
    body = owner ? owner->GetComponent<BoxCollision>() : nullptr;
    sprite = owner ? owner->GetComponent<Sprite>() : nullptr;
    if (sprite) {
        sprite->frameOffset = Vec2();
        sprite->frameTimer = kLookFrameDelay;
        sprite->frameDelay = kLookFrameDelay;
    }
    evidenceUIObject = FindObject("EvidenceUI");
    // isVent is read here and for the sprite source below, so it has to be set before Initialize;
    // a later change does not swap the art.
    look = LoadAtlasAnimation(isVent ? "vurorazVent" : "rudolf_plaque", owner);
    if (sprite) SetSpriteSource(sprite, isVent ? "vurorazVent1.png" : "rudolf_plaque_0.png");
    look.index = 0;
    return true;
}

void VurorazUI::PulseIndicator() {
    // A pulse starts only from kUnwanted, so a wanted icon keeps its running state instead of
    // starting again every frame.
    if (!indicatorWanted) indicatorPulse = kUnwanted;
    else if (indicatorPulse == kUnwanted) indicatorPulse = kShrinking;
    if (!indicator) return;
    TutorialIcon record;
    record.icon = SharedObject(indicator);
    record.look = indicatorLook;
    record.baseScale = indicatorBaseScale;
    record.pulseState = indicatorPulse;
    Transform* own = TransformOf(owner);
    StepTutorialPulse(record, own ? own->scale : Vec3());
    // The step works on a temporary record, so its new state must be copied back or the pulse
    // would stay in its first phase.
    indicatorPulse = record.pulseState;
}

bool VurorazUI::PlayerNear() const {
    Transform* own = TransformOf(owner);
    if (!own) return false;
    for (GameObject* player : gPlayers) {
        Transform* t = TransformOf(player);
        // Squares are compared to spare a square root, and depth counts too. At radius 250 the
        // limit is 62500: a player 150 across and 200 up is exactly on it and not yet near.
        if (t && SquaredDistance(t->translation, own->translation) < appearRadius * appearRadius) return true;
    }
    return false;
}

void VurorazUI::Appear() {
    const int count = static_cast<int>(look.frames.size());
    // An animation without frames has count 0 and stops here, before any sound.
    if (look.index >= count || !sprite) return;
    if (look.index == 1) PlaySound("rAppears");
    PlayAnimationForward(owner, sprite->frameTimer, sprite->frameDelay, look);
}

void VurorazUI::Hide() {
    const int count = static_cast<int>(look.frames.size());
    if (look.index <= 0 || !sprite) return;
    // Mirrors the sound at index 1 in Appear: with 8 frames it belongs to index 6, the last but
    // one.
    if (count == look.index + 2) PlaySound("rHides");
    PlayAnimationBackward(owner, sprite->frameTimer, sprite->frameDelay, look);
}

void VurorazUI::HandIn() {
    const std::vector<GameObject*> players = gPlayers;
    for (GameObject* object : players) {
        PlayerLogic* player = PlayerOf(object);
        if (!player || !player->carriedObject) continue;
        GameObject* item = player->carriedObject;
        Evidence* evidence = item->GetComponent<Evidence>();
        if (!evidence || CollisionQuery(owner, item) == 0) continue;
        // A successful hand-in empties carriedObject, so the same item is not taken again on the
        // next update.
        if (HandInEvidence(*player, evidenceUIObject)) PlaySound("rSayHi");
    }
}

bool VurorazUI::Update() {
    PulseIndicator();
    if (PlayerNear()) Appear();
    else Hide();
    HandIn();
    return true;
}

}  // namespace Engine
