/*
 * Draws the editor's menu bar and windows anew in each frame and carries out the level saves they
 * ask for. Widgets edit the session and its model's panel directly; the model's WriteBack later
 * carries most panel values to the selected object, so a window seldom touches an object itself. A
 * save first asks the overwrite prompt: either the level is written at once, or the request waits
 * until AnswerOverwrite finishes it from the prompt's stored name and purpose. DrawEditorTestGui
 * needs an open ImGui frame, and ReadFrameInput gathers the mouse and key state that the model's
 * mouse work takes as its input.
 */
#include "Game/Editor/EditorTestGui.h"

#include <imgui.h>

#include <cstdint>
#include <iostream>

#include "Core/CoreEngine.h"
#include "Core/Utility.h"
#include "Game/Editor/EditorWidgets.h"
#include "Graphics/Graphic.h"
#include "Input/Input.h"
#include "Particles/ParticleController.h"
#include "Time/FrameClock.h"
#include "Platform/VirtualKeys.h"
#include "Window/Window.h"

namespace Engine {
namespace Editor {

EditorTestSession gEditorTest;

// The model lets go of its objects first, because that step also clears their selection marks.
// Assigning a fresh session alone would drop the pointers and leave the sprites marked.
void ResetEditorTestState() {
    gEditorTest.model.ForgetObjects();
    gEditorTest = EditorTestSession();
}

namespace {

constexpr int kListRows = 6;  // the height of every list box here

Graphic* Renderer() { return gCoreEngine ? gCoreEngine->GetSystem<Graphic>() : nullptr; }

const std::vector<TextureAtlas>& Atlases() {
    static const std::vector<TextureAtlas> none;
    Graphic* graphic = Renderer();
    return graphic ? graphic->atlases : none;
}

// Without an engine the message is dropped, so menu items and buttons can call this
// unconditionally.
void Send(const std::string& text) {
    if (gCoreEngine) gCoreEngine->DeliverMessage(Message(0, text));
}

bool ControlDown() { return KeyDown(Vk::Control) || KeyDown(Vk::LControl) || KeyDown(Vk::RControl); }

// Position and size are set without a condition, so ImGui applies them in each frame and the user
// cannot move such a window for good. A width of 0 leaves the size to ImGui, as the New Level
// window does.
void Place(float x, float y, float w, float h) {
    ImGui::SetNextWindowPos(ImVec2(x, y));
    if (w > 0.0f) ImGui::SetNextWindowSize(ImVec2(w, h));
}

// The particle pool and the renderer's fonts are dropped while the objects are written.
template <typename Write>
void AroundSave(Write write) {
    // Each system is tested by itself, so the write still runs when one or both are absent. Both
    // are freed before the write and initialised after it; code passed in here must not draw or
    // use particles.
    ParticleController* particles = gCoreEngine ? gCoreEngine->GetSystem<ParticleController>() : nullptr;
    Graphic* graphic = Renderer();
    if (particles) particles->Free();
    if (graphic) graphic->Free();
    write();
    if (particles) particles->Initialize();
    if (graphic) graphic->Initialize();
}

void WriteLevelNow(EditorTestSession& session, bool replace) {
    AroundSave([&] { SaveLevelChecked(session.levelName, replace); });
    // The colour is saved outside AroundSave, once the renderer and the particles are up again.
    SaveBackgroundColour(session.backgroundColour);
}

void WriteNewLevelNow(EditorTestSession& session, bool replace) {
    session.levelFiles.clear();
    SaveLevelChecked(session.newLevelName, replace);
    // The folder is read again after the write so that a newly saved level can appear in the
    // Levels list.
    ListLevelFolder(session);
    session.showNewLevel = false;
}

void MenuBar(EditorTestSession& session) {
    // ImGui wants the End call of a menu bar or menu only when its Begin returned true, hence the
    // early return here and the End calls inside the branches. Windows follow the opposite rule.
    if (!ImGui::BeginMainMenuBar()) return;
    if (ImGui::BeginMenu("Menu")) {
        if (ImGui::MenuItem("Main Menu")) Send("LEVEL_MENU");
        // The second argument is just text shown beside the item; ImGui does not react to those
        // keys. The Ctrl combinations are read in Shortcuts.
        if (ImGui::MenuItem("Play", "F5 to play")) ToggleEditorPlay(session);
        ImGui::EndMenu();
    }
    if (ImGui::BeginMenu("Files")) {
        if (ImGui::MenuItem("New", "Level ctrl+N")) session.showNewLevel = true;
        if (ImGui::MenuItem("Save", "Level ctrl+S")) SaveEditedLevel(session);
        if (ImGui::MenuItem("Load", "Level ctrl+L")) session.showLevelDirectory = true;
        // The images come with the object editor, whose panel supplies the name, scale and tint
        // for the object a picked image creates.
        if (ImGui::MenuItem("Images", "ctrl+I")) session.showImages = session.showEditor = true;
        ImGui::EndMenu();
    }
    if (ImGui::BeginMenu("Editors")) {
        if (ImGui::MenuItem("Object Editor")) session.showEditor = true;
        if (ImGui::MenuItem("Text Editor")) session.showTextEditor = true;
        if (ImGui::MenuItem("Bg Editor")) session.showBgEditor = true;
        ImGui::EndMenu();
    }
    ImGui::EndMainMenuBar();
}

void Shortcuts(EditorTestSession& session) {
    if (KeyDown(Vk::LControl) && KeyPressed('N')) session.showNewLevel = true;
    if (ControlDown() && KeyPressed('S')) SaveEditedLevel(session);
    if (ControlDown() && KeyPressed('L')) session.showLevelDirectory = true;
    if (ControlDown() && KeyPressed('I')) session.showImages = session.showEditor = true;
}

void ImagesWindow(EditorTestSession& session) {
    Place(300.0f, 470.0f, 720.0f, 250.0f);
    if (ImGui::Begin("Images", &session.showImages)) {
        Graphic* graphic = Renderer();
        if (graphic) graphic->Initialize();
        int button = 0;
        if (graphic) {
            // Textures and atlases are separate lists joined by name, so each texture is compared
            // with each atlas and only matching pairs draw buttons.
            for (const auto& [key, texture] : graphic->textures) {
                for (const TextureAtlas& atlas : graphic->atlases) {
                    if (atlas.imagePath.empty()) continue;
                    // Two spellings match: the key is the image path with the folder in front, as
                    // "Spritesheet/a.png" for "a.png", or the key occurs somewhere inside the
                    // path, as "a.png" in "Spritesheet/a.png".
                    if (key != "Spritesheet/" + atlas.imagePath && atlas.imagePath.find(key) == std::string::npos)
                        continue;
                    // An atlas without a size divides by 1 instead of 0.
                    const float w = atlas.width > 0 ? static_cast<float>(atlas.width) : 1.0f;
                    const float h = atlas.height > 0 ? static_cast<float>(atlas.height) : 1.0f;
                    for (const AtlasEntry& entry : atlas.entries) {
                        // Pixel positions become texture coordinates from 0 to 1. In an atlas 256
                        // wide, an entry at x 64 with width 32 runs from 0.25 to 0.375.
                        const ImVec2 uv0(entry.x / w, entry.y / h), uv1((entry.x + entry.w) / w, (entry.y + entry.h) / h);
                        // Entries of one atlas share a texture, from which ImGui would derive the
                        // same ID for all their buttons. The running number keeps them apart,
                        // across atlases too.
                        ImGui::PushID(button);
                        const bool clicked =
                            ImGui::ImageButton(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture)),
                                               ImVec2(100.0f, 100.0f), uv0, uv1, -1, ImVec4(0, 0, 0, 0),
                                               ImVec4(1, 1, 1, 1));
                        ImGui::PopID();
                        if (clicked) session.model.ChooseImage(entry.name, graphic->atlases);
                        ++button;
                        // Six buttons make a row: after buttons 1 to 5 the next stays on the line,
                        // after the 6th it wraps.
                        if (button % 6 != 0) ImGui::SameLine();
                    }
                }
            }
        }
    }
    // ImGui needs End after Begin even when Begin returned false for a collapsed window, so it
    // stands outside the if here and in the other windows.
    ImGui::End();
}

void LogicsHeader(EditorTestSession& session) {
    EditorTestModel& model = session.model;
    Panel& panel = model.panel;
    if (!ImGui::CollapsingHeader("Logics")) return;
    const int script = NameList("Game Logics", model.scriptNames, kListRows);
    // A pick just fills the name field; the component is added when the button below is pressed. A
    // negative result means no pick and leaves the field alone.
    if (script >= 0) CopyToBuffer(panel.scriptName, model.scriptNames[static_cast<size_t>(script)]);
    if (ImGui::Button("Add Logic")) model.AddLogic();
    if (!model.selection) return;
    // Add Logic is handled before this loop and Delete Logic after it, so neither button changes
    // the components while they are being drawn.
    for (Component* component : model.selection->GetLogicComponents()) {
        // Components of one type show the same labels; the pointer as ID keeps their widgets from
        // reacting together.
        ImGui::PushID(component);
        component->ShowInEditor();
        ImGui::PopID();
    }
    if (!model.selectionScripts.empty()) {
        const int own = NameList("Object's Logic", model.selectionScripts, kListRows);
        if (own >= 0) CopyToBuffer(panel.selectionScriptName, model.selectionScripts[static_cast<size_t>(own)]);
    }
    if (ImGui::Button("Delete Logic")) model.DeleteLogic();
}

void EditorWindow(EditorTestSession& session) {
    EditorTestModel& model = session.model;
    Panel& panel = model.panel;
    Place(0.0f, 20.0f, 300.0f, 700.0f);
    if (ImGui::Begin("Editor", &session.showEditor)) {
        if (ImGui::CollapsingHeader("Object Info")) {
            ImGui::InputText("Object Name", panel.objectName, sizeof panel.objectName);
            ImGui::InputInt("Object ID", &panel.objectId, 1, 100);
            ImGui::Text("List of Objects");
            const int picked = NameList("Object List", model.objectNames, kListRows);
            // This copies a name and does not select that object. While an object is selected, the
            // next WriteBack gives it the picked name.
            if (picked >= 0) CopyToBuffer(panel.objectName, model.objectNames[static_cast<size_t>(picked)]);
        }
        if (ImGui::CollapsingHeader("Transform Info")) {
            ImGui::Text("Scale");
            ImGui::InputFloat2("sX, sY", panel.scale);
            ImGui::Text("Coordinates");
            ImGui::InputFloat3("X,Y,Z", panel.position);
            ImGui::Text("Rotation");
            ImGui::InputFloat("Rot", &panel.rotation, 0.0f, 0.0f, "%f");
        }
        if (ImGui::CollapsingHeader("RigidBody/BoxCollider")) {
            // The tick stands for the component itself: with an object selected, WriteBack adds
            // the component when the box is ticked and removes it when it is cleared. The
            // RigidBody tick below works alike.
            ImGui::Checkbox("BoxCollider", &panel.boxTick);
            if (panel.boxTick) {
                ImGui::Text("BoxCollider");
                ImGui::SliderFloat("OffsetX", &panel.boxOffset[0], -1000.0f, 1000.0f, "%.1f");
                ImGui::SliderFloat("OffsetY", &panel.boxOffset[1], -1000.0f, 1000.0f, "%.1f");
                ImGui::InputFloat2("aabbX, aabbY", panel.boxSize);
            }
            ImGui::Checkbox("RigidBody", &panel.bodyTick);
            if (panel.bodyTick) {
                ImGui::InputFloat("Mass", &panel.mass, 0.0f, 0.0f, "%f");
                ImGui::InputFloat("Kinematics", &panel.kinematics, 0.0f, 0.0f, "%f");
                ImGui::Text("Dynamic States");
                const char* states[] = {"Dynamic", "Static", "Ghost"};
                ImGui::Combo("DS", &panel.dynamicState, states, 3);
            }
        }
        if (ImGui::CollapsingHeader("Sprites")) {
            ImGui::SliderFloat("Transparency", &panel.transparency, 0.0f, 1.0f, "%.3f");
            ImGui::Checkbox("Enable/Disable Sprite", &panel.spriteEnabled);
            if (ImGui::CollapsingHeader("Advanced Coloring")) {
                ImGui::SliderFloat("Red Color", &panel.tint[0], -0.5f, 1.0f, "%.1f");
                ImGui::SliderFloat("Green Color", &panel.tint[1], -0.5f, 1.0f, "%.1f");
                ImGui::SliderFloat("Blue Color", &panel.tint[2], -0.5f, 1.0f, "%.1f");
                ImGui::Text("Manual input for experts, range is from -0.5f to 1.0f");
                ImGui::InputFloat3("Manual input", panel.tint);
                // InputFloat3 takes any number, unlike the sliders' range, so the result is cut
                // here: 3 becomes 1 and -2 becomes -0.5.
                panel.ClampTint();
            }
        }
        LogicsHeader(session);
        if (ImGui::CollapsingHeader("Multiple Creation")) {
            ImGui::SliderInt("Value", &panel.count, 1, 100, "%d");
            const char* axes[] = {"X", "Y"};
            ImGui::Combo("Row/Column", &panel.rowOrColumn, axes, 2);
            // This runs in each frame in which the header is open, so the count is restored after
            // PlaceHeld has counted it down, and the next placement makes a row again.
            panel.ApplyMultipleCreation();
        }
    }
    ImGui::End();
}

void TextEditorWindow(EditorTestSession& session) {
    // Name and scale are the same panel fields the Editor window shows, so a change here is seen
    // there and reaches a selected object as well.
    Panel& panel = session.model.panel;
    Place(995.0f, 20.0f, 280.0f, 300.0f);
    if (ImGui::Begin("Text Editor")) {
        ImGui::InputText("Sprite Name", panel.objectName, sizeof panel.objectName);
        ImGui::Text("Text Size");
        ImGui::InputFloat2("textX, textY", panel.scale);
        ImGui::InputText("Sprite Text", panel.text, sizeof panel.text);
        ImGui::ColorEdit3("Text Color", panel.textColour);
        // Empty text creates nothing. Otherwise the new object starts at the mouse and stays in
        // hand until a click places it.
        if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter)) && panel.text[0] != '\0')
            session.model.CreateTextObject(MouseWorldPosition());
    }
    ImGui::End();
}

void BgEditorWindow(EditorTestSession& session) {
    ImGui::SetNextWindowSize(ImVec2(500.0f, 300.0f));
    if (ImGui::Begin("Bg Editor", &session.showBgEditor))
        ImGui::SliderInt4("Bg Col", session.backgroundColour, 0, 255, "%d");
    ImGui::End();
    // The colour reaches the window straight away as a preview, even with the panel collapsed; it
    // is stored when the level is saved.
    if (Window* window = gCoreEngine ? gCoreEngine->GetSystem<Window>() : nullptr)
        for (int i = 0; i < 4; ++i) window->backgroundColor[i] = static_cast<uint8_t>(session.backgroundColour[i]);
}

void NewLevelWindow(EditorTestSession& session) {
    Place(0.0f, 20.0f, 0.0f, 0.0f);
    if (ImGui::Begin("New Level", &session.showNewLevel)) {
        ImGui::InputText("New Level", session.newLevelName, sizeof session.newLevelName);
        if (ImGui::Button("Save New Level")) SaveNewLevel(session);
    }
    ImGui::End();
}

void LevelDirectoryWindow(EditorTestSession& session) {
    Place(0.0f, 20.0f, 300.0f, 300.0f);
    if (ImGui::Begin("Level Directory", &session.showLevelDirectory)) {
        const int picked = NameList("Levels", session.levelFiles, kListRows);
        if (picked >= 0) ChooseLevelEntry(session, picked);
        // The message carries no level name: a pick in the list has already put it into
        // session.levelName.
        if (ImGui::Button("Load")) {
            Send("RESTART");
            session.showLevelDirectory = false;
        }
    }
    ImGui::End();
}

void OverwriteWindow(EditorTestSession& session) {
    OverwritePrompt& prompt = session.model.overwrite;
    ImGui::SetNextWindowPos(ImVec2(400.0f, 200.0f));
    // The null pointer leaves out the close button, so the question is answered by one of the two
    // buttons. The window is not modal, and other fields can change while it is open.
    if (ImGui::Begin("Replace Level", nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
        ImGui::Text("The level \"%s\" exists. Replace it?", prompt.name.c_str());
        if (ImGui::Button("Replace")) AnswerOverwrite(session, true);
        if (ImGui::Button("Cancel")) AnswerOverwrite(session, false);
    }
    ImGui::End();
}

}  // namespace

void ToggleEditorPlay(EditorTestSession& session) {
    // The mode flips before the message goes out, so whatever handles the restart already finds
    // the new mode.
    session.editing = !session.editing;
    Send("RESTART");
}

void SaveEditedLevel(EditorTestSession& session) {
    // When an answer is needed, nothing is written now; AnswerOverwrite calls the same write step
    // later with replace set.
    if (session.model.overwrite.NeedsAnswer(session.levelName, kSaveLevel)) return;
    WriteLevelNow(session, false);
}

void SaveNewLevel(EditorTestSession& session) {
    if (session.model.overwrite.NeedsAnswer(session.newLevelName, kSaveNewLevel)) return;
    WriteNewLevelNow(session, false);
}

void AnswerOverwrite(EditorTestSession& session, bool replace) {
    OverwritePrompt& prompt = session.model.overwrite;
    if (!prompt.open) return;
    // Purpose and name are copied before Close, so the steps below do not depend on what Close
    // leaves in the prompt.
    const int purpose = prompt.purpose;
    const std::string name = prompt.name;
    prompt.Close();
    if (!replace) {
        std::cout << "Level " << name << " kept; nothing saved\n";
        return;
    }
    // The name asked about is the one written, even if the field changed meanwhile.
    if (purpose == kSaveLevel) {
        CopyToBuffer(session.levelName, name);
        WriteLevelNow(session, true);
    } else if (purpose == kSaveNewLevel) {
        CopyToBuffer(session.newLevelName, name);
        WriteNewLevelNow(session, true);
    }
}

void ChooseLevelEntry(EditorTestSession& session, int index) {
    // The negative test comes before the cast to size_t, and an index outside the list leaves the
    // current choice and name as they were.
    if (index < 0 || static_cast<size_t>(index) >= session.levelFiles.size()) return;
    session.levelChoice = index;
    // An entry "Cave.v2.json" gives the level name "Cave", cut if it is longer than the buffer.
    CopyToBuffer(session.levelName, LevelNameFromEntry(session.levelFiles[static_cast<size_t>(index)]));
}

void ListLevelFolder(EditorTestSession& session) {
    session.levelFiles.clear();
    ListDirectory(session.levelFolder, session.levelFiles);
}

void DrawEditorTestGui(EditorTestSession& session) {
    MenuBar(session);
    Shortcuts(session);
    // A selection reopens the editor in each frame, so closing its window lasts only once nothing
    // is selected.
    if (session.model.selection) session.showEditor = true;
    if (session.showImages) ImagesWindow(session);
    if (session.showNewLevel) NewLevelWindow(session);
    if (session.showLevelDirectory) LevelDirectoryWindow(session);
    if (session.showBgEditor) BgEditorWindow(session);
    if (session.showEditor) EditorWindow(session);
    if (session.showTextEditor) TextEditorWindow(session);
    // Drawn last, so a question raised by the menu, a shortcut or the New Level window appears in
    // the same frame.
    if (session.model.overwrite.open) OverwriteWindow(session);
}

FrameInput ReadFrameInput() {
    FrameInput in;
    in.mouse = MouseWorldPosition();
    const ImGuiIO& io = ImGui::GetIO();
    // A widget held by the mouse (a field just clicked) still counts as over its window.
    in.overGui = ImGui::IsWindowHovered(ImGuiHoveredFlags_AnyWindow | ImGuiHoveredFlags_AllowWhenBlockedByActiveItem |
                                        ImGuiHoveredFlags_AllowWhenBlockedByPopup);
    // MouseWork ignores Escape and Delete while this is set, so those keys edit the text field
    // instead of removing objects.
    in.textInput = io.WantTextInput;
    in.placePressed = KeyPressed(Vk::LButton);
    in.leftClicked = ImGui::IsMouseClicked(0);
    in.leftDown = ImGui::IsMouseDown(0);
    in.rightDown = KeyDown(Vk::RButton);
    in.middleDown = KeyDown(Vk::MButton);
    in.shiftDown = KeyDown(Vk::LShift);
    in.escapePressed = KeyPressed(Vk::Escape);
    in.deletePressed = KeyPressed(Vk::Delete);
    // With no scroll the default of wheel stays. If both directions were reported in one frame,
    // down would win.
    if (WheelScrolled(0)) in.wheel = 0;
    else if (WheelScrolled(1)) in.wheel = 1;
    in.frameTime = static_cast<float>(gFrameTime);
    return in;
}

}  // namespace Editor
}  // namespace Engine
