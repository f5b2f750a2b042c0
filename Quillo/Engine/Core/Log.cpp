#include "Core/Log.h"

#include <iostream>

namespace Engine {

std::map<std::string, std::unique_ptr<std::ofstream>> gLogChannels;

void WriteLog(const std::string& channel, const std::string& message) {
    for (auto& entry : gLogChannels) {
        if (entry.first == channel && entry.second) {
            *entry.second << message << std::endl;
        }
    }
}

bool CheckResult(bool ok, const std::string& context) {
    if (ok) return true;
    std::cout << "ERROR::" << context << "\n" << std::flush;
    WriteLog("System", "ERROR::" + context);
    // The console pause of the original has no counterpart here: there is no console to wait on.
    return false;
}

bool CheckPointer(const Level* level, const std::string& context) {
    return CheckResult(level != nullptr, context);
}

}  // namespace Engine
