/*
 * Builds and updates game objects from the values of an editor form, and runs the mouse work that
 * selects, drags and deletes them. MouseFrame is the path of one frame: rectangle, pan and group
 * drag come first, then the click, the single drag and the refill of the form from the selection.
 * The rectangle's group and the single selection are separate states, and many steps run only
 * while the group is empty. Both hold pointers to objects that also sit in the engine's list, so a
 * delete has to clear them too. Saving takes two steps when the level already exists.
 */
#include "Game/Editor/SecondEditorModel.h"

#include <iostream>

#include "Components/Animation.h"
#include "Components/BoxCollision.h"
#include "Components/RigidBody.h"
#include "Components/Sprite.h"
#include "Components/SpriteText.h"
#include "Components/Transform.h"
#include "Core/ComponentPrototypes.h"
#include "Core/CoreEngine.h"
#include "Core/Utility.h"
#include "Graphics/Graphic.h"
#include "Particles/ParticleController.h"

namespace Engine {

namespace {

// Not owned. A model set here must be taken out with ForgetRubberBandModel before it is destroyed,
// or DrawEditorRubberBand would read a dead pointer.
const SecondEditorModel* gBandModel = nullptr;

Graphic* Renderer() { return gCoreEngine ? gCoreEngine->GetSystem<Graphic>() : nullptr; }

void AddNamed(GameObject& object, const std::string& typeName) {
    if (typeName.empty()) return;
    // An unknown name is reported and leaves the object as it was; an empty name is skipped
    // silently above.
    if (TypeIdFromName(typeName) == kNoTypeId) {
        std::cout << "Editor: no component type named " << typeName << ", nothing added\n";
        return;
    }
    object.AddComponent(typeName);
}

void RemoveScripts(GameObject& object) {
    // The ids are copied out before the first removal, so no script pointer is read after its
    // component has gone.
    std::vector<ComponentTypeId> ids;
    for (Component* script : object.GetLogicComponents()) ids.push_back(script->GetTypeId());
    for (ComponentTypeId id : ids) object.RemoveComponent(id);
}

void SetBody(RigidBody& body, const SecondEditorForm& form) {
    body.dynamicState = DynamicStateFromForm(form.state);
    body.kineticFriction = form.kinematic;
    body.mass = form.mass;
}

void SetTextFromForm(SpriteText& text, const SecondEditorForm& form) {
    SetText(&text, form.text);
    text.colorR = form.textColour[0];
    text.colorG = form.textColour[1];
    text.colorB = form.textColour[2];
}

// The form's look on a new object, then its scale: the sprite (already added) gets a sheet of
// columns x rows, with the form's cells when `cells`, or the object gets a text; answers the transform.
Transform* DressFromForm(GameObject& object, const SecondEditorForm& form, int columns, int rows, bool cells) {
    // Outside text mode the sprite is used without a null check, so the caller must have added it
    // before this call.
    if (!form.textMode) {
        Sprite* sprite = object.GetComponent<Sprite>();
        SetupSpriteSheet(sprite, columns, rows, form.imageName, 1.0f);
        if (cells && form.useCellX) SetSheetFrame(sprite, form.cellX, false);
        if (cells && form.useCellY) SetSheetFrame(sprite, form.cellY, true);
        sprite->transparency = form.transparency;
    } else {
        object.AddComponent(SpriteText::kTypeId);
        SetTextFromForm(*object.GetComponent<SpriteText>(), form);
    }
    Transform* transform = object.GetComponent<Transform>();
    transform->scale.x = form.scale[0];
    transform->scale.y = form.scale[1];
    return transform;
}

}  // namespace

// The form counts in its own order: 0 static, 1 ghost, 2 dynamic, anything else static.
// FormStateFromDynamic is the reverse, so a change to one needs the same change in the other.
int DynamicStateFromForm(int state) {
    switch (state) {
        case 0: return RigidBody::kStatic;
        case 1: return RigidBody::kGhost;
        case 2: return RigidBody::kDynamic;
        default: return RigidBody::kStatic;
    }
}

int FormStateFromDynamic(int dynamicState) {
    if (dynamicState == RigidBody::kDynamic) return 2;
    if (dynamicState == RigidBody::kGhost) return 1;
    return 0;
}

// The grid follows the object's own size: a scale of 50 by 100 gives steps of 25 across and 50 up.
Vec2 SnapToHalfScale(const Vec2& position, const Vec2& scale) {
    return Vec2(Editor::SnapDown(position.x, scale.x / 2.0f), Editor::SnapDown(position.y, scale.y / 2.0f));
}

// ---------------------------------------------------------------- building

std::shared_ptr<GameObject> SecondEditorModel::MakeObject(bool spriteFirst) {
    auto object = CoreEngine::MakeGameObject(form.objectName);
    // The object joins the engine's list before it has components. Without an engine it lives only
    // through the returned pointer.
    if (gCoreEngine) gCoreEngine->objects.push_back(object);
    object->AddComponent(Transform::kTypeId);
    // Fixes the component order: CreateObjectRow gets its sprite here, ahead of box, body and
    // script, while CreateObject adds it after them.
    if (spriteFirst) object->AddComponent(Sprite::kTypeId);
    if (form.boxTick) object->AddComponent(BoxCollision::kTypeId);
    if (form.bodyTick) {
        object->AddComponent(RigidBody::kTypeId);
        if (RigidBody* body = object->GetComponent<RigidBody>()) SetBody(*body, form);
    }
    if (form.logicTick) AddNamed(*object, form.logicName);
    return object;
}

GameObject* SecondEditorModel::CreateObject() {
    std::shared_ptr<GameObject> object = MakeObject(false);
    if (!form.textMode) object->AddComponent(Sprite::kTypeId);
    // A single object takes the whole image as one cell; the form's sheet columns, rows and cells
    // count only in CreateObjectRow and UpdateObjects.
    Transform* transform = DressFromForm(*object, form, 1, 1, false);
    transform->translation = Vec3(form.position[0], form.position[1], form.position[2]);
    // Goes before the assignment, which would otherwise let go of the old selection with its mark
    // still on.
    DropSelection();
    selection = object;  // without its mark
    return object.get();
}

void SecondEditorModel::CreateObjectRow(int n, bool vertical) {
    DropSelection();
    for (int i = 0; i < n; ++i) {
        std::shared_ptr<GameObject> object = MakeObject(!form.textMode);
        Transform* transform = DressFromForm(*object, form, form.sheetColumns, form.sheetRows, true);
        // Neighbours sit one form scale apart, starting at the form position. With x 100, scale 50
        // and n 3 they stand at 100, 150 and 200, or at 100, 50 and 0 when xDirection is 1.
        const float step = static_cast<float>(i);
        Vec3 at(form.position[0], form.position[1], form.position[2]);
        if (!vertical)
            at.x += (form.xDirection == 1 ? -step : step) * form.scale[0];
        else
            at.y += (form.yDirection == 1 ? -step : step) * form.scale[1];
        transform->translation = at;
    }
}

void SecondEditorModel::CreateFromForm() {
    // Two repeats give a row and a column, not a filled grid: repeatX 3 with repeatY 2 makes five
    // objects, and both lines begin at the form position. A repeat below 1 adds nothing.
    if (form.repeatX == 1 && form.repeatY == 1) {
        CreateObject();
    } else {
        if (form.repeatX > 1) CreateObjectRow(form.repeatX, false);
        if (form.repeatY > 1) CreateObjectRow(form.repeatY, true);
    }
    RebuildObjectNames();
    BindSprites();
}

// Several objects may share an id, so all matches are returned. The raw pointers are good only
// while the objects stay alive.
std::vector<GameObject*> SecondEditorModel::ObjectsWithId(int id) {
    std::vector<GameObject*> found;
    if (!gCoreEngine) return found;
    for (const auto& object : gCoreEngine->objects)
        if (object && object->id == id) found.push_back(object.get());
    return found;
}

// The form's id chooses the targets, not the selection, and the return value is how many objects
// matched, 0 if none did.
int SecondEditorModel::UpdateObjects() {
    const std::vector<GameObject*> targets = ObjectsWithId(form.objectId);
    for (GameObject* object : targets) {
        object->SetName(form.objectName);
        if (Transform* transform = object->GetComponent<Transform>()) {
            transform->translation = Vec3(form.position[0], form.position[1], form.position[2]);
            transform->scale.x = form.scale[0];
            transform->scale.y = form.scale[1];
        }
        if (form.boxTick) {
            object->AddComponent(BoxCollision::kTypeId);
            if (BoxCollision* box = object->GetComponent<BoxCollision>()) {
                box->scaleHorizontal = form.boxSize[0];
                box->scaleVertical = form.boxSize[1];
            }
        } else {
            // Unlike the body below, an unticked box is taken off the object.
            object->RemoveComponent(BoxCollision::kTypeId);
        }
        // An unticked body is kept: the tick only adds one.
        if (!object->GetComponent<RigidBody>() && form.bodyTick) object->AddComponent(RigidBody::kTypeId);
        // Outside the tick test on purpose of the rule above: a body that was kept still gets the
        // form's state, friction and mass.
        if (RigidBody* body = object->GetComponent<RigidBody>()) SetBody(*body, form);
        if (form.logicTick) {
            // The named script replaces all the old ones. With an empty or unknown name the object
            // ends up without scripts.
            RemoveScripts(*object);
            AddNamed(*object, form.logicName);
        }
        // The mode only decides which existing component is written; an object lacking that sprite
        // or text does not get one here.
        if (!form.textMode) {
            if (Sprite* sprite = object->GetComponent<Sprite>()) {
                SetupSpriteSheet(sprite, form.sheetColumns, form.sheetRows, form.imageName, 1.0f);
                if (form.useCellX) SetSheetFrame(sprite, form.cellX, false);
                if (form.useCellY) SetSheetFrame(sprite, form.cellY, true);
                sprite->transparency = form.transparency;
            }
        } else if (SpriteText* text = object->GetComponent<SpriteText>()) {
            SetTextFromForm(*text, form);
        }
    }
    // Once after the loop is enough, however many targets were given a new image.
    BindSprites();
    return static_cast<int>(targets.size());
}

void SecondEditorModel::InsertLogic() {
    for (GameObject* object : ObjectsWithId(form.objectId)) AddNamed(*object, form.logicName);
}

void SecondEditorModel::RemoveAllLogic() {
    for (GameObject* object : ObjectsWithId(form.objectId)) RemoveScripts(*object);
}

// Works on the whole level, not on the selection or the form's id; objects without both a
// transform and a box are passed over.
void SecondEditorModel::FitCollidersToScale() {
    if (!gCoreEngine) return;
    for (const auto& object : gCoreEngine->objects) {
        if (!object) continue;
        auto [transform, box] = object->GetComponents<Transform, BoxCollision>();
        if (!transform || !box) continue;
        box->scaleHorizontal = transform->scale.x;
        box->scaleVertical = transform->scale.y;
    }
}

void SecondEditorModel::BindSprites() {
    if (Graphic* graphic = Renderer()) graphic->Initialize();
}

// ---------------------------------------------------------------- mouse work

void SecondEditorModel::ResetFormForClick() {
    // Image, text, ticks, box size and level name are left alone, so they carry over from one
    // click to the next.
    form.objectName = "Default";
    form.objectId = 0;
    form.repeatX = 1;
    form.xDirection = 0;
    form.repeatY = 1;
    form.yDirection = 0;
    form.sheetColumns = 1;
    form.cellX = 1;
    form.cellY = 1;
    form.transparency = 1.0f;
    for (float& v : form.position) v = 0.0f;
    form.scale[0] = form.scale[1] = 50.0f;
    form.mass = 1.0f;
    form.kinematic = 1.0f;
    form.state = 0;
}

// The mark comes off while the pointer is still held. The form is not touched, and calling this
// with no selection is harmless.
void SecondEditorModel::DropSelection() {
    if (selection) Editor::MarkSelected(selection.get(), false);
    selection.reset();
    selectionScripts.clear();
}

void SecondEditorModel::ClickSelect(const Vec2& mouse) {
    if (!gCoreEngine) return;
    const Editor::ObjectList& objects = gCoreEngine->objects;
    std::shared_ptr<GameObject> hit = Editor::PickTopmost(objects, mouse);
    bool missed = false;
    // One object away from the mouse, or one null entry, is enough to reset the form, even when
    // another object was hit. The reset therefore has to come before the hit's name and id are
    // filled in.
    for (const auto& object : objects)
        if (!object || !Editor::HitByPoint(*object, mouse)) missed = true;
    if (missed) ResetFormForClick();
    if (!hit) return;
    Editor::MarkSelected(hit.get(), true);
    selection = hit;
    form.objectName = hit->name;
    form.objectId = hit->id;
    showObjectEditor = true;
    form.bodyTick = hit->GetComponent<RigidBody>() != nullptr;
    form.boxTick = hit->GetComponent<BoxCollision>() != nullptr;
}

// Fields whose component the object lacks keep their former values. MouseFrame calls this each
// frame while something is selected, so the object's own values replace what was typed into the
// fields read here.
void SecondEditorModel::RefillFormFromSelection() {
    if (!selection) return;
    GameObject& object = *selection;
    form.objectId = object.id;
    form.objectName = object.name;
    if (const Transform* t = object.GetComponent<Transform>()) Editor::ReadPlacement(*t, form.position, form.scale);
    if (const Sprite* sprite = object.GetComponent<Sprite>()) {
        form.imageName = sprite->spriteSource;
        form.sheetColumns = sprite->animationFramesX;
        form.sheetRows = sprite->animationFramesY;
        form.transparency = sprite->transparency;
    }
    if (const RigidBody* body = object.GetComponent<RigidBody>()) {
        form.mass = body->mass;
        form.kinematic = body->kineticFriction;
        form.state = FormStateFromDynamic(body->dynamicState);
    }
    if (const BoxCollision* box = object.GetComponent<BoxCollision>()) {
        form.boxSize[0] = box->scaleHorizontal;
        form.boxSize[1] = box->scaleVertical;
    }
    if (const SpriteText* text = object.GetComponent<SpriteText>()) form.text = text->text;
    selectionScripts = Editor::ScriptNamesOf(object);
}

void SecondEditorModel::MouseFrame(const SecondEditorInput& input, float cameraCentre[2], float& zoom) {
    const Vec2& mouse = input.mouse;

    // The rectangle: only the left button's release ends it, the GUI plays no part.
    if (!band.active && input.leftDown) bandList.Clear();
    Editor::Rect ended;
    if (band.Update(input.leftDown, input.overGui, false, false, mouse, input.frameTime, bandHoldDelay, ended) &&
        gCoreEngine)
        bandList.Set(Editor::ObjectsInRect(gCoreEngine->objects, ended));

    pan.Update(input.middleDown, mouse, cameraCentre);
    group.Update(input.rightDown, bandList.members, mouse);

    // Deletion waits while a group drag is running, so the members do not vanish in the middle of
    // it.
    if (input.deleteGroup && !bandList.Empty() && !group.active) {
        for (const auto& member : bandList.members) Editor::RemoveFromEngine(member.get());
        bandList.members.clear();
        // The selected object may have been one of the deleted members, and its pointer would keep
        // it alive outside the engine.
        DropSelection();
        RebuildObjectNames();
    }

    // A click while something is selected only drops it, so picking another object takes a second
    // click.
    if (input.leftClicked && !selection && !input.overGui && bandList.Empty())
        ClickSelect(mouse);
    else if (input.leftClicked && selection)
        DropSelection();  // also on the GUI: the form keeps what it shows

    // The right button moves either the group or the single selection: with group members present,
    // the single drag does not start.
    if (input.rightDown && selection && bandList.Empty()) singleDrag = true;
    if (!input.rightDown && singleDrag) {
        singleDrag = false;
        // Releasing the button takes off the mark but keeps the selection, so the form goes on
        // following the object.
        if (selection) Editor::MarkSelected(selection.get(), false);
    }

    if (selection) {
        Transform* transform = selection->GetComponent<Transform>();
        if (singleDrag && transform) {
            Vec2 at = mouse;
            if (input.shift) at = SnapToHalfScale(at, Vec2(transform->scale.x, transform->scale.y));
            transform->translation.x = at.x;
            transform->translation.y = at.y;
        }
        // Comes after the move, so the form shows this frame's position and not the one before.
        RefillFormFromSelection();
        if (input.deleteSelection) {
            // The selection pointer still holds the object here, which lets DropSelection unmark
            // it afterwards.
            Editor::RemoveFromEngine(selection.get());
            DropSelection();
            singleDrag = false;
            RebuildObjectNames();
        }
    }

    // The step is per frame and not scaled by frame time; opposite keys held together cancel out.
    if (input.left) cameraCentre[0] -= kCameraStep;
    if (input.down) cameraCentre[1] -= kCameraStep;
    if (input.right) cameraCentre[0] += kCameraStep;
    if (input.up) cameraCentre[1] += kCameraStep;

    zoom = Editor::StepZoom(zoom, input.wheel, Editor::ZoomRule{kZoomStep, kZoomMax});
}

// The drags are reset along with the pointers, so none begun on the old objects carries on with
// new ones.
void SecondEditorModel::ForgetObjects() {
    DropSelection();
    bandList.Clear();
    band.Reset();
    group.Reset();
    pan.Reset();
    singleDrag = false;
}

// ---------------------------------------------------------------- lists and saving

void SecondEditorModel::ListFolders() {
    // Emptied first so that names from an earlier folder do not stay when a listing fails.
    levelFiles.clear();
    artFiles.clear();
    if (!ListDirectory(levelFolder, levelFiles)) std::cout << "Editor: " << levelFolder << " cannot be listed\n";
    if (!ListDirectory(artFolder, artFiles)) std::cout << "Editor: " << artFolder << " cannot be listed\n";
    scriptNames = Editor::ReadScriptNames(scriptFolder);
}

void SecondEditorModel::RebuildObjectNames() {
    objectNames = gCoreEngine ? Editor::ObjectNames(gCoreEngine->objects) : std::vector<std::string>{};
}

void SecondEditorModel::ClearLists() {
    levelFiles.clear();
    artFiles.clear();
    scriptNames.clear();
    objectNames.clear();
    selectionScripts.clear();
}

// Never replaces a level. If the name is taken, it is kept in pendingReplace for ConfirmSave, and
// each new attempt first cancels an older question.
bool SecondEditorModel::Save() {
    pendingReplace.clear();
    const Editor::SaveOutcome outcome = SaveAs(form.levelName, false);
    if (outcome == Editor::SaveOutcome::Exists) pendingReplace = form.levelName;
    return outcome == Editor::SaveOutcome::Saved;
}

bool SecondEditorModel::ConfirmSave() {
    if (pendingReplace.empty()) return false;
    // Saves under the name that was asked about, even if the form's level name has changed since.
    // The copy is needed because pendingReplace is cleared before the save.
    const std::string name = pendingReplace;
    pendingReplace.clear();
    return SaveAs(name, true) == Editor::SaveOutcome::Saved;
}

Editor::SaveOutcome SecondEditorModel::SaveAs(const std::string& name, bool overwrite) {
    // The particle pool is not part of the level: it goes for the save and is made again after it.
    ParticleController* particles = gCoreEngine ? gCoreEngine->GetSystem<ParticleController>() : nullptr;
    if (particles) particles->Free();
    const Editor::SaveOutcome outcome = Editor::SaveLevelChecked(name, overwrite);
    // Runs for every outcome, so the pool also comes back after a refused or failed save.
    if (particles) particles->Initialize();
    return outcome;
}

// ---------------------------------------------------------------- rectangle drawing

void SetRubberBandModel(const SecondEditorModel* model) { gBandModel = model; }

void ForgetRubberBandModel(const SecondEditorModel* model) {
    // Compares first, so a model that is going away cannot unregister another one set after it.
    if (gBandModel == model) gBandModel = nullptr;
}

void DrawEditorRubberBand() {
    Graphic* graphic = Renderer();
    if (!graphic || !gBandModel || !gBandModel->band.active) return;
    const Editor::RubberBand& band = gBandModel->band;
    const Editor::Rect& r = band.corners;
    // Finds the corner opposite the start. For a start of (10, 20) and corners (4, 20) and (10,
    // 30) it is (4, 30), which puts the centre at (7, 25) with a size of 6 by 10.
    const Vec2 current(band.start.x == r.min.x ? r.max.x : r.min.x, band.start.y == r.min.y ? r.max.y : r.min.y);
    Mat3 model = Mat3::Translation((band.start.x + current.x) / 2.0f, (band.start.y + current.y) / 2.0f);
    model *= Mat3::Scale(r.max.x - r.min.x, r.max.y - r.min.y);
    graphic->SetShaderMatrices(model);
    graphic->SetShaderColor(0.0f, 0.0f, 0.5f, 0.5f);
    graphic->DrawTriangles(graphic->GetMesh("Center"));
    graphic->SetColour(0.0f, 0.0f, 0.0f, 1.0f);
}

}  // namespace Engine
