/*
 * Checks the reader for the old level format, which turns the entries of an XML list into game
 * objects with their components. The loader is given only a file name, yet its result appears in
 * the engine the test has created, so an engine must exist before the call. A load replaces the
 * engine's object list; when it fails, the list ends up empty and the reason is printed. The first
 * test follows one sample level through to component values, the second goes through the ways to
 * fail.
 */
#include <gtest/gtest.h>

#include "Components/BoxCollision.h"
#include "Components/RigidBody.h"
#include "Components/Sprite.h"
#include "Components/Transform.h"
#include "Core/CoreEngine.h"
#include "Serialization/LevelFile.h"
#include "TestSupport.h"

using namespace Engine;
using QuilloTest::CaptureStdout;
using QuilloTest::DataSandbox;

namespace {

// Crate is the full case. Sheet names no components and has no transform data, Ghost has rigid
// body data alone, and the entry without a Type must not become an object.
const char* kLummet = R"(<Level>
  <ListOfGameObject>
    <Go>
      <Type>Crate</Type>
      <Component>RigidBody  Transform</Component>
      <TransformData><WorldCoord>1.5 -2 3</WorldCoord><WorldScaling>64 32</WorldScaling></TransformData>
      <SpriteData><SpriteSize>1 1</SpriteSize><AnimationSpeed>0.25</AnimationSpeed><SpriteSource>crate.png</SpriteSource></SpriteData>
      <RigidBodyData><DynamicState>0</DynamicState></RigidBodyData>
      <BoxCollisionData><AABB>-10 -20 30 40</AABB></BoxCollisionData>
    </Go>
    <Untyped><TransformData/></Untyped>
    <Go>
      <Type>Sheet</Type>
      <SpriteData><SpriteSize>4 2</SpriteSize><AnimationSpeed>0.1</AnimationSpeed><SpriteSource>walk.png</SpriteSource></SpriteData>
      <RigidBodyData><DynamicState>5</DynamicState></RigidBodyData>
      <BoxCollisionData><AABB>1 2 3 4</AABB></BoxCollisionData>
    </Go>
    <Go><Type>Ghost</Type><RigidBodyData><DynamicState>2</DynamicState></RigidBodyData></Go>
  </ListOfGameObject>
</Level>
)";

}  // namespace

TEST(LegacyLevelFile, ReadsTheOldFormat) {
    DataSandbox sandbox;
    sandbox.Write("Level/Lummet.xml", kLummet);
    CoreEngine engine;
    // An object from an earlier level. The count of 3 below shows that it was replaced and not
    // added to.
    engine.objects.push_back(CoreEngine::MakeGameObject("previous"));
    ASSERT_TRUE(LoadLegacyLevelFile("Lummet.xml"));
    ASSERT_EQ(engine.objects.size(), 3u);

    GameObject& crate = *engine.objects[0];
    EXPECT_EQ(crate.name, "Crate");
    // The Component text lists just RigidBody and Transform, separated by two spaces. The other
    // two, Sprite and BoxCollision, come from their data blocks.
    ASSERT_EQ(crate.components.size(), 4u);
    EXPECT_NE(crate.GetComponent<RigidBody>(), nullptr);
    Transform* t = crate.GetComponent<Transform>();
    EXPECT_EQ(t->translation, Vec3(1.5f, -2, 3));
    EXPECT_EQ(t->scale, Vec3(64, 32, 0));  // a missing number leaves its value
    Sprite* sprite = crate.GetComponent<Sprite>();
    EXPECT_EQ(sprite->spriteSource, "crate.png");
    EXPECT_EQ(sprite->animationDelay, 0.25f);
    EXPECT_EQ(crate.GetComponent<RigidBody>()->dynamicState, 0);
    BoxCollision* box = crate.GetComponent<BoxCollision>();
    ASSERT_NE(box, nullptr);
    // The four AABB numbers are min x, min y, max x and max y. GetProperty returns an untyped
    // pointer, so the cast has to match the float stored there.
    EXPECT_EQ(*static_cast<float*>(box->GetProperty("AABBMinX")), -10.0f);
    EXPECT_EQ(*static_cast<float*>(box->GetProperty("AABBMinY")), -20.0f);
    EXPECT_EQ(*static_cast<float*>(box->GetProperty("AABBMaxX")), 30.0f);
    EXPECT_EQ(*static_cast<float*>(box->GetProperty("AABBMaxY")), 40.0f);
    EXPECT_EQ(box->bounds.min.z, 0.0f);
    EXPECT_EQ(box->bounds.max.z, 0.0f);

    GameObject& sheet = *engine.objects[1];
    EXPECT_EQ(sheet.name, "Sheet");
    Sprite* sheetSprite = sheet.GetComponent<Sprite>();
    // SpriteSize holds the number of frames across and down, here 4 by 2, and not a size in
    // pixels.
    EXPECT_EQ(sheetSprite->animationFramesX, 4);
    EXPECT_EQ(sheetSprite->animationFramesY, 2);
    EXPECT_EQ(sheetSprite->animationDelay, 0.1f);
    // The file says 5, which is no known state, and the loader falls back to 1. The values 0 and 2
    // of the other objects come through unchanged.
    EXPECT_EQ(sheet.GetComponent<RigidBody>()->dynamicState, 1);
    EXPECT_EQ(sheet.GetComponent<BoxCollision>(), nullptr);  // no transform data

    EXPECT_EQ(engine.objects[2]->GetComponent<RigidBody>()->dynamicState, 2);
}

TEST(LegacyLevelFile, FailuresEmptyTheListAndReport) {
    DataSandbox sandbox;
    // The list is there but without a Level element around it, so a file that parses well can
    // still fail.
    sandbox.Write("Level/NoLevel.xml", "<ListOfGameObject><Go><Type>A</Type></Go></ListOfGameObject>");
    sandbox.Write("Level/Broken.xml", "<Level><ListOfGameObject>");
    struct Case {
        const char* file;
        const char* report;
    } cases[] = {
        {"Lummet.txt",
         "Level file ../Data/Level/Lummet.txt: the name does not end in xml\nERROR::SERIALIZATION::FILEEXTENSION\n"},
        {"Missing.xml", "Level file ../Data/Level/Missing.xml: no such file\nERROR::SERIALIZATION::READ\n"},
        {"NoLevel.xml",
         "Level file ../Data/Level/NoLevel.xml: no Level element holding ListOfGameObject\n"
         "ERROR::SERIALIZATION::READ\n"},
        {"Broken.xml",
         "Level file ../Data/Level/Broken.xml: does not parse: XML_ERROR_MISMATCHED_ELEMENT at line 1\n"
         "ERROR::SERIALIZATION::READ\n"},
    };
    CoreEngine engine;
    for (const auto& c : cases) {
        // The list is filled again before each case, so finding it empty afterwards proves that
        // this very load cleared it.
        engine.objects.push_back(CoreEngine::MakeGameObject("previous"));
        CaptureStdout capture;
        EXPECT_FALSE(LoadLegacyLevelFile(c.file)) << c.file;
        EXPECT_EQ(capture.Text(), c.report) << c.file;
        EXPECT_TRUE(engine.objects.empty()) << c.file;
    }
    CaptureStdout capture;
    EXPECT_FALSE(LoadLegacyLevelFile("../Level/Lummet.xml"));
    // Only the general code is looked for here, so the wording of the reason may change without
    // breaking the test.
    EXPECT_NE(capture.Text().find("ERROR::SERIALIZATION::READ"), std::string::npos);
}
