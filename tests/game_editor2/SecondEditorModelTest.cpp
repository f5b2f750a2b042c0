// The second editor's model without a window: rows and columns, updates by id, its mouse rules, the
// clearing of references when the level's objects go, and saving in a scratch data tree.
#include <gtest/gtest.h>

#include <cmath>

#include "Components/BoxCollision.h"
#include "Components/ParticleEmitter.h"
#include "Components/RigidBody.h"
#include "Components/Sprite.h"
#include "Components/SpriteText.h"
#include "Components/Transform.h"
#include "Core/CoreEngine.h"
#include "Game/Editor/SecondEditorModel.h"
#include "Game/Level/SecondEditorLevel.h"
#include "Game/Logic/TextLogic/TextLogic.h"
#include "Particles/ParticleController.h"
#include "Serialization/LevelFile.h"
#include "TestSupport.h"

namespace {

using namespace Engine;

// Calls the second editor's model directly, with no window and no GUI. A test fills model.form or
// builds a SecondEditorInput by hand, calls a model method or MouseFrame, and then reads the
// result from engine.objects, which model and tests share. MouseFrame keeps state between calls,
// so a click or a drag has to be played as a press followed by a release. The last tests save into
// the sandbox and read the files back.
class SecondEditorModelTest : public ::testing::Test {
protected:
    QuilloTest::DataSandbox sandbox;
    QuilloTest::CaptureStdout out;
    CoreEngine engine;
    SecondEditorModel model;
    // With the camera at the origin and a zoom of 1, tests can give mouse positions as world
    // positions.
    float camera[2] = {0.0f, 0.0f};
    float zoom = 1.0f;

    void SetUp() override { sandbox.Write("Level/Other.xml", "<Level/>\n"); }

    // Goes round the form and puts the object straight into the engine's list, so the model's
    // selection and form stay untouched.
    std::shared_ptr<GameObject> Add(const std::string& name, Vec3 at, Vec2 scale, bool sprite = true) {
        auto object = CoreEngine::MakeGameObject(name);
        object->AddComponent(Transform::kTypeId);
        if (sprite) object->AddComponent(Sprite::kTypeId);
        auto* t = object->GetComponent<Transform>();
        t->translation = at;
        t->scale = Vec3(scale.x, scale.y, 1.0f);
        engine.objects.push_back(object);
        return object;
    }

    // Plays a press and a release as two frames. Without the second the model would still see the
    // button down, and holding it long enough starts a selection rectangle.
    void Click(Vec2 at, bool overGui = false) {
        SecondEditorInput in;
        in.mouse = at;
        in.leftDown = true;
        in.leftClicked = true;
        in.overGui = overGui;
        model.MouseFrame(in, camera, zoom);
        in.leftClicked = false;
        in.leftDown = false;
        model.MouseFrame(in, camera, zoom);
    }

    static Vec3 At(const std::shared_ptr<GameObject>& object) {
        return object->GetComponent<Transform>()->translation;
    }
};

// Direction 0 counts up the axis and 1 counts down it, one scale per step: from x 10 with scale
// 50, direction 0 leads to 60 and 1 to -40.
struct RowCase {
    int repeatX, xDirection, repeatY, yDirection;
    std::vector<Vec2> expected;  // positions in the order the objects are made
};

// The row is made first and the column then starts again at the same position, so 3 x 2 gives 3 +
// 2 = 5 objects with (10, 20) twice. A count of 1 adds nothing beside a longer row or column, but
// 1 x 1 makes a single object. With 0 beside 1 nothing is made, and a negative count makes no row.
TEST_F(SecondEditorModelTest, CreateMakesRowsAndColumnsFromThePosition) {
    // The form's position is (10, 20, 3), its scale 50 x 40.
    const RowCase cases[] = {
        {3, 0, 2, 1, {{10, 20}, {60, 20}, {110, 20}, {10, 20}, {10, -20}}},
        {0, 0, 1, 0, {}},
        {1, 0, 0, 0, {}},
        {1, 0, 1, 0, {{10, 20}}},
        {2, 1, 1, 0, {{10, 20}, {-40, 20}}},
        {1, 0, 3, 0, {{10, 20}, {10, 60}, {10, 100}}},
        {-2, 0, 2, 1, {{10, 20}, {10, -20}}},
    };
    for (const RowCase& c : cases) {
        // The expected sizes are totals, so objects of the previous case have to go first.
        engine.ClearObjects();
        model.form.position[0] = 10.0f;
        model.form.position[1] = 20.0f;
        model.form.position[2] = 3.0f;
        model.form.scale[0] = 50.0f;
        model.form.scale[1] = 40.0f;
        model.form.repeatX = c.repeatX;
        model.form.xDirection = c.xDirection;
        model.form.repeatY = c.repeatY;
        model.form.yDirection = c.yDirection;
        model.CreateFromForm();
        const std::string label = std::to_string(c.repeatX) + " x " + std::to_string(c.repeatY);
        ASSERT_EQ(engine.objects.size(), c.expected.size()) << label;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            const auto& object = engine.objects[i];
            EXPECT_EQ(object->name, "Default") << label;
            EXPECT_FLOAT_EQ(At(object).x, c.expected[i].x) << label << " #" << i;
            EXPECT_FLOAT_EQ(At(object).y, c.expected[i].y) << label << " #" << i;
            EXPECT_FLOAT_EQ(At(object).z, 3.0f) << label;
            EXPECT_FLOAT_EQ(object->GetComponent<Transform>()->scale.y, 40.0f) << label;
            EXPECT_NE(object->GetComponent<Sprite>(), nullptr) << label;
        }
        // Equal to this case's count although earlier cases made objects too, so the list of names
        // must be rebuilt and not added to.
        EXPECT_EQ(model.objectNames.size(), c.expected.size()) << label;
    }
}

TEST_F(SecondEditorModelTest, OneObjectBecomesTheUnmarkedSelectionARowDropsIt) {
    model.form.boxTick = true;
    model.form.bodyTick = true;
    model.form.state = 2;
    model.form.mass = 3.0f;
    model.form.kinematic = 0.5f;
    model.form.transparency = 0.25f;
    GameObject* made = model.CreateObject();
    ASSERT_EQ(model.selection.get(), made);
    // Selected in the model, yet the sprite does not carry the mark that a click would give it.
    EXPECT_FALSE(made->GetComponent<Sprite>()->selected);
    EXPECT_EQ(made->GetComponent<Sprite>()->spriteSource, "GameObjects/WhiteBlock.png");
    EXPECT_FLOAT_EQ(made->GetComponent<Sprite>()->transparency, 0.25f);
    ASSERT_NE(made->GetComponent<BoxCollision>(), nullptr);
    // The box takes its size from the form, which is still 0 here, and not from the object's
    // scale.
    EXPECT_FLOAT_EQ(made->GetComponent<BoxCollision>()->scaleHorizontal, 0.0f);
    ASSERT_NE(made->GetComponent<RigidBody>(), nullptr);
    EXPECT_EQ(made->GetComponent<RigidBody>()->dynamicState, RigidBody::kDynamic);
    EXPECT_FLOAT_EQ(made->GetComponent<RigidBody>()->mass, 3.0f);
    // The form's kinematic value ends up as the body's kinetic friction.
    EXPECT_FLOAT_EQ(made->GetComponent<RigidBody>()->kineticFriction, 0.5f);

    model.CreateObjectRow(2, false);
    EXPECT_EQ(model.selection, nullptr);
    // The single object plus the row of two.
    EXPECT_EQ(engine.objects.size(), 3u);
}

// The form and the body number the states differently: body 0 is form 2, body 1 is form 0 and body
// 2 is form 1, so a number copied without mapping would change the state. Unknown values such as
// form 7 and body 9 fall back to static.
TEST_F(SecondEditorModelTest, DynamicStateMapsBothWays) {
    const std::pair<int, int> formToBody[] = {{0, RigidBody::kStatic}, {1, RigidBody::kGhost},
                                              {2, RigidBody::kDynamic}, {7, RigidBody::kStatic}};
    for (auto c : formToBody) EXPECT_EQ(DynamicStateFromForm(c.first), c.second) << c.first;
    const std::pair<int, int> bodyToForm[] = {{0, 2}, {1, 0}, {2, 1}, {9, 0}};
    for (auto c : bodyToForm) EXPECT_EQ(FormStateFromDynamic(c.first), c.second) << c.first;
}

TEST_F(SecondEditorModelTest, TextModeRowsGetTextsAndNoSprite) {
    model.form.textMode = true;
    model.form.text = "Hello";
    model.form.textColour[1] = 0.5f;
    model.form.repeatX = 2;
    model.CreateFromForm();
    ASSERT_EQ(engine.objects.size(), 2u);
    for (const auto& object : engine.objects) {
        // Text objects have no Sprite at all, so code that walks the objects must expect null
        // here.
        EXPECT_EQ(object->GetComponent<Sprite>(), nullptr);
        ASSERT_NE(object->GetComponent<SpriteText>(), nullptr);
        EXPECT_EQ(object->GetComponent<SpriteText>()->text, "Hello");
        EXPECT_FLOAT_EQ(object->GetComponent<SpriteText>()->colorG, 0.5f);
    }
}

TEST_F(SecondEditorModelTest, RowCellsFollowTheChecks) {
    model.form.sheetColumns = 4;
    model.form.sheetRows = 2;
    model.form.cellX = 3;
    model.form.cellY = 1;
    model.form.useCellX = true;
    model.CreateObjectRow(1, false);
    const Sprite* sprite = engine.objects[0]->GetComponent<Sprite>();
    EXPECT_EQ(sprite->animationFramesX, 4);
    // Column 3 of 4 gives 3 / 4 = 0.75. cellY is 1 as well, but its check is clear, so the
    // vertical offset stays 0.
    EXPECT_FLOAT_EQ(sprite->sheetOffset.x, 0.75f);
    EXPECT_FLOAT_EQ(sprite->sheetOffset.y, 0.0f);
}

TEST_F(SecondEditorModelTest, UpdateChangesEveryObjectOfTheIdAndOnlyThem) {
    auto a = Add("a", Vec3(0, 0, 0), Vec2(10, 10));
    auto b = Add("b", Vec3(5, 5, 0), Vec2(10, 10));
    auto other = Add("other", Vec3(9, 9, 0), Vec2(10, 10));
    b->id = a->id;  // as two objects of one id
    a->AddComponent(BoxCollision::kTypeId);
    a->AddComponent(RigidBody::kTypeId);
    // Starts away from 0, so that the update can be seen to reset it.
    a->GetComponent<Sprite>()->sheetOffset = Vec2(0.5f, 0.5f);

    SecondEditorForm& f = model.form;
    f.objectId = a->id;
    f.objectName = "Wall";
    f.position[0] = 100.0f;
    f.position[1] = -50.0f;
    f.position[2] = 4.0f;
    f.scale[0] = 80.0f;
    f.scale[1] = 20.0f;
    f.boxTick = false;   // takes a's box away
    f.bodyTick = false;  // keeps a's body
    f.state = 1;
    f.mass = 7.0f;
    f.sheetColumns = 4;
    f.cellX = 2;         // unused: "Check X" is clear
    f.imageName = "Walls.png";
    f.logicTick = true;
    f.logicName = "TextLogic";
    // The return value counts the changed objects: a and b share the id, other does not.
    EXPECT_EQ(model.UpdateObjects(), 2);

    for (const auto& object : {a, b}) {
        EXPECT_EQ(object->name, "Wall");
        EXPECT_FLOAT_EQ(At(object).x, 100.0f);
        EXPECT_FLOAT_EQ(At(object).z, 4.0f);
        EXPECT_FLOAT_EQ(object->GetComponent<Transform>()->scale.x, 80.0f);
        EXPECT_EQ(object->GetComponent<BoxCollision>(), nullptr);
        EXPECT_EQ(object->GetComponent<Sprite>()->spriteSource, "Walls.png");
        // A clear "Check X" sets the offset back to 0; it does not keep the old 0.5.
        EXPECT_FLOAT_EQ(object->GetComponent<Sprite>()->sheetOffset.x, 0.0f);
        EXPECT_NE(object->GetComponent<TextLogic>(), nullptr);
    }
    // The two ticks differ when clear: the box is removed, while a body stays and still takes the
    // form's state and mass. An object without a body, like b, does not get one.
    ASSERT_NE(a->GetComponent<RigidBody>(), nullptr);
    EXPECT_EQ(a->GetComponent<RigidBody>()->dynamicState, RigidBody::kGhost);
    EXPECT_FLOAT_EQ(a->GetComponent<RigidBody>()->mass, 7.0f);
    EXPECT_EQ(b->GetComponent<RigidBody>(), nullptr);
    EXPECT_EQ(other->name, "other");
    EXPECT_FLOAT_EQ(At(other).x, 9.0f);

    // Box and body ticks add them; a second update with the logic tick keeps one script.
    f.boxTick = true;
    f.boxSize[0] = 12.0f;
    f.bodyTick = true;
    f.useCellX = true;
    model.UpdateObjects();
    ASSERT_NE(b->GetComponent<BoxCollision>(), nullptr);
    EXPECT_FLOAT_EQ(b->GetComponent<BoxCollision>()->scaleHorizontal, 12.0f);
    EXPECT_NE(b->GetComponent<RigidBody>(), nullptr);
    // With the check set, cell 2 of 4 columns gives 2 / 4 = 0.5.
    EXPECT_FLOAT_EQ(b->GetComponent<Sprite>()->sheetOffset.x, 0.5f);
    // The logic tick was set for both updates, so a second TextLogic would show up here.
    EXPECT_EQ(b->GetLogicComponents().size(), 1u);

    model.RemoveAllLogic();
    EXPECT_TRUE(a->GetLogicComponents().empty());
    // An unknown script name adds no component, and the name appears in the printed output.
    f.logicName = "NoSuchScript";
    model.InsertLogic();
    EXPECT_TRUE(a->GetLogicComponents().empty());
    EXPECT_NE(out.Text().find("NoSuchScript"), std::string::npos);
}

// Works without a selection or a form id. It resizes boxes that exist and does not give one to an
// object that has none.
TEST_F(SecondEditorModelTest, FitCollidersGivesEveryBoxItsScale) {
    auto boxed = Add("boxed", Vec3(), Vec2(30, 60));
    boxed->AddComponent(BoxCollision::kTypeId);
    auto plain = Add("plain", Vec3(), Vec2(30, 60));
    model.FitCollidersToScale();
    EXPECT_FLOAT_EQ(boxed->GetComponent<BoxCollision>()->scaleHorizontal, 30.0f);
    EXPECT_FLOAT_EQ(boxed->GetComponent<BoxCollision>()->scaleVertical, 60.0f);
    EXPECT_EQ(plain->GetComponent<BoxCollision>(), nullptr);
}

// The cursor is rounded down to a multiple of half the scale. For scale 100 the step is 50 and 130
// / 50 = 2.6 becomes 2, so x is 100. For scale 40 the step is 20 and -30 / 20 = -1.5 becomes -2,
// so y is -40; cutting off towards zero would give -20.
TEST_F(SecondEditorModelTest, ShiftDragSnapsToHalfTheScale) {
    struct Case {
        Vec2 scale, cursor, expected;
    };
    const Case cases[] = {
        {{100, 40}, {130, -30}, {100, -40}},
        {{50, 50}, {24, 26}, {0, 25}},
        {{0, 40}, {13, 13}, {13, 0}},  // a scale of 0 leaves its axis unsnapped
    };
    for (const Case& c : cases) {
        engine.ClearObjects();
        auto object = Add("o", Vec3(0, 0, 3), c.scale);
        model.selection = object;
        SecondEditorInput in;
        in.mouse = c.cursor;
        in.rightDown = true;
        in.shift = true;
        model.MouseFrame(in, camera, zoom);
        EXPECT_FLOAT_EQ(At(object).x, c.expected.x) << c.cursor.x;
        EXPECT_FLOAT_EQ(At(object).y, c.expected.y) << c.cursor.y;
        // A drag moves x and y; the depth must survive it.
        EXPECT_FLOAT_EQ(At(object).z, 3.0f);
        // Letting go clears the mark and keeps the selection.
        object->GetComponent<Sprite>()->selected = true;
        in.rightDown = false;
        model.MouseFrame(in, camera, zoom);
        EXPECT_FALSE(model.singleDrag);
        EXPECT_FALSE(object->GetComponent<Sprite>()->selected);
        EXPECT_EQ(model.selection, object);
    }
}

// A wheel value of 0 adds 0.01, 1 takes 0.01 away and -1 leaves the zoom alone. The upper limit is
// tested before the step: 1.995 is still below 2 and goes to 2.005, and the next step brings it
// back to 2. The lower limit holds after the step: 0.015 would become 0.005 and ends at kMinZoom.
TEST_F(SecondEditorModelTest, WheelStepsAndClamps) {
    struct Case {
        float from;
        int wheel;
        float expected;
    };
    const Case cases[] = {
        {1.0f, 0, 1.01f}, {1.995f, 0, 2.005f}, {2.005f, 0, 2.0f}, {1.0f, 1, 0.99f},
        {1.0f, -1, 1.0f}, {0.015f, 1, Editor::kMinZoom}, {Editor::kMinZoom, 1, Editor::kMinZoom},
    };
    for (const Case& c : cases) {
        // Each case sets its own start, since MouseFrame writes the new zoom back into this
        // variable.
        zoom = c.from;
        SecondEditorInput in;
        in.wheel = c.wheel;
        model.MouseFrame(in, camera, zoom);
        EXPECT_NEAR(zoom, c.expected, 1e-5f) << c.from << " wheel " << c.wheel;
        EXPECT_GT(zoom, 0.0f);
    }
}

TEST_F(SecondEditorModelTest, ClickPicksTheTopmostAndFillsTheForm) {
    auto low = Add("low", Vec3(0, 0, 1), Vec2(100, 100));
    auto high = Add("high", Vec3(10, 0, 5), Vec2(100, 100));
    high->AddComponent(RigidBody::kTypeId);
    high->GetComponent<RigidBody>()->dynamicState = RigidBody::kDynamic;
    Add("far", Vec3(500, 500, 9), Vec2(10, 10));
    model.form.repeatX = 4;
    // The point lies in both squares, low from -50 to 50 and high from -40 to 60 across, so depth
    // decides: 5 beats 1.
    Click(Vec2(5, 5));
    ASSERT_EQ(model.selection, high);
    EXPECT_TRUE(high->GetComponent<Sprite>()->selected);
    EXPECT_FALSE(low->GetComponent<Sprite>()->selected);
    EXPECT_TRUE(model.showObjectEditor);
    EXPECT_EQ(model.form.objectName, "high");
    EXPECT_EQ(model.form.objectId, high->id);
    EXPECT_TRUE(model.form.bodyTick);
    EXPECT_FALSE(model.form.boxTick);
    // The form's number for a dynamic body, not the value stored in the body.
    EXPECT_EQ(model.form.state, 2);
    EXPECT_FLOAT_EQ(model.form.position[0], 10.0f);
    EXPECT_FLOAT_EQ(model.form.scale[0], 100.0f);
    EXPECT_EQ(model.form.repeatX, 1);  // reset by the objects the click missed

    // A click on the GUI (such as "Update Object") drops the selection; the form keeps its values.
    model.form.position[0] = 10.0f;
    Click(Vec2(-400, 300), true);
    EXPECT_EQ(model.selection, nullptr);
    EXPECT_FALSE(high->GetComponent<Sprite>()->selected);
    // The id has to outlast the selection, because UpdateObjects() finds its targets by it.
    EXPECT_EQ(model.form.objectId, high->id);
    EXPECT_EQ(model.form.objectName, "high");
}

TEST_F(SecondEditorModelTest, ClickOnEmptyGroundResetsTheForm) {
    // The reset is done by objects that the click misses, so there has to be one to miss.
    Add("o", Vec3(0, 0, 0), Vec2(10, 10));
    SecondEditorForm& f = model.form;
    f.objectName = "x";
    f.objectId = 8;
    // These fields start away from their defaults, so a reset that left one out would be noticed.
    f.repeatX = f.repeatY = 5;
    f.xDirection = f.yDirection = 1;
    f.sheetColumns = f.cellX = f.cellY = 3;
    f.transparency = 0.2f;
    f.position[0] = f.position[1] = f.position[2] = 7.0f;
    f.scale[0] = f.scale[1] = 9.0f;
    f.mass = f.kinematic = 4.0f;
    f.state = 2;
    Click(Vec2(300, 300));
    EXPECT_EQ(model.selection, nullptr);
    EXPECT_EQ(f.objectName, "Default");
    EXPECT_EQ(f.objectId, 0);
    EXPECT_EQ(f.repeatX, 1);
    EXPECT_EQ(f.repeatY, 1);
    EXPECT_EQ(f.xDirection, 0);
    EXPECT_EQ(f.yDirection, 0);
    EXPECT_EQ(f.sheetColumns, 1);
    // The cells go back to 1, not to 0.
    EXPECT_EQ(f.cellX, 1);
    EXPECT_EQ(f.cellY, 1);
    EXPECT_FLOAT_EQ(f.transparency, 1.0f);
    EXPECT_FLOAT_EQ(f.position[2], 0.0f);
    EXPECT_FLOAT_EQ(f.scale[0], 50.0f);
    EXPECT_FLOAT_EQ(f.scale[1], 50.0f);
    EXPECT_FLOAT_EQ(f.mass, 1.0f);
    EXPECT_FLOAT_EQ(f.kinematic, 1.0f);
    EXPECT_EQ(f.state, 0);
}

// Unlike a click, a held button builds its rectangle even with overGui set. Deleting the group has
// its own input flag, separate from deleting the selection.
TEST_F(SecondEditorModelTest, RectangleHeldOverTheGuiSelectsAndDeleteRemovesTheGroup) {
    auto inside = Add("inside", Vec3(50, 50, 0), Vec2(20, 20));
    auto outside = Add("outside", Vec3(500, 500, 0), Vec2(20, 20));
    SecondEditorInput in;
    in.leftDown = true;
    in.overGui = true;
    in.mouse = Vec2(0, 0);
    // The rectangle becomes active only after the button has been held for some frames. The bound
    // of 30 makes a rectangle that does not start fail the assertion instead of looping for ever.
    for (int i = 0; i < 30 && !model.band.active; ++i) model.MouseFrame(in, camera, zoom);
    ASSERT_TRUE(model.band.active);
    // Spans (0, 0) to (100, 100), which holds the object at (50, 50) but not the one at (500,
    // 500).
    in.mouse = Vec2(100, 100);
    model.MouseFrame(in, camera, zoom);
    in.leftDown = false;
    model.MouseFrame(in, camera, zoom);
    ASSERT_EQ(model.bandList.members.size(), 1u);
    EXPECT_EQ(model.bandList.members[0], inside);
    EXPECT_TRUE(inside->GetComponent<Sprite>()->selected);

    in.deleteGroup = true;
    model.MouseFrame(in, camera, zoom);
    ASSERT_EQ(engine.objects.size(), 1u);
    EXPECT_EQ(engine.objects[0], outside);
    // The list holds shared pointers, so members left in it would keep deleted objects alive.
    EXPECT_TRUE(model.bandList.Empty());
}

TEST_F(SecondEditorModelTest, DeleteRemovesTheSelection) {
    auto object = Add("o", Vec3(0, 0, 0), Vec2(10, 10));
    model.selection = object;
    SecondEditorInput in;
    in.deleteSelection = true;
    model.MouseFrame(in, camera, zoom);
    EXPECT_TRUE(engine.objects.empty());
    // The model's own pointer has to go with the list entry, or the deleted object would live on
    // as the selection.
    EXPECT_EQ(model.selection, nullptr);
}

TEST_F(SecondEditorModelTest, FreeingTheLevelDropsEveryReference) {
    SecondEditorLevel level;
    level.model.editing = false;  // no GUI needed
    auto a = Add("a", Vec3(0, 0, 0), Vec2(10, 10));
    auto b = Add("b", Vec3(0, 0, 0), Vec2(10, 10));
    level.model.selection = a;
    level.model.bandList.Set({b});
    level.model.singleDrag = true;
    level.model.group.active = true;
    // Weak pointers watch the objects without keeping them alive. Once the local pointers are
    // reset, the engine's list and the model are the remaining owners.
    std::weak_ptr<GameObject> watchA = a, watchB = b;
    a.reset();
    b.reset();
    engine.nextLevelId = kLevelRestart;
    level.Free();
    // Free() drops the model's references and this call the engine's. The watches expire only if
    // both have let go.
    engine.ClearObjects();
    EXPECT_EQ(level.model.selection, nullptr);
    EXPECT_TRUE(level.model.bandList.Empty());
    EXPECT_FALSE(level.model.singleDrag);
    EXPECT_FALSE(level.model.group.active);
    EXPECT_TRUE(watchA.expired());
    EXPECT_TRUE(watchB.expired());
}

// ---------------------------------------------------------------- saving

TEST_F(SecondEditorModelTest, SavedLevelReadsBackAsTheSameObjectsWithoutParticles) {
    auto particles = std::make_shared<ParticleController>(&engine);
    // Put among the engine's systems before saving, as the pool's objects have to be left out of
    // the file.
    engine.systems.push_back(particles);
    model.form.repeatX = 2;
    model.form.boxTick = true;
    model.CreateFromForm();
    model.form.textMode = true;
    model.form.text = "Sign";
    model.form.repeatX = 1;
    model.form.position[0] = -30.0f;
    // The second call adds a single text object, so the form has made 2 + 1 = 3 objects; the
    // emitter below is the fourth.
    model.CreateFromForm();
    auto emitter = Add("Smoke", Vec3(0, 0, 0), Vec2(1, 1), false);
    emitter->AddComponent(ParticleEmitter::kTypeId);
    // Fills the pool, whose particles are ordinary entries in engine.objects, so the list grows
    // beyond the four level objects.
    particles->Initialize();
    const size_t levelObjects = 4;
    ASSERT_GT(engine.objects.size(), levelObjects);  // the pool joined the list

    model.form.levelName = "RoundTrip";
    ASSERT_TRUE(model.Save()) << out.Text();
    EXPECT_GT(engine.objects.size(), levelObjects);  // the pool is back after the save
    const std::string text = sandbox.Read("Level/RoundTrip.xml");
    // Searches for element text that begins with Particle; a tag of that name, as the emitter may
    // have, does not match.
    EXPECT_EQ(text.find(">Particle"), std::string::npos);

    // Emptied first, so that the count after loading comes from the file alone.
    engine.ClearObjects();
    ASSERT_TRUE(LoadLevelFile("RoundTrip"));
    ASSERT_EQ(engine.objects.size(), levelObjects);
    // The second object of the row: position 0 plus one default scale of 50.
    EXPECT_FLOAT_EQ(engine.objects[1]->GetComponent<Transform>()->translation.x, 50.0f);
    EXPECT_NE(engine.objects[1]->GetComponent<BoxCollision>(), nullptr);
    ASSERT_NE(engine.objects[2]->GetComponent<SpriteText>(), nullptr);
    EXPECT_EQ(engine.objects[2]->GetComponent<SpriteText>()->text, "Sign");
    EXPECT_FLOAT_EQ(engine.objects[2]->GetComponent<Transform>()->translation.x, -30.0f);
    EXPECT_EQ(engine.objects[3]->name, "Smoke");
}

// Save() on an existing file returns false, writes nothing and remembers the name in
// pendingReplace. ConfirmSave() then does the writing and clears the name, while CancelSave()
// drops the request.
TEST_F(SecondEditorModelTest, AnExistingLevelIsReplacedOnlyAfterTheAnswer) {
    sandbox.Write("Level/Kept.xml", "<Level/>\n");
    Add("o", Vec3(), Vec2(10, 10));
    model.form.levelName = "Kept";
    EXPECT_FALSE(model.Save());
    EXPECT_EQ(model.pendingReplace, "Kept");
    EXPECT_EQ(sandbox.Read("Level/Kept.xml"), "<Level/>\n");
    model.CancelSave();
    // With the request cancelled there is nothing to confirm, so this must fail and leave the file
    // as it was.
    EXPECT_FALSE(model.ConfirmSave());
    EXPECT_EQ(sandbox.Read("Level/Kept.xml"), "<Level/>\n");

    // Asking again starts a new request; the earlier refusal is not remembered.
    EXPECT_FALSE(model.Save());
    EXPECT_TRUE(model.ConfirmSave());
    EXPECT_TRUE(model.pendingReplace.empty());
    EXPECT_NE(sandbox.Read("Level/Kept.xml").find("Transform"), std::string::npos);
}

// A refused name must not become a pending one either, or a later ConfirmSave() could still write
// it.
TEST_F(SecondEditorModelTest, RefusedNamesWriteNothing) {
    Add("o", Vec3(), Vec2(10, 10));
    // Covers the empty name, both kinds of path separator, the parent directory, a space and a
    // semicolon.
    for (const char* name : {"", "../Escaped", "a/b", "a\\b", "..", "with space", "semi;colon"}) {
        model.form.levelName = name;
        EXPECT_FALSE(model.Save()) << name;
        EXPECT_TRUE(model.pendingReplace.empty()) << name;
    }
    // Where "../Escaped" would end up, one step above the Level directory.
    EXPECT_FALSE(sandbox.Exists("Escaped.xml"));
    EXPECT_FALSE(sandbox.Exists("Level/a/b.xml"));
    EXPECT_FALSE(sandbox.Exists("Level/with space.xml"));
}

}  // namespace
