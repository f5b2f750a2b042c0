/*
 * Pushes bricks by setting a force on each one that touches the belt, and steps the belt's sheet
 * and updates its sound as part of the same pass. On a material belt Update first parks bricks
 * that players have let go, then releases the next pool brick when the timer is due, and pushes
 * last. A delivery belt has no pool and only pushes. Initialize sets skipped when the owner lacks
 * a needed part, and Update then does nothing.
 */
#include "Game/Logic/ConveyorLogic/ConveyorLogic.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "Game/Logic/Brick/Brick.h"
#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Game/Shared/Workshop.h"

namespace Engine {

namespace {

constexpr float kBrickBox = 90.0f;
constexpr float kBrickHalf = 37.5f;
constexpr float kFrameDelay = 0.3f;
constexpr float kNearSquared = 40000.0f;  // within 200

const char* const kKinds[3] = {"wrapper", "ribbon", "box"};

std::string SourceOf(const std::string& kind) { return "GameObjects/" + kind + ".png"; }

}  // namespace

bool ConveyorLogic::Initialize() {
    brickPool.clear();
    carriedLastFrame.clear();
    poolCursor = 0;
    releaseTimer = 0.0f;
    beltSprite = nullptr;
    RegisterSound("bgMusic/conveyor.ogg", "cMoving");

    const std::string name = owner ? owner->name : std::string();
    auto [sprite, transform, body, box] =
        owner ? owner->GetComponents<Sprite, Transform, RigidBody, BoxCollision>()
              : std::tuple<Sprite*, Transform*, RigidBody*, BoxCollision*>{};
    skipped = !sprite || !transform || !body || !box;
    if (skipped) {
        std::cout << "Conveyor \"" << name << "\" needs a Sprite, Transform, RigidBody and BoxCollision: it is skipped"
                  << std::endl;
        return true;
    }
    for (const std::string& guard : listOfFireMan) FindObject(guard);

    SetupSpriteSheet(sprite, 4, 1, "GameObjects/conveyorv2.png", 1.0f);
    beltSprite = sprite;
    beltSprite->sheetOffset.x = beltSprite->sheetBase.x;
    // A delivery belt stops here, so its brickPool stays empty and OwnsBrick is false for every
    // brick.
    if (isDeliveryConveyor) return true;

    // Half a brick inside the right end, so that a released brick lies on the belt: a belt at x 0
    // with a width of 400 gives 200 - 37.5 = 162.5. The push to the left then carries it along the
    // whole belt.
    const Vec2 home(transform->translation.x + transform->scale.x / 2.0f - kBrickHalf, transform->translation.y);
    // Five batches of wrapper, ribbon and box, so the kinds alternate as the cursor moves on. An
    // item that could not be created is left out, which makes the pool shorter.
    for (int batch = 0; batch < kPoolSize / 3; ++batch) {
        for (const char* kind : kKinds) {
            GameObject* item = CreatePoolItem(SourceOf(kind), kind, kBrickBox);
            if (!item) continue;
            if (Brick* brick = item->GetComponent<Brick>()) brick->homePosition = home;
            brickPool.push_back(item);
        }
    }
    return true;
}

bool ConveyorLogic::Update() {
    if (skipped || !owner) return true;
    beltSprite = owner->GetComponent<Sprite>();
    if (!isDeliveryConveyor) {
        ParkDroppedBricks();
        releaseTimer += static_cast<float>(FrameTime());
        if (releaseTimer >= kReleasePeriod) {
            // Subtracting the period keeps the surplus: a timer at 1.52 goes on from 0.02, so the
            // releases do not drift. At most one brick comes out per Update.
            releaseTimer -= kReleasePeriod;
            ReleaseNextBrick();
        }
    }
    MoveBricks();
    return true;
}

// The brick under the cursor comes out; one a player carries is passed over for the one two
// further on, and when that one is carried too nothing comes out this time.
void ConveyorLogic::ReleaseNextBrick() {
    // The pool can be shorter than fourteen when items failed to be created; the smaller count
    // keeps the index in range.
    const int count = std::min<int>(kReleasedPoolSize, static_cast<int>(brickPool.size()));
    if (count == 0) return;
    poolCursor %= count;
    int index = poolCursor;
    // Wraps around the end: with fourteen bricks and the cursor at 13, the substitute is (13 + 2)
    // % 14 = 1.
    if (IsCarried(brickPool[index])) index = (poolCursor + 2) % count;
    // The cursor moves on by one whatever happens below, so a carried brick does not hold up the
    // queue, and a substitute still gets its own turn later.
    poolCursor = (poolCursor + 1) % count;
    GameObject* item = brickPool[index];
    if (IsCarried(item)) return;
    Brick* brick = item ? item->GetComponent<Brick>() : nullptr;
    Transform* transform = owner->GetComponent<Transform>();
    if (!brick || !transform) return;
    // The depth is taken from the belt at the moment of release, one unit above it.
    ReleaseAt(item, Vec3(brick->homePosition.x, brick->homePosition.y, transform->translation.z + 1.0f), true);
}

// Compares the bricks carried now with those of the last frame. Only a brick that has just stopped
// being carried is parked, so bricks that were released and never picked up stay on the belt.
void ConveyorLogic::ParkDroppedBricks() {
    std::vector<int32_t> carried;
    for (GameObject* item : brickPool) {
        if (!item) continue;
        if (IsCarried(item)) {
            carried.push_back(item->id);
            continue;
        }
        const bool wasCarried = std::find(carriedLastFrame.begin(), carriedLastFrame.end(), item->id) !=
                                carriedLastFrame.end();
        if (wasCarried && !IsParked(item)) Park(item);
    }
    // Swapped only after the loop, which still reads the old list.
    carriedLastFrame.swap(carried);
}

bool ConveyorLogic::OwnsBrick(const GameObject* brick) const {
    return brick && std::find(brickPool.begin(), brickPool.end(), brick) != brickPool.end();
}

void ConveyorLogic::MoveBricks() {
    // This is a reference to the level's own list, so nothing called from the loop may add or
    // remove objects while it runs.
    const std::vector<std::shared_ptr<GameObject>>& objects = Objects();
    for (const auto& object : objects) {
        // Matched by name, not by pool, so a belt also moves bricks that belong to another belt.
        if (!object || object->name != "Brick") continue;
        if (!object->GetComponent<BoxCollision>() || !object->GetComponent<RigidBody>()) continue;
        if (IsParked(object.get())) continue;
        if (CollisionQuery(owner, object.get()) == 0) continue;
        UpdateBeltSound();
        PushBrick(object.get());
    }
}

void ConveyorLogic::PushBrick(GameObject* brick) {
    float direction = 1.0f;
    if (isDeliveryConveyor) {
        StepSheetFrame(beltSprite, kFrameDelay);
    } else {
        direction = -1.0f;
        if (beltSprite) {
            // Done once: with the flag cleared, later calls keep the offset they have stepped to.
            if (beltSprite->sheetStarted) {
                beltSprite->sheetOffset = Vec2(0.0f, 0.0f);
                beltSprite->sheetStarted = false;
            }
            if (beltSprite->sheetTimer < kFrameDelay) {
                beltSprite->sheetTimer += static_cast<float>(FrameTime());
            } else {
                // Back to the first cell from the last one: one step further would show past the sheet.
                const float last = static_cast<float>(beltSprite->animationFramesX - 1) * beltSprite->sheetStep.x;
                // The half step absorbs rounding in the summed offset. With 4 cells and a step of
                // 0.25, the last cell is at 0.75 and anything from 0.625 up counts as being there.
                if (beltSprite->sheetOffset.x >= last - beltSprite->sheetStep.x * 0.5f)
                    beltSprite->sheetOffset.x = beltSprite->sheetBase.x;
                else
                    beltSprite->sheetOffset.x += beltSprite->sheetStep.x;
                beltSprite->sheetTimer = 0.0f;
            }
        }
    }
    // The force is assigned, not added, so it does not build up from frame to frame. At a
    // pushSpeed of 2000 a material belt sets -2000 on x.
    if (RigidBody* body = brick ? brick->GetComponent<RigidBody>() : nullptr)
        body->force = Vec3(direction * pushSpeed, 0.0f, 0.0f);
}

void ConveyorLogic::UpdateBeltSound() {
    Transform* belt = owner ? owner->GetComponent<Transform>() : nullptr;
    if (!belt) return;
    const float bx = belt->translation.x, by = belt->translation.y;
    const float bw = belt->scale.x, bh = belt->scale.y;
    for (GameObject* object : gPlayers) {
        Transform* player = object ? object->GetComponent<Transform>() : nullptr;
        if (!player) continue;
        const float px = player->translation.x, py = player->translation.y, ph = player->scale.y;
        // Squared distances are compared, which gives the same answer without a square root.
        const bool close = (px - bx) * (px - bx) + (py - by) * (py - by) < kNearSquared;
        // Covers the ends of a long belt, which lie further from its middle than the circle
        // reaches. For a belt of 400 by 50 and a player 80 high, it holds within 200 on x and 180
        // on y.
        const bool beside = std::fabs(bx - px) < bw * 0.5f && std::fabs(by - py) < bh * 2.0f + ph;
        if (close || beside) {
            PlaySound("cMoving");
            return;
        }
    }
    // Reached only when no player is near; one near player is enough to keep the sound on.
    StopSound("cMoving");
}

}  // namespace Engine
