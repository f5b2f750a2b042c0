/*
 * Converts text to typed fields and back, with a type code choosing the conversion at run time.
 * SetPropertyFromText sends the text through the integer or real reader and narrows the result to
 * the field; PropertyToText formats the same codes in the other direction. Real numbers are read
 * and written in the C locale, so a decimal comma in the user's locale cannot change them. The
 * functions with a bool result report a number that does not fit instead of clamping it.
 */
#include "Serialization/PropertyText.h"

#include <locale.h>
#include <stdio.h>
#include <stdlib.h>

#include <cmath>
#include <limits>
#include <vector>

#include "Core/Component.h"

namespace Engine {

namespace {

bool IsCSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Created once on first use and kept for the life of the process, because strtod_l and uselocale
// need a live handle.
locale_t CLocale() {
    static locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return locale;
}

template <typename T>
T Clamp(int64_t value) {
    // Both limits are widened to 64 bits first, so a negative value compares correctly even when T
    // is unsigned: -5 becomes 0 for uint32_t.
    if (value < static_cast<int64_t>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (value > static_cast<int64_t>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

float NarrowToFloat(double value) {
    // Casting a finite double beyond the float range is undefined behaviour, so such a value is
    // turned into infinity by hand; NaN and infinities take the plain cast.
    if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

std::string FormatFixed(double value) {
    char buffer[64];
    locale_t previous = uselocale(CLocale());
    int length = snprintf(buffer, sizeof buffer, "%f", value);
    std::string text;
    // snprintf returns the full length even when it cuts the text. The largest double has 309
    // digits before the point, so the second pass formats into a buffer of the exact size.
    if (length >= static_cast<int>(sizeof buffer)) {
        std::vector<char> large(static_cast<size_t>(length) + 1);
        snprintf(large.data(), large.size(), "%f", value);
        text.assign(large.data(), static_cast<size_t>(length));
    } else if (length > 0) {
        text.assign(buffer, static_cast<size_t>(length));
    }
    // uselocale affects the whole calling thread, so the earlier locale has to be put back before
    // returning.
    uselocale(previous);
    return text;
}

}  // namespace

int64_t ReadIntegerText(const char* text) {
    if (!text) return 0;
    const char* p = text;
    while (IsCSpace(*p)) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = (*p == '-');
        ++p;
    }
    // Far beyond every field's range, so clamping afterwards gives the same result as exact reading.
    const int64_t limit = int64_t(1) << 40;
    int64_t value = 0;
    while (*p >= '0' && *p <= '9') {
        // Once value reaches 2^40, further digits are consumed but not added, so the product stays
        // near 1.1e13 at most and cannot overflow.
        if (value < limit) value = value * 10 + (*p - '0');
        ++p;
    }
    if (value > limit) value = limit;
    return negative ? -value : value;
}

int32_t ReadInt32Text(const char* text) { return Clamp<int32_t>(ReadIntegerText(text)); }

double ReadRealText(const char* text) {
    if (!text) return 0.0;
    return strtod_l(text, nullptr, CLocale());
}

bool ReadIntegerTextInRange(const char* text, int64_t low, int64_t high, int64_t& value) {
    const int64_t read = ReadIntegerText(text);
    if (read < low || read > high) return false;
    value = read;
    return true;
}

bool ReadFiniteFloatText(const char* text, float& value) {
    const double read = ReadRealText(text);
    // The range is tested on the double, before the cast: "1e39" is refused here, whereas
    // SetPropertyFromText stores infinity for it.
    if (!std::isfinite(read) || std::fabs(read) > static_cast<double>(std::numeric_limits<float>::max()))
        return false;
    value = static_cast<float>(read);
    return true;
}

bool IntegerTextFits(const char* text, uint8_t code) {
    const int64_t value = ReadIntegerText(text);
    // Tests the number before any wrapping: "300" does not fit an unsigned char, where
    // SetPropertyFromText would store 44.
    switch (code) {
        case kPropertyChar: return value >= -128 && value <= 127;
        case kPropertyUnsignedChar: return value >= 0 && value <= 255;
        case kPropertyInt: return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
        case kPropertyUnsignedInt: return value >= 0 && value <= std::numeric_limits<uint32_t>::max();
        default: return true;
    }
}

void SetPropertyFromText(void* field, uint8_t code, const char* text) {
    if (!field) return;
    if (!text) text = "";
    switch (code) {
        case kPropertyBool:
            *static_cast<bool*>(field) = ReadInt32Text(text) != 0;
            break;
        // Keeps the low eight bits, so numbers outside the range wrap: "200" is stored as -56.
        case kPropertyChar:
            *static_cast<int8_t*>(field) =
                static_cast<int8_t>(static_cast<uint8_t>(static_cast<uint32_t>(ReadInt32Text(text)) & 0xFFu));
            break;
        case kPropertyUnsignedChar:
            *static_cast<uint8_t*>(field) = static_cast<uint8_t>(static_cast<uint32_t>(ReadInt32Text(text)) & 0xFFu);
            break;
        case kPropertyInt:
            *static_cast<int32_t*>(field) = ReadInt32Text(text);
            break;
        // Clamps from the 64-bit value, since ReadInt32Text would cut 4000000000 down to
        // 2147483647.
        case kPropertyUnsignedInt:
            *static_cast<uint32_t*>(field) = Clamp<uint32_t>(ReadIntegerText(text));
            break;
        case kPropertyFloat:
            *static_cast<float*>(field) = NarrowToFloat(ReadRealText(text));
            break;
        // Doubles pass through float as well, so they carry float precision and become infinite
        // beyond the float range.
        case kPropertyDouble:
            *static_cast<double*>(field) = static_cast<double>(NarrowToFloat(ReadRealText(text)));
            break;
        case kPropertyString:
            *static_cast<std::string*>(field) = text;
            break;
        case kPropertyCharStar:
            static_cast<CharStar*>(field)->text = text;
            break;
        case kPropertyVectorString: {
            // Entries are appended to whatever the list already holds. A run of white space counts
            // as one separator, and trailing space adds no empty entry.
            auto& list = *static_cast<std::vector<std::string>*>(field);
            const char* p = text;
            while (*p) {
                while (*p && IsCSpace(*p)) ++p;
                const char* start = p;
                while (*p && !IsCSpace(*p)) ++p;
                if (p > start) list.emplace_back(start, p);
            }
            break;
        }
        default:
            break;
    }
}

void PropertyToText(const void* field, uint8_t code, std::string& out) {
    if (!field) return;
    switch (code) {
        case kPropertyBool: out = *static_cast<const bool*>(field) ? "1" : "0"; break;
        case kPropertyChar: out = std::to_string(static_cast<int>(*static_cast<const int8_t*>(field))); break;
        case kPropertyUnsignedChar:
            out = std::to_string(static_cast<unsigned>(*static_cast<const uint8_t*>(field)));
            break;
        case kPropertyInt: out = std::to_string(*static_cast<const int32_t*>(field)); break;
        case kPropertyUnsignedInt: out = std::to_string(*static_cast<const uint32_t*>(field)); break;
        case kPropertyFloat: out = FormatFixed(static_cast<double>(*static_cast<const float*>(field))); break;
        case kPropertyDouble: out = FormatFixed(*static_cast<const double*>(field)); break;
        case kPropertyString: out = *static_cast<const std::string*>(field); break;
        case kPropertyCharStar: out = static_cast<const CharStar*>(field)->text; break;
        case kPropertyVectorString:
            for (const auto& entry : *static_cast<const std::vector<std::string>*>(field)) {
                out += entry;
                out += ' ';
            }
            break;
        default: break;
    }
}

}  // namespace Engine
