/*
 * Runs the script components: Initialize, Update and Free each pass their step and a lowest type
 * id to Walk, which calls that step on the matching components, object by object in list order.
 * Load and Unload only write to the log. Without an engine of its own the controller uses
 * gCoreEngine, and with neither the walk does nothing.
 */
#include "Logic/LogicController.h"

#include <memory>
#include <vector>

#include "Core/CoreEngine.h"
#include "Core/Log.h"
#include "Debug/Timing.h"

namespace Engine {

bool LogicController::Load() {
    WriteLog("System", "LOGICCONTROLLER::LOAD ... DONE");
    return true;
}

bool LogicController::Unload() {
    WriteLog("System", "LOGICCONTROLLER::UNLOAD ... DONE");
    return true;
}

void LogicController::Walk(Slot slot, int threshold) {
    CoreEngine* core = engine ? engine : gCoreEngine;
    if (!core) return;
    const std::vector<std::shared_ptr<GameObject>> objects = core->objects;
    std::vector<std::shared_ptr<Component>> components;
    for (const auto& object : objects) {
        if (!object) continue;
        // Only the components this walk calls need holding.
        components.clear();
        // Gathered when the object's turn comes, so components that an earlier object's script
        // added here are included.
        for (const auto& component : object->components)
            if (component && static_cast<int8_t>(component->GetTypeId()) >= threshold) components.push_back(component);
        for (const auto& component : components) {
            switch (slot) {
                case Slot::kInitialize: component->Initialize(); break;
                case Slot::kUpdate: component->Update(); break;
                case Slot::kFree: component->Free(); break;
            }
        }
    }
}

bool LogicController::Initialize() {
    Walk(Slot::kInitialize, active ? kFirstScriptId : kFirstPausedScriptId);
    return true;
}

bool LogicController::Update() {
    TimingMark("LogicStart");
    Walk(Slot::kUpdate, active ? kFirstScriptId : kFirstPausedScriptId);
    TimingMark("LogicEnd");
    return true;
}

bool LogicController::Free() {
    // Does not look at active, so components paused by an inactive system are freed as well.
    Walk(Slot::kFree, kFirstScriptId);
    return true;
}

}  // namespace Engine
