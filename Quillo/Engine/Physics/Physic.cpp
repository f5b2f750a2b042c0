#include "Physics/Physic.h"

#include "Core/Log.h"

namespace Engine {

bool Physic::Load() {
    WriteLog("System", "PHYSIC::LOAD ... DONE");
    return true;
}

bool Physic::Unload() {
    WriteLog("System", "PHYSIC::UNLOAD ... DONE");
    return true;
}

}  // namespace Engine
