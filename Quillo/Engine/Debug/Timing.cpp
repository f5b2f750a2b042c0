#include "Debug/Timing.h"

#include "Time/FrameClock.h"

namespace Engine {

std::map<std::string, int64_t> gTimingMarks;
std::vector<double> gSystemShares;

void RegisterTimingKeys() {
    for (const char* key : {"GraphicStart", "GraphicEnd", "PhysicStart", "PhysicEnd", "LogicStart", "LogicEnd"})
        gTimingMarks[key] = 0;
    gSystemShares.assign(3, 0.0);
}

void TimingMark(const std::string& name) {
    auto it = gTimingMarks.find(name);
    if (it != gTimingMarks.end()) it->second = GetTicks();
}

}  // namespace Engine
