#include "Serialization/LevelFile.h"

namespace Engine {

bool LoadLevelFile(const std::string&) { return false; }
bool SaveLevelFile(const std::string&) { return false; }
bool LoadLegacyLevelFile(const std::string&) { return false; }

}  // namespace Engine
