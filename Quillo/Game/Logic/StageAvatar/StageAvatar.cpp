/*
 * Turns the input of two control records into a force on the bus, then compares the bus with each
 * building to open, close or enter it. The stage objects, level names, unlock flags and building
 * animations are parallel lists, so one index must mean the same stage in all of them. Initialize
 * fills the level and stage lists and Free empties them, while the unlock flags outlive both.
 */
#include "Game/Logic/StageAvatar/StageAvatar.h"

#include "Game/Shared/StageProgress.h"
#include "Serialization/DataFiles.h"

namespace Engine {

namespace {

const char* const kStageNames[StageAvatar::kStages] = {"StageOne", "StageTwo", "StageThree", "StageFour"};
const char* const kStageLevels[StageAvatar::kStages] = {"LEVEL_ONE", "LEVEL_TWO", "LEVEL_THREE", "LEVEL_FOUR"};
constexpr float kBuildingDelay = 1.0f / 15.0f;
constexpr float kBusDelay = 0.05f;
// 707 is about 1000 divided by the square root of 2, so a diagonal push is as strong as a straight
// one.
constexpr float kStraight = 1000.0f, kDiagonal = 707.0f;

// A pad code on either record's pad.
bool Code(int StageAvatarControl::*code) {
    for (const StageAvatarControl& c : gStageAvatarControls)
        if (ControllerInput(c.pad, c.*code)) return true;
    return false;
}
// A key pair of one record held together.
bool Pair(int32_t KeyBindingTable::*first, int32_t KeyBindingTable::*second) {
    for (const StageAvatarControl& c : gStageAvatarControls)
        if (KeyDown(c.keys.*first) && KeyDown(c.keys.*second)) return true;
    return false;
}
// The pointer to member picks the binding, so one helper serves every key and either record can
// trigger it.
bool Key(int32_t KeyBindingTable::*key) {
    for (const StageAvatarControl& c : gStageAvatarControls)
        if (KeyDown(c.keys.*key)) return true;
    return false;
}

}  // namespace

bool StageAvatar::Initialize() {
    for (int i = 0; i < 2; ++i) {
        StageAvatarControl& control = gStageAvatarControls[i];
        // Resetting first leaves nothing of an earlier start in the record. Both records then load
        // the same key set and differ only in their pad.
        control = StageAvatarControl();
        LoadControls(1, control.keys);
        control.pad = i == 0 ? 1 : 0;
    }
    // A second start without a Free in between lists each stage once.
    gStageAvatarLevels.assign(kStageLevels, kStageLevels + kStages);
    // Opened stages stay open for the run: only the first two are opened here.
    gStageAvatarUnlocked[0] = gStageAvatarUnlocked[1] = 1;

    gStageAvatarStages.clear();
    // Once the first stage exists all four are added, even those not found, because skipping a
    // null would shift the later indices. If the first is absent the list stays empty and the
    // building loops do nothing.
    if (FindObject(kStageNames[0]))
        for (const char* name : kStageNames) gStageAvatarStages.push_back(FindObject(name));

    busBody = owner ? owner->GetComponent<RigidBody>() : nullptr;
    if (busBody) {
        busBody->kineticFriction = 0.1f;
        busBody->mass = 1.0f;
    }
    busSprite = owner ? owner->GetComponent<Sprite>() : nullptr;

    // The kStages limit protects the fixed-size arrays, whatever the length of the shared list.
    for (size_t i = 0; i < gStageAvatarStages.size() && i < kStages; ++i) {
        GameObject* building = gStageAvatarStages[i];
        if (Sprite* sprite = building ? building->GetComponent<Sprite>() : nullptr) {
            sprite->frameTimer = kBuildingDelay;
            sprite->frameDelay = kBuildingDelay;
        }
        buildingAnimations[i] = building ? LoadAtlasAnimation("building", building) : Animation();
    }
    busTimer = kBusDelay;
    if (busSprite) {
        busSprite->frameTimer = kBusDelay;
        busSprite->frameDelay = kBusDelay;
    }
    busAnimation = LoadAtlasAnimation("bus_", owner);

    for (size_t i = 0; i < gStageAvatarStages.size() && i < kStages; ++i) {
        GameObject* building = gStageAvatarStages[i];
        Sprite* sprite = building ? building->GetComponent<Sprite>() : nullptr;
        // Only opened stages are made fully opaque; the others keep the transparency they already
        // have.
        if (sprite && gStageAvatarUnlocked[i] == 1) sprite->transparency = 1.0f;
    }
    return true;
}

void StageAvatar::Drive() {
    using K = KeyBindingTable;
    using C = StageAvatarControl;
    Vec3 force(0.0f, 0.0f, 0.0f);
    bool moving = true;
    // Diagonals must be tested before single directions, or left and up held together would
    // already match left. Opposite keys form no pair: with left and right held, left wins because
    // it is asked first.
    if (Pair(&K::keyboardLeft, &K::keyboardUp) || Code(&C::upLeft))
        force = Vec3(-kDiagonal, kDiagonal, 0.0f);
    else if (Pair(&K::keyboardRight, &K::keyboardDown) || Code(&C::downRight))
        force = Vec3(kDiagonal, -kDiagonal, 0.0f);
    else if (Pair(&K::keyboardRight, &K::keyboardUp) || Code(&C::upRight))
        force = Vec3(kDiagonal, kDiagonal, 0.0f);
    else if (Pair(&K::keyboardLeft, &K::keyboardDown) || Code(&C::downLeft))
        force = Vec3(-kDiagonal, -kDiagonal, 0.0f);
    else if (Key(&K::keyboardLeft) || Code(&C::left))
        force = Vec3(-kStraight, 0.0f, 0.0f);
    else if (Key(&K::keyboardRight) || Code(&C::right))
        force = Vec3(kStraight, 0.0f, 0.0f);
    else if (Key(&K::keyboardUp) || Code(&C::up))
        force = Vec3(0.0f, kStraight, 0.0f);
    else if (Key(&K::keyboardDown) || Code(&C::down))
        force = Vec3(0.0f, -kStraight, 0.0f);
    else
        moving = false;
    if (moving) PlayAnimationForward(owner, busTimer, kBusDelay, busAnimation);
    // Written every frame, also as zero, so the push ends as soon as the input does.
    if (busBody) busBody->force = force;
}

bool StageAvatar::OnBuilding(GameObject* building) const {
    if (!building || !owner) return false;
    // Either test is enough: a reported collision, or the bus's position strictly inside the
    // building's bounds. A point exactly on the edge does not count.
    if (CollisionQuery(owner, building) != 0) return true;
    Transform* bus = owner->GetComponent<Transform>();
    BoxCollision* box = building->GetComponent<BoxCollision>();
    if (!bus || !box) return false;
    const Vec3& at = bus->translation;
    return at.x > box->bounds.min.x && at.x < box->bounds.max.x && at.y > box->bounds.min.y &&
           at.y < box->bounds.max.y;
}

bool StageAvatar::Update() {
    Drive();
    for (size_t i = 0; i < gStageAvatarStages.size() && i < kStages; ++i) {
        GameObject* building = gStageAvatarStages[i];
        Sprite* sprite = building ? building->GetComponent<Sprite>() : nullptr;
        if (!sprite) continue;
        Animation& opening = buildingAnimations[i];
        if (!OnBuilding(building)) {
            // Away from the building the opening runs backward until its index is 0, so it closes
            // from wherever it had got to.
            if (opening.index > 0) PlayAnimationBackward(building, sprite->frameTimer, kBuildingDelay, opening);
            continue;
        }
        if (gStageAvatarUnlocked[i] != 1) continue;
        // Stepping stops once the index equals the frame count, which stands for fully open.
        // Entering does not wait for that.
        if (opening.index != static_cast<int>(opening.frames.size()))
            PlayAnimationForward(building, sprite->frameTimer, kBuildingDelay, opening);
        bool enter = false;
        for (const StageAvatarControl& c : gStageAvatarControls) enter = enter || KeyPressed(c.keys.keyboardAction);
        for (const StageAvatarControl& c : gStageAvatarControls) enter = enter || ControllerInput(c.pad, c.action);
        if (enter && i < gStageAvatarLevels.size()) {
            SendToEngine(gStageAvatarLevels[i]);
            // Returning here limits a frame to one level request, even if the bus touches two
            // buildings.
            return true;
        }
    }
    return true;
}

// The stage list holds plain pointers to this map's objects, so it must not outlive them.
bool StageAvatar::Free() {
    gStageAvatarLevels.clear();
    gStageAvatarStages.clear();
    return true;
}

}  // namespace Engine
