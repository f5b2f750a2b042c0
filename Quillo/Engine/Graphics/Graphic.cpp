#include "Graphics/Graphic.h"

#include "Core/Log.h"

namespace Engine {

float gCameraCentre[2] = {0.0f, 0.0f};
float gCameraDepth = 0.0f;

bool Graphic::Load() {
    zoom = 1.0f;
    WriteLog("System", "GRAPHIC::LOAD ... DONE");
    return true;
}

bool Graphic::Unload() {
    WriteLog("System", "GRAPHIC::UNLOAD ... DONE");
    return true;
}

}  // namespace Engine
