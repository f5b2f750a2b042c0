#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Engine {

// Tick counts (100 ns) of the six registered marks: "GraphicStart" ... "LogicEnd".
extern std::map<std::string, int64_t> gTimingMarks;
// Rendering, physics and script shares of their summed time, in percent.
extern std::vector<double> gSystemShares;
// Whether the debug overlay is drawn; left Shift + F1 flips it.
extern bool gShowDebugOverlay;

void RegisterTimingKeys();
// Stores the current tick count under a registered name; other names are ignored.
void TimingMark(const std::string& name);
// Milliseconds between name + "Start" and name + "End"; 0 when a mark is missing or the span negative.
double SystemTime(const std::string& name);
void ComputeSystemShares();
// The share at two significant digits followed by "%"; "Failure to retrieve time" for a bad index.
std::string FormatSystemShare(int index);

}  // namespace Engine
