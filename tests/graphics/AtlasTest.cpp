/*
 * Checks the reading of atlas descriptions: which file names count, how sheet size and entries are
 * parsed, and what is refused. Each parsing test writes small XML files into its own DataSandbox
 * and reads them back through ReadTextureAtlas or LoadTextureAtlas. A fault in the sheet itself
 * makes ReadTextureAtlas return false with no entries, while a fault in one entry drops just that
 * entry. Both are reported on standard output, which the tests capture and compare.
 */
#include <gtest/gtest.h>

#include "Graphics/TextureAtlas.h"
#include "TestSupport.h"

namespace {

using namespace Engine;
using QuilloTest::CaptureStdout;
using QuilloTest::DataSandbox;

// A name counts when it ends in lower-case "xml" with at least one character before it. The dot is
// not required, so "sheet_xml" passes, while "xml" alone does not.
TEST(Atlas, DescriptionNames) {
    struct Case {
        const char* name;
        bool read;
    } cases[] = {{"Characters.xml", true}, {"sheet_xml", true}, {"axml", true},       {"sheet.XML", false},
                 {"xml", false},           {"a.xml.bak", false}, {"sheet.png", false}, {".xml", true}};
    for (const Case& c : cases) EXPECT_EQ(IsAtlasDescriptionName(c.name), c.read) << c.name;
}

// Entries keep the order of the file, which animations rely on for their frame order. The
// element's own name does not matter: sprite and frame are both read.
TEST(Atlas, ParsesEntriesInFileOrder) {
    DataSandbox sandbox;
    sandbox.Write("a.xml",
                  "<?xml version=\"1.0\"?>\n"
                  "<TextureAtlas imagePath=\"sheet.png\" width=\"256\" height=\"128\">\n"
                  "  <sprite n=\"Door_1\" x=\"64\" y=\"0\" w=\"32\" h=\"32\" pX=\"0.5\" pY=\"0.5\"/>\n"
                  "  <frame n=\"Door_0\" x=\"0\" y=\"96\" w=\"16\" h=\"32\" oX=\"3\"/>\n"
                  "  <sprite n=\"Odd\" x=\"abc\" w=\"7\"/>\n"
                  "</TextureAtlas>\n");
    TextureAtlas atlas;
    ASSERT_TRUE(ReadTextureAtlas(sandbox.DataPath("a.xml"), atlas));
    EXPECT_EQ(atlas.imagePath, "sheet.png");
    EXPECT_EQ(atlas.width, 256);
    EXPECT_EQ(atlas.height, 128);
    // Reading fills in the description only; no texture is made here, so the handle stays 0.
    EXPECT_EQ(atlas.texture, 0u);
    ASSERT_EQ(atlas.entries.size(), 3u);
    EXPECT_EQ(atlas.entries[0].name, "Door_1");
    EXPECT_EQ(atlas.entries[1].name, "Door_0");
    EXPECT_EQ(atlas.entries[2].name, "Odd");
    // Text that is no number reads as 0 and does not drop the entry.
    EXPECT_EQ(atlas.entries[2].x, 0);
    EXPECT_EQ(atlas.entries[2].w, 7);
    // Offsets and spans are fractions of the sheet: x 64 / 256 = 0.25, width 32 / 256 = 0.125,
    // height 32 / 128 = 0.25. For the second entry y is 96 / 128 = 0.75.
    Vec2 offset = AtlasEntryOffset(atlas, atlas.entries[0]);
    Vec2 span = AtlasEntrySpan(atlas, atlas.entries[0]);
    EXPECT_FLOAT_EQ(offset.x, 0.25f);
    EXPECT_FLOAT_EQ(offset.y, 0.0f);
    EXPECT_FLOAT_EQ(span.x, 0.125f);
    EXPECT_FLOAT_EQ(span.y, 0.25f);
    EXPECT_FLOAT_EQ(AtlasEntryOffset(atlas, atlas.entries[1]).y, 0.75f);
}

// A size of 0 must be refused because entry offsets and spans are divided by it. A missing height
// counts as 0 too, as "noheight.xml" shows.
TEST(Atlas, UnusableDescriptionsAreSkippedWithAMessage) {
    DataSandbox sandbox;
    struct Case {
        const char* file;
        const char* text;
        const char* message;
    } cases[] = {
        {"noatlas.xml", "<Sheet imagePath=\"a.png\" width=\"8\" height=\"8\"><s n=\"x\"/></Sheet>",
         "has no TextureAtlas element"},
        {"zerowidth.xml", "<TextureAtlas imagePath=\"a.png\" width=\"0\" height=\"8\"><s n=\"x\"/></TextureAtlas>",
         "width or height of 0"},
        {"noheight.xml", "<TextureAtlas imagePath=\"a.png\" width=\"8\"/>", "width or height of 0"},
        {"broken.xml", "<TextureAtlas imagePath=\"a.png\" width=\"8\" height=\"8\"><s n=\"x\"", "does not parse"},
    };
    for (const Case& c : cases) {
        sandbox.Write(c.file, c.text);
        // Made anew for each case, so the text checked below belongs to this file alone.
        CaptureStdout out;
        TextureAtlas atlas;
        EXPECT_FALSE(ReadTextureAtlas(sandbox.DataPath(c.file), atlas)) << c.file;
        EXPECT_TRUE(atlas.entries.empty());
        EXPECT_NE(out.Text().find(c.message), std::string::npos) << c.file << ": " << out.Text();
        // The message must name the file, or a bad description among many could not be found.
        EXPECT_NE(out.Text().find(c.file), std::string::npos);
    }
}

// Unnamed frames would match every sprite source; numbers that do not fit an int are never wrapped.
TEST(Atlas, UnnamedAndOutOfRangeEntriesAreSkippedWithAMessage) {
    DataSandbox sandbox;
    // 4294967360 is 2^32 + 64 and would turn into a plausible 64 if cut to 32 bits; 2147483648 is
    // one more than the largest int. "Edge" holds the largest value that fits, and its x is
    // accepted although the sheet is only 64 wide.
    sandbox.Write("e.xml",
                  "<TextureAtlas imagePath=\"s.png\" width=\"64\" height=\"64\">"
                  "<s x=\"1\" w=\"2\" h=\"2\"/>"
                  "<s n=\"\" w=\"2\" h=\"2\"/>"
                  "<s n=\"Neg\" x=\"-1\" w=\"2\" h=\"2\"/>"
                  "<s n=\"Wrap\" x=\"0\" w=\"4294967360\" h=\"2\"/>"
                  "<s n=\"Big\" y=\"2147483648\"/>"
                  "<s n=\"Huge\" h=\"99999999999999999999999\"/>"
                  "<s n=\"Edge\" x=\"2147483647\" y=\"-0\" w=\" 12px\"/>"
                  "</TextureAtlas>");
    CaptureStdout out;
    TextureAtlas atlas;
    ASSERT_TRUE(ReadTextureAtlas(sandbox.DataPath("e.xml"), atlas));
    ASSERT_EQ(atlas.entries.size(), 1u);
    EXPECT_EQ(atlas.entries[0].name, "Edge");
    EXPECT_EQ(atlas.entries[0].x, 2147483647);
    // "-0" is not treated as negative, and " 12px" reads as 12: leading space and trailing text
    // are ignored.
    EXPECT_EQ(atlas.entries[0].y, 0);
    EXPECT_EQ(atlas.entries[0].w, 12);
    const std::string path = sandbox.DataPath("e.xml");
    // Unnamed entries are reported by their position counted from 0, named ones by name with the
    // first text as written. A missing name and an empty one are treated alike.
    const char* lines[] = {": entry 0 has no name, skipped",
                           ": entry 1 has no name, skipped",
                           ": entry \"Neg\" has x \"-1\" (negative or too large), skipped",
                           ": entry \"Wrap\" has w \"4294967360\" (negative or too large), skipped",
                           ": entry \"Big\" has y \"2147483648\" (negative or too large), skipped",
                           ": entry \"Huge\" has h \"99999999999999999999999\" (negative or too large), skipped"};
    std::string expected;
    for (const char* line : lines) expected += "Texture atlas " + path + line + "\n";
    // Compares the whole output, so an extra message, such as one about "Edge", or a changed order
    // fails as well.
    EXPECT_EQ(out.Text(), expected);
}

// Unlike a bad entry, a bad sheet size spoils every fraction computed from it, so the whole atlas
// is refused even though its one entry is valid. "-0" parses as 0 and so gets the message about
// zero, not the one about negative numbers.
TEST(Atlas, SheetSizesThatDoNotFitRefuseTheAtlas) {
    DataSandbox sandbox;
    struct Case {
        const char* width;
        const char* height;
        const char* message;
    } cases[] = {
        {"4294967360", "64", "has the width \"4294967360\" (negative or too large)"},
        {"64", "-64", "has the height \"-64\" (negative or too large)"},
        {"-0", "64", "has a width or height of 0"},
    };
    for (const Case& c : cases) {
        sandbox.Write("s.xml", std::string("<TextureAtlas imagePath=\"s.png\" width=\"") + c.width + "\" height=\"" +
                                   c.height + "\"><s n=\"a\" w=\"1\" h=\"1\"/></TextureAtlas>");
        CaptureStdout out;
        TextureAtlas atlas;
        EXPECT_FALSE(ReadTextureAtlas(sandbox.DataPath("s.xml"), atlas)) << c.width << " " << c.height;
        EXPECT_TRUE(atlas.entries.empty());
        // Holds for the second case too, where the width of 64 is fine and only the height is at
        // fault: a refused atlas keeps no half-read size.
        EXPECT_EQ(atlas.width, 0);
        EXPECT_NE(out.Text().find(c.message), std::string::npos) << out.Text();
    }
}

// The atlas element need not be the root or the first child; the search passes over Other to reach
// it.
TEST(Atlas, FindsTheAtlasElementBelowAnotherRoot) {
    DataSandbox sandbox;
    sandbox.Write("nested.xml",
                  "<Root><Other/><TextureAtlas imagePath=\"b.png\" width=\"4\" height=\"4\">"
                  "<s n=\"one\" w=\"4\" h=\"4\"/></TextureAtlas></Root>");
    TextureAtlas atlas = LoadTextureAtlas(sandbox.DataPath("nested.xml"));
    EXPECT_EQ(atlas.imagePath, "b.png");
    ASSERT_EQ(atlas.entries.size(), 1u);
    EXPECT_EQ(atlas.entries[0].name, "one");
}

}  // namespace
