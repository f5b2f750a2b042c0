/*
 * Turns a wrapper, a box and a ribbon into a present. Each update takes newly touching bricks,
 * pulses the furnace, sets its ambience, crafts when count reaches three and then turns the recipe
 * into a state number. The recipe's slots are blanked as parts arrive and refilled by Craft, which
 * also releases a present from the pool and lowers suspicion. Initialize finds the belts before
 * filling the pool, because each present stores its drop point on the delivery belt.
 */
#include "Game/Logic/FurnaceLogic/FurnaceLogic.h"

#include <algorithm>
#include <iostream>

#include "Game/Logic/Brick/Brick.h"
#include "Game/Logic/ConveyorLogic/ConveyorLogic.h"
#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Game/Logic/SuspicionBar/SuspicionBar.h"
#include "Game/Shared/LevelIds.h"
#include "Game/Shared/Workshop.h"

namespace Engine {

namespace {

// Inset of the drop point from the delivery belt's corner, on both axes.
constexpr float kPresentHalf = 37.5f;
constexpr float kNearSquared = 250000.0f;  // within 500
constexpr float kCraftRelief = 10.0f;
const char* const kBlank = "blank";

}  // namespace

bool FurnaceLogic::Initialize() {
    RegisterSound("levelSounds/furnace_done.ogg", "Furnance");
    RegisterSound("voiceOvers/wrongBrick.ogg", "wrongBrick");
    RegisterSound("voiceOvers/CraftedPresent.ogg", "cPresent");
    RegisterSound("levelSounds/object_enter_furnace.ogg", "FurnanceEnter");

    Transform* transform = owner ? owner->GetComponent<Transform>() : nullptr;
    if (transform) baseScale = transform->scale;
    // Growing by a tenth takes half a unit of time: a base width of 200 gives a rate of 40 and a
    // limit of 220.
    pulseRate = baseScale.x / 5.0f;
    growing = false;
    recipe.clear();
    ResetRecipe();
    RegisterLoopSound("bgMusic/Furnace.ogg", "cAmbience");
    RegisterSound("levelSounds/Hammer.ogg", "hammer");

    deliveryBelt = materialBelt = nullptr;
    for (const auto& object : Objects()) {
        ConveyorLogic* belt = object ? object->GetComponent<ConveyorLogic>() : nullptr;
        // With several belts of one kind, the last one found is kept.
        if (!belt) continue;
        (belt->isDeliveryConveyor ? deliveryBelt : materialBelt) = object.get();
    }
    hasDropTarget = false;
    Vec2 dropTarget;
    // Both belts must exist, though only the delivery belt sets the point: centred on 100, 50 with
    // a size of 200 by 100, it gives 37.5, 37.5.
    if (Transform* delivery = deliveryBelt && materialBelt ? deliveryBelt->GetComponent<Transform>() : nullptr) {
        dropTarget = Vec2(delivery->translation.x - delivery->scale.x / 2.0f + kPresentHalf,
                          delivery->translation.y - delivery->scale.y / 2.0f + kPresentHalf);
        hasDropTarget = true;
    }

    presentPool.clear();
    touchingLastFrame.clear();
    for (int i = 0; i < kPresentCount; ++i) {
        GameObject* present = CreatePoolItem("GameObjects/present.png", "gift", 0.0f);
        if (!present) continue;
        if (Brick* brick = present->GetComponent<Brick>(); brick && hasDropTarget) brick->dropTarget = dropTarget;
        presentPool.push_back(present);
    }
    return true;
}

bool FurnaceLogic::Update() {
    TakeBricks();
    Pulse();
    UpdateAmbience();
    // Checked after TakeBricks, so the third part crafts in the same update, and before
    // UpdateRecipeState, so that method sees the refilled recipe.
    if (count == 3) {
        crafted = true;
        Craft();
        count = 0;
    }
    UpdateRecipeState();
    return true;
}

// Each brick is offered once when it comes to touch the furnace; a pool brick is then used up: its
// carrier's hands are empty and it goes back to its pool.
void FurnaceLogic::TakeBricks() {
    if (!owner || !owner->GetComponent<BoxCollision>()) return;
    std::vector<int32_t> touching;
    const std::vector<std::shared_ptr<GameObject>>& objects = Objects();
    for (const auto& object : objects) {
        GameObject* item = object.get();
        if (!item || !item->GetComponent<BoxCollision>() || !item->GetComponent<RigidBody>()) continue;
        if (item->name != "Brick" || IsParked(item)) continue;
        if (CollisionQuery(owner, item) == 0) continue;
        // Noted before the check below, so a brick that rests on the furnace stays known and is
        // not offered again until it has left.
        touching.push_back(item->id);
        if (std::find(touchingLastFrame.begin(), touchingLastFrame.end(), item->id) != touchingLastFrame.end())
            continue;
        noMatch = false;
        AcceptBrick(item);
        bool pooled = false;
        for (const auto& other : objects) {
            ConveyorLogic* belt = other ? other->GetComponent<ConveyorLogic>() : nullptr;
            pooled = pooled || (belt && belt->OwnsBrick(item));
        }
        // A pool brick is used up whether it matched a slot or not.
        if (pooled) {
            EmptyHandsOf(item);
            Park(item);
            // This brick's id was pushed last; dropping it lets the same brick count as new when
            // it returns from the pool.
            touching.pop_back();
        }
    }
    touchingLastFrame.swap(touching);
}

void FurnaceLogic::AcceptBrick(GameObject* item) {
    Brick* brick = item ? item->GetComponent<Brick>() : nullptr;
    const std::string kind = brick ? brick->kind : std::string();
    // With a fresh recipe a box fails on the wrapper slot, then matches the second, which is
    // blanked and clears noMatch. Another box before the next craft finds no slot and counts as
    // wrong.
    for (std::string& slot : recipe) {
        if (slot == kind) {
            noMatch = false;
            slot = kBlank;
            ++count;
            PlaySound("FurnanceEnter");
            return;
        }
        noMatch = true;
    }
    if (!noMatch) return;
    // The voice line is limited to level one before the first present, while the flag below is set
    // on every level.
    if (CurrentLevelId() == LevelIds::One && !craftedOnce) PlaySound("wrongBrick");
    wrongBrick = true;
}

void FurnaceLogic::Craft() {
    PlaySound("hammer");
    PlaySound("cPresent");
    craftedOnce = true;
    ResetRecipe();
    // Comes before the bar is looked up, so the present is released even when SuspicionUI is not
    // found.
    ReleasePresent();
    ObjectRef ui = FindObject("SuspicionUI");
    if (!ui) {
        std::cout << "SUSPICIONUI IS NOT FOUND" << std::endl;
        return;
    }
    // The relief stops at zero: 25 becomes 15, and 4 becomes 0.
    if (SuspicionBar* bar = ui->GetComponent<SuspicionBar>())
        bar->suspicionValue = std::max(0.0f, bar->suspicionValue - kCraftRelief);
}

void FurnaceLogic::ReleasePresent() {
    // Also keeps the modulo below from dividing by zero.
    if (presentPool.empty()) return;
    const int index = gPresentCursor % static_cast<int>(presentPool.size());
    // The cursor wraps at kPresentCount but the index at the real pool size, which is smaller if a
    // present could not be created: with 3 in the pool, cursor 3 picks index 0. The cursor moves
    // on even if the release below is given up.
    gPresentCursor = (gPresentCursor + 1) % kPresentCount;
    if (!hasDropTarget) return;
    GameObject* present = presentPool[index];
    Brick* brick = present ? present->GetComponent<Brick>() : nullptr;
    Transform* belt = deliveryBelt ? deliveryBelt->GetComponent<Transform>() : nullptr;
    if (!brick || !belt) return;
    ReleaseAt(present, Vec3(brick->dropTarget.x, brick->dropTarget.y, belt->translation.z + 1.0f), false);
}

// The order is fixed: UpdateRecipeState expects wrapper, box and ribbon at 0, 1 and 2.
void FurnaceLogic::ResetRecipe() {
    recipe.clear();
    recipe.push_back("wrapper");
    recipe.push_back("box");
    recipe.push_back("ribbon");
}

void FurnaceLogic::Pulse() {
    Transform* transform = owner ? owner->GetComponent<Transform>() : nullptr;
    if (!transform) return;
    Vec3& s = transform->scale;
    const float d = static_cast<float>(FrameTime()) * pulseRate;
    if (growing) {
        // Both axes grow by the same amount, so unequal sides reach their limits at different
        // times; setting the exact scale here restores the proportions.
        if (s.x >= 1.1f * baseScale.x && s.y >= 1.1f * baseScale.y) {
            s = Vec3(1.1f * baseScale.x, 1.1f * baseScale.y, baseScale.z);
            growing = false;
        } else {
            s.x += d;
            s.y += d;
        }
    } else if (s.x > baseScale.x || s.y > baseScale.y) {
        s.x -= d;
        s.y -= d;
    } else {
        s = baseScale;
        growing = true;
    }
}

void FurnaceLogic::UpdateAmbience() {
    Transform* furnace = owner ? owner->GetComponent<Transform>() : nullptr;
    if (!furnace) return;
    for (GameObject* object : gPlayers) {
        Transform* player = object ? object->GetComponent<Transform>() : nullptr;
        if (!player) continue;
        const float dx = player->translation.x - furnace->translation.x;
        const float dy = player->translation.y - furnace->translation.y;
        // A player 300 across and 400 up is at exactly 500 and counts as outside. One near player
        // is enough to keep the sound on.
        if (dx * dx + dy * dy < kNearSquared) {
            PlaySound("cAmbience");
            return;
        }
    }
    StopSound("cAmbience");
}

void FurnaceLogic::UpdateRecipeState() {
    if (recipe.size() != 3) return;
    const bool w = recipe[0] == kBlank, b = recipe[1] == kBlank, r = recipe[2] == kBlank;
    if (recipe[0] != kBlank && recipe[0] != "wrapper") return;
    if (recipe[1] != kBlank && recipe[1] != "box") return;
    if (recipe[2] != kBlank && recipe[2] != "ribbon") return;
    // A blank slot means its part has arrived: 1 is none, 4 wrapper, 2 box, 3 ribbon, 7 wrapper
    // and box, 5 box and ribbon, 6 wrapper and ribbon. All three have no number, since Craft
    // refills the recipe before this runs.
    if (!w && !b && !r) recipeState = 1;
    else if (w && !b && !r) recipeState = 4;
    else if (!w && b && !r) recipeState = 2;
    else if (!w && !b && r) recipeState = 3;
    else if (w && b && !r) recipeState = 7;
    else if (!w && b && r) recipeState = 5;
    else if (w && !b && r) recipeState = 6;
}

}  // namespace Engine
