#pragma once

#include "Core/Component.h"
#include "Core/System.h"

namespace Engine {

class LogicController : public System {
    QUILLO_SYSTEM(LogicController, 2, "LOGIC_CONTROLLER")
public:
    // Script components are those with a type id (as a signed byte) of at least kFirstScriptId;
    // while the system is inactive only those from kFirstPausedScriptId on are initialised and updated.
    static constexpr int kFirstScriptId = kFirstScriptTypeId;
    static constexpr int kFirstPausedScriptId = kLastPausableTypeId + 1;

    explicit LogicController(CoreEngine* engine = nullptr) : System(engine) {}

    bool Load() override;
    bool Initialize() override;
    bool Update() override;
    bool Free() override;
    bool Unload() override;

    static bool IsScript(ComponentTypeId id) { return static_cast<int8_t>(id) >= kFirstScriptId; }

private:
    enum class Slot { kInitialize, kUpdate, kFree };
    // Walks copies of the object and component lists, so scripts may add and remove objects meanwhile.
    void Walk(Slot slot, int threshold);
};

}  // namespace Engine
