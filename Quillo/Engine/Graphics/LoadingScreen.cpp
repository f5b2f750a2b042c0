#include "Graphics/LoadingScreen.h"

#include <GL/glew.h>

#include "Core/CoreEngine.h"
#include "Graphics/Graphic.h"
#include "Time/FrameClock.h"

namespace Engine {

std::string gLoadingScreenImages[5];

bool CoreEngine::PrepareLoadingScreen() {
    if (gLoadingScreenImages[0].empty()) return false;
    Graphic* graphic = GetSystem<Graphic>();
    if (!graphic) return true;
    // Quad and textures are made once per picture and reused by every later call.
    graphic->LoadingQuad();
    for (const std::string& image : gLoadingScreenImages) graphic->GetTexture(image);
    return true;
}

bool DrawLoadingPage(int page, CoreEngine* engine) {
    if (gLoadingScreenImages[0].empty()) return false;
    Graphic* graphic = engine ? engine->GetSystem<Graphic>() : nullptr;
    if (!graphic || !GlReady() || page < 0 || page > 4) return false;
    if (gShaderProgram) glUseProgram(gShaderProgram);
    graphic->SetShaderMode(2);
    graphic->shaderMode = 2;
    int width = 0, height = 0;
    WindowSize(width, height);
    Mat3 model = Mat3::Translation(gCameraCentre[0], gCameraCentre[1]);
    model *= Mat3::Scale(static_cast<float>(width), static_cast<float>(height));
    graphic->UpdateView();
    graphic->SetShaderMatrices(model);
    // The page is drawn untinted and opaque.
    graphic->SetTransparency(1.0f);
    graphic->SetShaderColor(0, 0, 0, 0);
    // The page named now; a name changed since the last preparation is loaded here.
    graphic->BindTexture(graphic->GetTexture(gLoadingScreenImages[page]), 0.0f, 0.0f);
    graphic->DrawTriangles(graphic->LoadingQuad());
    graphic->SetShaderColor(0, 0, 0, 1);
    return true;
}

bool ShowLoadingScreen(int page, CoreEngine* engine) {
    if (gLoadingScreenImages[0].empty()) {
        if (engine) engine->running = true;
        return false;
    }
    gFrameStartTicks = GetTicks();
    if (DrawLoadingPage(page, engine)) engine->GetSystem<Graphic>()->PresentFrame();
    UpdateFrameTime();
    if (engine) engine->running = false;
    return true;
}

}  // namespace Engine
