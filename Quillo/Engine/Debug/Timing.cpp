/*
 * Records start and end ticks for three systems and turns them into percentages for the overlay.
 * RegisterTimingKeys must run first, since it creates the names that TimingMark accepts.
 */
#include "Debug/Timing.h"

#include <sstream>

#include "Time/FrameClock.h"

namespace Engine {

std::map<std::string, int64_t> gTimingMarks;
std::vector<double> gSystemShares;
bool gShowDebugOverlay = false;

void RegisterTimingKeys() {
    for (const char* key : {"GraphicStart", "GraphicEnd", "PhysicStart", "PhysicEnd", "LogicStart", "LogicEnd"})
        gTimingMarks[key] = 0;
    gSystemShares.assign(3, 0.0);
}

void TimingMark(const std::string& name) {
    auto it = gTimingMarks.find(name);
    // Looked up with find, so an unknown name does not add an entry.
    if (it != gTimingMarks.end()) it->second = GetTicks();
}

double SystemTime(const std::string& name) {
    auto start = gTimingMarks.find(name + "Start");
    auto end = gTimingMarks.find(name + "End");
    if (start == gTimingMarks.end() || end == gTimingMarks.end()) return 0.0;
    const int64_t span = end->second - start->second;
    if (span < 0) return 0.0;
    // 10,000 ticks of 100 ns make a millisecond: 25,000 ticks give 2.5.
    return static_cast<double>(span) / 10000.0;
}

void ComputeSystemShares() {
    const double times[3] = {SystemTime("Graphic"), SystemTime("Physic"), SystemTime("Logic")};
    const double sum = times[0] + times[1] + times[2];
    if (gSystemShares.size() < 3) gSystemShares.resize(3, 0.0);
    // Times of 6, 3 and 1 ms give 60, 30 and 10.
    for (int i = 0; i < 3; ++i) gSystemShares[i] = times[i] / sum * 100.0;
}

std::string FormatSystemShare(int index) {
    if (index < 0 || index >= static_cast<int>(gSystemShares.size())) return "Failure to retrieve time";
    std::ostringstream out;
    // 33.33 prints as 33% and 4.56 as 4.6%.
    out.precision(2);
    out << gSystemShares[index] << "%";
    return out.str();
}

}  // namespace Engine
