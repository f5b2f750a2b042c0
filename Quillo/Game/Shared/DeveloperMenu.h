#pragma once
// The level list of the developer level and the developer overlay.

#include <string>
#include <vector>

namespace Engine {

// The name of every registered level, in registry order.
std::vector<std::string> RegisteredLevelNames();
// Frees the texts and empties the list.
void FreeLevelTexts(std::vector<char*>& texts);
// Appends a separately allocated zero-terminated copy of each name.
void MakeLevelTexts(const std::vector<std::string>& names, std::vector<char*>& texts);
// Switches to the named level after this frame (any registered level, "LEVEL_QUIT" quits), with the
// view back at the origin and zoom 1; a name no level has changes nothing.
void JumpToLevel(const std::string& name);

}  // namespace Engine
