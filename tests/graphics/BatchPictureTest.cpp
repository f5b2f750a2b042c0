// Sprites drawn together from one buffer give the picture of sprites drawn one by one.
#include <gtest/gtest.h>

#include <random>

#include "Components/Animation.h"
#include "Components/ParticleEmitter.h"
#include "Particles/ParticleController.h"
#include "RenderTestSupport.h"

namespace {

using namespace Engine;
using QuilloTest::RenderScene;
using QuilloTest::Rgba;
using QuilloTest::WriteImage;

bool SamePicture(const std::vector<Rgba>& a, const std::vector<Rgba>& b, std::string& where) {
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b || a[i].a != b[i].a) {
            where = "pixel " + std::to_string(i % RenderScene::kWidth) + "," + std::to_string(i / RenderScene::kWidth);
            return false;
        }
    return true;
}

// Draws the scene joined and one by one; both pictures must be the same, and the joined one must have
// used fewer draws than sprites.
void ExpectBatchingChangesNothing(RenderScene& scene, int sprites) {
    scene.graphic->BindSprites();
    scene.graphic->batching = false;
    scene.Draw();
    const std::vector<Rgba> alone = RenderScene::ReadAll();
    scene.graphic->batching = true;
    const long before = scene.graphic->batchDraws;
    scene.Draw();
    const std::vector<Rgba> joined = RenderScene::ReadAll();
    const long draws = scene.graphic->batchDraws - before;
    EXPECT_GT(draws, 0);
    EXPECT_LT(draws, sprites);
    std::string where;
    EXPECT_TRUE(SamePicture(alone, joined, where)) << where;
    int lit = 0;
    for (const Rgba& p : joined) lit += (p.r + p.g + p.b) > 0;
    EXPECT_GT(lit, 1000);
}

TEST(BatchPicture, OverlappingSpritesOfTwoTexturesAndTextOnTop) {
    RenderScene scene;
    // Half-transparent pictures, so every overlap blends and the drawing order shows.
    WriteImage(scene.sandbox.DataPath("Art/red.png"), 8, 8,
               [](unsigned x, unsigned) { return sf::Color(255, 40, 0, x < 4 ? 160 : 255); });
    WriteImage(scene.sandbox.DataPath("Art/blue.png"), 8, 8,
               [](unsigned, unsigned y) { return sf::Color(0, 60, 255, y < 4 ? 120 : 230); });
    WriteImage(scene.sandbox.DataPath("Art/Spritesheet/sheet.png"), 32, 16, [](unsigned x, unsigned y) {
        return sf::Color(x * 8, y * 16, 128, 200);
    });
    scene.sandbox.Write("Art/Spritesheet/sheet.xml",
                        "<TextureAtlas imagePath=\"sheet.png\" width=\"32\" height=\"16\">\n"
                        "  <sprite n=\"Left\" x=\"0\" y=\"0\" w=\"16\" h=\"16\"/>\n"
                        "  <sprite n=\"Right\" x=\"16\" y=\"0\" w=\"16\" h=\"16\"/>\n"
                        "</TextureAtlas>\n");
    WriteImage(scene.sandbox.DataPath("Art/grid.png"), 16, 16,
               [](unsigned x, unsigned y) { return sf::Color(x * 16, 255 - y * 16, 60, 255); });
    ASSERT_TRUE(scene.Start());
    int sprites = 0;
    // Alternating depths: red at even z, blue at odd z, several of each depth so that runs form.
    for (int i = 0; i < 24; ++i) {
        const float x = -70.0f + static_cast<float>(i % 8) * 18.0f + (i % 3) * 0.5f;
        const float y = -40.0f + static_cast<float>(i / 8) * 22.0f + (i % 2) * 0.25f;
        Sprite* s = scene.AddSprite("S", i % 2 ? "blue.png" : "red.png", x, y, static_cast<float>(i % 4), 30, 26);
        if (i % 5 == 0) s->transparency = 0.6f;
        if (i % 7 == 0) s->tintGreen = 0.3f;
        ++sprites;
    }
    // Atlas frames of one sheet next to each other in depth, one turned (drawn alone).
    for (int i = 0; i < 6; ++i) {
        scene.AddSprite("F", i % 2 ? "Right" : "Left", -50.0f + i * 20.0f, 30.0f, 2.5f, 24, 24);
        ++sprites;
    }
    scene.engine->objects.back()->GetComponent<Transform>()->rotation = 0.4f;
    // A grid-sheet sprite on a cell and a sprite without a picture.
    GameObject* gridObject = scene.Add("Grid", 40, -30, 1.5f, 30, 30);
    Sprite* grid = gridObject->AddComponent<Sprite>();
    SetupSpriteSheet(grid, 4, 4, "grid.png", 0.0f);
    SetSheetFrame(grid, 1, false);
    scene.AddSprite("Blank", "", -40, -30, 1.5f, 20, 20);
    sprites += 2;
    // Text over the sprites and text between two depths.
    for (float z : {10.0f, 1.2f}) {
        GameObject* object = scene.Add("Text", -70, z > 5 ? 0 : -50, z, 1, 1);
        SetupText(object->AddComponent<SpriteText>(), "../Data/Fonts/arial.ttf", 20, "Ab\nc", Vec3(1, 1, 0.5f));
    }
    ExpectBatchingChangesNothing(scene, sprites);
}

TEST(BatchPicture, ManySpritesOfOneSheetMatchTheDrawsOneByOne) {
    RenderScene scene;
    WriteImage(scene.sandbox.DataPath("Art/Spritesheet/sheet.png"), 32, 32, [](unsigned x, unsigned y) {
        return sf::Color(x * 8, y * 8, (x + y) * 4, 100 + x * 4);
    });
    scene.sandbox.Write("Art/Spritesheet/sheet.xml",
                        "<TextureAtlas imagePath=\"sheet.png\" width=\"32\" height=\"32\">\n"
                        "  <sprite n=\"A\" x=\"0\" y=\"0\" w=\"16\" h=\"16\"/>\n"
                        "  <sprite n=\"B\" x=\"16\" y=\"0\" w=\"16\" h=\"16\"/>\n"
                        "  <sprite n=\"C\" x=\"0\" y=\"16\" w=\"16\" h=\"32\"/>\n"
                        "</TextureAtlas>\n");
    ASSERT_TRUE(scene.Start());
    std::mt19937 random(3);
    std::uniform_real_distribution<float> x(-80, 80), y(-60, 60), z(0, 10), size(4, 40);
    const char* names[3] = {"A", "B", "C"};
    for (int i = 0; i < 300; ++i) scene.AddSprite("S", names[i % 3], x(random), y(random), z(random), size(random), size(random));
    ExpectBatchingChangesNothing(scene, 300);
}

// A particle pool made after the renderer's Initialize has its textures, whatever the order of systems; a
// plain image is named from a leading ".", anything else names atlas frames.
TEST(BatchPicture, ParticlePoolMadeAfterTheRendererIsTextured) {
    RenderScene scene;
    WriteImage(scene.sandbox.DataPath("Art/spark.png"), 4, 4, [](unsigned, unsigned) { return sf::Color::White; });
    WriteImage(scene.sandbox.DataPath("Art/Spritesheet/fx.png"), 16, 16, [](unsigned, unsigned) { return sf::Color::Red; });
    scene.sandbox.Write("Art/Spritesheet/fx.xml",
                        "<TextureAtlas imagePath=\"fx.png\" width=\"16\" height=\"16\">\n"
                        "  <sprite n=\"Smoke1\" x=\"0\" y=\"0\" w=\"8\" h=\"8\"/>\n"
                        "</TextureAtlas>\n");
    ASSERT_TRUE(scene.Start());
    ASSERT_TRUE(scene.graphic->Initialize());
    struct Case {
        const char* sprite;
        const char* texture;  // the cache key the particles must be bound to
        bool atlas;
    };
    for (const Case& c : {Case{"./spark.png", "./spark.png", false}, Case{"Smoke", "Spritesheet/fx.png", true}}) {
        scene.engine->ClearObjects();
        GameObject* emitterObject = scene.Add("Emitter", 0, 0, 0, 1, 1);
        ParticleEmitter* emitter = emitterObject->AddComponent<ParticleEmitter>();
        emitter->particleSprite = c.sprite;
        emitter->particlePrepared = 3;
        ParticleController particles(scene.engine.get());
        ASSERT_TRUE(particles.Initialize());
        ASSERT_EQ(emitter->pool.size(), 3u) << c.sprite;
        const unsigned expected = scene.graphic->textures.at(c.texture);
        EXPECT_NE(expected, 0u);
        for (GameObject* particle : emitter->pool) {
            Sprite* sprite = particle->GetComponent<Sprite>();
            EXPECT_EQ(sprite->textureId, expected) << c.sprite;
            EXPECT_EQ(sprite->atlasFrame, c.atlas) << c.sprite;
        }
        particles.Free();
    }
}

}  // namespace
