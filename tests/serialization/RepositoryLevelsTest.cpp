/*
 * Loads real level files from the repository to check that the reader copes with full-size data.
 * The first test also saves what it loaded, reads that back and compares descriptions; the second
 * reads a file through the separate legacy loader. The object counts and first names are fixed
 * here, so editing those levels means updating these tests.
 */
#include <gtest/gtest.h>

#include "Components/Sprite.h"
#include "Components/Transform.h"
#include "Core/CoreEngine.h"
#include "Serialization/LevelFile.h"
#include "SerializationFixtures.h"
#include "TestSupport.h"

using namespace Engine;
using QuilloTest::CaptureStdout;
using QuilloTest::DataSandbox;

// The level files shipped in the data tree read, and what is written back reads the same.
TEST(RepositoryLevels, LoadAndRewrite) {
    DataSandbox sandbox;
    // Works on a copy, so writing "Rewritten" does not touch the repository's own files.
    sandbox.CopyFromRepo("Level");
    struct Case {
        const char* name;
        size_t objects;
        const char* firstName;
    } cases[] = {{"Level_ZQPlayground", 89, "Floor0"}, {"Tavrel", 86, "YardSnow0"}};
    for (const auto& c : cases) {
        CoreEngine engine;
        CaptureStdout capture;
        ASSERT_TRUE(LoadLevelFile(c.name)) << c.name;
        ASSERT_EQ(engine.objects.size(), c.objects) << c.name;
        EXPECT_EQ(engine.objects[0]->name, c.firstName);
        ASSERT_NE(engine.objects[0]->GetComponent<Sprite>(), nullptr);
        EXPECT_EQ(engine.objects[0]->GetComponent<Sprite>()->spriteSource, "GameObjects/SnowGround.png");

        // Objects whose components are all unknown here are not written; the rest come back unchanged.
        std::vector<std::string> kept;
        // Leaves out objects without components, as the writer does; otherwise the two lists would
        // differ in length.
        for (const auto& object : engine.objects)
            if (!object->components.empty()) kept.push_back(QuilloTest::Describe(*object));
        ASSERT_TRUE(SaveLevelFile("Rewritten"));
        // Loading appends, so the first set has to go before the rewritten one is read.
        engine.ClearObjects();
        ASSERT_TRUE(LoadLevelFile("Rewritten"));
        EXPECT_EQ(QuilloTest::DescribeAll(engine), kept) << c.name;
    }
}

TEST(RepositoryLevels, LegacyTestLevel) {
    DataSandbox sandbox;
    sandbox.CopyFromRepo("Level");
    CoreEngine engine;
    // The legacy loader is given the name with its extension, unlike LoadLevelFile, which adds
    // ".xml" itself.
    ASSERT_TRUE(LoadLegacyLevelFile("Lummet.xml"));
    ASSERT_EQ(engine.objects.size(), 21u);
    EXPECT_EQ(engine.objects[0]->name, "Floor");
    Transform* t = engine.objects[0]->GetComponent<Transform>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->translation, Vec3(-400, 0, 0));
    EXPECT_EQ(t->scale, Vec3(400, 720, 1));
    EXPECT_EQ(engine.objects[0]->GetComponent<Sprite>()->spriteSource, "GameObjects/SnowGround.png");
}
