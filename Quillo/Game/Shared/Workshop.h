#pragma once
// The workshop's item pools: material bricks and presents wait "parked" (hidden, out of play) until
// a belt or the furnace releases them, and go back there when used up. Also the light switches'
// hold on the guards.

#include <string>

#include "Script/Script.h"

namespace Engine {

class Brick;
class PlayerLogic;

// Where pool items wait, as they are created.
constexpr float kParkingX = 212.0f;
constexpr float kParkingY = 253.0f;

// Crafts since the run started, stepping over the ten presents of a furnace.
extern int gPresentCursor;

// A new pool item named "Brick": Sprite (hidden, this source), Transform at the parking spot, scale
// 75, RigidBody (dynamic state 2, mass 10), BoxCollision of the given size and a Brick of this kind.
GameObject* CreatePoolItem(const std::string& spriteSource, const std::string& kind, float boxSize);

// Back to the creation state: hidden, not grabbable, no force or velocity, dynamic state 2, the
// body's default friction, at the parking spot.
void Park(GameObject* item);
// In the creation state: hidden, not grabbable, at the parking spot.
bool IsParked(GameObject* item);
// Shown at the position (x, y, z) with no force or velocity; grabbable as asked.
void ReleaseAt(GameObject* item, const Vec3& position, bool grabbable);

// Some player carries the object (compared by object id).
bool IsCarried(const GameObject* item);
// Every player carrying the object has empty hands again, showing its idle frame.
void EmptyHandsOf(const GameObject* item);

// A player's grab from its material belt: the grabbable pool brick it touches becomes the one it
// carries (taken from any other player carrying it), with no force or velocity left.
void GrabPoolBrick(PlayerLogic& player);

// The object has the guard script.
bool IsGuard(GameObject* object);
// A light switch's hold on a guard: with the lights off it sees only through its light cone.
void SetGuardLights(GameObject* guard, bool on);

}  // namespace Engine
