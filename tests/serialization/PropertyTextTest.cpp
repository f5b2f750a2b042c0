/*
 * Checks the conversion between component fields and their text form, in both directions. A
 * numeric type code tells SetPropertyFromText and PropertyToText what the untyped field pointer
 * refers to, so the code and the variable's real type must agree in each call. Codes 1 to 5 are
 * bool and integers, 6 and 7 floating point, 8 to 10 text and string lists; 0 and 11 stand for
 * codes with no type.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Core/Component.h"
#include "Serialization/PropertyText.h"

using namespace Engine;

namespace {

struct IntCase {
    uint8_t code;
    const char* text;
    // Wide enough for both the negative int32_t values and the uint32_t maximum 4294967295.
    int64_t expected;  // the field's value after the conversion
};

// Converts the text into a field of the type that belongs to the code and returns the result
// widened. The fields start at true or 99, so a conversion that did nothing would show up where 0
// is expected.
int64_t ReadBack(uint8_t code, const char* text) {
    bool b = true;
    int8_t c = 99;
    uint8_t uc = 99;
    int32_t i = 99;
    uint32_t u = 99;
    switch (code) {
        case 1: SetPropertyFromText(&b, code, text); return b ? 1 : 0;
        case 2: SetPropertyFromText(&c, code, text); return c;
        case 3: SetPropertyFromText(&uc, code, text); return uc;
        case 4: SetPropertyFromText(&i, code, text); return i;
        case 5: SetPropertyFromText(&u, code, text); return u;
    }
    // Reached for codes outside 1 to 5. Since -1 is also a valid result, the table must keep to
    // those five codes.
    return -1;
}

}  // namespace

TEST(PropertyText, IntegerCodesReadLikeAtoiAndClampOutOfRange) {
    // Text is read up to the first character that does not fit, clamped to the 32-bit range, and
    // then narrowed. For code 2, "200" becomes 200 - 256 = -56. Code 5 has its own range from 0 to
    // 4294967295, so "-1" gives 0. For code 1 a result other than 0 is true.
    const IntCase cases[] = {
        {1, "2", 1},
        {1, "0", 0},
        {1, "abc", 0},
        {1, nullptr, 0},
        {1, "", 0},
        {1, "99999999999", 1},
        {1, "-1", 1},
        {4, " -12ab", -12},
        {4, "\t\n+7", 7},
        {4, "- 5", 0},
        {4, "12 34", 12},
        {4, "2147483647", 2147483647},
        {4, "2147483648", 2147483647},
        {4, "-2147483649", std::numeric_limits<int32_t>::min()},
        {4, "999999999999999999999999999", 2147483647},
        {4, nullptr, 0},
        {5, "4294967295", 4294967295LL},
        {5, "4294967296", 4294967295LL},
        {5, "3000000000", 3000000000LL},
        {5, "-1", 0},
        {5, "17", 17},
        {2, "-5", -5},
        {2, "200", -56},
        {2, "511", -1},
        {2, "99999999999", -1},  // low 8 bits of the clamped 2147483647
        {3, "250", 250},
        {3, "256", 0},
        {3, "-1", 255},
        {3, "-99999999999", 0},  // low 8 bits of the clamped -2147483648
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadBack(c.code, c.text), c.expected)
            << "code " << int(c.code) << " text \"" << (c.text ? c.text : "(absent)") << "\"";
}

TEST(PropertyText, FloatingCodes) {
    float f = 5;
    SetPropertyFromText(&f, 6, "1e2");
    EXPECT_EQ(f, 100.0f);
    SetPropertyFromText(&f, 6, "  -2.5xyz");
    EXPECT_EQ(f, -2.5f);
    // Unreadable or absent text stores 0 and does not keep the earlier value, here -2.5.
    SetPropertyFromText(&f, 6, "nonsense");
    EXPECT_EQ(f, 0.0f);
    SetPropertyFromText(&f, 6, nullptr);
    EXPECT_EQ(f, 0.0f);
    // Beyond the largest float, about 3.4e38, so the result is infinity; floats are not clamped as
    // the integers are.
    SetPropertyFromText(&f, 6, "1e300");
    EXPECT_EQ(f, std::numeric_limits<float>::infinity());

    double d = 0;
    SetPropertyFromText(&d, 7, "0.1");
    EXPECT_EQ(d, static_cast<double>(0.1f));  // rounded to a float first
}

TEST(PropertyText, NumbersIgnoreTheProgramLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because a later setlocale call may overwrite the storage the pointer refers
    // to.
    std::string saved = previous ? previous : "C";
    // French is tried only if German is missing. A failed setlocale changes nothing, so the skip
    // leaves no locale to restore.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    float f = 0;
    SetPropertyFromText(&f, 6, "1.5");
    std::string text;
    PropertyToText(&f, 6, text);
    // Restored before the checks, so a failing one does not leave the comma locale to later tests.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(text, "1.500000");
}

TEST(PropertyText, TextCodes) {
    std::string s = "old";
    SetPropertyFromText(&s, 8, "  keep  blanks ");
    EXPECT_EQ(s, "  keep  blanks ");
    SetPropertyFromText(&s, 8, nullptr);
    EXPECT_EQ(s, "");

    CharStar cs;
    std::string source = "copied";
    SetPropertyFromText(&cs, 9, source.c_str());
    source = "changed";  // the field holds its own copy
    EXPECT_EQ(cs.text, "copied");
    std::string out = "x";
    PropertyToText(&cs, 9, out);
    EXPECT_EQ(out, "copied");

    std::vector<std::string> list = {"first"};
    // Reading a list adds to what is already there, unlike codes 8 and 9, which replace. Runs of
    // blanks and tabs count as one separator, so no empty items appear.
    SetPropertyFromText(&list, 10, "a  b\tc");
    EXPECT_EQ(list, (std::vector<std::string>{"first", "a", "b", "c"}));
    SetPropertyFromText(&list, 10, nullptr);
    SetPropertyFromText(&list, 10, " \r\n ");
    // Neither absent nor blank text adds an item or clears the list, so it stays at four.
    EXPECT_EQ(list.size(), 4u);
}

TEST(PropertyText, UnknownCodeChangesNothing) {
    int32_t i = 42;
    SetPropertyFromText(&i, 0, "7");
    SetPropertyFromText(&i, 11, "7");
    EXPECT_EQ(i, 42);
    std::string out = "unchanged";
    PropertyToText(&i, 0, out);
    PropertyToText(&i, 11, out);
    EXPECT_EQ(out, "unchanged");
    SetPropertyFromText(nullptr, 4, "1");  // no field: no effect, no crash
    PropertyToText(nullptr, 4, out);
    EXPECT_EQ(out, "unchanged");
}

TEST(PropertyText, ToTextByCode) {
    bool b = true;
    int8_t c = -5;
    uint8_t uc = 250;
    // The smallest int32_t, written as a sum because 2147483648 does not fit in an int.
    int32_t i = -2147483647 - 1;
    uint32_t u = 4000000000u;
    float f = 0.05f;
    double d = -12.5;
    std::string s = "a & b";
    struct Case {
        const void* field;
        uint8_t code;
        const char* expected;
    } cases[] = {
        {&b, 1, "1"},          {&c, 2, "-5"},         {&uc, 3, "250"},      {&i, 4, "-2147483648"},
        {&u, 5, "4000000000"}, {&f, 6, "0.050000"},   {&d, 7, "-12.500000"}, {&s, 8, "a & b"},
    };
    for (const auto& k : cases) {
        // Starts filled to show that these codes replace the output text; list code 10 below
        // appends instead.
        std::string out = "previous";
        PropertyToText(k.field, k.code, out);
        EXPECT_EQ(out, k.expected) << "code " << int(k.code);
    }

    std::vector<std::string> list = {"x", "y"};
    std::string out = "start:";
    PropertyToText(&list, 10, out);
    // Each item is followed by a blank, the last one too. Callers that reuse a string for a list
    // must empty it first.
    EXPECT_EQ(out, "start:x y ");
    std::vector<std::string> empty;
    PropertyToText(&empty, 10, out);
    EXPECT_EQ(out, "start:x y ");
}

// These names become element tags in level files, which is why they hold no blanks. Codes outside
// the known range give "T_ERROR" instead of failing.
TEST(PropertyText, TypeNames) {
    EXPECT_EQ(PropertyTypeName(0), "T_ERROR");
    EXPECT_EQ(PropertyTypeName(11), "T_ERROR");
    EXPECT_EQ(PropertyTypeName(3), "unsignedchar");
    EXPECT_EQ(PropertyTypeName(10), "vectorstring");
}
