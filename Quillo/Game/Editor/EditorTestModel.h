#pragma once
// The image-palette editor's state and its mouse work, without any GUI: the level class reads the
// input into a FrameInput and the panels edit the Panel values; tests drive both directly.

#include <memory>
#include <string>
#include <vector>

#include "Core/Math.h"
#include "Game/Editor/EditorModel.h"
#include "Game/Editor/LevelSave.h"

namespace Engine {
namespace Editor {

constexpr size_t kTextSize = 256;
constexpr float kGridStep = 25.0f;
constexpr ZoomRule kEditorTestZoom{0.05f, 4.0f};
constexpr float kPi = 3.14159265358979f;

// The values a new object is made with and, while an object is selected, the values written into it.
struct Panel {
    char objectName[kTextSize] = "Default";
    int objectId = 0;
    float scale[2] = {100.0f, 100.0f};
    float position[3] = {0.0f, 0.0f, 0.0f};
    float rotation = 0.0f;  // degrees
    bool boxTick = false;
    float boxOffset[2] = {0.0f, 0.0f};
    float boxSize[2] = {0.0f, 0.0f};
    bool bodyTick = false;
    float mass = 1.0f;
    float kinematics = 1.0f;
    int dynamicState = 0;  // 0 "Dynamic", 1 "Static", 2 "Ghost"
    float transparency = 1.0f;
    bool spriteEnabled = false;
    float tint[3] = {0.0f, 0.0f, 0.0f};
    char spriteSource[kTextSize] = "";
    char scriptName[kTextSize] = "";
    char selectionScriptName[kTextSize] = "";
    int count = 1;
    int rowOrColumn = 0;  // 0 "X": columns, 1 "Y": rows
    int columnCount = 1;
    int rowCount = 1;
    char text[kTextSize] = "";
    float textColour[3] = {0.0f, 0.0f, 0.0f};

    // The values after a click drops the selection.
    void ResetForDrop();
    // "Manual input": each tint value of 1 or more becomes 1, of -0.5 or less -0.5.
    void ClampTint();
    // While "Multiple Creation" is open: the count goes into the column or the row count.
    void ApplyMultipleCreation();
};

// The body state the "DS" combo gives: 0 and 2 as they are, anything else static.
int BodyStateFromCombo(int combo);

// One frame of input, in world units, as the level reads it.
struct FrameInput {
    Vec2 mouse;
    bool overGui = false;       // ImGui has a hovered window
    bool textInput = false;     // a text field has focus: Delete, Escape and the arrows are off
    bool placePressed = false;  // the left button went down (the input layer's press)
    bool leftClicked = false;   // ImGui's click of button 0
    bool leftDown = false;      // ImGui's button 0
    bool rightDown = false;
    bool middleDown = false;
    bool shiftDown = false;  // Left Shift
    bool escapePressed = false;
    bool deletePressed = false;
    int wheel = 2;  // 0 down, 1 up, 2 none
    float frameTime = 1.0f / 60.0f;
};

class EditorTestModel {
public:
    Panel panel;
    std::shared_ptr<GameObject> heldObject;
    std::shared_ptr<GameObject> heldText;
    std::shared_ptr<GameObject> selection;
    std::string chosenImage;
    bool noImage = true;
    Vec3 lastPlaced;
    Selection multiSelection;
    RubberBand band;
    GroupDrag groupDrag;
    Pan pan;
    bool singleDrag = false;
    float bandHoldDelay = 0.4f;
    std::vector<std::string> objectNames;
    std::vector<std::string> scriptNames;
    std::vector<std::string> selectionScripts;
    OverwritePrompt overwrite;

    // Makes the object in hand from the panel values and the atlas entry named like the image.
    std::shared_ptr<GameObject> CreateObjectFromImage(const std::string& image, const std::vector<TextureAtlas>& atlases);
    // Makes the text object in hand at the mouse.
    std::shared_ptr<GameObject> CreateTextObject(const Vec2& mouse);

    // The mouse work of an edit-mode frame, in the editor's order, then the write-back into a selection.
    // `zoom` and `camera` are the renderer's zoom and the camera centre. True when the sprites need
    // binding again (a new object in hand).
    bool MouseWork(const FrameInput& input, const std::vector<TextureAtlas>& atlases, float& zoom, float camera[2]);

    // An "Images" button: drops the object in hand, takes the entry as the sprite source and either puts
    // a new object in hand or, with a selection, re-skins the selection.
    void ChooseImage(const std::string& entryName, const std::vector<TextureAtlas>& atlases);

    void Select(const std::shared_ptr<GameObject>& object);
    void FillPanelFrom(const GameObject& object);
    // A click away from the selection: unmarks it and resets the panel.
    void DropSelection();
    // Writes the panel into the selection (a frame's write-back).
    void WriteBack(GameObject& object, const std::vector<TextureAtlas>& atlases);

    // "Add Logic" and "Delete Logic" on the selection.
    bool AddLogic();
    bool DeleteLogic();

    void RebuildObjectNames();
    // Drops every reference to the level's objects and their marks: the objects are about to be freed.
    void ForgetObjects();
    // Puts the whole editor back to its start state (run start).
    void Reset();

private:
    void PlaceHeld(const std::vector<TextureAtlas>& atlases, bool& rebind);
};

}  // namespace Editor
}  // namespace Engine
