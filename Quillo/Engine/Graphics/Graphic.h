#pragma once

#include "Core/System.h"

namespace Engine {

// Point the camera looks at; written by scripts, editors and ResetViewState.
extern float gCameraCentre[2];
extern float gCameraDepth;

class Graphic : public System {
    QUILLO_SYSTEM(Graphic, 1, "GRAPHIC")
public:
    explicit Graphic(CoreEngine* engine = nullptr) : System(engine) {}

    float zoom = 1.0f;

    bool Load() override;
    bool Unload() override;
};

}  // namespace Engine
