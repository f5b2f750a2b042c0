/*
 * Moves a worker by setting a force on its rigid body according to its current state. Update first
 * carries the shadow along and checks for players bumping into it, then runs the step for that
 * state: walking and pausing alternate, while being caught and the run to Santa have steps of
 * their own. Random walkers pick directions against a wall list shared by the workers and filled
 * when it is found empty, and patrol walkers follow a looping list of points. Initialize doubles
 * as the respawn, called again once a caught worker has faded out.
 */
#include "Game/Logic/NPCLogic/NPCLogic.h"

#include <cmath>
#include <iostream>

#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Game/Shared/EndGame.h"
#include "Game/Shared/GameMath.h"
#include "Game/Shared/LevelIds.h"
#include "Game/Shared/PathFile.h"
#include "Game/Shared/Sight.h"
#include "Game/Shared/Walls.h"
#include "Game/Shared/WalkerShadow.h"

namespace Engine {

namespace {

constexpr float kAnimationDelay = 0.1f;
constexpr float kWallStepBack = 5.0f;
constexpr float kSantaFightSeconds = 2.0f;

enum Facing { kFacingBack = 0, kFacingFront = 1, kFacingLeft = 2, kFacingRight = 3 };

// The atlas key of a walk, by facing (the "default facing direction" values).
const char* WalkKey(int facing, bool santa) {
    static const char* const keys[4][2] = {{"npc_back_", "santa_back"},
                                           {"npc_front_", "santa_front"},
                                           {"npc_left_", "santa_left"},
                                           {"npc_right_", "santa_right"}};
    // The facing is used as an index unchecked, so callers must pass 0 to 3; Initialize tests
    // defaultFacing for this reason.
    return keys[facing][santa ? 1 : 0];
}

// Splits the draw into four equal bands of a quarter each: 0.6 lies in the third and gives (1, 0).
// The result has length one, and callers scale it by speed.
Vec2 RandomDirection() {
    const float r = RandomPercent();
    if (r < 0.25f) return Vec2(0.0f, 1.0f);
    if (r < 0.5f) return Vec2(0.0f, -1.0f);
    if (r < 0.75f) return Vec2(1.0f, 0.0f);
    return Vec2(-1.0f, 0.0f);
}

}  // namespace

Transform* NPCLogic::OwnTransform() const { return owner ? owner->GetComponent<Transform>() : nullptr; }

Vec2 NPCLogic::Position() const {
    Transform* t = OwnTransform();
    return t ? Vec2(t->translation.x, t->translation.y) : Vec2();
}

// Replaces the force instead of adding to it, so passing a zero vector ends the push from the last
// step.
void NPCLogic::SetForce(const Vec2& force) {
    if (rigidBody) rigidBody->force = Vec3(force.x, force.y, 0.0f);
}

bool NPCLogic::Initialize() {
    Transform* transform = OwnTransform();
    // Taken on the first call alone. A respawn calls Initialize again and must keep the original
    // point.
    if (!spawnTaken) {
        spawnPoint = transform ? transform->translation : Vec3();
        spawnTaken = true;
    }
    // ChooseDirection draws from this shared list when it has to move a boxed-in worker.
    gNPCSpawnPoints.push_back(spawnPoint);
    choiceTimer = choiceRestore = 1.0f;

    if (!animationsLoaded) {
        sprite = owner ? owner->GetComponent<Sprite>() : nullptr;
        if (sprite) sprite->frameDelay = kAnimationDelay;
        walkLeft = LoadAtlasAnimation(WalkKey(kFacingLeft, santaAnimation), owner);
        walkRight = LoadAtlasAnimation(WalkKey(kFacingRight, santaAnimation), owner);
        walkBack = LoadAtlasAnimation(WalkKey(kFacingBack, santaAnimation), owner);
        walkFront = LoadAtlasAnimation(WalkKey(kFacingFront, santaAnimation), owner);
        animationsLoaded = true;
    }

    state = kNpcPause;
    rigidBody = owner ? owner->GetComponent<RigidBody>() : nullptr;
    SetForce(Vec2());
    speed = 10000.0f;
    legTimer = legRestore = 2.0f;

    RegisterSound("/hokkienVO/h_randomNPC1.ogg", "complain");

    if (gNPCWalls.empty()) GatherStaticBodies(gNPCWalls);

    if (!randomMovement) {
        state = kNpcWalk;
        LoadPatrolPath();
        // Index 0 is the spawn point, where the worker already stands, so it heads for point 1 if
        // there is one.
        pathIndex = patrolPath.size() > 1 ? 1 : 0;
        pathPauseTimer = 0.0f;
        pathPauseLength = 1.0f;
        targetPoint = patrolPath[pathIndex];
        // In the last level a worker that does not come back walks its path without the start point.
        if (CurrentLevelId() == LevelIds::Four && !willRespawn && patrolPath.size() > 1) {
            // The old point 1 slides down to index 0 and pathIndex follows it. targetPoint was
            // read before the erase and still names that same point.
            patrolPath.erase(patrolPath.begin());
            pathIndex = 0;
        }
    }

    // A respawn finds the old shadow still alive and keeps it; without this test each respawn
    // would add another. A worker with scale.y 90 gets its shadow 40 below its centre.
    if (!shadow.lock() && transform) {
        shadowOffset = transform->scale.y / 2.25f;
        shadow = MakeWalkerShadow(owner, shadowOffset);
    }

    // Must follow the movement setup above, since it overrides the walk or pause state chosen
    // there. The worker then stands by until goHitSanta is set.
    if (willHitSanta) {
        fightTime = 0.0f;
        savedScale = transform ? transform->scale : Vec3();
        fightCloud = LoadAtlasAnimation("fightcloud", owner);
        state = kNpcSantaRun;
        goHitSanta = false;
        santa = SharedObject(FindObject("Santa"));
    }

    // The returned animation is dropped; the call is made for what it does to the owner. It comes
    // after the other loads so that the default facing is the last one applied.
    if (defaultFacing >= kFacingBack && defaultFacing <= kFacingRight)
        LoadAtlasAnimation(WalkKey(defaultFacing, santaAnimation), owner);
    return true;
}

// The spawn point goes in before the file is read. A file that cannot be read is logged and does
// not stop Initialize.
void NPCLogic::LoadPatrolPath() {
    patrolPath.clear();
    patrolPath.push_back(Vec2(spawnPoint.x, spawnPoint.y));
    const std::string path = PatrolPathFile(patrolFile);
    if (!ReadPathFile(path, patrolPath)) std::cout << "NPC AI can't find " << path << std::endl;
}

// The shadow is an object of its own, held weakly, so it has to be removed explicitly. Resetting
// the pointer lets a later Initialize make a new one.
bool NPCLogic::Free() {
    if (auto s = shadow.lock()) RemoveObject(s.get());
    shadow.reset();
    return true;
}

bool NPCLogic::Update() {
    Transform* transform = OwnTransform();
    if (auto s = shadow.lock()) {
        if (Transform* t = s->GetComponent<Transform>(); t && transform) {
            t->translation.x = transform->translation.x;
            t->translation.y = transform->translation.y - shadowOffset;
        }
        if (Sprite* ss = s->GetComponent<Sprite>(); ss && sprite) {
            // Copying the transparency makes the shadow fade together with a caught worker.
            ss->transparency = sprite->transparency;
            ss->enabled = sprite->enabled;
        }
    }
    // Skipped for a caught worker because UpdatePlayerContact sets the transparency to 0.5 or 1.0,
    // which would undo the fade in StepCaught on every frame.
    if (state != kNpcCaught) UpdatePlayerContact();
    switch (state) {
        case kNpcHeld: SetForce(Vec2()); break;
        case kNpcCaught: StepCaught(); break;
        case kNpcSantaRun: StepSantaRun(); break;
        case kNpcWalk:
        case kNpcPause: StepWalking(); break;
        default: break;
    }
    return true;
}

// Caught players are ignored, and the first other player in contact settles the matter. complained
// stays set until a frame with no contact, so one bump gives one complaint however long it lasts;
// a hidden worker sets it without a sound.
void NPCLogic::UpdatePlayerContact() {
    for (GameObject* player : gPlayers) {
        PlayerLogic* logic = PlayerOf(player);
        if (!logic || logic->caught || CollisionQuery(player, owner) == 0) continue;
        if (!complained) {
            if (sprite && sprite->enabled) PlaySound("complain");
            complained = true;
        }
        if (sprite) sprite->transparency = 0.5f;
        return;
    }
    complained = false;
    if (sprite) sprite->transparency = 1.0f;
}

void NPCLogic::StepCaught() {
    SetForce(Vec2());
    direction = Vec2();
    if (!sprite) return;
    if (sprite->transparency > 0.0f) {
        sprite->transparency -= static_cast<float>(FrameTime());
        return;
    }
    // Without willRespawn the worker stays in the caught state, faded out and with no force.
    if (!willRespawn) return;
    patrolPath.clear();
    sprite->transparency = 1.0f;
    if (Transform* t = OwnTransform()) t->translation = spawnPoint;
    // Sets the state, timers and path afresh, which takes the worker out of the caught state. The
    // position has to be put back first, as Initialize does not move the worker.
    Initialize();
}

// fightTime grows only while the worker is within reach of Santa, and the level ends once it has
// reached two seconds. If Santa is gone, the worker stops where it is.
void NPCLogic::StepSantaRun() {
    if (!goHitSanta) return;
    if (fightTime >= kSantaFightSeconds) {
        EndLevelIfPresent(false);
        return;
    }
    auto target = santa.lock();
    Transform* theirs = target ? target->GetComponent<Transform>() : nullptr;
    if (!theirs) {
        SetForce(Vec2());
        return;
    }
    const Vec2 at(theirs->translation.x, theirs->translation.y);
    if (ReachedPoint(at, Position())) {
        fightTime += static_cast<float>(FrameTime());
        // Doubles the scale saved at Initialize, not the current one, so a width of 100 becomes
        // 200 and stays there instead of doubling on each frame of the fight.
        if (Transform* t = OwnTransform()) t->scale = Vec3(savedScale.x * 2.0f, savedScale.y * 2.0f, savedScale.z);
        PlayAnimationForward(owner, animationTimer, kAnimationDelay, fightCloud);
        SetForce(Vec2());
    } else {
        PlayAnimationForward(owner, animationTimer, kAnimationDelay, walkFront);
        SetForce(Unit(at - Position()) * speed);
    }
}

void NPCLogic::PlayWalkAnimation() {
    Animation* play = nullptr;
    // The larger component decides, and a tie goes to the vertical pair: (-10000, 0) plays
    // walkLeft, while (0, 0) plays walkBack.
    if (std::fabs(direction.x) > std::fabs(direction.y))
        play = direction.x < 0.0f ? &walkLeft : &walkRight;
    else
        play = direction.y < 0.0f ? &walkFront : &walkBack;
    if (!play->frames.empty()) PlayAnimationForward(owner, animationTimer, kAnimationDelay, *play);
}

void NPCLogic::StepWalking() {
    if (npcStatic) return;
    if (moving) PlayWalkAnimation();
    const float step = static_cast<float>(FrameTime());
    if (randomMovement) {
        if (state == kNpcWalk) {
            SetForce(direction);
            legTimer -= step;
            for (const auto& wall : gNPCWalls) {
                if (CollisionQuery(owner, wall.get()) == 0) continue;
                if (Transform* t = OwnTransform()) {
                    // Unit strips the speed out of direction, so a worker moving with (10000, 0)
                    // is set back 5 in x. This takes it away from the wall before the next leg is
                    // chosen.
                    const Vec2 back = Unit(direction) * kWallStepBack;
                    t->translation.x -= back.x;
                    t->translation.y -= back.y;
                }
                SetForce(Vec2());
                legTimer = legRestore;
                state = kNpcPause;
                break;
            }
            // A wall hit has just refilled legTimer, so this ends just those legs that ran their
            // full time.
            if (legTimer < 0.0f) {
                SetForce(Vec2());
                legTimer = legRestore;
                state = kNpcPause;
            }
        } else {
            SetForce(Vec2());
            choiceTimer -= step;
            if (choiceTimer < 0.0f) {
                choiceTimer = choiceRestore;
                state = kNpcWalk;
                ChooseDirection();
            }
        }
        return;
    }
    // The modulo by the path size below needs at least one point.
    if (patrolPath.empty()) return;
    if (state == kNpcPause) {
        SetForce(Vec2());
        pathPauseTimer += step;
        if (pathPauseTimer < pathPauseLength) return;
        // The path is a loop: with 3 points, index 2 is followed by 0.
        pathIndex = (pathIndex + 1) % static_cast<int32_t>(patrolPath.size());
        targetPoint = patrolPath[pathIndex];
        direction = Unit(targetPoint - Position()) * speed;
        state = kNpcWalk;
        pathPauseTimer = 0.0f;
        return;
    }
    if (!moving) return;
    // On arrival the force is still set below for this frame; the pause step clears it on the
    // next. Until then the direction is worked out anew each frame, so a worker pushed aside still
    // heads for its point.
    if (ReachedPoint(targetPoint, Position())) state = kNpcPause;
    targetPoint = patrolPath[static_cast<size_t>(pathIndex) % patrolPath.size()];
    direction = Unit(targetPoint - Position()) * speed;
    SetForce(direction);
}

void NPCLogic::ChooseDirection() {
    AABB own;
    if (!owner || !owner->GetComponent<BoxCollision>() || !CurrentBox(owner, own)) {
        std::cout << " NO BOX COLLISION FOR NPCLOGIC" << std::endl;
        direction = RandomDirection() * speed;
        return;
    }
    const size_t walls = gNPCWalls.size();
    // With no walls there is nothing to index in the loop, so the direction stays as it was.
    if (walls == 0) return;
    size_t passed = 0;
    // Each pass draws a direction and tests one wall; the last draw stands once every wall in a
    // row is found clear. The worker's own box is read once beforehand, so a touching wall sends
    // the count back to 0 until the limit. With 10 walls a free worker needs 10 draws, and a
    // boxed-in one gives up after 41.
    for (size_t draw = 0;; ++draw) {
        if (draw > 4 * walls) {
            // Boxed in: the worker starts again from a spawn point.
            if (!gNPCSpawnPoints.empty()) {
                const float count = static_cast<float>(gNPCSpawnPoints.size());
                // Taking half off the count keeps a draw of 1.0 inside the list: with 4 points,
                // 3.5 rounds down to 3. The clamp below covers anything higher.
                size_t index = static_cast<size_t>(std::floor((count - 0.5f) * RandomPercent()));
                if (index >= gNPCSpawnPoints.size()) index = gNPCSpawnPoints.size() - 1;
                if (Transform* t = OwnTransform()) t->translation = gNPCSpawnPoints[index];
            }
            return;
        }
        direction = RandomDirection() * speed;
        AABB wallBox;
        const bool touching = CurrentBox(gNPCWalls[passed].get(), wallBox) && TestBoxCollision(wallBox, own);
        if (touching)
            passed = 0;
        else if (++passed == walls)
            return;
    }
}

}  // namespace Engine
