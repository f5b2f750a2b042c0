/*
 * Runs the editor level in two modes, editing and playing, which share one model that outlives a
 * restart. While editing, a frame handles the shortcuts, draws the GUI, gathers mouse and keys
 * into one input record and hands that to the model, which does the actual editing. Switching
 * modes flips a flag and asks for a restart, so Free and Initialize see the new mode and decide
 * from it what to tear down or set up.
 */
#include "Game/Level/SecondEditorLevel.h"

#include <imgui.h>

#include "Core/CoreEngine.h"
#include "Debug/GuiGlue.h"
#include "Game/Editor/SecondEditorPanels.h"
#include "Game/Shared/GuiScreen.h"
#include "Graphics/Graphic.h"
#include "Input/Input.h"
#include "Platform/VirtualKeys.h"
#include "Script/Script.h"
#include "Serialization/LevelFile.h"
#include "Time/FrameClock.h"

namespace Engine {

namespace {

Graphic* Renderer() { return gCoreEngine ? gCoreEngine->GetSystem<Graphic>() : nullptr; }

// GetIO and IsKeyPressed need a current ImGui context, so callers test this before using either.
bool GuiReady() { return ImGuiPlatformStarted() && ImGui::GetCurrentContext(); }

// ImGui's key state with its key repeat, as the last GUI frame left it.
bool GuiKeyPressed(int vk) { return GuiReady() && ImGui::IsKeyPressed(vk, true); }

}  // namespace

// Finds the editor by its type among the registered levels. The object pointers and the rubber
// band's link are dropped while the old model is still intact, and only then is a fresh model
// assigned over it.
void ResetSecondEditorState() {
    for (const auto& registered : LevelRegistry()) {
        auto* editor = dynamic_cast<SecondEditorLevel*>(registered.get());
        if (!editor) continue;
        editor->model.ForgetObjects();
        ForgetRubberBandModel(&editor->model);
        editor->model = SecondEditorModel();
    }
}

SecondEditorLevel::~SecondEditorLevel() { ForgetRubberBandModel(&model); }

void SecondEditorLevel::Initialize() {
    model.ForgetObjects();
    // The file name comes from the form, so a restart reads whichever level the form names at that
    // moment, in both modes.
    LoadLevelFile(model.form.levelName);
    model.bandHoldDelay = 0.4f;
    SetRubberBandModel(&model);
    if (!model.editing) {
        SetPlayActive(true);
        return;
    }
    model.ListFolders();
    model.RebuildObjectNames();
    StartGuiScreen();
    model.singleDrag = false;
    model.group.Reset();
    SetPlayActive(false);
}

void SecondEditorLevel::Update() {
    // No shortcut acts while a text field takes the keys.
    const bool typing = GuiReady() && ImGui::GetIO().WantTextInput;
    if (!typing) {
        if (GuiKeyPressed(Vk::F5)) {
            // Flipped before the restart is requested. Going into play, Free finds editing false
            // and the next level a restart, and keeps the GUI; coming back, it finds editing true
            // and stops the GUI, which Initialize then starts again.
            model.editing = !model.editing;
            model.showObjectEditor = false;
            model.showHelp = false;
            SendToEngine("RESTART");
        }
        if (model.editing && GuiKeyPressed(Vk::F1)) model.Save();
        if (model.editing && GuiKeyPressed(Vk::F2)) SendToEngine("RESTART");
        if (model.editing && KeyDown(Vk::LControl) && KeyDown('R')) model.FitCollidersToScale();
    }

    const bool guiOn = BeginGuiFrame();
    if (model.editing) EditFrame(guiOn, typing);

    if (Graphic* graphic = Renderer()) graphic->lineDrawCallback = DrawEditorRubberBand;
    HookGuiToRenderer();
    if (!GuiHookedToRenderer()) EndGuiFrame();  // nothing draws it: it ends here
}

// Without a GUI frame the windows are not drawn and the left button keeps its default state, since
// it is read from ImGui; the other mouse buttons, the position and the wheel still reach the
// model.
void SecondEditorLevel::EditFrame(bool guiOn, bool typing) {
    bool overGui = false;
    SecondEditorInput input;
    if (guiOn) {
        if (DrawSecondEditorMenuBar(model)) SendToEngine("LEVEL_MENU");
        DrawObjectEditorWindow(model);
        DrawHelpWindow(model);
        DrawReplacePrompt(model);
        // A widget taking the press still leaves the cursor over the GUI.
        overGui = ImGui::IsWindowHovered(ImGuiHoveredFlags_AnyWindow | ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
        const ImGuiIO& io = ImGui::GetIO();
        input.leftDown = io.MouseDown[0];
        input.leftClicked = ImGui::IsMouseClicked(0);
    }
    input.mouse = MouseWorldPosition();
    input.overGui = overGui;
    input.rightDown = KeyDown(Vk::RButton);
    input.middleDown = KeyDown(Vk::MButton);
    input.shift = KeyDown(Vk::LShift);
    if (!typing) {
        input.deleteGroup = KeyPressed(Vk::Delete);
        // Read through ImGui, so holding Delete or an arrow key repeats the action; the group flag
        // above uses the engine's own key test instead.
        input.deleteSelection = GuiKeyPressed(Vk::Delete);
        input.left = GuiKeyPressed(Vk::Left);
        input.down = GuiKeyPressed(Vk::Down);
        input.right = GuiKeyPressed(Vk::Right);
        input.up = GuiKeyPressed(Vk::Up);
    }
    // 0 and 1 name the wheel direction that was reported and -1 means no scroll; if both were
    // reported, 0 wins.
    input.wheel = WheelScrolled(0) ? 0 : (WheelScrolled(1) ? 1 : -1);
    input.frameTime = static_cast<float>(gFrameTime);

    Graphic* graphic = Renderer();
    float noRendererZoom = 1.0f;
    model.MouseFrame(input, gCameraCentre, graphic ? graphic->zoom : noRendererZoom);
}

void SecondEditorLevel::Free() {
    model.ForgetObjects();
    model.CancelSave();
    // The GUI lasts from edit mode into play mode; leaving the level ends it in either mode.
    const bool leaving = gCoreEngine && gCoreEngine->nextLevelId != kLevelRestart;
    if (model.editing || leaving) {
        model.ClearLists();
        StopGuiScreen();
    }
    if (Graphic* graphic = Renderer()) {
        // Cleared only if it is still this level's callback, so one set by other code stays in
        // place.
        if (graphic->lineDrawCallback == DrawEditorRubberBand) graphic->lineDrawCallback = nullptr;
    }
    UnhookGuiFromRenderer();
    ForgetRubberBandModel(&model);
}

}  // namespace Engine
