/*
 * Runs the level editor as a level with two modes, editing and playing, whose state lives in the
 * global editor session and so outlasts a single load. Initialize reads the level and switches
 * logic, physics and particles off for editing or on for playing. Update draws the panels and
 * handles the mouse while editing, then hooks the GUI and the selection rectangle to the renderer.
 * Free drops the pointers to the level's objects and removes those hooks again.
 */
#include "Game/Level/EditorLevels.h"

#include <imgui.h>

#include "Core/CoreEngine.h"
#include "Game/Editor/EditorTestGui.h"
#include "Game/Shared/GuiScreen.h"
#include "Graphics/Graphic.h"
#include "Input/Input.h"
#include "Logic/LogicController.h"
#include "Particles/ParticleController.h"
#include "Physics/Physic.h"
#include "Platform/VirtualKeys.h"
#include "Serialization/LevelFile.h"
#include "Window/Window.h"

namespace Engine {

namespace {

constexpr const char* kScriptFolder = "../Quillo/Game/Logic";

Graphic* Renderer() { return gCoreEngine ? gCoreEngine->GetSystem<Graphic>() : nullptr; }

// Does nothing when the engine or the system is absent, so the level also runs without them.
template <typename T>
void SetActive(bool active) {
    if (T* system = gCoreEngine ? gCoreEngine->GetSystem<T>() : nullptr) system->active = active;
}

}  // namespace

void EditorTest::Load() {
    // The GUI starts at Initialize without a settings file of its own (StartGuiScreen).
}

void EditorTest::Initialize() {
    Editor::EditorTestSession& session = Editor::gEditorTest;
    Editor::EditorTestModel& model = session.model;
    model.bandHoldDelay = 0.4f;
    // Pointers kept from an earlier run of the level must go before the new objects arrive.
    model.ForgetObjects();
    LoadLevelFile(session.levelName);
    model.panel.boxTick = model.panel.bodyTick = model.panel.spriteEnabled = false;
    if (Window* window = gCoreEngine ? gCoreEngine->GetSystem<Window>() : nullptr)
        for (int i = 0; i < 4; ++i) session.backgroundColour[i] = window->backgroundColor[i];
    StartGuiScreen();
    if (session.editing) {
        Editor::ListLevelFolder(session);
        model.scriptNames = Editor::ReadScriptNames(kScriptFolder);
        model.RebuildObjectNames();
    } else {
        LoadLevelFile("UILevel");
    }
    SetActive<LogicController>(!session.editing);
    SetActive<Physic>(!session.editing);
    SetActive<ParticleController>(!session.editing);
    if (Graphic* graphic = Renderer()) graphic->Initialize();
}

void EditorTest::Update() {
    Editor::EditorTestSession& session = Editor::gEditorTest;
    if (!BeginGuiFrame()) return;
    if (KeyPressed(Vk::F5)) Editor::ToggleEditorPlay(session);
    if (session.editing) {
        Editor::DrawEditorTestGui(session);
        Graphic* graphic = Renderer();
        float zoomHere = 1.0f;
        // Without a renderer the zoom binds to a local value, so the mouse work still runs and its
        // zoom change is dropped.
        float& zoom = graphic ? graphic->zoom : zoomHere;
        static const std::vector<TextureAtlas> noAtlases;
        // MouseWork stands before the test of graphic because it must run in each editing frame;
        // only the renderer's fresh Initialize depends on both.
        if (session.model.MouseWork(Editor::ReadFrameInput(), graphic ? graphic->atlases : noAtlases, zoom,
                                    gCameraCentre) &&
            graphic)
            graphic->Initialize();
    }
    ScrollEditorCamera();
    if (Graphic* graphic = Renderer()) graphic->lineDrawCallback = DrawEditorTestRubberBand;
    HookGuiToRenderer();
    // Without a renderer to draw it, the frame ends here.
    if (!GuiHookedToRenderer()) EndGuiFrame();
}

void EditorTest::Free() {
    Editor::EditorTestSession& session = Editor::gEditorTest;
    // The objects are freed after this: nothing may keep pointing at them.
    session.model.ForgetObjects();
    session.model.overwrite.Close();
    StopGuiScreen();
    if (session.editing) {
        session.levelFiles.clear();
        session.model.objectNames.clear();
        session.model.scriptNames.clear();
    }
    if (Graphic* graphic = Renderer()) {
        // The renderer outlives this level's frame work, so its callbacks are cleared to keep it
        // from drawing the editor afterwards.
        graphic->lineDrawCallback = nullptr;
        graphic->overlayCallback = nullptr;
    }
}

void DrawEditorTestRubberBand() {
    const Editor::RubberBand& band = Editor::gEditorTest.model.band;
    Graphic* graphic = Renderer();
    if (!band.active || !graphic) return;
    // The centre is the midpoint of the drag, whichever way it went: from (10, 40) to (50, 20)
    // gives (30, 30). The scale is multiplied in second, so the mesh is sized first and then
    // moved.
    Mat3 model = Mat3::Translation((band.start.x + band.current.x) / 2.0f, (band.start.y + band.current.y) / 2.0f);
    model *= Mat3::Scale(band.corners.max.x - band.corners.min.x, band.corners.max.y - band.corners.min.y);
    graphic->SetShaderMatrices(model);
    graphic->SetShaderColor(0.0f, 0.0f, 0.5f, 0.5f);
    graphic->DrawTriangles(graphic->GetMesh("Center"));
    graphic->SetColour(0.0f, 0.0f, 0.0f, 1.0f);
}

void ScrollEditorCamera() {
    // ImGui's input state exists only with a context, so this must be tested before GetIO.
    if (!ImGui::GetCurrentContext()) return;
    const ImGuiIO& io = ImGui::GetIO();
    if (io.WantTextInput) return;
    // IsKeyPressed also answers true on key repeat, so a held arrow key keeps moving the camera in
    // steps of 20.
    if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_LeftArrow))) gCameraCentre[0] -= 20.0f;
    if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_DownArrow))) gCameraCentre[1] -= 20.0f;
    if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_RightArrow))) gCameraCentre[0] += 20.0f;
    if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_UpArrow))) gCameraCentre[1] += 20.0f;
}

}  // namespace Engine
