/*
 * Small float value types for positions, transforms and boxes, copied freely and owning nothing.
 * Vectors start at zero and a matrix starts as the identity, so a default transform changes
 * nothing.
 */
#pragma once

namespace Engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
    Vec2() = default;
    Vec2(float x_, float y_) : x(x_), y(y_) {}
    Vec2 operator+(const Vec2& o) const { return Vec2(x + o.x, y + o.y); }
    Vec2 operator-(const Vec2& o) const { return Vec2(x - o.x, y - o.y); }
    Vec2& operator/=(float s) { x /= s; y /= s; return *this; }
    Vec2 operator*(float s) const { return Vec2(x * s, y * s); }
    // Exact comparison with no tolerance: values that differ only by rounding are unequal.
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    // Divides by the length in place and returns the former length; the zero vector stays zero.
    float Normalize();
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    Vec3() = default;
    Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    void Fill(float s) { x = y = z = s; }
    // Shifts x and y only and keeps z, unlike the scalar + below, which adds to z as well.
    Vec3 operator+(const Vec2& v) const { return Vec3(x + v.x, y + v.y, z); }
    Vec3& operator+=(const Vec3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3 operator-(const Vec3& o) const { return Vec3(x - o.x, y - o.y, z - o.z); }
    Vec3 operator/(float s) const { return Vec3(x / s, y / s, z / s); }
    Vec3 operator+(float s) const { return Vec3(x + s, y + s, z + s); }
    bool operator==(const Vec3& o) const { return x == o.x && y == o.y && z == o.z; }
};

// 3 by 3 matrix, row by row, acting on column vectors (x, y, 1).
struct Mat3 {
    float m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    Mat3() = default;
    // Row 1, column 2 is m[5], the y shift of a translation. Neither index is checked, so both
    // must be 0 to 2.
    float& operator()(int row, int col) { return m[row * 3 + col]; }
    float operator()(int row, int col) const { return m[row * 3 + col]; }
    Mat3& operator*=(const Mat3& other);
    static Mat3 Translation(float tx, float ty);
    static Mat3 Scale(float sx, float sy);
    static Mat3 Rotation(float radians);
};

// Nothing here orders the corners, so min may hold the larger values.
struct AABB {
    Vec3 min;  // first corner
    Vec3 max;  // second corner
    void SetMax(const Vec3& v) { max = v; }
};

// The forward declaration is enough for a pointer parameter and spares users of this header the
// component's own header.
class SpriteText;
void SetSpriteTextColor(SpriteText* text, float r, float g, float b);

}  // namespace Engine
