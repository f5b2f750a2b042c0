#pragma once

#include <string>

namespace Engine {

bool LoadLevelFile(const std::string& name);
bool SaveLevelFile(const std::string& name);
bool LoadLegacyLevelFile(const std::string& fileName);

}  // namespace Engine
