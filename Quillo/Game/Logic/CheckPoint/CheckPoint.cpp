/*
 * Gives the player who touches the owner a new penalty position and shows who holds this
 * checkpoint. Each Update first works out the middle of the box and shows the frame for the
 * reached flags, then tests the players in gPlayers. A new contact writes the position into that
 * player's PlayerLogic, takes the player's mark off the checkpoints in gCheckPoints and sets it
 * here. That shared list is filled by Initialize, so a checkpoint must be initialised before the
 * others can clear its marks.
 */
#include "Game/Logic/CheckPoint/CheckPoint.h"

#include <iostream>

#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Game/Shared/ObjectParts.h"

namespace Engine {

std::vector<CheckPoint*> gCheckPoints;

namespace {

constexpr float kPlayer2Offset = 75.0f;
constexpr size_t kFrameCount = 4;

}  // namespace

CheckPoint::~CheckPoint() { gCheckPoints.clear(); }

bool CheckPoint::Initialize() {
    RegisterSound("levelSounds/checkPoint.ogg", "checkPoint");
    frames = LoadAtlasAnimation("checkPoint", owner);
    reached[0] = reached[1] = false;
    gCheckPoints.push_back(this);

    const std::string name = owner ? owner->name : std::string();
    if (frames.frames.size() < kFrameCount)
        std::cout << "Checkpoint \"" << name << "\": the atlas holds " << frames.frames.size()
                  << " \"checkPoint\" frames of " << kFrameCount << "; missing ones are not shown" << std::endl;
    // The collision query only meets an object that has both a body and a box.
    if (owner && !owner->GetComponent<RigidBody>())
        std::cout << "Checkpoint \"" << name << "\" has no RigidBody: no player can reach it" << std::endl;
    if (owner && !owner->GetComponent<BoxCollision>())
        std::cout << "Checkpoint \"" << name << "\" has no BoxCollision: no player can reach it" << std::endl;
    return true;
}

Vec2 CheckPoint::PenaltyPositionFor(const GameObject* player) const {
    // The two players get different spots: with the centre at (100, 40) the object named "Player2"
    // gets (175, 40) and any other, null included, gets (100, 40). The choice goes by the object's
    // name, while the marks in Update go by the player's number.
    if (player && player->name == "Player2") return Vec2(centre.x + kPlayer2Offset, centre.y);
    return centre;
}

void CheckPoint::ShowReachedFrame() {
    Sprite* sprite = owner ? owner->GetComponent<Sprite>() : nullptr;
    if (!sprite) return;
    size_t frame = kReachedByNobody;
    // Tested first, because either single test below would also match when both flags are set.
    if (reached[0] && reached[1])
        frame = kReachedByBoth;
    else if (reached[0])
        frame = kReachedByPlayer1;
    else if (reached[1])
        frame = kReachedByPlayer2;
    ShowFrame(sprite, frames.frames, frame);
}

bool CheckPoint::Update() {
    Transform* transform = owner ? owner->GetComponent<Transform>() : nullptr;
    if (BoxCollision* box = owner ? owner->GetComponent<BoxCollision>() : nullptr) {
        AABB bounds = box->bounds;
        // A box no one has measured yet is measured here, so the first contact gets the true centre.
        if (transform && bounds.min == Vec3() && bounds.max == Vec3()) bounds = ComputeBox(transform, box);
        // A box from x 10 to x 90 gives a centre x of 50. Without a box the last centre stays in
        // use.
        centre = Vec2((bounds.min.x + bounds.max.x) * 0.5f, (bounds.min.y + bounds.max.y) * 0.5f);
    }
    // Refreshed on each Update, since another checkpoint may have cleared a flag here. It runs
    // before the contact tests, so a mark set below shows on the next Update.
    ShowReachedFrame();
    if (!transform) return true;

    for (GameObject* object : gPlayers) {
        PlayerLogic* player = PlayerOf(object);
        if (!player || !object->GetComponent<Transform>()) continue;
        // Already placed here: the position this checkpoint gives the player, compared exactly. A
        // player numbered neither 1 nor 2 never counts as placed.
        const Vec2 position = PenaltyPositionFor(object);
        const bool numbered = player->no == 1 || player->no == 2;
        // The stored position doubles as the memory of the contact, so a player who stays on the
        // checkpoint does not trigger the sound again. The exact comparison works because both
        // values come from the same calculation. Once another checkpoint overwrites the position,
        // this one can be taken again.
        if (numbered && Vec2(player->penaltyPositionX, player->penaltyPositionY) == position) continue;
        if (CollisionQuery(object, owner) == 0) continue;

        player->penaltyPositionX = position.x;
        player->penaltyPositionY = position.y;
        player->poof = true;
        PlaySound("checkPoint");
        const int mark = player->no == 1 ? 0 : 1;
        // This checkpoint is in the list too, so clearing has to come before setting, or the new
        // mark would be wiped at once.
        for (CheckPoint* other : gCheckPoints) other->reached[mark] = false;
        reached[mark] = true;
    }
    return true;
}

}  // namespace Engine
