/*
 * Checks how sheet files and plain images turn into atlases, textures and meshes, and which
 * picture a sprite ends up showing. Some tests inspect the graphic system's tables after Start,
 * the others draw a scene and sample its pixels. Images and sheets are written before Start, which
 * loads the sheets. Sprites get their pictures afterwards, through BindSprites or, for a level
 * file, through Initialize.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "Serialization/LevelFile.h"

namespace {

using namespace Engine;
using QuilloTest::PixelNear;
using QuilloTest::RenderScene;
using QuilloTest::WriteImage;

TEST(SheetLoading, FolderOrderSharedImagesAndSkippedEntries) {
    RenderScene scene;
    WriteImage(scene.sandbox.DataPath("Art/Spritesheet/shared.png"), 8, 8,
               [](unsigned, unsigned) { return sf::Color::Red; });
    // The frame starts at x = 4 in an image 8 pixels wide, which gives the u offset 4 / 8 = 0.5
    // expected below.
    const std::string entry = "<s n=\"Frame\" x=\"4\" y=\"0\" w=\"4\" h=\"8\"/>";
    scene.sandbox.Write("Art/Spritesheet/b.xml",
                        "<TextureAtlas imagePath=\"shared.png\" width=\"8\" height=\"8\">" + entry + "</TextureAtlas>");
    // Five names end in some form of xml, and two are expected to load: b.xml and a_xml, which
    // shows that the dot is not required. The upper-case ending of c.XML is passed over, d.xml is
    // dropped for its zero height, and folder.xml is a directory.
    scene.sandbox.Write("Art/Spritesheet/a_xml",
                        "<TextureAtlas imagePath=\"shared.png\" width=\"8\" height=\"8\">" + entry + "</TextureAtlas>");
    scene.sandbox.Write("Art/Spritesheet/c.XML", "<TextureAtlas imagePath=\"x.png\" width=\"8\" height=\"8\"/>");
    scene.sandbox.Write("Art/Spritesheet/d.xml", "<TextureAtlas imagePath=\"x.png\" width=\"8\" height=\"0\"/>");
    std::filesystem::create_directories(scene.sandbox.DataPath("Art/Spritesheet/folder.xml"));
    // Capturing starts before Start, because the messages about skipped entries are printed while
    // loading.
    QuilloTest::CaptureStdout out;
    ASSERT_TRUE(scene.Start());
    ASSERT_EQ(scene.graphic->atlases.size(), 2u);
    const TextureAtlas& a = scene.graphic->atlases[0];
    const TextureAtlas& b = scene.graphic->atlases[1];
    EXPECT_EQ(a.imagePath, "shared.png");
    EXPECT_NE(a.texture, 0u);
    EXPECT_EQ(a.texture, b.texture);  // one image, one texture
    EXPECT_NE(a.entries[0].mesh.vertexArray, 0u);
    // The texture is shared, but each sheet entry owns its mesh, even when two frames have the
    // same size and place.
    EXPECT_NE(a.entries[0].mesh.vertexArray, b.entries[0].mesh.vertexArray);
    EXPECT_FLOAT_EQ(a.entries[0].uvOffset.x, 0.5f);
    // The key keeps the Spritesheet folder, so an image of the same name directly under Art gets a
    // key of its own.
    EXPECT_EQ(scene.graphic->textures.count("Spritesheet/shared.png"), 1u);
    EXPECT_NE(out.Text().find("d.xml has a width or height of 0"), std::string::npos) << out.Text();
    EXPECT_NE(out.Text().find("folder.xml is a folder"), std::string::npos) << out.Text();
}

TEST(SheetLoading, PlainImageAndSheetOfTheSameNameStayApart) {
    RenderScene scene;
    // Same file name, different colours: a mix-up of the two textures would show as the wrong
    // colour in one of the sprites.
    WriteImage(scene.sandbox.DataPath("Art/Spritesheet/tile.png"), 4, 4,
               [](unsigned, unsigned) { return sf::Color::Red; });
    WriteImage(scene.sandbox.DataPath("Art/tile.png"), 4, 4, [](unsigned, unsigned) { return sf::Color::Green; });
    scene.sandbox.Write("Art/Spritesheet/tiles.xml",
                        "<TextureAtlas imagePath=\"tile.png\" width=\"4\" height=\"4\">"
                        "<s n=\"RedTile\" x=\"0\" y=\"0\" w=\"4\" h=\"4\"/></TextureAtlas>");
    ASSERT_TRUE(scene.Start());
    scene.AddSprite("Plain", "tile.png", -30, 0, 1, 20, 20);
    scene.AddSprite("Frame", "RedTile", 30, 0, 1, 20, 20);
    scene.graphic->BindSprites();
    scene.Draw();
    // Both squares are sampled at their centres, so the result does not depend on where their
    // edges fall.
    EXPECT_TRUE(PixelNear(scene.PixelAt(-30, 0), 0, 255, 0));
    EXPECT_TRUE(PixelNear(scene.PixelAt(30, 0), 255, 0, 0));
}

TEST(SheetLoading, GridCellMeshesAreSharedPerGrid) {
    RenderScene scene;
    // Start has to succeed first, because building meshes needs the loaded OpenGL functions and a
    // context.
    ASSERT_TRUE(scene.Start());
    Sprite a, b, c;
    // The image names differ and neither file is written, yet the 4 x 2 meshes must be one and the
    // same: the grid size alone decides about sharing.
    SetupSpriteSheet(&a, 4, 2, "x.png", 0);
    SetupSpriteSheet(&b, 4, 2, "y.png", 0);
    SetupSpriteSheet(&c, 2, 2, "y.png", 0);
    EXPECT_NE(a.mesh.vertexArray, 0u);
    EXPECT_EQ(a.mesh.vertexArray, b.mesh.vertexArray);
    EXPECT_NE(a.mesh.vertexArray, c.mesh.vertexArray);
}

TEST(SheetLoading, LevelFileGridWithoutSetUpDrawsWholeQuadAtOffsetZero) {
    RenderScene scene;
    WriteImage(scene.sandbox.DataPath("Art/half.png"), 4, 4,
               [](unsigned x, unsigned) { return x < 2 ? sf::Color::Red : sf::Color::Blue; });
    ASSERT_TRUE(scene.Start());
    Sprite* s = scene.AddSprite("Grid", "half.png", 0, 0, 1, 40, 40);
    // Sets the flag directly, without SetupSpriteSheet, as a level file can. With no grid mesh
    // made, the whole image must appear, so red shows left of the centre and blue right of it.
    s->animationSet = true;
    scene.graphic->BindSprites();
    scene.Draw();
    EXPECT_TRUE(PixelNear(scene.PixelAt(-10, 0), 255, 0, 0));
    EXPECT_TRUE(PixelNear(scene.PixelAt(10, 0), 0, 0, 255));
}

}  // namespace

namespace {

// The name and the component are pasted in as they are, so they must already be valid XML. One
// value serves as both scales.
std::string ObjectXml(const std::string& name, const std::string& component, float x, float y, float z, float s) {
    return "<Object><string name=\"Name\">" + name + "</string>" + component +
           "<Transform><float name=\"translationX\">" + std::to_string(x) +
           "</float><float name=\"translationY\">" + std::to_string(y) + "</float><float name=\"translationZ\">" +
           std::to_string(z) + "</float><float name=\"scaleX\">" + std::to_string(s) +
           "</float><float name=\"scaleY\">" + std::to_string(s) + "</float></Transform></Object>";
}

TEST(SheetLoading, LevelFileWithSheetSpritesAndTextShows) {
    RenderScene scene;
    WriteImage(scene.sandbox.DataPath("Art/Spritesheet/duo.png"), 16, 8,
               [](unsigned x, unsigned) { return x < 8 ? sf::Color(255, 0, 0) : sf::Color(0, 0, 255); });
    scene.sandbox.Write("Art/Spritesheet/duo.xml",
                        "<TextureAtlas imagePath=\"duo.png\" width=\"16\" height=\"8\">"
                        "<s n=\"RedHalf\" x=\"0\" y=\"0\" w=\"8\" h=\"8\"/>"
                        "<s n=\"BlueHalf\" x=\"8\" y=\"0\" w=\"8\" h=\"8\"/></TextureAtlas>");
    scene.sandbox.Write(
        "Level/Scene.xml",
        "<ListOfGameObject>" +
            ObjectXml("Red", "<Sprite><string name=\"spriteSource\">RedHalf</string></Sprite>", -40, 20, 1, 30) +
            ObjectXml("Blue", "<Sprite><string name=\"spriteSource\">BlueHalf</string></Sprite>", 40, 20, 1, 30) +
            ObjectXml("Label",
                      "<SpriteText><string name=\"text\">HHHH</string><float name=\"colorR\">0</float>"
                      "<float name=\"colorB\">0</float></SpriteText>",
                      -20, -40, 2, 1) +
            "</ListOfGameObject>");
    ASSERT_TRUE(scene.Start());
    ASSERT_TRUE(LoadLevelFile("Scene"));
    // Runs after the level is loaded, so that the new objects get their pictures and fonts. It
    // takes the place of the BindSprites call in the tests above.
    ASSERT_TRUE(scene.graphic->Initialize());
    scene.Draw();
    EXPECT_TRUE(PixelNear(scene.PixelAt(-40, 20), 255, 0, 0));
    EXPECT_TRUE(PixelNear(scene.PixelAt(40, 20), 0, 0, 255));
    // Counts green pixels over the whole picture instead of sampling one point, because the exact
    // place of the strokes depends on the font and their edges are blended. The red and blue
    // squares have almost no green and do not count.
    int green = 0;
    for (const QuilloTest::Rgba& p : RenderScene::ReadAll())
        if (p.g > 150 && p.r < 60 && p.b < 60) ++green;
    EXPECT_GT(green, 20);
}

}  // namespace
