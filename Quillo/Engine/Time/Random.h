#pragma once

#include <cstdint>

namespace Engine {

extern uint32_t gRandomCallCount;

// One of 0.01, 0.02, ..., 1.00.
float RandomPercent();

// Tests may replace the source of RandomPercent; nullptr restores the real one.
void SetRandomSource(float (*source)());

}  // namespace Engine
