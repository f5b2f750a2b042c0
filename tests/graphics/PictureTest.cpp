/*
 * Draws small scenes with real OpenGL into an offscreen window and judges them by the pixels read
 * back. A test writes its images and settings into the scene's sandbox, calls Start, adds objects,
 * binds the sprites, draws and samples. Atlases, shaders and startup files have to be in place
 * before Start, which reads them. World positions have their origin in the window's centre, while
 * the rows of ReadAll count from the bottom. Some tests instead check what a failed load prints
 * and what state it leaves behind.
 */
#include <gtest/gtest.h>

#include "Components/Animation.h"
#include "Debug/DebugOverlay.h"
#include "Debug/Timing.h"
#include "Graphics/LoadingScreen.h"
#include "RenderTestSupport.h"

namespace {

using namespace Engine;
using QuilloTest::PixelNear;
using QuilloTest::RenderScene;
using QuilloTest::Rgba;
using QuilloTest::WriteImage;

const sf::Color kBlack(0, 0, 0, 255);
const sf::Color kWhite(255, 255, 255, 255);

// Cell colours of a 4 x 2 checker sheet, row by row from the top.
const sf::Color kCells[8] = {sf::Color(255, 0, 0),   sf::Color(0, 255, 0),   sf::Color(0, 0, 255),
                             sf::Color(255, 255, 0), sf::Color(255, 0, 255), sf::Color(0, 255, 255),
                             sf::Color(255, 255, 255), sf::Color(128, 64, 0)};

void WriteChecker(const std::string& path) {
    // Cells are 16 pixels square, so integer division finds the cell: the pixel (40, 20) gives 1 *
    // 4 + 2 = 6, white.
    WriteImage(path, 64, 32, [](unsigned x, unsigned y) { return kCells[(y / 16) * 4 + x / 16]; });
}

::testing::AssertionResult Coloured(const Rgba& p, const sf::Color& c) { return PixelNear(p, c.r, c.g, c.b); }

TEST(RenderPicture, StartsOnOffscreenWindow) {
    RenderScene scene;
    ASSERT_TRUE(scene.Start());
    int w = 0, h = 0;
    WindowSize(w, h);
    EXPECT_EQ(w, RenderScene::kWidth);
    EXPECT_EQ(h, RenderScene::kHeight);
    // A program id other than 0 shows that both shaders compiled and linked.
    EXPECT_NE(gShaderProgram, 0u);
}

TEST(RenderPicture, DepthOrderTintAndTransparency) {
    RenderScene scene;
    // A black image shows the tint alone: a tint of 1 has to lift its channel from 0 to 255, which
    // multiplying black by the tint could not do.
    WriteImage(scene.sandbox.DataPath("Art/black.png"), 4, 4, [](unsigned, unsigned) { return kBlack; });
    ASSERT_TRUE(scene.Start());
    // A (z 5, red) lies over B (z 1, blue) although B comes later in the list; C (z 5, green, half
    // transparent) comes after A and covers A's right half.
    Sprite* a = scene.AddSprite("A", "black.png", 0, 0, 5, 40, 40);
    a->tintRed = 1;
    Sprite* b = scene.AddSprite("B", "black.png", 0, 0, 1, 60, 60);
    b->tintBlue = 1;
    Sprite* c = scene.AddSprite("C", "black.png", 20, 0, 5, 40, 40);
    c->tintGreen = 1;
    c->transparency = 0.5f;
    scene.graphic->BindSprites();
    scene.Draw();
    EXPECT_TRUE(PixelNear(scene.PixelAt(-10, 0), 255, 0, 0));    // A only
    EXPECT_TRUE(PixelNear(scene.PixelAt(-25, 0), 0, 0, 255));    // B's rim
    // At half transparency each side gives half: green 255 and red 255 both come out near 128.
    // Over the black background only the green half remains.
    EXPECT_TRUE(PixelNear(scene.PixelAt(10, 0), 128, 128, 0));   // C over A
    EXPECT_TRUE(PixelNear(scene.PixelAt(25, 0), 0, 128, 128));   // C over B
    EXPECT_TRUE(PixelNear(scene.PixelAt(35, 0), 0, 128, 0));     // C alone
    EXPECT_TRUE(PixelNear(scene.PixelAt(-50, 0), 0, 0, 0));      // nothing
}

TEST(RenderPicture, AtlasFrameAndGridCellFromChecker) {
    RenderScene scene;
    WriteChecker(scene.sandbox.DataPath("Art/Spritesheet/checker.png"));
    WriteChecker(scene.sandbox.DataPath("Art/grid.png"));
    // The atlas is described before Start, which loads it. Cell positions count from the top left
    // of the sheet, so CellYellow at x 48 is cell 3 and CellPair covers cells 5 and 6.
    scene.sandbox.Write("Art/Spritesheet/checker.xml",
                        "<TextureAtlas imagePath=\"checker.png\" width=\"64\" height=\"32\">\n"
                        "  <sprite n=\"CellYellow\" x=\"48\" y=\"0\" w=\"16\" h=\"16\"/>\n"
                        "  <sprite n=\"CellPair\" x=\"16\" y=\"16\" w=\"32\" h=\"16\"/>\n"
                        "</TextureAtlas>\n");
    ASSERT_TRUE(scene.Start());
    ASSERT_EQ(scene.graphic->atlases.size(), 1u);
    scene.AddSprite("Yellow", "CellYellow", -50, 30, 1, 30, 30);
    // The frame name only has to occur within the source, so the words around it do no harm.
    scene.AddSprite("Pair", "the CellPair frame", 0, -30, 1, 60, 30);
    GameObject* gridObject = scene.Add("Grid", 50, 30, 1, 30, 30);
    Sprite* grid = gridObject->AddComponent<Sprite>();
    SetupSpriteSheet(grid, 4, 2, "grid.png", 0.0f);
    // The last argument picks the axis: false sets the column, true the row. Together they select
    // cell 1 * 4 + 2 = 6.
    SetSheetFrame(grid, 2, false);  // column 2
    SetSheetFrame(grid, 1, true);   // row 1
    scene.graphic->BindSprites();
    scene.Draw();
    // The quads reach 15 units from their centre, so samples at 12 lie close to the corners, where
    // a wrong frame size or offset would show a neighbouring cell first.
    for (float dx : {-12.0f, 0.0f, 12.0f})
        for (float dy : {-12.0f, 12.0f}) {
            EXPECT_TRUE(Coloured(scene.PixelAt(-50 + dx, 30 + dy), kCells[3])) << dx << "," << dy;
            EXPECT_TRUE(Coloured(scene.PixelAt(50 + dx, 30 + dy), kCells[6])) << dx << "," << dy;
        }
    // The left half has to show cell 5 and the right half cell 6, which also rules out a mirrored
    // frame.
    EXPECT_TRUE(Coloured(scene.PixelAt(-15, -30), kCells[5]));
    EXPECT_TRUE(Coloured(scene.PixelAt(15, -30), kCells[6]));
}

TEST(RenderPicture, OutlinesWhileOverlayHookIsSet) {
    RenderScene scene;
    WriteImage(scene.sandbox.DataPath("Art/black.png"), 4, 4, [](unsigned, unsigned) { return kBlack; });
    ASSERT_TRUE(scene.Start());
    static int hookCalls = 0;
    hookCalls = 0;
    // A hook being set is what switches the outlines on. It is cleared at the end of the test to
    // see them go.
    scene.graphic->overlayCallback = [] { ++hookCalls; };
    // The three objects sit at x -40, 0 and 40, which are pixel columns 40, 80 and 120, so each
    // outline colour can be counted in a range of columns of its own.
    GameObject* boxed = scene.Add("Boxed", -40, 0, 1, 20, 20);
    boxed->AddComponent<Sprite>()->spriteSource = "black.png";
    auto* box = boxed->AddComponent<BoxCollision>();
    box->scaleHorizontal = 30;
    box->scaleVertical = 30;
    GameObject* hidden = scene.Add("Hidden", 0, 0, 1, 21, 21);
    Sprite* hiddenSprite = hidden->AddComponent<Sprite>();
    hiddenSprite->spriteSource = "black.png";
    hiddenSprite->enabled = false;
    Sprite* chosen = scene.AddSprite("Chosen", "black.png", 40, 0, 1, 21, 21);
    chosen->selected = true;
    scene.graphic->BindSprites();
    scene.Draw();
    scene.graphic->overlayCallback();

    // Counts pixels near a colour over the full height, for columns from x0 up to but not
    // including x1. The wide tolerance of 40 allows for line edges that are not pure in colour.
    auto countNear = [](const std::vector<Rgba>& all, int r, int g, int b, int x0, int x1) {
        int n = 0;
        for (int y = 0; y < RenderScene::kHeight; ++y)
            for (int x = x0; x < x1; ++x)
                if (QuilloTest::Near(all[y * RenderScene::kWidth + x], r, g, b, 40)) ++n;
        return n;
    };
    const std::vector<Rgba> all = RenderScene::ReadAll();
    // The thresholds are about half of each outline's length: a square 30 wide has a perimeter
    // near 120 pixels, one 21 wide near 84.
    EXPECT_GT(countNear(all, 0, 255, 0, 0, 60), 60);     // green box outline, 30 wide
    EXPECT_GT(countNear(all, 0, 0, 255, 60, 100), 40);   // blue outline of the disabled sprite
    EXPECT_GT(countNear(all, 255, 0, 0, 100, 160), 40);  // red outline of the selected sprite
    // Red must not appear around the two objects that are not selected.
    EXPECT_EQ(countNear(all, 255, 0, 0, 0, 100), 0);
    // The box outline follows the box, not the 20-unit sprite.
    bool edgeFound = false;
    // The box is 30 wide around x -40, so its left edge lies at -55. Scanning two units to each
    // side allows for rounding to pixels.
    for (float x = -57; x <= -53; x += 1)
        if (QuilloTest::Near(scene.PixelAt(x, 5), 0, 255, 0, 40)) edgeFound = true;
    EXPECT_TRUE(edgeFound);
    // This point is just outside the sprite's edge at -50 but inside the box. It has to stay
    // black, so the outline is neither filled nor drawn around the sprite.
    EXPECT_TRUE(PixelNear(scene.PixelAt(-40 - 11, 5), 0, 0, 0));

    scene.graphic->overlayCallback = nullptr;
    scene.Draw();
    const std::vector<Rgba> plain = RenderScene::ReadAll();
    EXPECT_EQ(countNear(plain, 0, 255, 0, 0, 160) + countNear(plain, 0, 0, 255, 0, 160), 0);
}

// Rows (bottom first) holding any lit pixel.
std::vector<int> LitRows(const std::vector<Rgba>& all) {
    std::vector<int> rows;
    for (int y = 0; y < RenderScene::kHeight; ++y)
        for (int x = 0; x < RenderScene::kWidth; ++x)
            if (all[y * RenderScene::kWidth + x].r > 100) {
                rows.push_back(y);
                break;
            }
    return rows;
}

TEST(RenderPicture, TwoLinesOfText) {
    RenderScene scene;
    ASSERT_TRUE(scene.Start());
    GameObject* object = scene.Add("Text", -60, 20, 3, 1, 1);
    SpriteText* text = object->AddComponent<SpriteText>();
    SetupText(text, "../Data/Fonts/arial.ttf", 24, "HI\nHI", Vec3(1, 1, 1));
    scene.Draw();
    const std::vector<Rgba> all = RenderScene::ReadAll();
    std::vector<int> rows = LitRows(all);
    ASSERT_FALSE(rows.empty());
    // Two bands of rows with a gap between them, the first line's baseline at y = 20 (pixel 80).
    std::vector<std::pair<int, int>> bands;
    // A row directly above the last one extends the current band, and a gap starts a new one. As
    // rows count from the bottom, bands[0] is the second line of text and bands[1] the first.
    for (int y : rows) {
        if (bands.empty() || y != bands.back().second + 1)
            bands.emplace_back(y, y);
        else
            bands.back().second = y;
    }
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_NEAR(bands[1].first, 80, 1);
    EXPECT_GT(bands[1].second - bands[1].first, 12);
    EXPECT_LT(bands[0].second, bands[1].first - 2);
    // Both lines start at the same x.
    auto firstLitX = [&](int y0, int y1) {
        int best = RenderScene::kWidth;
        for (int y = y0; y <= y1; ++y)
            for (int x = 0; x < RenderScene::kWidth; ++x)
                if (all[y * RenderScene::kWidth + x].r > 100) best = std::min(best, x);
        return best;
    };
    EXPECT_EQ(firstLitX(bands[0].first, bands[0].second), firstLitX(bands[1].first, bands[1].second));
    // World x -60 is pixel column 80 - 60 = 20. The tolerance leaves room for the blank space
    // before the H.
    EXPECT_NEAR(firstLitX(bands[1].first, bands[1].second), 20, 3);
    // The coloured text's colour comes through.
    SetSpriteTextColor(text, 0, 1, 0);
    // The colour change needs no new SetupText: the next draw has to use it.
    scene.Draw();
    bool green = false;
    for (const Rgba& p : RenderScene::ReadAll())
        if (p.g > 200 && p.r < 30) green = true;
    EXPECT_TRUE(green);
}

TEST(RenderPicture, SpriteDrawsItsTextureAfterFontsBindOthers) {
    RenderScene scene;
    WriteImage(scene.sandbox.DataPath("Art/white.png"), 4, 4, [](unsigned, unsigned) { return kWhite; });
    ASSERT_TRUE(scene.Start());
    scene.AddSprite("W", "white.png", 0, 0, 1, 40, 40);
    scene.graphic->BindSprites();
    scene.Draw();
    // This first draw leaves the sprite's texture as the last one bound, which is the state the
    // following steps have to upset.
    ASSERT_TRUE(PixelNear(scene.PixelAt(0, 0), 255, 255, 255));
    // Loading and dropping fonts binds and deletes textures behind the renderer.
    scene.graphic->fonts.LoadFont("../Data/Fonts/arial.ttf", 30);
    scene.graphic->Free();
    LoadTexture("missing.png");
    // The renderer remembers the last texture it bound. The calls above bind others, so that
    // memory has to be dropped, or the next draw could take the sprite's texture as still bound
    // and sample a different one.
    EXPECT_EQ(scene.graphic->boundTexture, kNoBoundTexture);
    scene.Draw();
    EXPECT_TRUE(PixelNear(scene.PixelAt(0, 0), 255, 255, 255));
}

TEST(RenderPicture, MissingImageDrawsNothingAndSaysSo) {
    RenderScene scene;
    ASSERT_TRUE(scene.Start());
    scene.AddSprite("Ghost", "no/such/picture.png", 0, 0, 1, 40, 40);
    testing::internal::CaptureStderr();
    scene.graphic->BindSprites();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("SFML FAILED TO LOAD ../Data/Art/no/such/picture.png"), std::string::npos) << err;
    scene.Draw();
    EXPECT_TRUE(PixelNear(scene.PixelAt(0, 0), 0, 0, 0));
}

TEST(RenderPicture, LoadingPageFillsTheWindowUpright) {
    RenderScene scene;
    // The top half is red and the bottom half blue, so a page drawn upside down would swap the
    // colours at the sampled corners.
    WriteImage(scene.sandbox.DataPath("Art/page.png"), 8, 8,
               [](unsigned, unsigned y) { return y < 4 ? sf::Color(255, 0, 0) : sf::Color(0, 0, 255); });
    ASSERT_TRUE(scene.Start());
    // The page names are global, so they are cleared first to leave page 0 as the only one.
    for (auto& name : gLoadingScreenImages) name.clear();
    gLoadingScreenImages[0] = "page.png";
    ASSERT_TRUE(scene.engine->PrepareLoadingScreen());
    const size_t texturesAfterFirst = scene.graphic->textures.size();
    // A second call must reuse the textures of the first, which the unchanged cache size shows.
    ASSERT_TRUE(scene.engine->PrepareLoadingScreen());
    EXPECT_EQ(scene.graphic->textures.size(), texturesAfterFirst);  // nothing made again
    // Set to true so that the change to false made by ShowLoadingScreen can be seen.
    scene.engine->running = true;
    scene.Clear();
    ASSERT_TRUE(DrawLoadingPage(0, scene.engine.get()));
    glFinish();
    // Rows count from the bottom, so kHeight - 3 is near the top. Sampling two pixels in from the
    // corners shows that the page fills the window.
    EXPECT_TRUE(PixelNear(RenderScene::ReadPixel(2, RenderScene::kHeight - 3), 255, 0, 0));  // top left
    EXPECT_TRUE(PixelNear(RenderScene::ReadPixel(RenderScene::kWidth - 3, 2), 0, 0, 255));   // bottom right
    EXPECT_TRUE(ShowLoadingScreen(0, scene.engine.get()));
    EXPECT_FALSE(scene.engine->running);
    for (auto& name : gLoadingScreenImages) name.clear();
    // With no page name there is nothing to show: the call returns false and turns running, false
    // since the last call, back to true.
    EXPECT_FALSE(ShowLoadingScreen(0, scene.engine.get()));
    EXPECT_TRUE(scene.engine->running);
}

TEST(RenderPicture, OverlayBannerInRed) {
    RenderScene scene;
    ASSERT_TRUE(scene.Start());
    RegisterTimingKeys();
    scene.Clear();
    // This test does not go through scene.Draw, so it refreshes the view itself before the overlay
    // is drawn.
    scene.graphic->UpdateView();
    DrawDebugOverlay();
    glFinish();
    // The banner starts at x = W / 10 and its baseline lies 40 pixels below the top.
    const std::vector<Rgba> all = RenderScene::ReadAll();
    int red = 0, elsewhere = 0;
    for (int y = 0; y < RenderScene::kHeight; ++y)
        for (int x = 0; x < RenderScene::kWidth; ++x) {
            const Rgba& p = all[y * RenderScene::kWidth + x];
            if (p.r < 100) continue;
            // The banner starts 16 pixels right of the centre, at column 80 + 16 = 96, with its
            // baseline at row 120 - 40 = 80. The green limit leaves out the lighter text of the
            // other lines, and nothing lit may lie left of column 94.
            if (x >= 96 && y >= 78 && y <= 96 && p.g < 40)
                ++red;
            else if (x < 94)
                ++elsewhere;
        }
    EXPECT_GT(red, 40);
    EXPECT_EQ(elsewhere, 0);
}

TEST(RenderPicture, LoadFailsWithoutDefaultFont) {
    // Built with false, the scene lacks the default font. That makes Start fail, whereas a broken
    // shader does not.
    RenderScene scene(false);
    QuilloTest::CaptureStdout out;
    EXPECT_FALSE(scene.Start());
    EXPECT_NE(out.Text().find("ERROR::GRAPHIC::LOAD::DEFAULT FONT ../Data/Fonts/arial.ttf"), std::string::npos)
        << out.Text();
}

TEST(RenderPicture, BrokenShaderIsReportedAndTheGameGoesOn) {
    RenderScene scene;
    scene.sandbox.Write("Shader/fragmentShaderSource.fs", "#version 330 core\nthis is not glsl\n");
    QuilloTest::CaptureStdout out;
    EXPECT_TRUE(scene.Start());
    EXPECT_NE(out.Text().find("ERROR::SHADER::FRAGMENT [0]: "), std::string::npos);
    EXPECT_NE(out.Text().find("ERROR::FRAGMENTSHADER::INITIALIZE"), std::string::npos);
    // Linking is not attempted once a shader fails to compile, so only the compile errors are
    // printed and the program id stays 0.
    EXPECT_EQ(out.Text().find("SHADERLINKING"), std::string::npos);
    EXPECT_EQ(gShaderProgram, 0u);
    scene.AddSprite("S", "", 0, 0, 1, 10, 10);
    scene.Draw();  // draws nothing, and does not crash
}

TEST(RenderPicture, MissingShaderFileIsNamed) {
    RenderScene scene;
    // The file has to go before Start, which is when the shaders are read.
    std::filesystem::remove(scene.sandbox.DataPath("Shader/vertexShaderSource.vs"));
    QuilloTest::CaptureStdout out;
    EXPECT_TRUE(scene.Start());
    EXPECT_NE(out.Text().find("Shader source ../Data/Shader/vertexShaderSource.vs is missing or empty"),
              std::string::npos);
    EXPECT_NE(out.Text().find("ERROR::VERTEXSHADER::INITIALIZE"), std::string::npos);
    // The vertex shader comes first, and its failure ends the setup before the fragment shader is
    // reported on.
    EXPECT_EQ(out.Text().find("FRAGMENTSHADER"), std::string::npos);
    EXPECT_EQ(gShaderProgram, 0u);
}

TEST(RenderPicture, StartupFilesReadIntoWindowAndCamera) {
    RenderScene scene;
    // The fourth line is missing and the third is not a number. Both channels read as 0, and 300
    // wraps to 44.
    scene.sandbox.Write("Startup/BackgroundColor.txt", "300\n12\nabc\n");
    scene.sandbox.Write("Startup/Camera.txt", "5\n6\n42.5\n");
    ASSERT_TRUE(scene.Start());
    EXPECT_EQ(scene.window->backgroundColor[0], 44);
    EXPECT_EQ(scene.window->backgroundColor[1], 12);
    EXPECT_EQ(scene.window->backgroundColor[2], 0);
    EXPECT_EQ(scene.window->backgroundColor[3], 0);
    EXPECT_FLOAT_EQ(gCameraDepth, 42.5f);
    EXPECT_FLOAT_EQ(gCameraCentre[0], 5.0f);
    // Only the centre is put back, as later tests place their samples around the origin.
    gCameraCentre[0] = gCameraCentre[1] = 0;
}

// Of the three depths only 10 lies between the near and far planes. A camera closer than the near
// plane or beyond the far one loses the whole sprite, even with its texture loaded.
TEST(RenderPicture, CameraDepthOutsideThePlanesDrawsNothing) {
    for (const char* depth : {"0.5", "1500", "10"}) {
        // Each depth gets a new scene because Camera.txt is read during Start.
        RenderScene scene;
        WriteImage(scene.sandbox.DataPath("Art/white.png"), 4, 4, [](unsigned, unsigned) { return kWhite; });
        scene.sandbox.Write("Startup/Camera.txt", std::string("0\n0\n") + depth + "\n");
        ASSERT_TRUE(scene.Start());
        scene.AddSprite("W", "white.png", 0, 0, 1, 40, 40);
        scene.graphic->BindSprites();
        scene.Draw();
        const bool drawn = QuilloTest::Near(scene.PixelAt(0, 0), 255, 255, 255);
        EXPECT_EQ(drawn, std::string(depth) == "10") << depth;
    }
}

TEST(RenderPicture, SpritesOfOneMissingImageShareOneLoad) {
    RenderScene scene;
    ASSERT_TRUE(scene.Start());
    Sprite* a = scene.AddSprite("A", "gone.png", 0, 0, 1, 10, 10);
    Sprite* b = scene.AddSprite("B", "gone.png", 0, 0, 1, 10, 10);
    testing::internal::CaptureStderr();
    scene.graphic->BindSprites();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(a->textureId, b->textureId);
    // A failed load still gives an id other than 0, and that id is cached, so the second sprite
    // reuses it without a new attempt.
    EXPECT_NE(a->textureId, 0u);
    // The first and last places where the name occurs are the same, so it is not printed twice.
    EXPECT_EQ(err.find("gone.png"), err.rfind("gone.png"));
}

}  // namespace
