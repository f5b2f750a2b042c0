#pragma once
// Small vector helpers the guards, workers, fires and players share.

#include <cmath>

#include "Core/Math.h"

namespace Engine {

// The vector scaled to length 1; the zero vector (or one without a finite length) stays zero.
inline Vec2 Unit(const Vec2& v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    if (!(length > 0.0f) || !std::isfinite(length)) return Vec2();
    return Vec2(v.x / length, v.y / length);
}

inline Vec3 Unit(const Vec3& v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (!(length > 0.0f) || !std::isfinite(length)) return Vec3();
    return Vec3(v.x / length, v.y / length, v.z / length);
}

inline Vec2 XY(const Vec3& v) { return Vec2(v.x, v.y); }

// Arrival test of walkers: the points differ by less than 20 on both axes.
inline bool ReachedPoint(const Vec2& a, const Vec2& b) {
    return std::fabs(a.x - b.x) < 20.0f && std::fabs(a.y - b.y) < 20.0f;
}

// 0 up, 1 down, 2 left, 3 right: horizontal when |x| > |y| (right when x >= 0), else down when
// y < 0 and up otherwise.
inline int DirectionIndex(const Vec2& v) {
    if (std::fabs(v.x) > std::fabs(v.y)) return v.x >= 0.0f ? 3 : 2;
    return v.y < 0.0f ? 1 : 0;
}

}  // namespace Engine
