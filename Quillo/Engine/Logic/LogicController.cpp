#include "Logic/LogicController.h"

#include "Core/Log.h"

namespace Engine {

bool LogicController::Load() {
    WriteLog("System", "LOGICCONTROLLER::LOAD ... DONE");
    return true;
}

bool LogicController::Unload() {
    WriteLog("System", "LOGICCONTROLLER::UNLOAD ... DONE");
    return true;
}

}  // namespace Engine
