/*
 * Moves pool items between a hidden parked state and play, and ties them to the players who carry
 * them. CreatePoolItem ends in Park, ReleaseAt brings an item out and Park takes it back; both go
 * through PutItem, so visibility, grabbing, motion and position change together. No flag records
 * that an item is parked: IsParked reads it back from the components. The carrying functions
 * search gPlayers, whose carriedObject pointers are the only record of who holds what.
 */
#include "Game/Shared/Workshop.h"

#include "Game/Logic/Brick/Brick.h"
#include "Game/Logic/ConveyorLogic/ConveyorLogic.h"
#include "Game/Logic/PatrolAI/PatrolAI.h"
#include "Game/Logic/PlayerLogic/PlayerLogic.h"

namespace Engine {

int gPresentCursor = 0;

namespace {

constexpr float kItemScale = 75.0f;
constexpr float kItemMass = 10.0f;

// Shows or hides the item, sets whether it can be grabbed, stops its body and moves it; answers the body.
RigidBody* PutItem(GameObject* item, bool shown, bool grabbable, const Vec3& position) {
    auto [sprite, transform, body, brick] = item->GetComponents<Sprite, Transform, RigidBody, Brick>();
    if (sprite) sprite->enabled = shown;
    if (brick) brick->grabbable = grabbable;
    if (body) {
        body->force = Vec3();
        body->velocity = Vec3();
    }
    if (transform) transform->translation = position;
    return body;
}

}  // namespace

GameObject* CreatePoolItem(const std::string& spriteSource, const std::string& kind, float boxSize) {
    ObjectRef item = CreateObject("Brick");
    if (!item) return nullptr;
    Sprite* sprite = item->AddComponent<Sprite>();
    Transform* transform = item->AddComponent<Transform>();
    RigidBody* body = item->AddComponent<RigidBody>();
    BoxCollision* box = item->AddComponent<BoxCollision>();
    Brick* brick = item->AddComponent<Brick>();
    // If a component could not be added, the caller gets the item itself, not null, before it has
    // been configured or parked.
    if (!sprite || !transform || !body || !box || !brick) return item;
    SetSpriteSource(sprite, spriteSource);
    transform->scale = Vec3(kItemScale, kItemScale, kItemScale);
    body->mass = kItemMass;
    box->scaleHorizontal = boxSize;
    box->scaleVertical = boxSize;
    brick->kind = kind;
    Park(item);
    return item;
}

void Park(GameObject* item) {
    if (!item) return;
    if (RigidBody* body = PutItem(item, false, false, Vec3(kParkingX, kParkingY, 0.0f))) {
        // ReleaseAt touches neither the dynamic state nor the friction, so what is set here still
        // holds when the item comes back into play.
        body->dynamicState = RigidBody::kGhost;
        body->kineticFriction = RigidBody().kineticFriction;  // a carried item's friction goes
    }
}

bool IsParked(GameObject* item) {
    if (!item) return false;
    auto [sprite, transform, brick] = item->GetComponents<Sprite, Transform, Brick>();
    if (!sprite || !transform || !brick) return false;
    // Exact float comparison works because Park assigns these same constants; the slightest shift
    // makes the item count as not parked.
    return !sprite->enabled && !brick->grabbable && transform->translation.x == kParkingX &&
           transform->translation.y == kParkingY;
}

void ReleaseAt(GameObject* item, const Vec3& position, bool grabbable) {
    if (item) PutItem(item, true, grabbable, position);
}

bool IsCarried(const GameObject* item) {
    if (!item) return false;
    for (GameObject* object : gPlayers) {
        PlayerLogic* player = PlayerOf(object);
        if (player && player->carriedObject && player->carriedObject->id == item->id) return true;
    }
    return false;
}

void EmptyHandsOf(const GameObject* item) {
    if (!item) return;
    for (GameObject* object : gPlayers) {
        PlayerLogic* player = PlayerOf(object);
        if (!player || !player->carriedObject || player->carriedObject->id != item->id) continue;
        player->carriedObject = nullptr;
        player->holding = false;
        player->ShowIdleFrame(false);
    }
}

void GrabPoolBrick(PlayerLogic& player) {
    ConveyorLogic* belt = player.materialConveyor ? player.materialConveyor->GetComponent<ConveyorLogic>() : nullptr;
    if (!belt || !player.owner || !player.owner->GetComponent<BoxCollision>()) return;
    // The loop walks a copy, so a change to the belt's own list during the grab cannot invalidate
    // the iteration.
    const std::vector<GameObject*> pool = belt->brickPool;
    for (GameObject* item : pool) {
        if (!item) continue;
        auto [box, body, brick] = item->GetComponents<BoxCollision, RigidBody, Brick>();
        if (!box || !body || !brick || !brick->grabbable) continue;
        // Nothing ends the loop after a match, so when several bricks are touched the last one in
        // pool order is the one carried.
        if (CollisionQuery(player.owner, item) == 0) continue;
        player.holding = true;
        for (GameObject* object : gPlayers) {
            PlayerLogic* other = PlayerOf(object);
            if (other && object->id != player.owner->id && other->carriedObject == item) other->carriedObject = nullptr;
        }
        player.carriedObject = item;
        PlaySound("Grab");
        body->force = Vec3();
        body->velocity = Vec3();
    }
}

bool IsGuard(GameObject* object) { return object && object->GetComponent<PatrolAI>(); }

void SetGuardLights(GameObject* guard, bool on) {
    // A null guard, or an object without a PatrolAI, is ignored.
    if (PatrolAI* patrol = guard ? guard->GetComponent<PatrolAI>() : nullptr) patrol->lightsOn = on;
}

}  // namespace Engine
