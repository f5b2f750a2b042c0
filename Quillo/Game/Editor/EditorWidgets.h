#pragma once
// GUI pieces both editors draw with.

#include <string>
#include <vector>

namespace Engine {
namespace Editor {

// A list box over names, `rows` rows tall (-1: the GUI's own height); the row picked this frame, or -1.
int NameList(const char* label, const std::vector<std::string>& names, int rows = -1);

}  // namespace Editor
}  // namespace Engine
