#pragma once

#include <cstdint>

namespace Engine {

extern int64_t gFrameStartTicks;  // 100 ns units of a monotonic clock
extern double gFrameTime;         // seconds of the last frame
extern float gElapsedTime;
extern int32_t gFrameCount;
extern int32_t gFpsSamples[60];
extern int32_t gFpsSampleCount;
extern int32_t gFps;

// Monotonic tick count in units of 100 ns.
int64_t GetTicks();
// Tests replace the clock to drive frame times exactly; nullptr restores the real one.
void SetTickSource(int64_t (*source)());

void UpdateFrameTime();
void ResetFrameStatistics();

}  // namespace Engine
