#pragma once
// The one include of a game script: the engine services a script uses, reached one way.

#include <cstdint>
#include <string>
#include <vector>

#include "Audio/SoundManager.h"
#include "Components/Animation.h"
#include "Components/BoxCollision.h"
#include "Components/Particle.h"
#include "Components/ParticleEmitter.h"
#include "Components/RigidBody.h"
#include "Components/Sprite.h"
#include "Components/SpriteText.h"
#include "Components/Transform.h"
#include "Core/Component.h"
#include "Core/CoreEngine.h"
#include "Core/GameObject.h"
#include "Core/Level.h"
#include "Core/Math.h"
#include "Core/Message.h"
#include "Input/Input.h"
#include "Physics/Physic.h"
#include "Platform/VirtualKeys.h"
#include "Time/FrameClock.h"
#include "Time/Random.h"

namespace Engine {

// ---- Objects ----

// The first object of the running level with exactly this name; none when there is none (or no engine).
ObjectRef FindObject(const std::string& name);
// A new object appended to the running level's list; none without an engine.
ObjectRef CreateObject(const std::string& name);
// Takes the object out of the running level's list; false when it is not there.
bool RemoveObject(GameObject* object);
// The running level's objects (empty without an engine).
const std::vector<std::shared_ptr<GameObject>>& Objects();

// ---- Levels ----

// Sends a text to the engine: "QUIT", "RESTART" or a level name such as "LEVEL_MENU".
void SendToEngine(const std::string& text);
LevelId CurrentLevelId();
// Writes the engine's next-level id; the switch happens after this frame.
void SetNextLevel(LevelId id);
// Sets the active flag of the script and physics systems (pausing clears both).
void SetPlayActive(bool active);
bool PlayActive();

// ---- Frame clock ----

// Seconds of the last frame.
inline double FrameTime() { return gFrameTime; }

// ---- Camera and window ----

Vec2 CameraCentre();
void SetCameraCentre(const Vec2& centre);
// World units per window pixel (1 without a renderer).
float Zoom();
void SetZoom(float zoom);
// The window's outer size in pixels, which screen-fixed objects are placed against.
void WindowSize(int& width, int& height);
// The clear colour as red, green, blue and alpha bytes; false (and nothing read or written)
// without a window system.
bool GetBackgroundColor(uint8_t rgba[4]);
bool SetBackgroundColor(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha);


// ---- Input ----

// Whether a controller is plugged in at that index (0 to 7); false for any other index.
bool ControllerConnected(int controller);

// ---- Sound ----

// The tag and group every script passes.
extern const char* const kSoundTag;
extern const char* const kSoundGroup;
// Registers a sound file under "../Data/Audio/" by name, one-shot or looping.
bool RegisterSound(const std::string& file, const std::string& name);
bool RegisterLoopSound(const std::string& file, const std::string& name);
// Starts the sound unless it plays already.
bool PlaySound(const std::string& name);
// Starts the sound from its beginning even while it plays.
bool RestartSound(const std::string& name);

}  // namespace Engine
