/*
 * Runs a guard as a state machine that walks a route, notices players or workers, chases and
 * fights them, and then goes back to what it was doing. Each Update places the shadow and cone,
 * picks the animation and runs one step of the current state. Detect leads from the calm states to
 * alert, alert leads to chase, and returnState remembers where to go afterwards. The heading is
 * shared by movement, sight, cone and animation. SendOnFireRun sends the guard along a second path
 * that ends in panic. The guards share one list of walls, gathered by the first to initialize.
 */
#include "Game/Logic/PatrolAI/PatrolAI.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "Game/Logic/CameraLogic/CameraLogic.h"
#include "Game/Logic/NPCLogic/NPCLogic.h"
#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Game/Shared/GameMath.h"
#include "Game/Shared/PathFile.h"
#include "Game/Shared/PlayerActions.h"
#include "Game/Shared/Sight.h"
#include "Game/Shared/Walls.h"
#include "Game/Shared/WalkerShadow.h"

namespace Engine {

namespace {

constexpr float kAnimationDelay = 0.1f;
constexpr float kSightMargin = 25.0f;
// These widen the guard's box for close range in x and y, whichever way it faces, so a player just
// behind it is noticed too.
constexpr float kNearSideways = 150.0f;
constexpr float kNearAlong = 125.0f;
constexpr float kAlertRise = 40.0f;
constexpr float kConeDrop = 40.0f;
constexpr float kPanSpeed = 0.2f;
// Positions in the frame list Initialize puts together: the guardalert frames come first, then one
// from guardsuspicious. With a single guardalert frame, index 1 is the suspicious one.
constexpr unsigned kAlertChaseFrame = 0;
constexpr unsigned kAlertNoticeFrame = 1;

// Uses the order up, down, left, right, the same as the sight boxes in DetectLit and the animation
// tables in UpdateAnimation. Another value keeps the direction passed in, so a guard can go
// without a default facing.
Vec2 FacingVector(int facing, const Vec2& otherwise) {
    switch (facing) {
        case 0: return Vec2(0.0f, 1.0f);
        case 1: return Vec2(0.0f, -1.0f);
        case 2: return Vec2(-1.0f, 0.0f);
        case 3: return Vec2(1.0f, 0.0f);
        default: return otherwise;
    }
}

Vec2 PositionOf(GameObject* object) {
    Transform* t = object ? object->GetComponent<Transform>() : nullptr;
    return t ? Vec2(t->translation.x, t->translation.y) : Vec2();
}

// An object without a sprite counts as opaque, so the detection's transparency test does not hide
// it.
float TransparencyOf(GameObject* object) {
    Sprite* s = object ? object->GetComponent<Sprite>() : nullptr;
    return s ? s->transparency : 1.0f;
}

// The lock ends on return, so the pointer is valid just as long as something else owns the object.
// Use it at once and do not store it.
Sprite* SpriteOf(const std::weak_ptr<GameObject>& object) {
    auto o = object.lock();
    return o ? o->GetComponent<Sprite>() : nullptr;
}

Transform* TransformOf(const std::weak_ptr<GameObject>& object) {
    auto o = object.lock();
    return o ? o->GetComponent<Transform>() : nullptr;
}

// A companion object with the named engine components, appended to the running level.
std::weak_ptr<GameObject> MakeCompanion(const std::string& name, std::initializer_list<const char*> components) {
    GameObject* made = CreateObject(name);
    if (!made) return {};
    for (const char* type : components) made->AddComponent(type);
    return SharedObject(made);
}

}  // namespace

PatrolAI::PatrolAI(GameObject* owner) : Component(owner) {
    RegisterProperty("Patrol File", patrolFile);
    RegisterProperty("Put out fire path File", firePathFile);
    RegisterProperty("isFireFighter?", isFireFighter);
    RegisterProperty("lengthOfFirepatrol", lengthOfFirePatrol);
    RegisterProperty("Only move in dark", onlyMoveInDark);
    RegisterProperty("StartingNoMove", startingNoMove);
    RegisterProperty("default facing direction", defaultFacing);
    RegisterProperty("Detection Timer", detectionTimer);
    RegisterProperty("will catch npc?", willCatchNpc);
    RegisterProperty("Reappear Timer", reappearTimer);
    RegisterProperty("is fight once?", fightOnce);
    RegisterProperty("is isSanta Anim?", santaAnimation);
    RegisterProperty("is lvl4 FINALFINAL?", finalGuard);
    // The smallest float above 210, about 210.000015. Initialize sets the same value again.
    coneRange = std::nextafter(210.0f, 1000.0f);
}

// The next guard to start gathers its level's walls again.
PatrolAI::~PatrolAI() { gGuardWallsBuilt = false; }

Transform* PatrolAI::OwnTransform() const { return owner ? owner->GetComponent<Transform>() : nullptr; }
RigidBody* PatrolAI::OwnBody() const { return owner ? owner->GetComponent<RigidBody>() : nullptr; }
Sprite* PatrolAI::OwnSprite() const { return owner ? owner->GetComponent<Sprite>() : nullptr; }

Vec2 PatrolAI::Position() const { return PositionOf(owner); }

// Replaces the force instead of adding to it, so a state that wants the guard to stand sets zero.
void PatrolAI::SetForce(const Vec2& force) {
    if (RigidBody* body = OwnBody()) body->force = Vec3(force.x, force.y, 0.0f);
}

bool PatrolAI::Initialize() {
    fightCloud = LoadAtlasAnimation("fightcloud", owner);
    fightTimer = fightRestore = 2.0f;
    npcCatchRange = 250.0f;
    firePathIndex = 0;
    lightsOn = true;

    RegisterSound("voiceOvers/caughtByEnemy.ogg", "caughtGuard");
    RegisterSound("voiceOvers/alert.ogg", "alertSFX");
    RegisterSound("hokkienVO/h_guardAlert1.ogg", "saboAlert");
    RegisterSound("hokkienVO/h_guardPanic1.ogg", "saboPanic");
    RegisterSound("hokkienVO/h_guardCatchPlayer1.ogg", "caughtPlayer");
    RegisterSound("levelSounds/fighting.ogg", "dajia");

    fightSoundReady = true;
    Transform* transform = OwnTransform();
    // The normal size is taken before a fight can enlarge the guard, as both the fight scale and
    // the way back depend on it. A scale of 100 becomes 150 in the cloud.
    normalScale = transform ? transform->scale : Vec3();
    fightScale = Vec3(1.5f * normalScale.x, 1.5f * normalScale.y, normalScale.z);
    fightFirstFrame = true;

    // A second Initialize keeps the companions already made and just sets them up again below, so
    // the level does not collect extra cones and icons.
    if (!companionsMade) {
        cone = MakeCompanion("Cone", {"Sprite", "Transform", "RigidBody"});
        alertIcon = MakeCompanion("PatrolAIAlert", {"Sprite", "Transform"});
        sweatIcon = MakeCompanion("sweating", {"Sprite", "Transform"});
        companionsMade = true;
    }
    if (Sprite* s = SpriteOf(cone)) {
        s->transparency = 0.65f;
        SetSpriteSource(s, "GameObjects/patrolAICone.png");
    }
    if (auto c = cone.lock())
        if (RigidBody* body = c->GetComponent<RigidBody>()) body->dynamicState = RigidBody::kGhost;
    if (Transform* t = TransformOf(cone)) t->scale = Vec3(315.0f, 200.0f, 0.0f);
    if (Sprite* s = SpriteOf(alertIcon)) {
        SetSpriteSource(s, "Vfx/guardalert.png");
        s->enabled = false;
    }
    if (Transform* t = TransformOf(alertIcon)) t->scale = Vec3(50.0f, 50.0f, 0.0f);

    if (!gGuardWallsBuilt) {
        // Walls still listed belong to a level gone before this one.
        gGuardWalls.clear();
        GatherStaticBodies(gGuardWalls);
        gGuardWallsBuilt = true;
    }

    coneRange = std::nextafter(210.0f, 1000.0f);
    // Radians to each side of the heading, about 28 degrees, so the whole cone is about 56 degrees
    // wide. DetectDark compares it with the angle to a player's corners.
    coneHalfAngle = 0.490873873f;
    pauseTimer = 0.0f;

    if (RigidBody* body = OwnBody()) {
        body->kineticFriction = 0.1f;
        body->mass = 1.0f;
    }

    LoadPatrolPath();
    LoadFirePath();

    post = transform ? transform->translation : Vec3();
    detectCountdown = detectRestore = detectionTimer;
    state = startingNoMove ? kGuardAtPost : kGuardPatrol;
    // Gives returnState a valid value before the first detection.
    returnState = state;

    // Index 0 is the place where the guard stands, so the walk begins with the first point after
    // it. A path of one point leaves the index at 0.
    waypointIndex = patrolPath.size() > 1 ? 1 : 0;
    targetPoint = patrolPath.empty() ? Position() : patrolPath[waypointIndex];
    // Without a valid default facing the guard looks toward its first target point.
    heading = FacingVector(defaultFacing, targetPoint - Position());
    heading = Unit(heading) * speed;

    if (Sprite* s = OwnSprite()) s->frameDelay = kAnimationDelay;
    // The Santa set replaces just the walking pictures; idle, flashlight and panic use the guard's
    // own.
    const std::string walker = santaAnimation ? "santa_" : "guard_";
    walkLeft = LoadAtlasAnimation(walker + "left", owner);
    walkRight = LoadAtlasAnimation(walker + "right", owner);
    walkBack = LoadAtlasAnimation(walker + "back", owner);
    walkFront = LoadAtlasAnimation(walker + "front", owner);
    idleLeft = LoadAtlasAnimation("guard_idle_left", owner);
    idleRight = LoadAtlasAnimation("guard_idle_right", owner);
    idleBack = LoadAtlasAnimation("guard_idle_back", owner);
    idleFront = LoadAtlasAnimation("guard_idle_front", owner);
    flashLeft = LoadAtlasAnimation("guard_flash_left_", owner);
    flashRight = LoadAtlasAnimation("guard_flash_right_", owner);
    flashBack = LoadAtlasAnimation("guard_flash_back_", owner);
    flashFront = LoadAtlasAnimation("guard_flash_front_", owner);
    panicAnimation = LoadAtlasAnimation("guard_panic", owner);

    if (auto icon = sweatIcon.lock()) {
        if (Sprite* s = icon->GetComponent<Sprite>()) s->enabled = false;
        sweatAnimation = LoadAtlasAnimation("guardsweat", icon.get());
        if (Sprite* s = icon->GetComponent<Sprite>()) s->frameDelay = kAnimationDelay;
        if (Transform* t = icon->GetComponent<Transform>()) t->scale = Vec3(200.0f, 200.0f, 0.0f);
    }
    if (auto icon = alertIcon.lock()) {
        alertAnimation = LoadAtlasAnimation("guardalert", icon.get());
        Animation suspicious = LoadAtlasAnimation("guardsuspicious", icon.get());
        // The suspicious picture is appended so that one animation holds both icons. Its texture
        // and mesh are borrowed when guardalert came without a texture.
        if (!suspicious.frames.empty()) {
            alertAnimation.frames.push_back(suspicious.frames.front());
            if (alertAnimation.textureId == 0) {
                alertAnimation.textureId = suspicious.textureId;
                alertAnimation.mesh = suspicious.mesh;
            }
        }
        if (Sprite* s = icon->GetComponent<Sprite>()) s->enabled = false;
    }

    // The workers are gathered once, so one created later is not noticed by this guard. Clearing
    // first avoids double entries when Initialize runs again.
    npcObjects.clear();
    if (willCatchNpc)
        for (const auto& object : Objects())
            if (object && object->GetComponent<NPCLogic>()) npcObjects.push_back(object);

    if (transform)
        if (auto made = MakeWalkerShadow(owner, transform->scale.y * 0.5f)) shadow = made;
    return true;
}

bool PatrolAI::Free() {
    if (auto s = shadow.lock()) RemoveObject(s.get());
    shadow.reset();
    return true;
}

void PatrolAI::LoadPatrolPath() {
    patrolPath.clear();
    // The starting position goes in before the file is read. If the file adds nothing, the guard
    // still has one point and StepPause keeps choosing it.
    patrolPath.push_back(Position());
    const std::string path = PatrolPathFile(patrolFile);
    if (!ReadPathFile(path, patrolPath)) std::cout << "Patrol AI can't find " << path << std::endl;
}

// A path that stays empty is allowed: StepFireRun then goes straight to panic.
void PatrolAI::LoadFirePath() {
    firePath.clear();
    const std::string path = FirePathFile(firePathFile);
    if (!ReadPathFile(path, firePath)) std::cout << "Patrol AI can't find " << path << std::endl;
}

void PatrolAI::SendOnFireRun() {
    if (finalGuard) {
        state = kGuardPatrol;
        return;
    }
    // A guard that is not busy leaves at once. One in alert or chase finishes that first and finds
    // the fire run in returnState, so a fight is not cut off halfway.
    if (state == kGuardAtPost || state == kGuardPatrol || state == kGuardPause || state == kGuardReturn)
        state = kGuardFireRun;
    else
        returnState = kGuardFireRun;
}

// ---- Frame ----

bool PatrolAI::Update() {
    Transform* transform = OwnTransform();
    if (auto s = shadow.lock()) {
        if (Transform* t = s->GetComponent<Transform>(); t && transform) {
            t->translation.x = transform->translation.x;
            // Half the guard's height below its centre puts the shadow at its feet, also while the
            // fight scale is on.
            t->translation.y = transform->translation.y - transform->scale.y * 0.5f;
        }
        if (Sprite* ss = s->GetComponent<Sprite>())
            if (Sprite* own = OwnSprite()) ss->enabled = own->enabled;
    }
    // The cone and the animation come before the state's step, so they show the heading and state
    // the previous frame ended with.
    PlaceCone();
    UpdateAnimation();
    switch (state) {
        case kGuardAtPost: StepAtPost(); break;
        case kGuardPatrol: StepPatrol(); break;
        case kGuardPause: StepPause(); break;
        case kGuardAlert: StepAlert(); break;
        case kGuardChase: StepChase(); break;
        case kGuardFireRun: StepFireRun(); break;
        case kGuardPanic: UpdatePanicContact(); break;
        case kGuardReturn: StepReturn(); break;
        default: break;
    }
    return true;
}

void PatrolAI::PlaceCone() {
    Transform* t = TransformOf(cone);
    if (!t) return;
    const Vec2 u = Unit(heading);
    // acos covers just 0 to pi, so a heading that points down takes the angle from the full turn:
    // for (0, -1) it gives 1.571 and the rotation becomes 4.712. The clamp keeps a rounding error
    // beyond 1 from turning the result into NaN.
    const float angle = std::acos(std::max(-1.0f, std::min(1.0f, u.x)));
    t->rotation = u.y >= 0.0f ? angle : 6.28319f - angle;
    const Vec2 p = Position();
    t->translation = Vec3(p.x, p.y - kConeDrop, 0.0f);
}

// StepChase asks this too, so the cloud and the hidden alert icon follow the same test of
// distance.
bool PatrolAI::Fighting() const {
    if (state != kGuardChase) return false;
    auto t = target.lock();
    return t && ReachedPoint(PositionOf(t.get()), Position());
}

bool PatrolAI::ConeShown() const {
    Sprite* s = SpriteOf(cone);
    return s && s->enabled;
}

void PatrolAI::UpdateAnimation() {
    Transform* transform = OwnTransform();
    if (auto icon = sweatIcon.lock()) {
        if (Transform* t = icon->GetComponent<Transform>(); t && transform) t->translation = transform->translation;
        PlayAnimationForward(icon.get(), sweatTimer, kAnimationDelay, sweatAnimation);
    }
    if (Fighting()) {
        HideAlert();
        if (transform) transform->scale = fightScale;
        // The first call of a fight starts from a zeroed timer with a delay of 0, and later calls
        // use the normal delay. The flag is set again as soon as the guard is not fighting, ready
        // for the next fight.
        if (fightFirstFrame) {
            animationTimer = 0.0f;
            PlayAnimationForward(owner, animationTimer, 0.0f, fightCloud);
            fightFirstFrame = false;
        } else {
            PlayAnimationForward(owner, animationTimer, kAnimationDelay, fightCloud);
        }
        return;
    }
    fightFirstFrame = true;
    if (transform) transform->scale = normalScale;
    const int direction = DirectionIndex(heading);
    // The order of each table must match DirectionIndex: a guard walking up shows its back, so
    // back comes first.
    Animation* idle[] = {&idleBack, &idleFront, &idleLeft, &idleRight};
    Animation* walk[] = {&walkBack, &walkFront, &walkLeft, &walkRight};
    Animation* flash[] = {&flashBack, &flashFront, &flashLeft, &flashRight};
    Animation* play = nullptr;
    // Panic and standing at the post win over the rest. A guard that moves just in the dark also
    // looks idle while it waits at its post in the patrol or pause state. Otherwise a visible cone
    // means the lights are off, and the flashlight pictures are used.
    if (state == kGuardPanic)
        play = &panicAnimation;
    else if (state == kGuardAtPost)
        play = idle[direction];
    else if ((state == kGuardPatrol || state == kGuardPause) && onlyMoveInDark && ReachedPoint(XY(post), Position()))
        play = idle[direction];
    else
        play = ConeShown() ? flash[direction] : walk[direction];
    // An animation without frames is skipped and the sprite keeps its last picture.
    if (!play->frames.empty()) PlayAnimationForward(owner, animationTimer, kAnimationDelay, *play);
}

// ---- Detection ----

void PatrolAI::Detect() {
    std::shared_ptr<GameObject> found;
    if (DetectTarget(found)) {
        target = found;
        // The old state has to be saved before it is overwritten, because alert and chase both end
        // by going back to it.
        returnState = state;
        state = kGuardAlert;
    }
}

// Both ways of looking also switch the cone's sprite, off in the light and on in the dark, so the
// cone follows the lights whenever a detecting state runs.
bool PatrolAI::DetectTarget(std::shared_ptr<GameObject>& found) {
    return lightsOn ? DetectLit(found) : DetectDark(found);
}

bool PatrolAI::DetectLit(std::shared_ptr<GameObject>& found) {
    if (Sprite* s = SpriteOf(cone)) s->enabled = false;
    const Vec2 p = Position();
    AABB own;
    // Without a box of its own the guard is treated as a point, and the margins below still give
    // it an area to see in.
    if (!CurrentBox(owner, own)) {
        own.min = Vec3(p.x, p.y, 1.0f);
        own.max = Vec3(p.x, p.y, 1.0f);
    }
    // The sight box starts at the guard's centre, reaches sightLength ahead and sticks out 25
    // units past the body on both sides. A guard at the origin with a box 100 wide, facing up,
    // covers x from -75 to 75 and y from 0 to sightLength.
    AABB sight = own;
    switch (DirectionIndex(heading)) {
        case 0:
            sight.min = Vec3(own.min.x - kSightMargin, p.y, 1.0f);
            sight.max = Vec3(own.max.x + kSightMargin, p.y + sightLength, 1.0f);
            break;
        case 1:
            sight.min = Vec3(own.min.x - kSightMargin, p.y - sightLength, 1.0f);
            sight.max = Vec3(own.max.x + kSightMargin, p.y, 1.0f);
            break;
        case 2:
            sight.min = Vec3(p.x - sightLength, own.min.y - kSightMargin, 1.0f);
            sight.max = Vec3(p.x, own.max.y + kSightMargin, 1.0f);
            break;
        default:
            sight.min = Vec3(p.x, own.min.y - kSightMargin, 1.0f);
            sight.max = Vec3(p.x + sightLength, own.max.y + kSightMargin, 1.0f);
            break;
    }
    AABB near = own;
    near.min.x -= kNearSideways;
    near.max.x += kNearSideways;
    near.min.y -= kNearAlong;
    near.max.y += kNearAlong;

    for (GameObject* player : gPlayers) {
        PlayerLogic* logic = PlayerOf(player);
        // A see-through player is not noticed, and neither is a frozen one: StepChase freezes its
        // target, so a second guard does not go after a player already being chased.
        if (!logic || TransparencyOf(player) < 1.0f || logic->frozen) continue;
        // Touching the guard is enough by itself; the wall test applies just to players seen at a
        // distance.
        bool seen = CollisionQuery(owner, player) != 0;
        AABB box;
        if (!seen && CurrentBox(player, box))
            seen = (BoxesOverlap(box, sight) || BoxesOverlap(box, near)) && !IsSightBlocked(owner, player);
        if (seen) {
            found = SharedObject(player);
            if (found) return true;
        }
    }
    if (!willCatchNpc) return false;
    for (const auto& worker : npcObjects) {
        NPCLogic* npc = worker ? worker->GetComponent<NPCLogic>() : nullptr;
        // Workers that another guard holds or has caught are left out, so two guards do not fight
        // over one.
        if (!npc || !npc->shouldBeCaught || TransparencyOf(worker.get()) < 1.0f || npc->state == kNpcHeld ||
            npc->state == kNpcCaught)
            continue;
        bool seen = CollisionQuery(owner, worker.get()) != 0;
        AABB box;
        if (!seen && CurrentBox(worker.get(), box))
            seen = BoxesOverlap(box, sight) && !IsSightBlocked(owner, worker.get());
        if (!seen) {
            const Vec2 d = PositionOf(worker.get()) - p;
            // Distance between the centres, here with no wall test, so a worker closer than
            // npcCatchRange is noticed through a wall and from behind.
            seen = std::sqrt(d.x * d.x + d.y * d.y) < npcCatchRange;
        }
        if (seen) {
            found = worker;
            return true;
        }
    }
    return false;
}

// Looks just for players; workers are noticed only while the lights are on.
bool PatrolAI::DetectDark(std::shared_ptr<GameObject>& found) {
    if (Sprite* s = SpriteOf(cone)) s->enabled = true;
    Transform* transform = OwnTransform();
    if (!transform) return false;
    const Vec3 g = transform->translation;
    const Vec2 facing = Unit(heading);
    for (GameObject* player : gPlayers) {
        PlayerLogic* logic = PlayerOf(player);
        if (!logic || TransparencyOf(player) < 1.0f || logic->frozen) continue;
        bool seen = CollisionQuery(owner, player) != 0;
        AABB box;
        if (!seen && CurrentBox(player, box)) {
            // One corner of the player's box inside the cone is enough. Facing right, a corner 100
            // ahead and 50 up lies at 0.464 radians and counts; at 60 up it is 0.540, beyond the
            // half angle of 0.491.
            const Vec3 corners[] = {Vec3(box.max.x, box.max.y, box.max.z), Vec3(box.min.x, box.min.y, box.min.z),
                                    Vec3(box.min.x, box.max.y, 0.0f), Vec3(box.max.x, box.min.y, 0.0f)};
            for (const Vec3& c : corners) {
                const Vec3 d(c.x - g.x, c.y - g.y, c.z - g.z);
                if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) > coneRange) continue;
                const Vec2 toCorner = Unit(Vec2(d.x, d.y));
                const float dot = std::max(-1.0f, std::min(1.0f, toCorner.x * facing.x + toCorner.y * facing.y));
                if (std::acos(dot) < coneHalfAngle && !IsSightBlocked(owner, player)) {
                    seen = true;
                    break;
                }
            }
        }
        if (seen) {
            found = SharedObject(player);
            if (found) return true;
        }
    }
    return false;
}

// ---- States ----

void PatrolAI::HideAlert() {
    if (Sprite* s = SpriteOf(alertIcon)) s->enabled = false;
}

// A frame the animation does not have leaves the icon as it is.
void PatrolAI::ShowAlertFrame(unsigned frame) {
    auto icon = alertIcon.lock();
    if (!icon) return;
    if (frame < alertAnimation.frames.size()) SetAnimationFrame(icon.get(), alertAnimation, frame);
}

// Turns the icon on but does not turn it off, which is left to HideAlert. It floats 40 units above
// the guard's upper edge, so 90 above the centre of a guard 100 high.
void PatrolAI::PlaceAlert(GameObject* targetObject) {
    Sprite* s = SpriteOf(alertIcon);
    if (!s) return;
    PlayerLogic* player = PlayerOf(targetObject);
    const bool worker = targetObject && targetObject->GetComponent<NPCLogic>();
    if ((player && !player->caught) || worker) s->enabled = true;
    Transform* own = OwnTransform();
    if (Transform* t = TransformOf(alertIcon); t && own)
        t->translation = Vec3(own->translation.x, own->translation.y + own->scale.y * 0.5f + kAlertRise,
                              own->translation.z);
}

void PatrolAI::StepAtPost() {
    HideAlert();
    Detect();
    SetForce(Vec2());
    // A chase leaves the heading pointing at its target, so the default facing is put back each
    // frame.
    heading = FacingVector(defaultFacing, heading);
    // After a chase the guard comes back to this state away from its post; StepReturn then walks
    // it home and hands over to this state again.
    if (!ReachedPoint(XY(post), Position())) state = kGuardReturn;
}

void PatrolAI::StepPatrol() {
    HideAlert();
    Detect();
    // Detect may just have raised the alert, and going on would overwrite it and keep the guard
    // walking.
    if (state != kGuardPatrol) return;
    const Vec2 p = Position();
    if (ReachedPoint(targetPoint, p)) state = kGuardPause;
    // With the lights on, this guard goes home just while its next point is index 1; on any other
    // leg the code below replaces the force and it finishes the round. On a path of three points,
    // lights that come on during the leg to 2 let it walk to 2 and 0, and then it waits with index
    // 1 next.
    if (onlyMoveInDark) {
        if (!ReachedPoint(XY(post), p)) {
            heading = Unit(XY(post) - p) * speed;
            SetForce(heading);
        } else if (lightsOn && waypointIndex == 1) {
            SetForce(Vec2());  // waits at its post instead of drifting past it
        }
        if (lightsOn && waypointIndex == 1) return;
    }
    if (patrolPath.empty()) return;
    targetPoint = patrolPath[static_cast<size_t>(waypointIndex) % patrolPath.size()];
    heading = Unit(targetPoint - p) * speed;
    SetForce(heading);
}

void PatrolAI::StepPause() {
    HideAlert();
    Detect();
    SetForce(Vec2());
    pauseTimer += static_cast<float>(FrameTime());
    // The timer is cleared just when the pause ends, so an alert in between does not start the
    // pause over.
    if (pauseTimer < pauseLength) return;
    if (!patrolPath.empty()) {
        // The route is a loop: with three points the index goes 0, 1, 2 and back to 0.
        waypointIndex = (waypointIndex + 1) % static_cast<int32_t>(patrolPath.size());
        targetPoint = patrolPath[waypointIndex];
    }
    heading = Unit(targetPoint - Position()) * speed;
    state = kGuardPatrol;
    pauseTimer = 0.0f;
}

void PatrolAI::StepAlert() {
    auto noticed = target.lock();
    PlaceAlert(noticed.get());
    ShowAlertFrame(kAlertNoticeFrame);
    SetForce(Vec2());
    std::shared_ptr<GameObject> found;
    // The target must stay in sight for the whole countdown. Losing it for one frame sends the
    // guard back to its earlier state with the full time restored, so a countdown of 1 second that
    // has reached 0.1 starts at 1 again.
    if (!DetectTarget(found)) {
        HideAlert();
        state = returnState;
        detectCountdown = detectRestore;
        return;
    }
    // The one noticed may change from frame to frame, and the countdown goes on regardless.
    target = found;
    PlayerLogic* player = PlayerOf(found.get());
    detectCountdown -= static_cast<float>(FrameTime());
    if (player && !player->frozen) PlaySound("alertSFX");
    if (detectCountdown > 0.0f) return;
    if (player) {
        PlaySound("caughtPlayer");
        player->sweating = true;
    }
    // The countdown is not refilled here; StepChase does that when the fight ends or the target is
    // gone.
    state = kGuardChase;
    if (Sprite* s = SpriteOf(alertIcon)) s->enabled = true;
    ShowAlertFrame(kAlertChaseFrame);
}

void PatrolAI::StepChase() {
    auto chased = target.lock();
    if (!chased) {  // the target left the level
        HideAlert();
        SetForce(Vec2());
        state = returnState;
        detectCountdown = detectRestore;
        return;
    }
    // The fight cloud replaces the icon while they fight.
    if (Fighting()) HideAlert();
    else PlaceAlert(chased.get());
    Transform* own = OwnTransform();
    Transform* theirs = chased->GetComponent<Transform>();
    if (own && theirs) {
        const Vec3 d(theirs->translation.x - own->translation.x, theirs->translation.y - own->translation.y,
                     theirs->translation.z - own->translation.z);
        const Vec3 u = Unit(d);
        SetForce(Vec2(u.x * speed, u.y * speed));
        // Not scaled to the speed as in the other states; PlaceCone and DetectDark take its unit
        // vector, so the length does not matter to them.
        heading = Vec2(d.x, d.y);
    }
    PlayerLogic* player = PlayerOf(chased.get());
    NPCLogic* worker = chased->GetComponent<NPCLogic>();
    // Another guard has caught the player in the meantime, so this one gives up without a fight.
    if (player && player->caught) {
        state = returnState;
        return;
    }
    // The target is marked from the first step of the chase, not when it is reached, which also
    // keeps other guards from noticing it.
    if (player) player->frozen = true;
    if (RigidBody* body = chased->GetComponent<RigidBody>()) body->dynamicState = RigidBody::kGhost;
    if (worker) worker->state = kNpcHeld;
    if (!ReachedPoint(PositionOf(chased.get()), Position())) return;

    const float step = static_cast<float>(FrameTime());
    fightTimer -= step;
    // The flag lets the sound start once per fight, and it is set again when the fight is over.
    if (fightSoundReady) {
        fightSoundReady = false;
        PlaySound("dajia");
    }
    // Gives back the time just taken, so the timer stands still and a fight with a worker does not
    // end by itself when fightOnce is set. Fights with players still run out.
    if (fightOnce && worker) fightTimer += step;
    if (fightTimer > 0.0f) return;

    fightSoundReady = true;
    // UpdateAnimation enlarged the guard earlier in this frame, so the size is put back before the
    // state changes.
    if (own) own->scale = normalScale;
    fightTimer = fightRestore;
    HideAlert();
    detectCountdown = detectRestore;
    // Must come before the catch is carried out below, as nothing after this point sets the state
    // again.
    state = returnState;
    if (player) {
        CatchTarget(chased.get());
    } else if (worker) {
        if (RigidBody* body = chased->GetComponent<RigidBody>()) body->force = Vec3();
        worker->state = kNpcCaught;
        // Without this the last push toward the worker would stay on the guard's body.
        SetForce(Vec2());
    }
}

void PatrolAI::CatchTarget(GameObject* targetObject) {
    PlayerLogic* player = PlayerOf(targetObject);
    // When the player could not be caught there is no place to come back to, so the camera stays
    // where it is.
    if (!CatchPlayer(targetObject) || !player) return;
    // The camera shows where this player comes back.
    if (CameraLogic* camera = FindObject("CameraLogic")->GetComponent<CameraLogic>())
        camera->PanTo(CameraCentre(), Vec2(player->penaltyPositionX, player->penaltyPositionY), kPanSpeed);
}

void PatrolAI::StepFireRun() {
    HideAlert();
    Detect();
    // The index is kept when an alert interrupts the run, so the guard goes on to the same point
    // afterwards. This test also keeps the access below within the path.
    if (firePathIndex < 0 || static_cast<size_t>(firePathIndex) >= firePath.size()) {
        // An empty path, or one run before: the guard panics where it stands.
        PlaySound("saboPanic");
        state = kGuardPanic;
        SetForce(Vec2());
        return;
    }
    const Vec2 p = Position();
    targetPoint = firePath[firePathIndex];
    heading = Unit(targetPoint - p) * speed;
    SetForce(heading);
    if (!ReachedPoint(targetPoint, p)) return;
    ++firePathIndex;
    // Reaching the last point starts the panic in the same frame: with two points the index goes
    // from 1 to 2, which equals the size.
    if (static_cast<size_t>(firePathIndex) >= firePath.size()) {
        PlaySound("saboPanic");
        state = kGuardPanic;
        SetForce(Vec2());
    }
}

// Panic has no way out of its own: this step neither looks for targets nor changes the state. The
// guard turns half transparent while a player who is not caught touches it, and opaque again as
// soon as none does.
void PatrolAI::UpdatePanicContact() {
    float transparency = 1.0f;
    for (GameObject* player : gPlayers) {
        PlayerLogic* logic = PlayerOf(player);
        if (logic && !logic->caught && CollisionQuery(player, owner) != 0) {
            transparency = 0.5f;
            break;
        }
    }
    if (Sprite* s = OwnSprite()) s->transparency = transparency;
    HideAlert();
    if (Sprite* s = SpriteOf(cone)) s->enabled = false;
    // The sweat icon takes the guard's transparency so that the two fade together.
    if (Sprite* s = SpriteOf(sweatIcon)) {
        s->enabled = true;
        s->transparency = transparency;
    }
    SetForce(Vec2());
}

// Does not look for targets on the way; the guard notices players again once it stands at its
// post.
void PatrolAI::StepReturn() {
    HideAlert();
    const Vec2 p = Position();
    if (ReachedPoint(XY(post), p)) {
        state = kGuardAtPost;
        SetForce(Vec2());
        return;
    }
    heading = Unit(XY(post) - p) * speed;
    SetForce(heading);
}

}  // namespace Engine
