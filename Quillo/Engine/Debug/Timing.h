#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Engine {

extern std::map<std::string, int64_t> gTimingMarks;
extern std::vector<double> gSystemShares;

void RegisterTimingKeys();
// Stores the current tick count under a registered name; other names are ignored.
void TimingMark(const std::string& name);

}  // namespace Engine
