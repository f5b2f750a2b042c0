/*
 * Holds the vector and matrix code too long for the header, plus a colour setter that ignores a
 * null text. The matrix builders start from the identity and overwrite only the cells they need.
 */
#include "Core/Math.h"

#include <cmath>

#include "Components/SpriteText.h"

namespace Engine {

float Vec2::Normalize() {
    float length = std::sqrt(x * x + y * y);
    if (length > 0.0f) {
        float inv = 1.0f / length;
        x *= inv;
        y *= inv;
    }
    return length;
}

// The right-hand matrix acts first on a column vector: Translation(5, 0) *= Scale(2, 2) sends x =
// 1 to 7.
Mat3& Mat3::operator*=(const Mat3& o) {
    // Collected apart because the loops still read the old cells, also when o is this matrix.
    Mat3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            float s = 0.0f;
            for (int k = 0; k < 3; ++k) s += (*this)(i, k) * o(k, j);
            r(i, j) = s;
        }
    *this = r;
    return *this;
}

Mat3 Mat3::Translation(float tx, float ty) {
    Mat3 r;
    r(0, 2) = tx;
    r(1, 2) = ty;
    return r;
}

Mat3 Mat3::Scale(float sx, float sy) {
    Mat3 r;
    r(0, 0) = sx;
    r(1, 1) = sy;
    return r;
}

Mat3 Mat3::Rotation(float a) {
    Mat3 r;
    float c = std::cos(a), s = std::sin(a);
    r(0, 0) = c;
    r(0, 1) = -s;
    r(1, 0) = s;
    r(1, 1) = c;
    return r;
}

void SetSpriteTextColor(SpriteText* text, float r, float g, float b) {
    if (!text) return;
    text->colorR = r;
    text->colorG = g;
    text->colorB = b;
}

}  // namespace Engine
