/*
 * Measures the time between successive UpdateFrameTime calls and derives elapsed time and frame
 * rate from it. UpdateFrameTime collects up to 60 rate samples; the call that finds the array full
 * averages them into gFps and starts over. All state is global and unlocked.
 */
#include "Time/FrameClock.h"

#include <chrono>
#include <cmath>

namespace Engine {

int64_t gFrameStartTicks = 0;
double gFrameTime = 0.0;
float gElapsedTime = 0.0f;
int32_t gFrameCount = 0;
int32_t gFpsSamples[60] = {};
int32_t gFpsSampleCount = 0;
int32_t gFps = 0;

namespace {
int64_t (*gTickSource)() = nullptr;
}

int64_t GetTicks() {
    if (gTickSource) return gTickSource();
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
}

void SetTickSource(int64_t (*source)()) { gTickSource = source; }

void UpdateFrameTime() {
    int64_t ticks = GetTicks();
    ++gFrameCount;
    // Ticks are 100 ns, so 10,000,000 make a second: 200,000 ticks give 0.02 s and a rate sample
    // of 50.
    gFrameTime = static_cast<double>(ticks - gFrameStartTicks) / 10000000.0;
    gFrameStartTicks = ticks;
    gElapsedTime += static_cast<float>(gFrameTime);
    if (gFpsSampleCount < 60) {
        // A frame of no measurable length gives no rate sample rather than a division by zero.
        if (gFrameTime > 0.0) {
            double rate = std::round(1.0 / gFrameTime);
            if (rate > 2147483647.0) rate = 2147483647.0;
            gFpsSamples[gFpsSampleCount++] = static_cast<int32_t>(rate);
        }
        return;
    }
    int64_t sum = 0;
    for (int i = 0; i < 60; ++i) sum += gFpsSamples[i];
    gFps = static_cast<int32_t>(sum / 60);
    gFpsSampleCount = 0;
}

void ResetFrameStatistics() {
    // gFrameStartTicks is left alone, so the next frame is still measured from the last update.
    gFrameTime = 0.0;
    gElapsedTime = 0.0f;
    gFrameCount = 0;
    gFps = 0;
    gFpsSampleCount = 0;
}

}  // namespace Engine
