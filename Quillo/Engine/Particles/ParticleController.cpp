#include "Particles/ParticleController.h"

#include "Core/Log.h"

namespace Engine {

bool ParticleController::Load() {
    WriteLog("System", "PARTICLECONTROLLER::LOAD ... DONE");
    return true;
}

bool ParticleController::Unload() {
    WriteLog("System", "PARTICLECONTROLLER::UNLOAD ... DONE");
    return true;
}

}  // namespace Engine
