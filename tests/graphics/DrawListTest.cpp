/*
 * Tests the steps that turn scene data into plain values before drawing: the sorted and culled
 * draw list, the model and box matrices, the mesh built from triangles, and the startup files for
 * background colour and camera. The draw list tests keep their objects in a small scene and pass a
 * hand-made view rectangle to BuildDrawList or InView, so they need no window. The mesh and
 * startup tests do without the scene.
 */
#include <gtest/gtest.h>

#include "Components/BoxCollision.h"
#include "Components/Sprite.h"
#include "Components/SpriteText.h"
#include "Components/Transform.h"
#include "Core/CoreEngine.h"
#include "Graphics/Graphic.h"
#include "Graphics/MeshBuilder.h"

namespace {

using namespace Engine;

// The vector holds the shared pointers, so the raw pointers that Add returns stay valid only as
// long as the scene lives.
struct Scene {
    std::vector<std::shared_ptr<GameObject>> objects;

    // With the default size an object at the origin lies well inside the default view, so tests of
    // order and component rules are not disturbed by culling.
    GameObject* Add(const std::string& name, float x, float y, float z, float sx = 10, float sy = 10) {
        auto object = CoreEngine::MakeGameObject(name);
        auto* t = object->AddComponent<Transform>();
        t->translation = Vec3(x, y, z);
        t->scale = Vec3(sx, sy, 1);
        objects.push_back(object);
        return object.get();
    }
    // Gives the names in draw order, which lets a test compare the whole list at once. The hidden
    // list is passed straight on and may be null.
    std::vector<std::string> Names(const ViewRect& view, std::vector<DrawItem>* hidden = nullptr) const {
        std::vector<DrawItem> list;
        BuildDrawList(objects, view, list, hidden);
        std::vector<std::string> names;
        for (const DrawItem& item : list) names.push_back(item.object->name);
        return names;
    }
};

ViewRect View(int w = 1280, int h = 720, float zoom = 1, float cx = 0, float cy = 0) {
    ViewRect v;
    v.width = w;
    v.height = h;
    v.zoom = zoom;
    v.cx = cx;
    v.cy = cy;
    return v;
}

// Lower z is drawn first, so higher z ends up on top. Equal z keeps the order of insertion: B
// stays before E, and A before C.
TEST(DrawList, StableDepthOrder) {
    Scene s;
    for (auto [name, z] : std::vector<std::pair<std::string, float>>{{"A", 5}, {"B", 1}, {"C", 5}, {"D", -2}, {"E", 1}})
        s.Add(name, 0, 0, z)->AddComponent<Sprite>();
    EXPECT_EQ(s.Names(View()), (std::vector<std::string>{"D", "B", "E", "A", "C"}));
}

// An object gives at most one draw item here, and an object without a Transform, or with neither
// sprite nor text, gives none.
TEST(DrawList, SpriteAndTextRules) {
    Scene s;
    s.Add("SpriteOnly", 0, 0, 0)->AddComponent<Sprite>();
    GameObject* both = s.Add("SpriteAndText", 0, 0, 0);
    both->AddComponent<Sprite>();
    both->AddComponent<SpriteText>();
    // The disabled sprite also keeps its text off the screen: the object moves to the hidden list
    // instead of being drawn as text.
    GameObject* disabledBoth = s.Add("DisabledSpriteAndText", 0, 0, 0);
    disabledBoth->AddComponent<Sprite>()->enabled = false;
    disabledBoth->AddComponent<SpriteText>();
    s.Add("Text", 0, 0, 0)->AddComponent<SpriteText>();
    GameObject* hiddenText = s.Add("HiddenText", 0, 0, 0);
    auto* text = hiddenText->AddComponent<SpriteText>();
    // Invisible text is dropped from both lists, even with alpha at 1. Only the disabled sprite is
    // reported as hidden.
    text->visible = false;
    text->alpha = 1;
    s.Add("Bare", 0, 0, 0);
    auto noTransform = CoreEngine::MakeGameObject("NoTransform");
    noTransform->AddComponent<Sprite>();
    s.objects.push_back(noTransform);

    std::vector<DrawItem> hidden;
    EXPECT_EQ(s.Names(View(), &hidden), (std::vector<std::string>{"SpriteOnly", "SpriteAndText", "Text"}));
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(hidden[0].object->name, "DisabledSpriteAndText");
    std::vector<DrawItem> list;
    BuildDrawList(s.objects, View(), list, nullptr);
    EXPECT_EQ(list[1].sprite, both->GetComponent<Sprite>());
    // Index 3 in the scene is "Text", the fourth object added; in the draw list it comes third
    // because the disabled object before it is left out.
    EXPECT_EQ(list[2].text, s.objects[3]->GetComponent<SpriteText>());
    EXPECT_EQ(list[2].sprite, nullptr);
}

// An object that only touches the border counts as visible. At x -645 with width 10 the right edge
// is -645 + 5 = -640, which is in; at -645.5 it is -640.5, which is out. The wide object at 700
// starts at 600 and so reaches in.
TEST(DrawList, CullingAtTheCameraEdges) {
    // Window 1280 x 720 at zoom 1: the camera rectangle spans x -640..640, y -360..360.
    struct Case {
        float x, y, sx, sy;
        bool visible;
    } cases[] = {
        {-645, 0, 10, 10, true},   // right edge touches -640
        {-645.5f, 0, 10, 10, false},
        {645, 0, 10, 10, true},
        {645.5f, 0, 10, 10, false},
        {0, 365, 10, 10, true},
        {0, -365.5f, 10, 10, false},
        {700, 0, 200, 10, true},   // wide enough to reach in
    };
    for (const Case& c : cases) {
        Scene s;
        s.Add("O", c.x, c.y, 0, c.sx, c.sy);
        EXPECT_EQ(InView(s.objects[0].get(), View()), c.visible) << c.x << "," << c.y;
    }
}

// The half-width is divided as an integer before zoom applies: 1281 / 2 gives 640, short of the
// left edge at 640.25, while 1282 / 2 gives 641. Moving the centre by one shifts the right border
// to 639 or 641, and zoom 2 moves it out to 1280.
TEST(DrawList, CullingUsesIntegerHalvesZoomAndCentre) {
    Scene s;
    GameObject* o = s.Add("O", 645.25f, 0, 0, 10, 10);  // left edge 640.25
    EXPECT_FALSE(InView(o, View(1281, 720)));         // half-width 640, not 640.5
    EXPECT_TRUE(InView(o, View(1282, 720)));
    EXPECT_TRUE(InView(o, View(1280, 720, 2)));       // 1280 wide at zoom 2
    EXPECT_FALSE(InView(o, View(1280, 720, 1, -1)));
    EXPECT_TRUE(InView(o, View(1280, 720, 1, 1)));
}

TEST(DrawList, RotationDoesNotChangeCulling) {
    Scene s;
    // Turned upright, a 100 x 2 sprite at y 364 would reach down to 314; its unturned box lies above 360.
    GameObject* o = s.Add("O", 0, 364, 0, 100, 2);
    o->GetComponent<Transform>()->rotation = 1.5707963f;
    EXPECT_FALSE(InView(o, View()));
    // The unturned box is 2 high, so its lower edge is now 359.5 and crosses the border at 360. At
    // 364 it was 363.
    o->GetComponent<Transform>()->translation.y = 360.5f;
    EXPECT_TRUE(InView(o, View()));
}

TEST(DrawList, TransformAndBoxMatrices) {
    Transform t;
    t.translation = Vec3(10, 20, 3);
    t.scale = Vec3(4, 2, 1);
    t.rotation = 1.5707963f;
    // Scale has to apply before rotation. The corner (0.5, 0.5) scales to (2, 1) and a quarter
    // turn makes that (-1, 2). In the other order it would become (-2, 1).
    Mat3 m = TransformMatrix(t);
    // The quad's corner (0.5, 0.5) goes to the centre plus the rotated half-size.
    const float x = m(0, 0) * 0.5f + m(0, 1) * 0.5f + m(0, 2);
    const float y = m(1, 0) * 0.5f + m(1, 1) * 0.5f + m(1, 2);
    EXPECT_NEAR(x, 10 - 1, 1e-4);
    EXPECT_NEAR(y, 20 + 2, 1e-4);
    BoxCollision box;
    box.scaleHorizontal = 6;
    box.scaleVertical = 8;
    box.offsetX = 1;
    box.offsetY = -1;
    // The box takes only the position from the transform: 10 + 1 = 11 and 20 - 1 = 19. Its size is
    // its own, and the quarter turn and the scale of the transform leave no trace in the matrix.
    Mat3 b = BoxMatrix(t, box);
    EXPECT_FLOAT_EQ(b(0, 0), 6);
    EXPECT_FLOAT_EQ(b(1, 1), 8);
    EXPECT_FLOAT_EQ(b(0, 1), 0);
    EXPECT_FLOAT_EQ(b(0, 2), 11);
    EXPECT_FLOAT_EQ(b(1, 2), 19);
}

TEST(MeshBuilderTest, QuadCornersAndIndices) {
    // Both orders the callers use give four corners and the indices (0, 1, 3), (1, 2, 3).
    const float a[5] = {0.5f, -0.5f, 1, 1, 1}, b[5] = {-0.5f, -0.5f, 1, 0, 1}, c[5] = {-0.5f, 0.5f, 1, 0, 0},
                d[5] = {0.5f, 0.5f, 1, 1, 0};
    // A corner is five floats: x, y, weight, u and v. AddTriangle reads three of them in a row, so
    // the joined vector holds 15.
    auto triangle = [](const float* p, const float* q, const float* r) {
        std::vector<float> t(p, p + 5);
        t.insert(t.end(), q, q + 5);
        t.insert(t.end(), r, r + 5);
        return t;
    };
    // The second triangle shares corners a and c with the first and adds only d. Whatever its
    // corner order, d becomes vertex 3 and the indices stay the same.
    for (const auto& second : {triangle(c, a, d), triangle(c, d, a), triangle(d, a, c)}) {
        MeshBuilder builder;
        builder.AddTriangle(triangle(a, b, c).data());
        builder.AddTriangle(second.data());
        EXPECT_EQ(builder.vertexCount, 4);
        EXPECT_EQ(builder.triangleCount, 2);
        EXPECT_EQ(builder.indices, (std::vector<unsigned>{0, 1, 3, 1, 2, 3}));
        // Each stored vertex has eight floats, so four make 32, and the last one, corner d, starts
        // at 3 * 8 = 24.
        ASSERT_EQ(builder.vertices.size(), 32u);
        EXPECT_EQ(std::vector<float>(builder.vertices.begin() + 24, builder.vertices.end()),
                  (std::vector<float>{0.5f, 0.5f, 1, 1, 1, 1, 1, 0}));
    }
}

// The weight is copied to z and to all three colour channels, which widens five floats to eight:
// (1, 0, 0.25, 1, 1) becomes (1, 0, 0.25, 0.25, 0.25, 0.25, 1, 1).
TEST(MeshBuilderTest, WeightBecomesZAndColour) {
    MeshBuilder builder;
    const float t[15] = {1, 0, 0.25f, 1, 1, 0, 0, 0.25f, 0, 1, 0, 1, 0.25f, 0, 0};
    builder.AddTriangle(t);
    EXPECT_EQ(std::vector<float>(builder.vertices.begin(), builder.vertices.begin() + 8),
              (std::vector<float>{1, 0, 0.25f, 0.25f, 0.25f, 0.25f, 1, 1}));
    builder.Clear();
    EXPECT_EQ(builder.vertexCount, 0);
    EXPECT_TRUE(builder.indices.empty());
}

TEST(MeshBuilderTest, IndicesPastTheVerticesGiveNoMesh) {
    MeshBuilder builder;
    const float t[15] = {1, 0, 1, 1, 1, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0};
    builder.AddTriangle(t);  // three corners, yet the first triangle names corner 3
    // A refused mesh has vertex array 0, and the builder is emptied as well, so its leftover
    // corners cannot get into the next mesh.
    Mesh mesh = UploadMesh(builder);
    EXPECT_EQ(mesh.vertexArray, 0u);
    EXPECT_EQ(builder.vertexCount, 0);
}

}  // namespace

#include "TestSupport.h"

namespace {

// Each line is one channel, cut to a byte: 300 becomes 300 - 256 = 44 and -1 becomes 255. A line
// that is not a number, a missing line and a missing file all give 0, and Windows line ends are
// accepted.
TEST(StartupFiles, BackgroundColourAndCamera) {
    struct Case {
        const char* file;  // nullptr: no file
        int r, g, b, a;
    } cases[] = {{nullptr, 0, 0, 0, 0}, {"300\n-1\nblue\n", 44, 255, 0, 0}, {"22\n32\n54\n255\n", 22, 32, 54, 255},
                 {"10\r\n20\r\n30\r\n40\r\n", 10, 20, 30, 40}};
    for (const Case& c : cases) {
        QuilloTest::DataSandbox sandbox;
        if (c.file) sandbox.Write("Startup/BackgroundColor.txt", c.file);
        // The start values are not zero, so the first case proves that a missing file writes zeros
        // and does not just leave the array alone.
        uint8_t colour[4] = {1, 2, 3, 4};
        LoadBackgroundColor(colour);
        EXPECT_EQ(colour[0], c.r);
        EXPECT_EQ(colour[1], c.g);
        EXPECT_EQ(colour[2], c.b);
        EXPECT_EQ(colour[3], c.a);
    }
    QuilloTest::DataSandbox sandbox;
    // The third line, the depth, is left out and has to read as 0.
    sandbox.Write("Startup/Camera.txt", "1.5\n-2\n");
    LoadCameraFile();
    EXPECT_FLOAT_EQ(gCameraCentre[0], 1.5f);
    EXPECT_FLOAT_EQ(gCameraCentre[1], -2);
    EXPECT_FLOAT_EQ(gCameraDepth, 0);
    // The camera centre is global and would shift the view of later tests.
    gCameraCentre[0] = gCameraCentre[1] = 0;
}

}  // namespace
