#pragma once
// The second editor's state and operations, free of any GUI: a form that builds objects (singly or in
// rows and columns) and updates every object of one id, and its mouse rules over the editors' model.

#include <memory>
#include <string>
#include <vector>

#include "Core/GameObject.h"
#include "Core/Math.h"
#include "Game/Editor/EditorModel.h"
#include "Game/Editor/LevelSave.h"

namespace Engine {

// The values the form's widgets edit; they last for the run.
struct SecondEditorForm {
    std::string levelName = "Default";
    std::string objectName = "Default";
    int objectId = 0;
    int repeatX = 1;
    int xDirection = 0;  // 0 "Right", 1 "Left"
    int repeatY = 1;
    int yDirection = 0;  // 0 "Up", 1 "Down"
    bool textMode = false;
    std::string imageName = "GameObjects/WhiteBlock.png";
    int sheetColumns = 1;
    int sheetRows = 1;
    int cellX = 1;
    int cellY = 1;
    float transparency = 1.0f;
    bool useCellX = false;
    bool useCellY = false;
    std::string text;
    float textColour[3] = {0.0f, 0.0f, 0.0f};
    float position[3] = {0.0f, 0.0f, 0.0f};
    float scale[2] = {50.0f, 50.0f};
    bool boxTick = false;
    float boxSize[2] = {0.0f, 0.0f};
    bool bodyTick = false;
    float mass = 1.0f;
    float kinematic = 1.0f;
    int state = 0;  // "DS": 0 "Static", 1 "Ghost", 2 "Dynamic"
    bool logicTick = false;
    std::string logicName;
};

// "DS" to RigidBody::dynamicState and back.
int DynamicStateFromForm(int state);
int FormStateFromDynamic(int dynamicState);

// One edit-mode frame of mouse and keys, as the level reads them.
struct SecondEditorInput {
    Vec2 mouse;
    bool leftDown = false;
    bool leftClicked = false;
    bool rightDown = false;
    bool middleDown = false;
    bool overGui = false;
    bool shift = false;
    bool deleteGroup = false;      // Delete newly pressed
    bool deleteSelection = false;  // Delete with key repeat
    bool left = false, down = false, right = false, up = false;
    int wheel = -1;  // 0 a notch down, 1 a notch up, other none
    float frameTime = 1.0f / 60.0f;
};

class SecondEditorModel {
public:
    static constexpr float kZoomStep = 0.01f;
    static constexpr float kZoomMax = 2.0f;
    static constexpr float kCameraStep = 20.0f;

    SecondEditorForm form;
    bool editing = true;
    bool showObjectEditor = false;
    bool showHelp = false;
    std::string levelFolder = "../Data/Level";
    std::string artFolder = "../Data/Art/Level1Art";
    std::string scriptFolder = "../Quillo/Game/Logic";

    std::vector<std::string> levelFiles;
    std::vector<std::string> artFiles;
    std::vector<std::string> scriptNames;
    std::vector<std::string> objectNames;
    std::vector<std::string> selectionScripts;

    float bandHoldDelay = 0.4f;
    std::shared_ptr<GameObject> selection;
    Editor::Selection bandList;
    Editor::RubberBand band;
    Editor::GroupDrag group;
    Editor::Pan pan;
    bool singleDrag = false;

    // Builds one object from the form and appends it to the engine's list; it becomes the selection.
    GameObject* CreateObject();
    // n objects along one axis from the form's position, one scale apart.
    void CreateObjectRow(int n, bool vertical);
    // "Create Object": one object, or rows and columns; then the names and the sprites' binding.
    void CreateFromForm();
    // "Update Object": the form applied to every object whose id is the form's id; answers how many.
    int UpdateObjects();
    // "Insert New Logic" and "Remove All Logic" on the objects of the form's id.
    void InsertLogic();
    void RemoveAllLogic();
    // Every box takes its object's scale.
    void FitCollidersToScale();

    // The mouse and camera work of one edit-mode frame.
    void MouseFrame(const SecondEditorInput& input, float cameraCentre[2], float& zoom);
    // A left click that may select: the topmost hit object, with the form reset by the misses.
    void ClickSelect(const Vec2& mouse);
    // The form values a click on empty ground puts back.
    void ResetFormForClick();
    // The form shows the selection's values.
    void RefillFormFromSelection();
    void DropSelection();

    // Drops every reference to the level's objects (selection, rectangle list, drags); called when
    // the objects are freed.
    void ForgetObjects();

    void ListFolders();
    void RebuildObjectNames();
    void ClearLists();

    // The engine's objects whose GameObject id is `id`, in list order.
    static std::vector<GameObject*> ObjectsWithId(int id);

    // Saves the level under the form's level name, without the particle pool; false (with a line)
    // when refused, failed or waiting for the answer to replace an existing level.
    bool Save();
    // The designer's answer to replacing the existing level `pendingReplace` names.
    bool ConfirmSave();
    void CancelSave() { pendingReplace.clear(); }
    // The level a save waits to replace (empty: no question open).
    std::string pendingReplace;

private:
    Editor::SaveOutcome SaveAs(const std::string& name, bool overwrite);
    std::shared_ptr<GameObject> MakeObject(bool spriteFirst);
    void BindSprites();
};

// Half the scale as the snap step, per axis; an axis of scale 0 stays unsnapped.
Vec2 SnapToHalfScale(const Vec2& position, const Vec2& scale);

// The renderer's line hook: draws the active rectangle of the running second editor.
void DrawEditorRubberBand();
// The model whose rectangle the hook draws (null: none).
void SetRubberBandModel(const SecondEditorModel* model);
// Clears the hook's model when it is `model`.
void ForgetRubberBandModel(const SecondEditorModel* model);

}  // namespace Engine
