/*
 * Forwards the calls a script makes to the engine behind gCoreEngine and to the sound functions.
 * The system concerned is looked up again on each call, not cached, so a missing engine or system
 * gives a neutral answer such as an empty reference, false, or zoom 1. The camera centre needs no
 * engine, because it lives in the global gCameraCentre.
 */
#include "Script/Script.h"

#include "Graphics/Graphic.h"
#include "Logic/LogicController.h"
#include "Physics/Physic.h"
#include "Platform/Platform.h"
#include "Window/Window.h"

namespace Engine {

const char* const kSoundTag = "This part is defaulted to soundName";
const char* const kSoundGroup = "Default";

ObjectRef FindObject(const std::string& name) {
    return gCoreEngine ? gCoreEngine->FindObject(name) : ObjectRef();
}

ObjectRef CreateObject(const std::string& name) {
    return gCoreEngine ? ObjectRef(gCoreEngine->CreateObject(name)) : ObjectRef();
}

bool RemoveObject(GameObject* object) { return gCoreEngine && object && gCoreEngine->RemoveObject(object); }

// The static empty vector outlives the call, so the returned reference stays valid without an
// engine. With one, this is the engine's own list, so adding or removing objects inside a loop
// over it can invalidate the iterators.
const std::vector<std::shared_ptr<GameObject>>& Objects() {
    static const std::vector<std::shared_ptr<GameObject>> none;
    return gCoreEngine ? gCoreEngine->objects : none;
}

void SendToEngine(const std::string& text) {
    if (gCoreEngine) gCoreEngine->DeliverMessage(Message(text));
}

LevelId CurrentLevelId() { return gCoreEngine ? gCoreEngine->currentLevelId : kLevelQuit; }

void SetNextLevel(LevelId id) {
    if (gCoreEngine) gCoreEngine->nextLevelId = id;
}

// Each system is looked up separately, so a missing one does not keep the other from being
// switched.
void SetPlayActive(bool active) {
    if (!gCoreEngine) return;
    if (LogicController* logic = gCoreEngine->GetSystem<LogicController>()) logic->active = active;
    if (Physic* physic = gCoreEngine->GetSystem<Physic>()) physic->active = active;
}

// Reads only the script system's flag, which SetPlayActive writes together with the physics one.
// Without that system play counts as active.
bool PlayActive() {
    LogicController* logic = gCoreEngine ? gCoreEngine->GetSystem<LogicController>() : nullptr;
    return !logic || logic->active;
}

Vec2 CameraCentre() { return Vec2(gCameraCentre[0], gCameraCentre[1]); }

void SetCameraCentre(const Vec2& centre) {
    gCameraCentre[0] = centre.x;
    gCameraCentre[1] = centre.y;
}

float Zoom() {
    Graphic* graphic = gCoreEngine ? gCoreEngine->GetSystem<Graphic>() : nullptr;
    return graphic ? graphic->zoom : 1.0f;
}

void SetZoom(float zoom) {
    if (Graphic* graphic = gCoreEngine ? gCoreEngine->GetSystem<Graphic>() : nullptr) graphic->zoom = zoom;
}

bool GetBackgroundColor(uint8_t rgba[4]) {
    Window* window = gCoreEngine ? gCoreEngine->GetSystem<Window>() : nullptr;
    if (!window) return false;
    for (int i = 0; i < 4; ++i) rgba[i] = window->backgroundColor[i];
    return true;
}

bool SetBackgroundColor(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) {
    Window* window = gCoreEngine ? gCoreEngine->GetSystem<Window>() : nullptr;
    if (!window) return false;
    window->backgroundColor[0] = red;
    window->backgroundColor[1] = green;
    window->backgroundColor[2] = blue;
    window->backgroundColor[3] = alpha;
    return true;
}

// WindowSize is the renderer's (Graphics/Graphic.cpp): the window's size, or the window system's.

bool ControllerConnected(int controller) {
    // The range test comes first, so GetJoystick is not called with an index outside the joystick
    // range.
    return controller >= 0 && controller < Platform::kMaxJoysticks && Platform::GetJoystick(controller).connected;
}


// Uses the same tag and group as PlaySound and RestartSound, so a sound is started under the
// values it was registered with.
bool RegisterSound(const std::string& file, const std::string& name) {
    return AddSound(file, name, kSoundTag, kSoundGroup);
}

bool RegisterLoopSound(const std::string& file, const std::string& name) {
    return AddLoopSound(file, name, kSoundTag, kSoundGroup);
}

bool PlaySound(const std::string& name) { return StartSound(name, kSoundTag, kSoundGroup); }

bool RestartSound(const std::string& name) { return ForceStartSound(name, kSoundTag, kSoundGroup); }

}  // namespace Engine
