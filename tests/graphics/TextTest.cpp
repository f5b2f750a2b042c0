/*
 * Checks the font cache and the text layout without drawing anything. The layout tests load a
 * font, turn a string into positioned quads and compare these with the glyph metrics held in the
 * cache. The cache tests follow the indices that loading, finding and resetting fonts hand out,
 * since texts refer to their font by index. Messages for bad input are checked by capturing
 * standard output.
 */
#include <gtest/gtest.h>

#include "Components/SpriteText.h"
#include "Core/CoreEngine.h"
#include "Graphics/FontCache.h"
#include "Graphics/Graphic.h"
#include <filesystem>

#include "TestSupport.h"

namespace {

using namespace Engine;
using QuilloTest::CaptureStdout;

const char* kSans = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
const char* kSerif = "/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf";

TEST(TextLayout, LineFeedReturnsToTheStartAndStepsDown) {
    FontCache cache;
    const int font = cache.LoadFont(kSans, 20);
    ASSERT_EQ(font, 0);
    std::vector<GlyphQuad> q;
    ASSERT_TRUE(cache.LayoutText("A\nB", font, 10, 50, 1, q));
    ASSERT_EQ(q.size(), 2u);
    const Glyph& a = cache.fonts[0]['A'];
    const Glyph& b = cache.fonts[0]['B'];
    // The line step is kept in the glyph entry of the line feed itself, as bearing.y plus size.y.
    const Glyph& lf = cache.fonts[0]['\n'];
    const float step = lf.bearing.y + lf.size.y;
    EXPECT_GT(step, 10.0f);  // a real line height, so the lines do not stack
    EXPECT_FLOAT_EQ(q[0].x, 10 + a.bearing.x);
    // A quad's y is its lower edge. The part below the baseline is size.y - bearing.y, so a glyph
    // 14 high with a bearing of 14 stands on 50, and one with a bearing of 10 starts at 46.
    EXPECT_FLOAT_EQ(q[0].y, 50 - (a.size.y - a.bearing.y));
    EXPECT_FLOAT_EQ(q[1].x, 10 + b.bearing.x);
    EXPECT_FLOAT_EQ(q[1].y, 50 - step - (b.size.y - b.bearing.y));
    EXPECT_FLOAT_EQ(q[1].w, b.size.x);
}

TEST(TextLayout, PenAdvanceAndScale) {
    FontCache cache;
    cache.LoadFont(kSans, 20);
    std::vector<GlyphQuad> one, two;
    ASSERT_TRUE(cache.LayoutText("AV", 0, 0, 0, 1, one));
    ASSERT_TRUE(cache.LayoutText("AV", 0, 0, 0, 2, two));
    const Glyph& a = cache.fonts[0]['A'];
    const Glyph& v = cache.fonts[0]['V'];
    // FreeType advances are in 1/64 pixel, so the shift by 6 gives whole pixels: 832 >> 6 = 13.
    // The pen starts at 0 here, and the scale of 2 doubles positions as well as sizes.
    EXPECT_FLOAT_EQ(one[1].x, static_cast<float>(a.advance >> 6) + v.bearing.x);
    EXPECT_FLOAT_EQ(two[1].x, 2 * one[1].x);
    EXPECT_FLOAT_EQ(two[1].h, 2 * one[1].h);
}

TEST(TextLayout, CharactersWithoutGlyphsAreSkippedInPlace) {
    FontCache cache;
    cache.LoadFont(kSans, 20);
    std::vector<GlyphQuad> plain, accented;
    ASSERT_TRUE(cache.LayoutText("AB", 0, 0, 0, 1, plain));
    // The literal is split because a B directly after \xA9 would be read as another hex digit. The
    // two bytes are one accented letter in UTF-8, but the layout looks up each byte separately.
    ASSERT_TRUE(cache.LayoutText("A\xC3\xA9" "B", 0, 0, 0, 1, accented));
    ASSERT_EQ(accented.size(), 2u);
    EXPECT_FLOAT_EQ(accented[1].x, plain[1].x);
    // The missing glyph is stored as an empty one.
    EXPECT_EQ(cache.fonts[0].count(static_cast<signed char>(0xC3)), 1u);
    EXPECT_EQ(cache.fonts[0][static_cast<signed char>(0xC3)].advance, 0u);
}

TEST(TextLayout, BadFontIndex) {
    FontCache cache;
    for (int index : {-1, 0, 3}) {
        // With one font loaded the sole valid index is 0, so 3 is still refused. Index 0 is tried
        // earlier, while the cache is empty. The font is loaded before capturing, which keeps the
        // captured text to the layout message.
        if (index == 3) cache.LoadFont(kSans, 12);
        CaptureStdout out;
        std::vector<GlyphQuad> q;
        EXPECT_FALSE(cache.LayoutText("x", index, 0, 0, 1, q)) << index;
        EXPECT_EQ(out.Text(), "No such font bitmap exist, Did you create a font first?\n");
    }
}

TEST(FontCacheTest, EveryLoadMakesANewFontAndFailuresGiveZero) {
    FontCache cache;
    EXPECT_EQ(cache.LoadFont(kSans, 15), 0);
    EXPECT_EQ(cache.LoadFont(kSans, 15), 1);
    // Two equal fonts exist by now, at 0 and 1, and the search returns the first. Path and size
    // must both match: the serif face and the size of 30 each load a new font.
    EXPECT_EQ(cache.FindOrLoadFont(kSans, 15), 0);
    EXPECT_EQ(cache.FindOrLoadFont(kSerif, 15), 2);
    EXPECT_EQ(cache.FindOrLoadFont(kSans, 30), 3);
    CaptureStdout out;
    // A failed load returns 0, which is also the index of the first font. The unchanged count of 4
    // shows that nothing was added.
    EXPECT_EQ(cache.LoadFont("/no/such/font.ttf", 15), 0);
    EXPECT_EQ(cache.LoadFont(kSans, 0), 0);
    EXPECT_EQ(cache.fonts.size(), 4u);
    EXPECT_NE(out.Text().find("Font failed to load, error: "), std::string::npos);
    EXPECT_EQ(cache.fonts[0].size(), 128u);
}

TEST(FontCacheTest, ResetLeavesOnlyTheDefaultFont) {
    QuilloTest::DataSandbox sandbox;
    std::filesystem::create_directories(sandbox.DataPath("Fonts"));
    std::filesystem::copy_file(kSans, sandbox.DataPath("Fonts/arial.ttf"));
    FontCache cache;
    cache.LoadFont(kSerif, 40);
    cache.LoadFont(kSerif, 50);
    EXPECT_TRUE(cache.Reset());
    ASSERT_EQ(cache.fonts.size(), 1u);
    // Being found at index 0 means that Reset loaded the default font under exactly this path and
    // size.
    EXPECT_EQ(cache.FindOrLoadFont("../Data/Fonts/arial.ttf", 15), 0);
    EXPECT_EQ(cache.FindOrLoadFont(kSerif, 40), 1);  // the dropped fonts are not found again
    std::filesystem::remove(sandbox.DataPath("Fonts/arial.ttf"));
    CaptureStdout out;
    // A failed Reset has already dropped the old fonts, so the cache is left empty rather than
    // unchanged.
    EXPECT_FALSE(cache.Reset());
    EXPECT_TRUE(cache.fonts.empty());
}

TEST(FontCacheTest, SetupTextSharesTheFontsOfALevel) {
    CoreEngine engine;
    // The graphic system is registered but never loaded. SetupText needs just its font cache, so
    // no window is created.
    auto graphic = std::make_shared<Graphic>(&engine);
    engine.systems.push_back(graphic);
    // Takes index 0 beforehand, so that the 1 expected below can come only from a load made by
    // SetupText.
    graphic->fonts.LoadFont(kSans, 15);
    SpriteText first, second;
    SetupText(&first, kSerif, 32, "Hello", Vec3(0.5f, 0.25f, 1));
    SetupText(&second, kSerif, 32, "Again", Vec3(1, 1, 1));
    EXPECT_EQ(first.fontIndex, 1);
    EXPECT_EQ(second.fontIndex, 1);
    EXPECT_EQ(graphic->fonts.fonts.size(), 2u);
    EXPECT_EQ(first.fontSize, 32);
    EXPECT_EQ(first.text, "Hello");
    EXPECT_FLOAT_EQ(first.colorG, 0.25f);
    SetupText(&second, kSerif, 20, "Smaller", Vec3(1, 1, 1));
    EXPECT_EQ(second.fontIndex, 2);
}

TEST(FontCacheTest, RenderTextWithoutRenderer) {
    // No engine exists in this test, so there is no renderer to find and the call ends with a
    // message.
    FontCache cache;
    CaptureStdout out;
    cache.RenderText("x", 0, 0, 0, 1, 1, 1, 1, 1);
    EXPECT_EQ(out.Text(), "Graphics is nullptr?! HOW CAN THIS BE?\n");
}

}  // namespace

namespace {

TEST(TextLayout, ControlCharactersWithoutGlyphsDrawNothing) {
    Engine::FontCache cache;
    cache.LoadFont(kSans, 20);
    std::vector<Engine::GlyphQuad> plain, tabbed;
    ASSERT_TRUE(cache.LayoutText("AB", 0, 0, 0, 1, plain));
    // Neither control character moves the pen: there are no tab stops, and B lands where it does
    // in "AB".
    ASSERT_TRUE(cache.LayoutText("A\r\tB", 0, 0, 0, 1, tabbed));
    ASSERT_EQ(tabbed.size(), 2u);
    EXPECT_FLOAT_EQ(tabbed[1].x, plain[1].x);
}

}  // namespace
