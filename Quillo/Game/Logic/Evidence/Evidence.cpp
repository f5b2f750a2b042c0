/*
 * Keeps an item in one of two global evidence lists, offers it to touching players and brings it
 * back after its carrier is caught. Initialize joins a list, attaches the Brick and applies the
 * progress file, whose numbers are positions in the optional list, so the order in which items
 * start matters. Update goes by homeState: an item handed in before only animates, a flying one
 * moves, and one at home renews its offers.
 */
#include "Game/Logic/Evidence/Evidence.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "Game/Logic/Brick/Brick.h"
#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Game/Shared/Evidence.h"
#include "Game/Shared/GameMath.h"
#include "Game/Shared/Objectives.h"
#include "Game/Shared/PlayerActions.h"

namespace Engine {

Evidence::~Evidence() {
    if (!listed.listed || !owner) return;
    // The lists never keep a destroyed item; the optional list keeps the places of the others.
    auto required = std::find(gRequiredEvidence.rbegin(), gRequiredEvidence.rend(), owner);
    // A reverse iterator's base() lies one past its element, hence the step before erasing.
    if (required != gRequiredEvidence.rend()) gRequiredEvidence.erase(std::next(required).base());
    // Blanked, not erased, because the progress numbers are positions: when A, B, C loses B, C
    // must stay at 2.
    std::replace(gOptionalEvidence.begin(), gOptionalEvidence.end(), owner, static_cast<GameObject*>(nullptr));
}

void Evidence::ShowInEditor() {
    if (!ImGui::GetCurrentContext()) return;
    ImGui::Text("Optional?");
    ImGui::Checkbox("op", &optional);
}

bool Evidence::Initialize() {
    if (owner) {
        animation = LoadAtlasAnimation(optional ? "Secret_anim" : "Evi_anim", owner);
        (optional ? gOptionalEvidence : gRequiredEvidence).push_back(owner);
        listed.listed = true;
        owner->AddComponent<Brick>();
        brick = owner->GetComponent<Brick>();
        brick->kind = "Evidence";
        brick->grabbable = true;
        if (Transform* t = owner->GetComponent<Transform>()) homePosition = Vec2(t->translation.x, t->translation.y);
    }
    returnSpeed = 300.0f;
    homeState = kAtHome;
    // Must follow the push into the list and the reset of homeState, or this item's own entry
    // would be missed or overwritten.
    ReadProgressFile();
    return true;
}

void Evidence::ReadProgressFile() {
    for (size_t index : ReadEvidenceProgress(EvidenceProgressFile(CurrentLevelId()))) {
        // Items start one by one, so a number can still lie past the end; the item it belongs to
        // reads the file again when it starts.
        if (index >= gOptionalEvidence.size()) continue;
        GameObject* object = gOptionalEvidence[index];
        if (Evidence* evidence = object ? object->GetComponent<Evidence>() : nullptr) {
            evidence->uncollected = false;
            evidence->homeState = kHandedInBefore;
        }
    }
}

bool Evidence::Update() {
    if (!owner) return true;
    PlayAnimationForward(owner, animationTimer, 0.1f, animation);
    if (homeState == kHandedInBefore) return true;
    if (homeState == kFlyingHome) {
        FlyHome();
        return true;
    }
    const std::vector<GameObject*> players = gPlayers;
    for (GameObject* playerObject : players) {
        PlayerLogic* player = PlayerOf(playerObject);
        if (!player) continue;
        // The earlier offer is withdrawn first, so an offer lasts only while the player touches
        // the item with empty hands.
        WithdrawAction(player, owner);
        if (pickable && !player->carriedObject && CollisionQuery(playerObject, owner) != 0) OfferAction(player, owner);
    }
    return true;
}

void Evidence::FlyHome() {
    Transform* t = owner->GetComponent<Transform>();
    if (!t) return;
    Sprite* sprite = owner->GetComponent<Sprite>();
    const Vec2 p(t->translation.x, t->translation.y);
    const Vec2 step = Unit(homePosition - p) * (returnSpeed * static_cast<float>(FrameTime()));
    t->translation.x += step.x;
    t->translation.y += step.y;
    if (sprite) sprite->transparency -= static_cast<float>(FrameTime());
    // At 300 units per second and a frame of 0.016 a step is 4.8 units, so the 20-unit box catches
    // the item before it overshoots. If the fade runs out first, the item jumps home from wherever
    // it is.
    const bool near = std::fabs(homePosition.x - p.x) < 20.0f && std::fabs(homePosition.y - p.y) < 20.0f;
    if (near || (sprite && sprite->transparency < 0.0f)) {
        if (sprite) sprite->transparency = 1.0f;
        t->translation.x = homePosition.x;
        t->translation.y = homePosition.y;
        homeState = kAtHome;
    }
}

bool Evidence::Free() {
    gOptionalEvidence.clear();
    return true;
}

void Evidence::SendHome() {
    if (Sprite* sprite = owner ? owner->GetComponent<Sprite>() : nullptr) sprite->enabled = true;
    homeState = kFlyingHome;
}

}  // namespace Engine
