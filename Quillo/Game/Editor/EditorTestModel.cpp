/*
 * Creates, places, selects, edits and deletes objects in the engine's list, driven by one
 * MouseWork call per frame. Its steps run in a fixed order, since later ones test what earlier
 * ones changed: an object placed, a hand refilled, a key press used up. The panel stands between
 * GUI and objects: Select fills it from an object, and WriteBack copies it onto the selection in
 * each frame, so it has to be filled before the first write. Held and selected objects are shared
 * pointers beside the engine's list, so deleting means both removing them there and letting go
 * here.
 */
#include "Game/Editor/EditorTestModel.h"

#include <cmath>
#include <cstring>

#include "Components/BoxCollision.h"
#include "Components/RigidBody.h"
#include "Components/Sprite.h"
#include "Components/SpriteText.h"
#include "Components/Transform.h"
#include "Core/ComponentPrototypes.h"
#include "Core/CoreEngine.h"

namespace Engine {
namespace Editor {

namespace {

// Returns the list by reference, so a push_back on it adds to the engine itself. Without an engine
// a static list stands in, and callers need no null test.
ObjectList& EngineObjects() {
    static ObjectList none;
    return gCoreEngine ? gCoreEngine->objects : none;
}

// Script types have the ids from kFirstScriptTypeId upwards. AddLogic and DeleteLogic use this to
// refuse names of types with lower ids.
bool IsScriptType(const std::string& typeName) { return TypeIdFromName(typeName) >= kFirstScriptTypeId; }

}  // namespace

// Text, text colour, script names and the multiple-creation counts are kept. Call it only once the
// selection is gone, or the next WriteBack would put these defaults onto the object.
void Panel::ResetForDrop() {
    objectId = 0;
    CopyToBuffer(objectName, "Default");
    spriteSource[0] = '\0';
    transparency = 1.0f;
    bodyTick = false;
    spriteEnabled = false;
    tint[0] = tint[1] = tint[2] = 0.0f;
    position[0] = position[1] = position[2] = 0.0f;
    scale[0] = scale[1] = 100.0f;
    rotation = 0.0f;
    mass = 1.0f;
    kinematics = 1.0f;
    dynamicState = 0;
    boxTick = false;
    boxSize[0] = boxSize[1] = 0.0f;
    boxOffset[0] = boxOffset[1] = 0.0f;
}

void Panel::ClampTint() {
    for (float& value : tint) {
        if (value >= 1.0f) value = 1.0f;
        else if (value <= -0.5f) value = -0.5f;
    }
}

// Only the chosen axis gets the count; the other keeps its value. If both exceed 1, creation and
// placing go by the column count.
void Panel::ApplyMultipleCreation() {
    if (rowOrColumn == 0) columnCount = count;
    else if (rowOrColumn == 1) rowCount = count;
}

// 0 and 2 pass through and everything else becomes 1, so an index such as -1 or 7 cannot reach the
// body.
int BodyStateFromCombo(int combo) { return (combo == 0 || combo == 2) ? combo : 1; }

std::shared_ptr<GameObject> EditorTestModel::CreateObjectFromImage(const std::string& image,
                                                                   const std::vector<TextureAtlas>& atlases) {
    std::shared_ptr<GameObject> object = CoreEngine::MakeGameObject(panel.objectName);
    // The object joins the engine's list at once, while still in hand. Cancelling it must
    // therefore remove it from that list, not just reset heldObject.
    EngineObjects().push_back(object);
    object->AddComponent("Sprite");
    object->AddComponent("Transform");
    if (panel.boxTick && object->AddComponent("BoxCollision")) {
        BoxCollision* box = object->GetComponent<BoxCollision>();
        // A new box takes the object's scale, not the panel's box size, so it starts out matching
        // the sprite.
        box->scaleHorizontal = panel.scale[0];
        box->scaleVertical = panel.scale[1];
    }
    Sprite* sprite = object->GetComponent<Sprite>();
    const TextureAtlas* atlas = nullptr;
    // atlas is set along with a found entry, so it is read only inside this branch. With an empty
    // or unknown image the sprite gets no frame and no source.
    if (const AtlasEntry* entry = image.empty() ? nullptr : FindEntryContaining(atlases, image, &atlas)) {
        ApplyAtlasEntry(*sprite, *atlas, *entry);
        sprite->spriteSource = image;
    }
    sprite->transparency = panel.transparency;
    sprite->tintRed = panel.tint[0];
    sprite->tintGreen = panel.tint[1];
    sprite->tintBlue = panel.tint[2];

    Transform* transform = object->GetComponent<Transform>();
    transform->scale.x = panel.scale[0];
    transform->scale.y = panel.scale[1];
    // Copies are laid out from the last placed object, the farthest first. With a column count of
    // 3, a scale of 100 and the last one at x 50, this copy goes to 2 * 100 + 50 = 250; rows go
    // downwards in y the same way. With both counts at 1 or less no position is set here, and
    // MouseWork moves the object to the mouse in a later frame.
    if (panel.columnCount > 1)
        transform->translation = Vec3((panel.columnCount - 1) * panel.scale[0] + lastPlaced.x, lastPlaced.y,
                                      panel.position[2]);
    else if (panel.rowCount > 1)
        transform->translation = Vec3(lastPlaced.x, lastPlaced.y - (panel.rowCount - 1) * panel.scale[1],
                                      panel.position[2]);
    // The panel holds degrees, the transform radians: 90 becomes about 1.57.
    transform->rotation = panel.rotation * kPi / 180.0f;

    if (panel.bodyTick && object->AddComponent("RigidBody")) {
        RigidBody* body = object->GetComponent<RigidBody>();
        body->mass = panel.mass;
        body->kineticFriction = panel.kinematics;
        body->dynamicState = BodyStateFromCombo(panel.dynamicState);
    }
    // Replaces the pointer without removing the former object from the engine, so a caller that
    // wants that one gone has to remove it first.
    heldObject = object;
    return object;
}

std::shared_ptr<GameObject> EditorTestModel::CreateTextObject(const Vec2& mouse) {
    std::shared_ptr<GameObject> object = CoreEngine::MakeGameObject(panel.objectName);
    EngineObjects().push_back(object);
    object->AddComponent("SpriteText");
    object->AddComponent("Transform");
    SpriteText* text = object->GetComponent<SpriteText>();
    SetText(text, panel.text);
    SetSpriteTextColor(text, panel.textColour[0], panel.textColour[1], panel.textColour[2]);
    Transform* transform = object->GetComponent<Transform>();
    transform->scale.x = panel.scale[0];
    transform->scale.y = panel.scale[1];
    transform->translation = Vec3(mouse.x, mouse.y, panel.position[2]);
    // Text has its own hand beside heldObject. A text still held stays in the engine where it is
    // when a new one takes its place.
    heldText = object;
    return object;
}

// Needs a held object with a Transform, which MouseWork checks. The position is noted before the
// hand is emptied, because the copies are measured from it.
void EditorTestModel::PlaceHeld(const std::vector<TextureAtlas>& atlases, bool& rebind) {
    lastPlaced = heldObject->GetComponent<Transform>()->translation;
    int n = 0;
    if (panel.columnCount > 1) n = panel.columnCount;
    else if (panel.rowCount > 1) n = panel.rowCount;
    if (n <= 0) {
        heldObject.reset();
        RebuildObjectNames();
        return;
    }
    // Each round leaves the object in hand where it is and makes another. With a column count of
    // 3, copies go 2 and then 1 widths to the right; the third round finds the count at 1, so its
    // copy gets no place and stays in hand. That gives three in the row, counting the original.
    // The counts end at 0 or below, so the next click places a single object unless the panel sets
    // them again.
    for (int i = 0; i < n; ++i) {
        heldObject.reset();
        // The names are rebuilt before the next copy is created, so the copy left in hand is not
        // yet listed after placing.
        RebuildObjectNames();
        CreateObjectFromImage(chosenImage, atlases);
        --panel.columnCount;
        --panel.rowCount;
    }
    rebind = true;
}

bool EditorTestModel::MouseWork(const FrameInput& in, const std::vector<TextureAtlas>& atlases, float& zoom,
                                float camera[2]) {
    bool rebind = false;
    const bool escape = in.escapePressed && !in.textInput;
    bool deletePressed = in.deletePressed && !in.textInput;

    // 1. The object in hand.
    if (heldObject) {
        Transform* transform = heldObject->GetComponent<Transform>();
        Vec3 at(in.mouse.x, in.mouse.y, panel.position[2]);
        // Snapping rounds down, also below zero: with a step of 50, 130 would go to 100 and -10 to
        // -50.
        if (in.shiftDown) {
            at.x = SnapDown(at.x, kGridStep);
            at.y = SnapDown(at.y, kGridStep);
        }
        if (transform) transform->translation = at;
        if (in.placePressed && !in.overGui && transform) {
            PlaceHeld(atlases, rebind);
        } else if (escape) {
            RemoveFromEngine(heldObject.get());
            heldObject.reset();
            // Without this flag step 2 would put a new copy in hand in this same frame.
            noImage = true;
            chosenImage.clear();
            panel.objectId = 0;
            panel.columnCount = panel.rowCount = panel.count = 1;
            RebuildObjectNames();
        }
    }
    // 2. A fresh copy in hand while an image is chosen.
    if (!heldObject && !noImage) {
        CreateObjectFromImage(chosenImage, atlases);
        rebind = true;
    }
    // 3. The text object in hand.
    if (heldText) {
        // The text keeps its own z; the panel's z was applied when it was created.
        if (Transform* transform = heldText->GetComponent<Transform>())
            transform->translation = Vec3(in.mouse.x, in.mouse.y, transform->translation.z);
        if (in.placePressed && !in.overGui) {
            heldText.reset();
            RebuildObjectNames();
        } else if (escape) {
            RemoveFromEngine(heldText.get());
            heldText.reset();
            RebuildObjectNames();
        }
    }
    // 4., 5. Panning and zoom.
    pan.Update(in.middleDown, in.mouse, camera);
    zoom = StepZoom(zoom, in.wheel, kEditorTestZoom);
    // 6. The selection rectangle.
    if (!band.active && in.leftDown) multiSelection.Clear();
    Rect ended;
    // No rectangle can start with an object in hand, and step 2 keeps the hand full while an image
    // is chosen, so Escape has to come first.
    if (band.Update(in.leftDown, in.overGui, true, heldObject != nullptr, in.mouse, in.frameTime, bandHoldDelay, ended))
        multiSelection.Set(ObjectsInRect(EngineObjects(), ended));
    // 7. The group drag.
    groupDrag.Update(in.rightDown, multiSelection.members, in.mouse);
    // 8. Deleting the group; the press is used up.
    if (deletePressed && !multiSelection.Empty() && !groupDrag.active) {
        for (const auto& member : multiSelection.members) {
            // A selection that is also in the group is let go here; otherwise step 10 would go on
            // writing the panel to a removed object.
            if (member == selection) selection.reset();
            RemoveFromEngine(member.get());
        }
        multiSelection.members.clear();
        RebuildObjectNames();
        // Step 10 tests the same flag, so one press cannot delete the group and the selection
        // together.
        deletePressed = false;
    }
    // 9. Click selection.
    if (in.leftClicked) {
        // A click selects only with nothing selected, and with a selection it just drops it, so
        // moving to another object takes two clicks. The hand test keeps a placing click from also
        // selecting when step 2 has refilled the hand.
        if (!selection && !in.overGui && multiSelection.Empty() && !heldObject) {
            if (std::shared_ptr<GameObject> picked = PickTopmost(EngineObjects(), in.mouse)) Select(picked);
        } else if (selection && !in.overGui) {
            DropSelection();
        }
    }
    // 10. The selection: drag, write-back, delete.
    if (selection) {
        // The object jumps to the mouse itself, without keeping an offset as a group does. A group
        // takes precedence, so the two drags do not run together.
        if (in.rightDown && multiSelection.Empty()) {
            singleDrag = true;
            if (Transform* transform = selection->GetComponent<Transform>()) {
                float x = in.mouse.x, y = in.mouse.y;
                if (in.shiftDown) {
                    x = SnapDown(x, kGridStep);
                    y = SnapDown(y, kGridStep);
                }
                transform->translation.x = x;
                transform->translation.y = y;
            }
        } else if (!in.rightDown) {
            singleDrag = false;
        }
        // Runs after the drag and does not undo it, since WriteBack leaves x and y alone.
        WriteBack(*selection, atlases);
        if (deletePressed) {
            RemoveFromEngine(selection.get());
            selection.reset();
            singleDrag = false;
            selectionScripts.clear();
            RebuildObjectNames();
        }
    }
    return rebind;
}

void EditorTestModel::ChooseImage(const std::string& entryName, const std::vector<TextureAtlas>& atlases) {
    // A copy still in hand is removed from the engine first, or it would be left behind among the
    // level's objects.
    if (heldObject) {
        RemoveFromEngine(heldObject.get());
        heldObject.reset();
    }
    CopyToBuffer(panel.spriteSource, entryName);
    // With a selection only the source field changes, and the next WriteBack gives that object the
    // new frame. Otherwise the image becomes the chosen one and a copy goes into the hand.
    if (!selection) {
        chosenImage = entryName;
        noImage = false;
        CreateObjectFromImage(entryName, atlases);
    }
}

void EditorTestModel::Select(const std::shared_ptr<GameObject>& object) {
    if (!object) return;
    if (selection && selection != object) MarkSelected(selection.get(), false);
    selection = object;
    MarkSelected(object.get(), true);
    // The panel must be filled before the next WriteBack, which would otherwise write the previous
    // values onto this object.
    FillPanelFrom(*object);
}

// A missing component leaves its panel fields as they were. WriteBack looks for the same
// components, so those leftovers are not written to this object unless one is added.
void EditorTestModel::FillPanelFrom(const GameObject& object) {
    CopyToBuffer(panel.objectName, object.name);
    panel.objectId = object.id;
    if (const Sprite* sprite = object.GetComponent<Sprite>()) {
        CopyToBuffer(panel.spriteSource, sprite->spriteSource);
        panel.transparency = sprite->transparency;
        panel.spriteEnabled = sprite->enabled;
        panel.tint[0] = sprite->tintRed;
        panel.tint[1] = sprite->tintGreen;
        panel.tint[2] = sprite->tintBlue;
    }
    if (const SpriteText* text = object.GetComponent<SpriteText>()) {
        CopyToBuffer(panel.text, text->text);
        panel.textColour[0] = text->colorR;
        panel.textColour[1] = text->colorG;
        panel.textColour[2] = text->colorB;
    }
    if (const Transform* transform = object.GetComponent<Transform>()) {
        ReadPlacement(*transform, panel.position, panel.scale);
        panel.rotation = transform->rotation * 180.0f / kPi;
    }
    // The ticks show what the object has, so the write-back neither adds nor removes a component.
    const RigidBody* body = object.GetComponent<RigidBody>();
    panel.bodyTick = body != nullptr;
    if (body) {
        panel.mass = body->mass;
        panel.kinematics = body->kineticFriction;
        panel.dynamicState = body->dynamicState;
    }
    const BoxCollision* box = object.GetComponent<BoxCollision>();
    panel.boxTick = box != nullptr;
    if (box) {
        panel.boxSize[0] = box->scaleHorizontal;
        panel.boxSize[1] = box->scaleVertical;
        panel.boxOffset[0] = box->offsetX;
        panel.boxOffset[1] = box->offsetY;
    }
    selectionScripts = ScriptNamesOf(object);
}

void EditorTestModel::DropSelection() {
    // The mark is cleared while the pointer still exists. The panel is reset after the selection
    // is gone, so its defaults do not reach the object.
    MarkSelected(selection.get(), false);
    selection.reset();
    singleDrag = false;
    selectionScripts.clear();
    panel.ResetForDrop();
}

void EditorTestModel::WriteBack(GameObject& object, const std::vector<TextureAtlas>& atlases) {
    // Compared first, because this runs in each frame with a selection and a rename also rebuilds
    // the whole name list.
    if (object.name != panel.objectName) {
        object.SetName(panel.objectName);
        RebuildObjectNames();
    }
    if (Sprite* sprite = object.GetComponent<Sprite>()) {
        // Worked out before the assignment below makes both sides equal. The atlas is then
        // searched only after a real change, and a source without an entry keeps the old frame.
        const bool sourceChanged = sprite->spriteSource != panel.spriteSource;
        if (sourceChanged || sprite->transparency != panel.transparency || sprite->enabled != panel.spriteEnabled ||
            sprite->tintRed != panel.tint[0] || sprite->tintGreen != panel.tint[1] || sprite->tintBlue != panel.tint[2]) {
            sprite->spriteSource = panel.spriteSource;
            sprite->transparency = panel.transparency;
            sprite->enabled = panel.spriteEnabled;
            sprite->tintRed = panel.tint[0];
            sprite->tintGreen = panel.tint[1];
            sprite->tintBlue = panel.tint[2];
            const TextureAtlas* atlas = nullptr;
            if (sourceChanged)
                if (const AtlasEntry* entry = FindEntryForSource(atlases, sprite->spriteSource, &atlas))
                    ApplyAtlasEntry(*sprite, *atlas, *entry);
        }
    }
    if (SpriteText* text = object.GetComponent<SpriteText>()) {
        if (text->text != panel.text || text->colorR != panel.textColour[0] || text->colorG != panel.textColour[1] ||
            text->colorB != panel.textColour[2]) {
            SetText(text, panel.text);
            SetSpriteTextColor(text, panel.textColour[0], panel.textColour[1], panel.textColour[2]);
        }
    }
    Transform* transform = object.GetComponent<Transform>();
    if (transform) {
        transform->scale.x = panel.scale[0];
        transform->scale.y = panel.scale[1];
        transform->translation.z = panel.position[2];
        const float radians = panel.rotation * kPi / 180.0f;
        // The degrees shown round-trip to within float precision; an unchanged field keeps the exact angle.
        if (std::fabs(radians - transform->rotation) > 1e-6f) transform->rotation = radians;
    }
    if (!panel.bodyTick) {
        object.RemoveComponent(RigidBody::kTypeId);
    } else if (RigidBody* body = object.GetComponent<RigidBody>()) {
        body->mass = panel.mass;
        body->kineticFriction = panel.kinematics;
        body->dynamicState = BodyStateFromCombo(panel.dynamicState);
    } else {
        // A newly ticked body is just added here; the next call finds it and writes mass, friction
        // and state.
        object.AddComponent(RigidBody::kTypeId);
    }
    if (!panel.boxTick) {
        object.RemoveComponent(BoxCollision::kTypeId);
    } else if (BoxCollision* box = object.GetComponent<BoxCollision>()) {
        box->scaleHorizontal = panel.boxSize[0];
        box->scaleVertical = panel.boxSize[1];
        box->offsetX = panel.boxOffset[0];
        box->offsetY = panel.boxOffset[1];
    } else if (object.AddComponent(BoxCollision::kTypeId)) {
        BoxCollision* added = object.GetComponent<BoxCollision>();
        // A box ticked on later starts at the object's scale, or 0 without a transform. The panel
        // gets the same size, because the next call would otherwise overwrite the box with the old
        // fields.
        const float sx = transform ? transform->scale.x : 0.0f, sy = transform ? transform->scale.y : 0.0f;
        added->scaleHorizontal = sx;
        added->scaleVertical = sy;
        panel.boxSize[0] = sx;
        panel.boxSize[1] = sy;
    }
}

bool EditorTestModel::AddLogic() {
    if (!selection || !IsScriptType(panel.scriptName)) return false;
    const bool added = selection->AddComponent(std::string(panel.scriptName));
    // The script list is read again whether or not the component was added, so it shows what the
    // object really has.
    selectionScripts = ScriptNamesOf(*selection);
    return added;
}

bool EditorTestModel::DeleteLogic() {
    if (!selection || !IsScriptType(panel.selectionScriptName)) return false;
    const bool removed = selection->RemoveComponent(std::string(panel.selectionScriptName));
    selectionScripts = ScriptNamesOf(*selection);
    return removed;
}

void EditorTestModel::RebuildObjectNames() { objectNames = ObjectNames(EngineObjects()); }

// Lets go of the objects without removing them from the engine, and ends drags, pan and rectangle.
// Panel, chosen image and counts survive; Reset drops those too.
void EditorTestModel::ForgetObjects() {
    multiSelection.Clear();
    MarkSelected(selection.get(), false);
    selection.reset();
    heldObject.reset();
    heldText.reset();
    band.Reset();
    groupDrag.Reset();
    pan.Reset();
    singleDrag = false;
    selectionScripts.clear();
}

void EditorTestModel::Reset() {
    // Comes before the assignment, which would drop the pointers without clearing the sprites'
    // marks.
    ForgetObjects();
    *this = EditorTestModel();
}

}  // namespace Editor
}  // namespace Engine
