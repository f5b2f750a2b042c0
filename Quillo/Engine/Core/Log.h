#pragma once

#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace Engine {

class Level;

// Open log channels by name; nothing opens one by default, so log lines go nowhere.
extern std::map<std::string, std::unique_ptr<std::ofstream>> gLogChannels;

void WriteLog(const std::string& channel, const std::string& message);

// Reports "ERROR::" + context on standard output and the "System" log when ok is false.
bool CheckResult(bool ok, const std::string& context);
bool CheckPointer(const Level* level, const std::string& context);

}  // namespace Engine
