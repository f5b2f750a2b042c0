// The test levels: their place in the registry and the objects their Load makes.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <string>
#include <vector>

#include "Components/BoxCollision.h"
#include "Components/ParticleEmitter.h"
#include "Components/RigidBody.h"
#include "Components/Sprite.h"
#include "Components/SpriteText.h"
#include "Components/Transform.h"
#include "Core/CoreEngine.h"
#include "Core/Level.h"
#include "TestSupport.h"

namespace {

// Walks the registry in order and hands back a plain pointer to the first level with this name, or
// null when none has it. The registry entry keeps ownership, so callers must not delete the
// result.
Engine::Level* FindLevel(const std::string& name) {
    for (const auto& level : Engine::gLevelRegistry)
        if (level->GetName() == name) return level.get();
    return nullptr;
}

// Gives the position of the first match, or -1. The order test tells a level that is not
// registered by that sign, since a real index starts at 0.
int RegistryIndex(const std::string& name) {
    for (size_t i = 0; i < Engine::gLevelRegistry.size(); ++i)
        if (Engine::gLevelRegistry[i]->GetName() == name) return static_cast<int>(i);
    return -1;
}

// Names of the objects in a level file of the current format, in file order.
std::vector<std::string> ObjectNamesInFile(const std::string& path) {
    std::vector<std::string> names;
    tinyxml2::XMLDocument doc;
    // EXPECT is used since the ASSERT macros need a function that returns void. When a failed load
    // leaves no root element, the list comes back empty.
    EXPECT_EQ(doc.LoadFile(path.c_str()), tinyxml2::XML_SUCCESS) << path;
    if (!doc.RootElement()) return names;
    for (auto* o = doc.RootElement()->FirstChildElement(); o; o = o->NextSiblingElement()) {
        std::string name;
        // Each direct string child overwrites the one before, so the last one counts: children A,
        // then B, give B. An element without text gives an empty name.
        for (auto* s = o->FirstChildElement("string"); s; s = s->NextSiblingElement("string"))
            name = s->GetText() ? s->GetText() : "";
        // An object with no string child is still pushed, as an empty name, so that index i here
        // stays the index of the same object in engine.objects.
        names.push_back(name);
    }
    return names;
}

}  // namespace

// Checks each id through the level object and through both lookups, name to id and id to name, so
// a level whose object and lookups disagree fails.
TEST(TestLevels, RegisteredWithIdsAndNames) {
    struct Expected {
        const char* name;
        Engine::LevelId id;
    };
    for (const Expected& e : {Expected{"LEVEL_STRESS", 3}, Expected{"LEVEL_TEST", 4}, Expected{"LEVEL_TAVREL", 5},
                              Expected{"Level_ZQPlayground", 17}}) {
        Engine::Level* level = FindLevel(e.name);
        // Ends the test at the first missing level, because the next lines dereference the
        // pointer.
        ASSERT_NE(level, nullptr) << e.name;
        EXPECT_EQ(level->GetLevelId(), e.id) << e.name;
        EXPECT_EQ(level->GetNextLevelId(), Engine::kNoLevel) << e.name;
        EXPECT_EQ(Engine::LevelIdFromName(e.name), e.id);
        EXPECT_EQ(Engine::LevelName(e.id), e.name);
    }
}

TEST(TestLevels, RegistryOrderFollowsTheQuitLevel) {
    // The tail of the registry: the quit level, then the developer and test levels in this order.
    const std::vector<std::string> order = {"LEVEL_QUIT",       "LEVEL_STRESS",    "LEVEL_TEST",
                                            "LEVEL_TAVREL",     "LEVEL_VESK",      "LEVEL_TESTPLAYER",
                                            "LEVEL_DEVELOPER",  "Level_ZQPlayground"};
    int previous = -1;
    for (const auto& name : order) {
        const int index = RegistryIndex(name);
        // Leaves previous alone for a missing level, since storing its -1 would let the next level
        // sit anywhere. With LEVEL_TAVREL at 8, LEVEL_VESK missing and LEVEL_TESTPLAYER at 9, the
        // next comparison is 9 against 8.
        if (index < 0) continue;  // a level another part of the game registers later
        EXPECT_GT(index, previous) << name;
        previous = index;
    }
    // The loop accepts gaps and missing levels, so three of the test levels get a stricter check:
    // they must follow LEVEL_QUIT directly, with nothing in between.
    EXPECT_GE(RegistryIndex("LEVEL_STRESS"), 0);
    EXPECT_EQ(RegistryIndex("LEVEL_STRESS"), RegistryIndex("LEVEL_QUIT") + 1);
    EXPECT_EQ(RegistryIndex("LEVEL_TEST"), RegistryIndex("LEVEL_STRESS") + 1);
    EXPECT_EQ(RegistryIndex("LEVEL_TAVREL"), RegistryIndex("LEVEL_TEST") + 1);
}

TEST(TestLevels, StressLevelBuildsItsField) {
    Engine::CoreEngine engine;
    Engine::Level* level = FindLevel("LEVEL_STRESS");
    ASSERT_NE(level, nullptr);
    // Load takes no engine, yet its objects are expected in the one made above, so the engine must
    // be constructed first.
    level->Load();
    // One block, one player and 3 rows of 100 objects make 2 + 3 * 100 = 302. This is an ASSERT
    // since the indexes below reach up to 301.
    ASSERT_EQ(engine.objects.size(), 302u);

    Engine::GameObject* first = engine.objects[0].get();
    EXPECT_EQ(first->name, "harharhar");
    ASSERT_NE(first->GetComponent<Engine::Sprite>(), nullptr);
    ASSERT_NE(first->GetComponent<Engine::Transform>(), nullptr);
    ASSERT_NE(first->GetComponent<Engine::RigidBody>(), nullptr);
    ASSERT_NE(first->GetComponent<Engine::BoxCollision>(), nullptr);
    EXPECT_EQ(first->GetComponent<Engine::Sprite>()->spriteSource, "GameObjects/WhiteBlock.png");
    EXPECT_EQ(first->GetComponent<Engine::Transform>()->translation, Engine::Vec3(50.0f, 50.0f, 50.0f));
    EXPECT_EQ(first->GetComponent<Engine::Transform>()->scale, Engine::Vec3(50.0f, 50.0f, 50.0f));
    EXPECT_EQ(first->GetComponent<Engine::RigidBody>()->mass, 10.0f);
    // The Tavrel test counts state 0 as dynamic and 1 as static, so this block is dynamic while
    // the rows below are static.
    EXPECT_EQ(first->GetComponent<Engine::RigidBody>()->dynamicState, 0);

    Engine::GameObject* player = engine.objects[1].get();
    EXPECT_EQ(player->name, "Player1");
    ASSERT_NE(player->GetComponent<Engine::RigidBody>(), nullptr);
    EXPECT_FLOAT_EQ(player->GetComponent<Engine::RigidBody>()->kineticFriction, 0.4f);
    EXPECT_NE(player->GetComponent<Engine::Transform>(), nullptr);
    // The player has a body and a transform but neither sprite nor box. A Load that gave each
    // object the same components would fail here.
    EXPECT_EQ(player->GetComponent<Engine::Sprite>(), nullptr);
    EXPECT_EQ(player->GetComponent<Engine::BoxCollision>(), nullptr);

    const float rows[] = {-100.0f, 200.0f, 400.0f};
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 100; ++i) {
            // The rows lie one after another behind the first two objects: row 1, i 5 is index 2 +
            // 100 + 5 = 107, and row 2, i 99 is the last, 301.
            Engine::GameObject* o = engine.objects[2 + row * 100 + i].get();
            ASSERT_EQ(o->name, "Object");
            auto* sprite = o->GetComponent<Engine::Sprite>();
            auto* transform = o->GetComponent<Engine::Transform>();
            auto* body = o->GetComponent<Engine::RigidBody>();
            ASSERT_NE(sprite, nullptr);
            ASSERT_NE(transform, nullptr);
            ASSERT_NE(body, nullptr);
            ASSERT_NE(o->GetComponent<Engine::BoxCollision>(), nullptr);
            EXPECT_EQ(sprite->spriteSource, "GameObjects/WhiteBlock.png");
            // x grows in steps of 50 from 0 to 4950. Whole numbers of this size are exact in a
            // float, so plain equality holds.
            EXPECT_EQ(transform->translation.x, 50.0f * i);
            EXPECT_EQ(transform->translation.y, rows[row]);
            EXPECT_EQ(transform->scale, Engine::Vec3(50.0f, 50.0f, 50.0f));
            EXPECT_EQ(body->mass, 10.0f);
            EXPECT_EQ(body->dynamicState, 1);
        }
    }
}

// Compares the loaded scene with the file itself instead of a fixed object count, so objects can
// be added to the level as long as the rules checked below still hold.
TEST(TestLevels, TavrelLoadsItsShowcase) {
    QuilloTest::DataSandbox sandbox;
    sandbox.CopyFromRepo("Level");
    Engine::CoreEngine engine;
    FindLevel("LEVEL_TAVREL")->Load();
    const auto names = ObjectNamesInFile(sandbox.DataPath("Level/Tavrel.xml"));
    // The sizes must match before the loop, which indexes both lists with the same i.
    ASSERT_EQ(engine.objects.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(engine.objects[i]->name, names[i]);

    // The engine features it shows: text without a sprite, emitters, static and dynamic bodies.
    int texts = 0, emitters = 0, statics = 0, dynamics = 0, atlasSprites = 0, images = 0;
    for (const auto& o : engine.objects) {
        // A text on an object that also has a sprite is not counted; the level must show text
        // standing on its own.
        if (o->GetComponent<Engine::SpriteText>() && !o->GetComponent<Engine::Sprite>()) {
            EXPECT_NE(o->GetComponent<Engine::Transform>(), nullptr) << o->name;
            EXPECT_FALSE(o->GetComponent<Engine::SpriteText>()->text.empty()) << o->name;
            ++texts;
        }
        if (auto* emitter = o->GetComponent<Engine::ParticleEmitter>()) {
            EXPECT_GT(emitter->particlePrepared, 0) << o->name;
            EXPECT_FALSE(emitter->particleSprite.empty()) << o->name;
            ++emitters;
        }
        if (auto* body = o->GetComponent<Engine::RigidBody>()) {
            EXPECT_NE(o->GetComponent<Engine::BoxCollision>(), nullptr) << o->name;
            // Other states fall in neither count: the ghosts in the later tests use 2.
            if (body->dynamicState == 0) ++dynamics;
            if (body->dynamicState == 1) ++statics;
        }
        if (auto* sprite = o->GetComponent<Engine::Sprite>()) {
            // Sorts by the text of the source: one that contains .png, such as
            // GameObjects/WhiteBlock.png, counts as an image file, and the rest, an empty source
            // included, as atlas sprites.
            if (sprite->spriteSource.find(".png") != std::string::npos) ++images;
            else ++atlasSprites;
        }
    }
    EXPECT_GE(texts, 1);
    EXPECT_GE(emitters, 1);
    EXPECT_GE(statics, 1);
    EXPECT_GE(dynamics, 1);
    EXPECT_GE(atlasSprites, 1);
    EXPECT_GE(images, 1);

    Engine::GameObject* one = engine.FindObject("Player1");
    Engine::GameObject* two = engine.FindObject("Player2");
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(one->GetComponent<Engine::RigidBody>()->dynamicState, 0);
}

TEST(TestLevels, ZQPlaygroundLoadsItsFile) {
    QuilloTest::DataSandbox sandbox;
    sandbox.CopyFromRepo("Level");
    Engine::CoreEngine engine;
    FindLevel("Level_ZQPlayground")->Load();
    const auto names = ObjectNamesInFile(sandbox.DataPath("Level/Level_ZQPlayground.xml"));
    // Without this an empty file and an empty scene would agree, 0 against 0, and the comparison
    // would prove nothing.
    ASSERT_FALSE(names.empty());
    ASSERT_EQ(engine.objects.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(engine.objects[i]->name, names[i]);
    // The ghost moves but collides with nothing.
    Engine::GameObject* ghost = engine.FindObject("GhostPresent");
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->GetComponent<Engine::RigidBody>()->dynamicState, 2);
}

TEST(TestLevels, TestLevelReadsTheOlderFormat) {
    QuilloTest::DataSandbox sandbox;
    sandbox.CopyFromRepo("Level");
    Engine::CoreEngine engine;
    // Seeds the engine with an object that the file is not expected to hold. A loader that
    // appended would leave one object too many and this name could still be found.
    engine.objects.push_back(Engine::CoreEngine::MakeGameObject("left over"));
    FindLevel("LEVEL_TEST")->Load();

    tinyxml2::XMLDocument doc;
    ASSERT_EQ(doc.LoadFile(sandbox.DataPath("Level/Lummet.xml").c_str()), tinyxml2::XML_SUCCESS);
    size_t count = 0;
    // In this format the objects sit two levels down, under Level and ListOfGameObject, whereas
    // ObjectNamesInFile expects them directly below the root. Hence the separate count.
    for (auto* o = doc.FirstChildElement("Level")->FirstChildElement("ListOfGameObject")->FirstChildElement(); o;
         o = o->NextSiblingElement())
        ++count;
    // The older loader replaces the objects.
    ASSERT_EQ(engine.objects.size(), count);
    EXPECT_EQ(engine.FindObject("left over"), nullptr);

    // The grid-sheet walker is set up as a sheet of 4 by 8 cells.
    Engine::GameObject* walker = engine.FindObject("SheetWalker");
    ASSERT_NE(walker, nullptr);
    auto* sprite = walker->GetComponent<Engine::Sprite>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->spriteSource, "TestP2SS.png");
    EXPECT_EQ(sprite->animationFramesX, 4);
    EXPECT_EQ(sprite->animationFramesY, 8);
    EXPECT_TRUE(sprite->animationSet);
    ASSERT_NE(walker->GetComponent<Engine::BoxCollision>(), nullptr);
    EXPECT_EQ(walker->GetComponent<Engine::RigidBody>()->dynamicState, 0);

    Engine::GameObject* ghost = engine.FindObject("Ghost");
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->GetComponent<Engine::RigidBody>()->dynamicState, 2);
}
