/*
 * Checks which texture, vertex array and frame offset BindSprites gives a sprite for its source
 * string. The fixture fills the atlas list and the texture cache by hand, then each test adds
 * sprites, binds them and reads their fields back. SetSpriteSource is tested next to it, because
 * some fields change at once and others wait for the next bind. The last test feeds over-long
 * names to the loader and counts the lines on stderr.
 */
#include <gtest/gtest.h>

#include "Components/Sprite.h"
#include "Core/CoreEngine.h"
#include "Graphics/Graphic.h"

namespace {

using namespace Engine;

// The vertex array id and the offset are made-up markers that differ between entries, so a bound
// sprite shows which entry it was given.
AtlasEntry Entry(const std::string& name, unsigned vao, float u, float v) {
    AtlasEntry e;
    e.name = name;
    e.mesh.vertexArray = vao;
    e.uvOffset = Vec2(u, v);
    return e;
}

TextureAtlas Atlas(const std::string& image, std::vector<AtlasEntry> entries) {
    TextureAtlas a;
    a.imagePath = image;
    a.width = a.height = 64;
    a.entries = std::move(entries);
    return a;
}

class BindSpritesTest : public ::testing::Test {
protected:
    CoreEngine engine;
    std::shared_ptr<Graphic> graphic = std::make_shared<Graphic>(&engine);

    void SetUp() override {
        engine.systems.push_back(graphic);
        // The names overlap on purpose: "GuardHat" contains "Guard", "GuardHat" and "Hat", so one
        // source can match in both atlases.
        graphic->atlases.push_back(Atlas("people.png", {Entry("Guard", 11, 0.5f, 0), Entry("GuardHat", 12, 0.25f, 0)}));
        graphic->atlases.push_back(Atlas("hats.png", {Entry("Hat", 21, 0, 0.5f)}));
        // An atlas sheet is cached under its path with the "Spritesheet/" prefix, a plain image
        // under the bare source, so the two people.png files keep separate ids.
        graphic->textures["Spritesheet/people.png"] = 100;
        graphic->textures["Spritesheet/hats.png"] = 200;
        graphic->textures["people.png"] = 300;  // a plain image of the same short name
    }

    Sprite* Add(const std::string& source) {
        Sprite* sprite = engine.CreateObject("O")->AddComponent<Sprite>();
        sprite->spriteSource = source;
        return sprite;
    }
};

// An entry matches when its name occurs anywhere in the source. Atlas order decides between
// matches, not the position in the string: "HatGuard" and "GuardHat" both end up with "Hat".
TEST_F(BindSpritesTest, AtlasMatchRules) {
    struct Case {
        const char* source;
        unsigned texture;
        unsigned vao;
        float u, v;
        const char* image;
    } cases[] = {
        {"Guard", 100, 11, 0.5f, 0, "people.png"},
        {"GuardHat", 200, 21, 0, 0.5f, "hats.png"},  // later atlas wins over "Guard"
        {"the Guard standing", 100, 11, 0.5f, 0, "people.png"},
        {"HatGuard", 200, 21, 0, 0.5f, "hats.png"},
    };
    std::vector<Sprite*> sprites;
    for (const Case& c : cases) sprites.push_back(Add(c.source));
    graphic->BindSprites();
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Case& c = cases[i];
        Sprite* s = sprites[i];
        EXPECT_TRUE(s->atlasFrame) << c.source;
        EXPECT_EQ(s->textureId, c.texture) << c.source;
        EXPECT_EQ(s->mesh.vertexArray, c.vao) << c.source;
        EXPECT_FLOAT_EQ(s->frameOffset.x, c.u) << c.source;
        EXPECT_FLOAT_EQ(s->frameOffset.y, c.v) << c.source;
        EXPECT_EQ(s->atlasImage, c.image) << c.source;
    }
}

TEST_F(BindSpritesTest, PlainImagesUseTheCacheOfTheFileLoaded) {
    Sprite* plain = Add("people.png");
    Sprite* other = Add("other.png");
    graphic->textures["other.png"] = 400;
    graphic->BindSprites();
    EXPECT_FALSE(plain->atlasFrame);
    EXPECT_EQ(plain->textureId, 300u);  // not the sheet's texture
    EXPECT_EQ(other->textureId, 400u);
}

TEST_F(BindSpritesTest, AtlasFlagStaysWhenTheSourceChanges) {
    Sprite* s = Add("Hat");
    graphic->BindSprites();
    ASSERT_TRUE(s->atlasFrame);
    graphic->textures["door.png"] = 500;
    // Binding the plain image replaces the texture id but leaves atlasFrame set, so a true flag
    // does not prove that the current source is an atlas frame.
    SetSpriteSource(s, "door.png");
    graphic->BindSprites();
    EXPECT_TRUE(s->atlasFrame);
    EXPECT_EQ(s->textureId, 500u);
}

TEST_F(BindSpritesTest, SpriteSourceChangeLeavesGridModeAtOnce) {
    Sprite* s = Add("people.png");
    s->animationSet = true;
    // The 7 is a marker: a source change clears animationSet immediately, while the old texture id
    // stays until the next bind.
    s->textureId = 7;
    EXPECT_TRUE(SetSpriteSource(s, "other.png"));
    EXPECT_FALSE(s->animationSet);
    EXPECT_EQ(s->textureId, 7u);
    EXPECT_FALSE(SetSpriteSource(nullptr, "x"));
}

}  // namespace

namespace {

// A name of 256 or more characters, from a sprite source or an atlas image path, is a missing file with
// one line, never a file-system exception.
TEST(LongImageNames, AreMissingFilesWithOneLine) {
    const std::string longName(300, 'a');
    const std::string cases[] = {longName + ".png", "Spritesheet/" + longName + ".png", longName + "/b.png",
                                 std::string(5000, 'b')};
    for (const std::string& name : cases) {
        CoreEngine engine;
        auto graphic = std::make_shared<Graphic>(&engine);
        engine.systems.push_back(graphic);
        engine.CreateObject("O")->AddComponent<Sprite>()->spriteSource = name;
        ::testing::internal::CaptureStderr();
        EXPECT_NO_THROW(LoadTexture(name));
        EXPECT_NO_THROW(graphic->BindSprites());
        const std::string err = ::testing::internal::GetCapturedStderr();
        // One line per attempt, each naming the refused file.
        size_t lines = 0;
        // Counts newlines, so a message split over two lines would fail too. The two expected
        // lines come from LoadTexture and BindSprites, one each.
        for (size_t at = err.find('\n'); at != std::string::npos; at = err.find('\n', at + 1)) ++lines;
        EXPECT_EQ(lines, 2u) << err.substr(0, 200);
        EXPECT_EQ(err.find("SFML FAILED TO LOAD ../Data/Art/" + name.substr(0, 20)), 0u) << err.substr(0, 200);
    }
}

}  // namespace
