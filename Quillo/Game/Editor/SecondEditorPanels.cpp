/*
 * Draws the second editor's windows with immediate-mode widgets: a call shows a value from the
 * model's form and writes the user's edit straight back into it, so nothing has to be collected
 * afterwards. Buttons run the model's operations in the middle of the draw, and picks from the
 * lists are copied into the matching form field. A save that meets an existing level leaves its
 * name in the model, and the replace prompt then appears until it is answered. The functions must
 * be called while a GUI frame is open.
 */
#include "Game/Editor/SecondEditorPanels.h"

#include <imgui.h>

#include <vector>

#include "Core/GameObject.h"
#include "Game/Editor/EditorWidgets.h"
#include "Game/Editor/SecondEditorModel.h"
#include "Game/Logic/ModularSwitch/ModularSwitch.h"
#include "Game/Logic/PatrolAI/PatrolAI.h"
#include "Script/Script.h"

namespace Engine {

namespace {

using Editor::NameList;

// ImGui calls this when it hands edited text back to a field made by InputString. The string takes
// the length of the new text, longer or shorter, before ImGui copies the characters in.
int ResizeString(ImGuiInputTextCallbackData* data) {
    if (data->EventFlag == ImGuiInputTextFlags_CallbackResize) {
        auto* text = static_cast<std::string*>(data->UserData);
        text->resize(static_cast<size_t>(data->BufTextLen));
        // Resizing may move the string's storage, so ImGui is given the new address; with the old
        // one it would write into freed memory.
        data->Buf = text->data();
    }
    return 0;
}

// ImGui wants two ints side by side, while the form keeps them as separate fields, so they pass
// through an array. Writing both back without a test is harmless, as unedited values return
// unchanged.
bool InputInt2(const char* label, int& a, int& b) {
    int values[2] = {a, b};
    const bool changed = ImGui::InputInt2(label, values);
    a = values[0];
    b = values[1];
    return changed;
}

void LevelHeader(SecondEditorModel& model) {
    if (!ImGui::CollapsingHeader("Level Editor")) return;
    SecondEditorForm& form = model.form;
    InputString("Level", form.levelName);
    if (ImGui::Button("Save")) model.Save();
    // Nothing is loaded at this point; the button only sends the message to the engine.
    if (ImGui::Button("Load")) SendToEngine("RESTART");
    const int row = NameList("Level Name", model.levelFiles);
    // A negative row means that nothing was picked in this frame, so the typed name stays.
    if (row >= 0) form.levelName = Editor::LevelNameFromEntry(model.levelFiles[static_cast<size_t>(row)]);
}

void CreateHeader(SecondEditorModel& model) {
    if (!ImGui::CollapsingHeader("Create/Update")) return;
    SecondEditorForm& form = model.form;
    InputString("Object Name", form.objectName);
    ImGui::InputInt("Object ID", &form.objectId);
    // The 1 and 100 are the step of the buttons and the faster step with Ctrl held, not limits on
    // the value.
    ImGui::InputInt("Repeat X", &form.repeatX, 1, 100);
    // Each item ends in a null and the literal's own terminator closes the list. The stored index
    // follows the order here, so reordering the items would change the meaning of the form's
    // values.
    ImGui::Combo("X direction", &form.xDirection, "Right\0Left\0");
    ImGui::InputInt("Repeat Y", &form.repeatY);
    ImGui::Combo("Y direction", &form.yDirection, "Up\0Down\0");
    const int row = NameList("Object List", model.objectNames);
    if (row >= 0) form.objectName = model.objectNames[static_cast<size_t>(row)];
    if (ImGui::Button("Create Object")) model.CreateFromForm();
    if (ImGui::Button("Update Object")) model.UpdateObjects();
}

void SpriteHeaders(SecondEditorModel& model) {
    SecondEditorForm& form = model.form;
    ImGui::Checkbox("Sprite/Sprite Text", &form.textMode);
    // CollapsingHeader stands first so that the header is drawn in both modes and only its
    // contents depend on the mode. With the operands swapped, the header itself would vanish.
    if (ImGui::CollapsingHeader("Sprite Editor") && !form.textMode) {
        InputString("Image Name", form.imageName);
        ImGui::Text("SpriteSheet Size");
        InputInt2("Length, Wdith", form.sheetColumns, form.sheetRows);
        ImGui::Text("Single Image From SpriteSheet");
        InputInt2("X, Y", form.cellX, form.cellY);
        ImGui::DragFloat("Transparency", &form.transparency, 0.01f, 0.0f, 1.0f, "%.3f");
        ImGui::Checkbox("Check X (if row is not 0)", &form.useCellX);
        ImGui::Checkbox("Check Y (if row is not 0)", &form.useCellY);
        const int row = NameList("Sprite Name", model.artFiles);
        // The list holds bare file names, while image names carry their folder: picking "Box.png"
        // gives "Level1Art/Box.png".
        if (row >= 0) form.imageName = "Level1Art/" + model.artFiles[static_cast<size_t>(row)];
    }
    if (ImGui::CollapsingHeader("Sprite Text") && form.textMode) {
        InputString("Sprite_Text", form.text);
        ImGui::ColorEdit3("Text Colour", form.textColour, ImGuiColorEditFlags_NoAlpha);
    }
}

void TransformHeaders(SecondEditorForm& form) {
    if (ImGui::CollapsingHeader("Transform Editor")) {
        ImGui::Text("Scale");
        ImGui::InputFloat2("X,Y", form.scale);
        ImGui::Text("Coordinates");
        ImGui::InputFloat3("X,Y,Z", form.position);
    }
    if (ImGui::CollapsingHeader("RigiBody Editor")) {
        ImGui::Checkbox("BoxCollision", &form.boxTick);
        // Unticking only hides the fields; their values stay in the form and return with the tick.
        if (form.boxTick) {
            ImGui::Text("AABB");
            ImGui::InputFloat2("aabbX,aabbY", form.boxSize);
        }
        ImGui::Checkbox("RigidBody", &form.bodyTick);
        if (form.bodyTick) {
            ImGui::InputFloat("Mass", &form.mass);
            ImGui::InputFloat("Kinematic", &form.kinematic);
            ImGui::Text("Dynamic State");
            ImGui::Combo("DS", &form.state, "Static\0Ghost\0Dynamic\0");
        }
    }
}

// The upper part edits the form and waits for a button. The fields at the end bypass the form and
// write into the components of the level's objects, so an edit there counts at once, without
// "Update Object".
void LogicHeader(SecondEditorModel& model) {
    if (!ImGui::CollapsingHeader("Logic Editor")) return;
    SecondEditorForm& form = model.form;
    InputString("Object Logic", form.logicName);
    ImGui::Checkbox("Add/Update Logic (obj creation)", &form.logicTick);
    if (ImGui::Button("Insert New Logic")) model.InsertLogic();
    if (ImGui::Button("Remove All Logic")) model.RemoveAllLogic();
    const int row = NameList("Logic Name", model.scriptNames);
    if (row >= 0) form.logicName = model.scriptNames[static_cast<size_t>(row)];
    // The row is ignored, because this list only shows the selection's scripts.
    if (!model.selectionScripts.empty()) NameList("Object's Logic", model.selectionScripts);
    // Each object of the shown id gets its own fields; a name is changed only by typing into it.
    for (GameObject* object : SecondEditorModel::ObjectsWithId(form.objectId)) {
        // Objects with the same id produce the same labels, and ImGui tells widgets apart by
        // label. The object's address keeps the "door name" fields of two levers separate.
        ImGui::PushID(object);
        if (ModularSwitch* lever = object->GetComponent<ModularSwitch>()) {
            InputString("door name", lever->doorName);
            ImGui::Checkbox("Is Vertical", &lever->isVertical);
            ImGui::Checkbox("Is on wall", &lever->isOnWall);
        }
        if (PatrolAI* patrol = object->GetComponent<PatrolAI>()) InputString("path name", patrol->patrolFile);
        ImGui::PopID();
    }
}

}  // namespace

// The capacity leaves out the terminator, hence the extra 1: a capacity of 15 offers ImGui 16
// bytes. Longer text goes through ResizeString.
bool InputString(const char* label, std::string& text) {
    return ImGui::InputText(label, text.data(), text.capacity() + 1, ImGuiInputTextFlags_CallbackResize,
                            ResizeString, &text);
}

bool DrawSecondEditorMenuBar(SecondEditorModel& model) {
    bool toMenu = false;
    // EndMainMenuBar may be called only after a successful begin, so this return skips it.
    if (!ImGui::BeginMainMenuBar()) return false;
    if (ImGui::BeginMenu("Editors")) {
        ImGui::MenuItem("Show Editor", nullptr, &model.showObjectEditor);
        ImGui::EndMenu();
    }
    if (ImGui::BeginMenu("Help/Guide")) {
        ImGui::MenuItem("Show Help/Guide", nullptr, &model.showHelp);
        ImGui::EndMenu();
    }
    if (ImGui::BeginMenu("Menu")) {
        // This menu has no items: opening it is the choice. The answer waits until the menu and
        // the bar are closed properly.
        toMenu = true;
        ImGui::EndMenu();
    }
    ImGui::EndMainMenuBar();
    return toMenu;
}

void DrawObjectEditorWindow(SecondEditorModel& model) {
    if (!model.showObjectEditor) return;
    ImGui::SetNextWindowPos(ImVec2(4.0f, 24.0f));
    ImGui::SetNextWindowSize(ImVec2(324.0f, 691.0f));
    // Passing the flag gives the window a close button that clears it. Begin answers false for a
    // collapsed window, yet End is still required, so it stands outside the block.
    if (ImGui::Begin("Object Editor", &model.showObjectEditor)) {
        LevelHeader(model);
        CreateHeader(model);
        SpriteHeaders(model);
        TransformHeaders(model.form);
        LogicHeader(model);
    }
    ImGui::End();
    // This applies to whichever window begins next, and only once for that window. "Help/Guide"
    // sets no position and would take it; "Replace Level" sets its own, which overrides it.
    ImGui::SetNextWindowPos(ImVec2(0.0f, 500.0f), ImGuiCond_Once);
}

void DrawHelpWindow(SecondEditorModel& model) {
    if (!model.showHelp) return;
    if (ImGui::Begin("Help/Guide", &model.showHelp)) {
        ImGui::Text("MOUSE");
        ImGui::BulletText("Left-Click to select objects to get their info");
        ImGui::BulletText("Right-Click to drag the objects");
        ImGui::BulletText("Press Lshift while dragging to snap objects");
        ImGui::Text("CAMERA");
        ImGui::BulletText("Arrow Keys to move camera");
        ImGui::BulletText("Mouse scroll to zoom in and out");
        ImGui::BulletText("Press down Mouse scroll/Middle Mouse Button");
        ImGui::Text("-move to the edge of the screen to move the camera");
    }
    ImGui::End();
}

void DrawReplacePrompt(SecondEditorModel& model) {
    if (model.pendingReplace.empty()) return;
    // The position is set only as the prompt appears, so the user can move it afterwards.
    ImGui::SetNextWindowPos(ImVec2(340.0f, 24.0f), ImGuiCond_Appearing);
    if (ImGui::Begin("Replace Level", nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
        ImGui::Text("%s exists. Replace it?", model.pendingReplace.c_str());
        if (ImGui::Button("Replace")) model.ConfirmSave();
        ImGui::SameLine();
        // Cancelling empties the name, but the window is still finished in this frame; the test at
        // the top hides it from the next one.
        if (ImGui::Button("Cancel")) model.CancelSave();
    }
    ImGui::End();
}

}  // namespace Engine
