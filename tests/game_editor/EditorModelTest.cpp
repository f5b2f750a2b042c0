// The editor's model without a window: zoom, snapping, picking, rectangles, drags, placement,
// write-back and the clearing of every reference when the level's objects go.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "Components/BoxCollision.h"
#include "Components/RigidBody.h"
#include "Components/Sprite.h"
#include "Components/SpriteText.h"
#include "Components/Transform.h"
#include "Core/CoreEngine.h"
#include "Game/Editor/EditorModel.h"
#include "Game/Editor/EditorTestModel.h"
#include "TestSupport.h"

namespace {

using namespace Engine;
using namespace Engine::Editor;

// Tests the editor's arithmetic and its per-frame logic with made-up input in place of a window.
// Put() appends an object with a transform and a sprite to the engine's list, so an object's index
// is its order of creation, which picking uses to settle equal depths. The frame tests hand one
// FrameInput at a time to MouseWork(): a click selects an object and fills the panel from it, and
// a panel edit made afterwards reaches the object in the next frame. A test must therefore click
// first, edit second and run another frame before it looks at the object.
std::shared_ptr<GameObject> Put(CoreEngine& engine, const std::string& name, Vec3 at, Vec3 scale = Vec3(100, 100, 0)) {
    auto object = CoreEngine::MakeGameObject(name);
    object->AddComponent("Transform");
    object->AddComponent("Sprite");
    object->GetComponent<Transform>()->translation = at;
    object->GetComponent<Transform>()->scale = scale;
    engine.objects.push_back(object);
    return object;
}

// The frames get the offsets 0, 0.1, 0.2 and so on in the order of their names, so a sprite's
// frameOffset.x tells which entry it was given.
TextureAtlas Atlas(const std::string& image, const std::vector<std::string>& names, unsigned texture) {
    TextureAtlas atlas;
    atlas.imagePath = image;
    atlas.texture = texture;
    atlas.width = atlas.height = 100;
    float x = 0.0f;
    for (const auto& name : names) {
        AtlasEntry entry;
        entry.name = name;
        entry.uvOffset = Vec2(x, 0.5f);
        x += 0.1f;
        atlas.entries.push_back(entry);
    }
    return atlas;
}

// Expects an object with a sprite, as Put() makes them; the component is not checked for null.
bool Marked(const std::shared_ptr<GameObject>& object) { return object->GetComponent<Sprite>()->selected; }

TEST(EditorZoom, StepsClampAtTheTopAndNeverReachZero) {
    // Wheel 0 adds 0.05, 1 takes 0.05 away and 2 leaves the zoom alone. The top is tested before
    // the step, not after: 3.98 still goes to 4.03, and the next step from there gives 4.0. At the
    // bottom the result is held at kMinZoom at once.
    struct Case {
        float from;
        int wheel;
        float to;
    } cases[] = {
        {1.0f, 0, 1.05f}, {1.0f, 1, 0.95f}, {3.98f, 0, 4.03f}, {4.03f, 0, 4.0f},
        {0.03f, 1, kMinZoom}, {kMinZoom, 1, kMinZoom}, {0.0f, 1, kMinZoom}, {-1.0f, 2, kMinZoom}, {2.0f, 2, 2.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(StepZoom(c.from, c.wheel, kEditorTestZoom), c.to, 1e-5f) << c.from;
    float zoom = 0.2f;
    // Four steps of 0.05 would bring 0.2 to zero, so most of these rounds run at the lower limit.
    for (int i = 0; i < 50; ++i) {
        zoom = StepZoom(zoom, 1, kEditorTestZoom);
        ASSERT_GT(zoom, 0.0f);
    }
    // Comparisons with NaN are false, so a limit written as a plain "less than" would let it
    // through.
    EXPECT_FLOAT_EQ(StepZoom(NAN, 1, kEditorTestZoom), kMinZoom);
}

TEST(EditorSnap, FloorsToTheStepAndLeavesAZeroStepAlone) {
    // Rounds towards minus infinity and not towards zero: -30 / 20 is -1.5, which floors to -2 and
    // gives -40. A step of zero, of either sign, or of infinity returns the value unchanged, since
    // dividing by it would give no usable multiple.
    struct Case {
        float value, step, snapped;
    } cases[] = {
        {37.0f, 25.0f, 25.0f}, {-12.0f, 25.0f, -25.0f}, {50.0f, 25.0f, 50.0f}, {130.0f, 50.0f, 100.0f},
        {-30.0f, 20.0f, -40.0f}, {13.5f, 0.0f, 13.5f}, {-7.0f, -0.0f, -7.0f}, {8.0f, INFINITY, 8.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(SnapDown(c.value, c.step), c.snapped) << c.value << " / " << c.step;
}

TEST(EditorPick, LargestDepthWinsAndEqualDepthTakesTheLaterObject) {
    CoreEngine engine;
    // All three are 100 wide: "low" spans -50..50, "high" -30..70 and "after" -70..30. At x = 10
    // they all overlap, so depth decides, and once "high" drops to depth 1 the last one created
    // wins.
    auto low = Put(engine, "low", Vec3(0, 0, 1));
    auto high = Put(engine, "high", Vec3(20, 0, 5));
    auto after = Put(engine, "after", Vec3(-20, 0, 1));
    EXPECT_EQ(PickTopmost(engine.objects, Vec2(10, 0)), high);
    high->GetComponent<Transform>()->translation.z = 1.0f;
    EXPECT_EQ(PickTopmost(engine.objects, Vec2(10, 0)), after);
    // Here "high" does not reach, and "low" and "after" tie at depth 1.
    EXPECT_EQ(PickTopmost(engine.objects, Vec2(-45, 0)), after);
    // The edge is outside, and so is empty ground.
    EXPECT_EQ(PickTopmost(engine.objects, Vec2(-70, 0)), nullptr);
    EXPECT_EQ(PickTopmost(engine.objects, Vec2(0, 50)), nullptr);
    (void)low;
}

TEST(EditorRect, OverlapIsStrictAndUsesTheBoxSizeWhenThereIsOne) {
    CoreEngine engine;
    auto plain = Put(engine, "plain", Vec3(0, 0, 0));          // spans -50..50
    auto boxed = Put(engine, "boxed", Vec3(300, 0, 0));        // box 20 wide: 290..310
    boxed->AddComponent("BoxCollision");
    // The box size replaces the transform's scale of 100 for the overlap test.
    boxed->GetComponent<BoxCollision>()->scaleHorizontal = 20.0f;
    boxed->GetComponent<BoxCollision>()->scaleVertical = 20.0f;
    struct Case {
        Rect rect;
        std::vector<std::string> caught;
    } cases[] = {
        {{Vec2(50, -10), Vec2(80, 10)}, {}},                  // touches plain's edge only
        {{Vec2(49, -10), Vec2(80, 10)}, {"plain"}},
        {{Vec2(250, -10), Vec2(289, 10)}, {}},                // inside the scale, outside the box
        {{Vec2(250, -10), Vec2(291, 10)}, {"boxed"}},
        {{Vec2(-100, -100), Vec2(400, 100)}, {"plain", "boxed"}},
    };
    for (const Case& c : cases) {
        // The names come back in the order of the engine's list, which the last case depends on.
        std::vector<std::string> names = ObjectNames(ObjectsInRect(engine.objects, c.rect));
        EXPECT_EQ(names, c.caught) << c.rect.min.x << ".." << c.rect.max.x;
    }
}

TEST(EditorBand, StartsAfterTheHoldWhereTheCursorIsAndEndsOnRelease) {
    RubberBand band;
    Rect ended;
    const float frame = 0.1f;
    // Four frames of 0.1 add up to the delay of 0.4, yet the rectangle starts with the following
    // call. The four flags are the button, the GUI having the mouse, whether the GUI may end the
    // rectangle, and an object being in hand.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(band.Update(true, false, true, false, Vec2(i, 0), frame, 0.4f, ended));
    EXPECT_FALSE(band.active);  // the timer reached the delay only now
    band.Update(true, false, true, false, Vec2(10, 20), frame, 0.4f, ended);
    ASSERT_TRUE(band.active);
    // The start is the cursor's place when the hold is over, not where the button went down.
    EXPECT_FLOAT_EQ(band.start.x, 10.0f);
    band.Update(true, false, true, false, Vec2(-5, 40), frame, 0.4f, ended);
    // The corners are sorted, so dragging left from 10 to -5 still gives a minimum of -5 and a
    // maximum of 10.
    EXPECT_FLOAT_EQ(band.corners.min.x, -5.0f);
    EXPECT_FLOAT_EQ(band.corners.max.y, 40.0f);
    // Update() returns true on the frame that ends the rectangle and hands the finished corners
    // over in `ended`.
    EXPECT_TRUE(band.Update(false, false, true, false, Vec2(-5, 40), frame, 0.4f, ended));
    EXPECT_FLOAT_EQ(ended.max.x, 10.0f);
    EXPECT_FALSE(band.active);

    // Blocked by an object in hand, no rectangle ever starts; the GUI ends one where asked.
    for (int i = 0; i < 20; ++i) band.Update(true, false, true, true, Vec2(), frame, 0.4f, ended);
    EXPECT_FALSE(band.active);
    for (int i = 0; i < 6; ++i) band.Update(true, false, true, false, Vec2(), frame, 0.4f, ended);
    ASSERT_TRUE(band.active);
    EXPECT_TRUE(band.Update(true, true, true, false, Vec2(), frame, 0.4f, ended));
    for (int i = 0; i < 6; ++i) band.Update(true, true, false, false, Vec2(), frame, 0.4f, ended);
    EXPECT_TRUE(band.active);  // the second editor's rule: the GUI does not end it
}

TEST(EditorDrag, GroupKeepsOffsetsAndDepth) {
    CoreEngine engine;
    auto a = Put(engine, "a", Vec3(0, 0, 3));
    auto b = Put(engine, "b", Vec3(100, 50, 7));
    GroupDrag drag;
    // The first held frame only records where things are: the anchor is the middle of the group,
    // (0 + 100) / 2 = 50.
    drag.Update(true, engine.objects, Vec2(10, 10));
    EXPECT_FLOAT_EQ(drag.anchor.x, 50.0f);
    // The mouse went by (20, -10) since the first frame, so a.x becomes 20 and b.y becomes 50 - 10
    // = 40.
    drag.Update(true, engine.objects, Vec2(30, 0));
    EXPECT_FLOAT_EQ(a->GetComponent<Transform>()->translation.x, 20.0f);
    EXPECT_FLOAT_EQ(b->GetComponent<Transform>()->translation.y, 40.0f);
    EXPECT_FLOAT_EQ(b->GetComponent<Transform>()->translation.z, 7.0f);
    // The position passed on release is ignored; the group stays where the last held frame left
    // it.
    drag.Update(false, engine.objects, Vec2(90, 90));
    EXPECT_FALSE(drag.active);
    EXPECT_FLOAT_EQ(a->GetComponent<Transform>()->translation.x, 20.0f);
}

TEST(EditorPan, MovesTheCameraByHalfTheMouseMovement) {
    Pan pan;
    float camera[2] = {0, 0};
    // The first held frame stores the mouse position and moves nothing. The next one goes by (-20,
    // 40), and the camera takes half of that the other way: (10, -20).
    pan.Update(true, Vec2(100, 100), camera);
    pan.Update(true, Vec2(80, 140), camera);
    EXPECT_FLOAT_EQ(camera[0], 10.0f);
    EXPECT_FLOAT_EQ(camera[1], -20.0f);
    pan.Update(false, Vec2(0, 0), camera);
    // A new press starts from its own position. Measured from the old (80, 140), it would have
    // made the camera jump by 40 in x.
    pan.Update(true, Vec2(0, 0), camera);
    EXPECT_FLOAT_EQ(camera[0], 10.0f);
}

class EditorTestFrames : public ::testing::Test {
protected:
    CoreEngine engine;
    EditorTestModel model;
    std::vector<TextureAtlas> atlases{Atlas("Sheet.png", {"Crate", "CrateBig", "Wall"}, 7)};
    float zoom = 1.0f;
    float camera[2] = {0, 0};

    void Frame(FrameInput in) { model.MouseWork(in, atlases, zoom, camera); }
    static FrameInput At(float x, float y) {
        FrameInput in;
        in.mouse = Vec2(x, y);
        return in;
    }
    // Sets the selecting and the placing flags together, as one press of the button does both
    // jobs: with an object in hand it places, otherwise it selects.
    static FrameInput Click(float x, float y) {
        FrameInput in = At(x, y);
        in.leftClicked = in.leftDown = in.placePressed = true;
        return in;
    }
};

TEST_F(EditorTestFrames, ThreeColumnsFromOneClickThenACopyInHand) {
    model.panel.count = 3;
    model.panel.ApplyMultipleCreation();
    model.ChooseImage("Crate", atlases);
    ASSERT_TRUE(model.heldObject);
    // The first frame brings the object in hand to the cursor, and the second puts it down there.
    Frame(At(10, 20));
    Frame(Click(10, 20));
    // Placed, then copies at +2 and +1 columns, then one more in hand.
    ASSERT_EQ(engine.objects.size(), 4u);
    auto x = [&](size_t i) { return engine.objects[i]->GetComponent<Transform>()->translation.x; };
    EXPECT_FLOAT_EQ(x(0), 10.0f);
    // Copies are one object width of 100 apart and the farther one is made first: 10 + 200, then
    // 10 + 100.
    EXPECT_FLOAT_EQ(x(1), 210.0f);
    EXPECT_FLOAT_EQ(x(2), 110.0f);
    // The object in hand is already part of the engine's list, so code that counts or saves
    // objects sees it too.
    EXPECT_EQ(model.heldObject, engine.objects[3]);
    EXPECT_EQ(model.panel.columnCount, 0);
    EXPECT_EQ(model.panel.rowCount, -2);
    // The first match of "Crate" by containment is the last one: "CrateBig".
    EXPECT_FLOAT_EQ(engine.objects[0]->GetComponent<Sprite>()->frameOffset.x, 0.1f);
    // Esc drops the one in hand and the chosen image.
    FrameInput esc = At(0, 0);
    esc.escapePressed = true;
    Frame(esc);
    EXPECT_EQ(engine.objects.size(), 3u);
    EXPECT_TRUE(model.noImage);
    EXPECT_FALSE(model.heldObject);
}

TEST_F(EditorTestFrames, HeldObjectSnapsWithShiftAndKeepsThePanelDepth) {
    model.panel.position[2] = 4.0f;
    model.ChooseImage("Wall", atlases);
    FrameInput in = At(37, -12);
    in.shiftDown = true;
    Frame(in);
    const Vec3 at = model.heldObject->GetComponent<Transform>()->translation;
    // Shift floors both axes to multiples of 25: 37 becomes 25 and -12 becomes -25. The depth
    // comes from the panel, as the mouse has none.
    EXPECT_FLOAT_EQ(at.x, 25.0f);
    EXPECT_FLOAT_EQ(at.y, -25.0f);
    EXPECT_FLOAT_EQ(at.z, 4.0f);
}

TEST_F(EditorTestFrames, ClickSelectsTheTopObjectAndAClickAwayResetsThePanel) {
    auto low = Put(engine, "low", Vec3(0, 0, 1));
    auto high = Put(engine, "high", Vec3(10, 0, 5));
    high->GetComponent<Transform>()->rotation = 0.5f;
    // Both objects cover x = 5, so the greater depth decides.
    Frame(Click(5, 0));
    ASSERT_EQ(model.selection, high);
    EXPECT_TRUE(Marked(high));
    EXPECT_FALSE(Marked(low));
    EXPECT_STREQ(model.panel.objectName, "high");
    // The panel shows degrees while the transform holds radians: 0.5 * 180 / pi is about 28.65.
    EXPECT_NEAR(model.panel.rotation, 28.65f, 0.01f);
    // A scale edit keeps the angle.
    model.panel.scale[0] = 60.0f;
    Frame(At(5, 0));
    EXPECT_FLOAT_EQ(high->GetComponent<Transform>()->scale.x, 60.0f);
    EXPECT_NEAR(high->GetComponent<Transform>()->rotation, 0.5f, 1e-6f);
    // A click on empty ground drops the selection and its mark, and fills the panel with defaults
    // so that old values cannot reach the next object.
    Frame(Click(500, 500));
    EXPECT_FALSE(model.selection);
    EXPECT_FALSE(Marked(high));
    EXPECT_STREQ(model.panel.objectName, "Default");
    EXPECT_FLOAT_EQ(model.panel.scale[0], 100.0f);
    // Nothing under the cursor and nothing selected: nothing happens.
    Frame(Click(500, 500));
    EXPECT_FALSE(model.selection);
}

TEST_F(EditorTestFrames, RightDragMovesTheSelectionAndSnapsWithShift) {
    auto object = Put(engine, "o", Vec3(0, 0, 3));
    Frame(Click(0, 0));
    FrameInput drag = At(37, -12);
    // The right button moves what the earlier left click selected. The depth stays the object's
    // own 3.
    drag.rightDown = drag.shiftDown = true;
    Frame(drag);
    const Vec3 at = object->GetComponent<Transform>()->translation;
    EXPECT_FLOAT_EQ(at.x, 25.0f);
    EXPECT_FLOAT_EQ(at.y, -25.0f);
    EXPECT_FLOAT_EQ(at.z, 3.0f);
    EXPECT_TRUE(model.singleDrag);
}

TEST_F(EditorTestFrames, DeleteRemovesTheGroupButNotTheSeparateSelection) {
    auto alone = Put(engine, "alone", Vec3(500, 0, 0));
    Put(engine, "g1", Vec3(0, 0, 0));
    Put(engine, "g2", Vec3(120, 0, 0));
    Frame(Click(500, 0));
    ASSERT_EQ(model.selection, alone);
    // The rectangle reaches g1 (-50..50) and g2 (70..170) but not the selected object at 450..550.
    model.multiSelection.Set(ObjectsInRect(engine.objects, Rect{Vec2(-10, -10), Vec2(130, 10)}));
    ASSERT_EQ(model.multiSelection.members.size(), 2u);
    FrameInput del = At(900, 900);
    del.deletePressed = true;
    // While a group exists, Delete acts on the group and leaves the single selection alone.
    Frame(del);
    ASSERT_EQ(engine.objects.size(), 1u);
    EXPECT_EQ(engine.objects[0], alone);
    EXPECT_EQ(model.selection, alone);
}

TEST_F(EditorTestFrames, KeysAreOffWhileATextFieldHasFocus) {
    auto object = Put(engine, "o", Vec3(0, 0, 0));
    Frame(Click(0, 0));
    model.ChooseImage("Wall", atlases);  // with a selection: the selection takes the image, nothing in hand
    EXPECT_FALSE(model.heldObject);
    FrameInput in = At(900, 900);
    in.textInput = true;
    in.deletePressed = in.escapePressed = true;
    Frame(in);
    EXPECT_EQ(engine.objects.size(), 1u);
    EXPECT_EQ(model.selection, object);
    // The same keys again without text focus: the object is now deleted and the selection cleared.
    in.textInput = false;
    Frame(in);
    EXPECT_TRUE(engine.objects.empty());
    EXPECT_FALSE(model.selection);
}

TEST_F(EditorTestFrames, WriteBackReSkinsOnlyWhenTheSourceChanges) {
    auto object = Put(engine, "o", Vec3(0, 0, 0));
    Sprite* sprite = object->GetComponent<Sprite>();
    // The panel takes over this name on the click, so the source counts as unchanged and the frame
    // must not be looked up again; 0.9 matches no atlas entry and would be lost.
    sprite->spriteSource = "Crate";
    sprite->frameOffset = Vec2(0.9f, 0.9f);  // a frame bound by the renderer earlier
    Frame(Click(0, 0));
    model.panel.transparency = 0.5f;  // another field
    Frame(At(0, 0));
    EXPECT_FLOAT_EQ(sprite->transparency, 0.5f);
    EXPECT_FLOAT_EQ(sprite->frameOffset.x, 0.9f);
    // An exact name wins over a longer one that contains it.
    CopyToBuffer(model.panel.spriteSource, "CrateBig");
    Frame(At(0, 0));
    EXPECT_FLOAT_EQ(sprite->frameOffset.x, 0.1f);
    CopyToBuffer(model.panel.spriteSource, "Crate");
    Frame(At(0, 0));
    EXPECT_FLOAT_EQ(sprite->frameOffset.x, 0.0f);
    EXPECT_EQ(sprite->textureId, 7u);
    // An emptied source looks nothing up.
    model.panel.spriteSource[0] = '\0';
    Frame(At(0, 0));
    // The sprite keeps the frame it had from "Crate", although its source name is now empty.
    EXPECT_FLOAT_EQ(sprite->frameOffset.x, 0.0f);
    EXPECT_EQ(sprite->spriteSource, "");
}

TEST_F(EditorTestFrames, WriteBackOfBodiesBoxesTextsAndTints) {
    // The unequal sides show which one each half of the box takes its size from.
    auto object = Put(engine, "o", Vec3(0, 0, 0), Vec3(80, 40, 0));
    object->AddComponent("SpriteText");
    SetText(object->GetComponent<SpriteText>(), "Hello");
    Frame(Click(0, 0));
    EXPECT_STREQ(model.panel.text, "Hello");
    EXPECT_FALSE(model.panel.bodyTick);
    Frame(At(0, 0));
    EXPECT_FALSE(object->GetComponent<RigidBody>());  // the tick follows the object

    model.panel.textColour[0] = 1.0f;
    model.panel.boxTick = true;
    model.panel.bodyTick = true;
    Frame(At(0, 0));
    EXPECT_EQ(object->GetComponent<SpriteText>()->text, "Hello");
    EXPECT_FLOAT_EQ(object->GetComponent<SpriteText>()->colorR, 1.0f);
    ASSERT_TRUE(object->GetComponent<RigidBody>());
    // Ticking the box adds a static body, and its other values can be edited from the next frame
    // on.
    EXPECT_EQ(object->GetComponent<RigidBody>()->dynamicState, RigidBody::kStatic);
    ASSERT_TRUE(object->GetComponent<BoxCollision>());
    // The new box takes the size of the transform, 80 by 40.
    EXPECT_FLOAT_EQ(object->GetComponent<BoxCollision>()->scaleHorizontal, 80.0f);
    model.panel.mass = 3.0f;
    model.panel.dynamicState = 2;
    Frame(At(0, 0));
    EXPECT_FLOAT_EQ(object->GetComponent<RigidBody>()->mass, 3.0f);
    EXPECT_EQ(object->GetComponent<RigidBody>()->dynamicState, RigidBody::kGhost);
    EXPECT_FLOAT_EQ(object->GetComponent<BoxCollision>()->scaleVertical, 40.0f);
    model.panel.bodyTick = false;
    Frame(At(0, 0));
    EXPECT_FALSE(object->GetComponent<RigidBody>());

    // Tints are limited to -0.5..1, so 3 becomes 1 and -2 becomes -0.5, while both limits
    // themselves are kept.
    struct Tint {
        float typed, kept;
    } tints[] = {{3.0f, 1.0f}, {-2.0f, -0.5f}, {0.3f, 0.3f}, {1.0f, 1.0f}, {-0.5f, -0.5f}};
    for (const Tint& t : tints) {
        model.panel.tint[0] = t.typed;
        model.panel.ClampTint();
        EXPECT_FLOAT_EQ(model.panel.tint[0], t.kept);
    }
    // States 0 and 2 pass through; 1, 3 and -1 all give 1, so an index outside the list still
    // yields a usable state.
    for (int combo : {0, 1, 2, 3, -1}) EXPECT_EQ(BodyStateFromCombo(combo), combo == 0 || combo == 2 ? combo : 1);
}

TEST_F(EditorTestFrames, LogicsAddOnlyKnownScriptsOnce) {
    auto object = Put(engine, "o", Vec3(0, 0, 0));
    EXPECT_FALSE(model.AddLogic());  // nothing selected
    Frame(Click(0, 0));
    struct Case {
        // "Transform" is a known component but not a script, and the second "Door" is refused
        // because the object already has one.
        const char* name;
        bool added;
    } cases[] = {{"", false}, {"NoSuchScript", false}, {"Transform", false}, {"Door", true}, {"Door", false}};
    for (const Case& c : cases) {
        CopyToBuffer(model.panel.scriptName, c.name);
        EXPECT_EQ(model.AddLogic(), c.added) << c.name;
    }
    EXPECT_EQ(model.selectionScripts, std::vector<std::string>{"Door"});
    CopyToBuffer(model.panel.selectionScriptName, "Door");
    EXPECT_TRUE(model.DeleteLogic());
    EXPECT_TRUE(model.selectionScripts.empty());
    // The transform and sprite from Put() remain, so deleting the script took nothing else with
    // it.
    EXPECT_EQ(object->components.size(), 2u);
}

TEST_F(EditorTestFrames, ForgettingTheObjectsClearsEveryReferenceAndMark) {
    auto selected = Put(engine, "s", Vec3(0, 0, 0));
    auto grouped = Put(engine, "g", Vec3(300, 0, 0));
    Frame(Click(0, 0));
    model.multiSelection.Set({grouped});
    model.CreateObjectFromImage("Wall", atlases);
    model.CreateTextObject(Vec2(0, 0));
    // Both must be in hand before the clearing, or the null checks after it would prove nothing.
    ASSERT_TRUE(model.heldObject && model.heldText);
    model.band.active = true;
    model.ForgetObjects();
    EXPECT_FALSE(model.selection);
    EXPECT_FALSE(model.heldObject);
    EXPECT_FALSE(model.heldText);
    EXPECT_TRUE(model.multiSelection.Empty());
    EXPECT_FALSE(model.band.active);
    EXPECT_FALSE(Marked(selected));
    EXPECT_FALSE(Marked(grouped));
    std::weak_ptr<GameObject> watch = selected;
    // The test's own pointers go first, so after ClearObjects() a reference kept by the model
    // would be the one thing keeping the object alive.
    selected.reset();
    grouped.reset();
    engine.ClearObjects();
    EXPECT_TRUE(watch.expired());  // the model kept nothing alive
}

TEST(EditorScripts, FolderEntriesThatNameNoScriptAreLeftOut) {
    QuilloTest::DataSandbox sandbox;
    for (const char* entry : {"Door", "PlayerLogic", "NotAScript", "Transform"})
        sandbox.Write(std::string("Logic/") + entry + "/x.h", "");
    CoreEngine engine;
    // "NotAScript" is unknown and "Transform" is no script, so neither is offered although both
    // have a folder.
    EXPECT_EQ(ReadScriptNames("../Data/Logic"), (std::vector<std::string>{"Door", "PlayerLogic"}));
    QuilloTest::CaptureStdout out;
    EXPECT_TRUE(ReadScriptNames("../Data/NoSuchFolder").empty());
    // The whole output is compared, so the missing folder must produce this one line and nothing
    // more.
    EXPECT_EQ(out.Text(), "Editor: the script folder ../Data/NoSuchFolder cannot be listed; no scripts to add\n");
}

TEST(EditorLevelEntries, NameBeforeTheFirstDot) {
    EXPECT_EQ(LevelNameFromEntry("Tavrel.xml"), "Tavrel");
    // The cut is at the first dot and not at the extension, so "a.b.xml" gives "a" rather than
    // "a.b".
    EXPECT_EQ(LevelNameFromEntry("a.b.xml"), "a");
    EXPECT_EQ(LevelNameFromEntry("NoDot"), "NoDot");
}

}  // namespace
