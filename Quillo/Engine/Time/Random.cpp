/*
 * Draws a random percentage from a generator seeded anew on each call with the time in seconds
 * multiplied by a call counter, so that successive calls within one second differ in seed.
 */
#include "Time/Random.h"

#include <ctime>
#include <random>

namespace Engine {

uint32_t gRandomCallCount = 0;

namespace {
float (*gRandomSource)() = nullptr;
}

void SetRandomSource(float (*source)()) { gRandomSource = source; }

float RandomPercent() {
    if (gRandomSource) return gRandomSource();
    ++gRandomCallCount;
    if (gRandomCallCount == 0) gRandomCallCount = 1;
    uint32_t seconds = static_cast<uint32_t>(std::time(nullptr));
    std::mt19937 generator(seconds * gRandomCallCount);
    const uint32_t limit = 4294967200u;  // largest multiple of 100 that fits in 32 bits
    uint32_t draw;
    // Draws at or above the limit would favour low remainders, so they are repeated.
    do {
        draw = generator();
    } while (draw >= limit);
    uint32_t n = draw % 100;
    return static_cast<float>(n + 1) / 100.0f;
}

}  // namespace Engine
