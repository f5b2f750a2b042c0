/*
 * Makes a decoration react to players in one of two ways, chosen by the owner's name. An object
 * named "HiddenRoom" fades while a player touches it and comes back afterwards; any other slides
 * in movingDirection while a player is near. Initialize records the starting place, and the
 * slide's end is measured from it, so it has to run before the first Update.
 */
#include "Game/Logic/DecoLogic/DecoLogic.h"

#include <imgui.h>

#include <algorithm>
#include <iostream>

#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Game/Shared/Decorations.h"

namespace Engine {

namespace {

const char* const kHiddenRoom = "HiddenRoom";
constexpr float kNearSquared = 90000.0f;  // 300 world units
// Steps are per Update and not scaled by the frame time: the full way takes 100 / 5 = 20 Updates
// up or down and 150 / 10 = 15 sideways.
constexpr float kStepY = 5.0f, kTravelY = 100.0f;
constexpr float kStepX = 10.0f, kTravelX = 150.0f;

// One step from `value` towards `end`; the last step lands exactly on it.
float StepTowards(float value, float end, float step) {
    // From 98 towards 100 in steps of 5 the result is 100, not 103. Without this the value would
    // swing back and forth around the end.
    if (value < end) return value + step >= end ? end : value + step;
    if (value > end) return value - step <= end ? end : value - step;
    return value;
}

}  // namespace

DecoLogic::DecoLogic(GameObject* owner) : Component(owner) {
    // The editor's switch is one flag for all decorations, and its key is bound to that flag.
    gDecoAddedDirection = false;
    RegisterProperty("AddedDirection", gDecoAddedDirection);
    RegisterProperty("Moving Direction", movingDirection);
}

void DecoLogic::ShowInEditor() {
    if (!ImGui::GetCurrentContext()) return;
    ImGui::Checkbox("Add Dir", &gDecoAddedDirection);
    // The flag only hides the choice in the editor; Update follows movingDirection either way.
    if (!gDecoAddedDirection) return;
    // The chosen position in this list is stored as movingDirection, so the order must match the
    // direction values that Update switches on.
    const char* const items[] = {"Up", "Down", "Left", "Right"};
    int choice = movingDirection;
    if (ImGui::Combo("Direction", &choice, items, 4) && choice != movingDirection) {
        movingDirection = choice;
        std::cout << movingDirection << std::endl;
    }
}

bool DecoLogic::Initialize() {
    if (Transform* transform = owner ? owner->GetComponent<Transform>() : nullptr) {
        originX = transform->translation.x;
        originY = transform->translation.y;
    }
    return true;
}

bool DecoLogic::Update() {
    Transform* transform = owner ? owner->GetComponent<Transform>() : nullptr;
    if (!transform) return true;
    const bool hiddenRoom = owner->name == kHiddenRoom;

    bool approached = false, occupied = false;
    for (GameObject* player : gPlayers) {
        Transform* place = player ? player->GetComponent<Transform>() : nullptr;
        if (!place) continue;
        const float dx = place->translation.x - transform->translation.x;
        const float dy = place->translation.y - transform->translation.y;
        // Measured from where the decoration is now, not from its starting place, so the area
        // moves along with it. The limit itself counts: offsets of 180 and 240 give exactly 90000.
        if (dx * dx + dy * dy <= kNearSquared && !hiddenRoom) approached = true;
        if (hiddenRoom && CollisionQuery(player, owner) != 0) {
            occupied = true;
            break;
        }
    }

    if (hiddenRoom) {
        if (Sprite* sprite = owner->GetComponent<Sprite>()) {
            const float dt = static_cast<float>(FrameTime());
            if (occupied) {
                // Clamped at both ends: 0.01 less a frame time of 0.016 becomes 0, not a negative
                // value.
                if (sprite->transparency > 0.0f) sprite->transparency = std::max(0.0f, sprite->transparency - dt);
            } else if (sprite->transparency < 1.0f) {
                sprite->transparency = std::min(1.0f, sprite->transparency + dt);
            }
        }
        return true;
    }
    // There is no way back: with no player near, the decoration stays where it is, even halfway,
    // and continues when one returns.
    if (!approached) return true;

    switch (movingDirection) {
        case kUp: transform->translation.y = StepTowards(transform->translation.y, originY + kTravelY, kStepY); break;
        case kRight: transform->translation.x = StepTowards(transform->translation.x, originX + kTravelX, kStepX); break;
        case kDown: transform->translation.y = StepTowards(transform->translation.y, originY - kTravelY, kStepY); break;
        case kLeft: transform->translation.x = StepTowards(transform->translation.x, originX - kTravelX, kStepX); break;
        default: break;
    }
    return true;
}

}  // namespace Engine
