#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// atoi-style reading in the C locale: leading white space, an optional sign, decimal digits up to the
// first other character; 0 when there are none; saturates instead of overflowing.
int64_t ReadIntegerText(const char* text);
// The same, clamped to the range of a signed 32-bit integer.
int32_t ReadInt32Text(const char* text);
// atof-style reading in the C locale; 0 when the text holds no number.
double ReadRealText(const char* text);

// ReadIntegerText, kept only when the number lies in [low, high]; false (value untouched) otherwise.
// Text that holds no number reads as 0.
bool ReadIntegerTextInRange(const char* text, int64_t low, int64_t high, int64_t& value);
// ReadRealText, kept only when it is a finite float; false (value untouched) otherwise.
bool ReadFiniteFloatText(const char* text, float& value);
// Whether the number in the text fits the integer field of the type code (always true for other codes).
bool IntegerTextFits(const char* text, uint8_t code);

// Sets the field at the address from a text, by type code; a null text counts as empty.
void SetPropertyFromText(void* field, uint8_t code, const char* text);
inline void SetPropertyFromText(void* field, uint8_t code, const std::string& text) {
    SetPropertyFromText(field, code, text.c_str());
}

// Turns the field at the address into text by type code: replaces out (code 10 appends to it);
// out stays unchanged for a code outside the table.
void PropertyToText(const void* field, uint8_t code, std::string& out);

}  // namespace Engine
