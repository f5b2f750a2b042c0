/*
 * Shows a vector of strings as an ImGui list box and returns the row picked this frame.
 */
#include "Game/Editor/EditorWidgets.h"

#include <imgui.h>

namespace Engine {
namespace Editor {

namespace {

bool ItemOfList(void* data, int index, const char** out) {
    const auto* items = static_cast<const std::vector<std::string>*>(data);
    if (index < 0 || static_cast<size_t>(index) >= items->size()) return false;
    *out = (*items)[static_cast<size_t>(index)].c_str();
    return true;
}

}  // namespace

int NameList(const char* label, const std::vector<std::string>& names, int rows) {
    int chosen = -1;
    const int count = static_cast<int>(names.size());
    // ItemOfList only reads the vector, so taking its const away to fit ImGui's void pointer
    // changes nothing in it.
    if (ImGui::ListBox(label, &chosen, ItemOfList, const_cast<std::vector<std::string>*>(&names), count, rows))
        return chosen;
    return -1;
}

}  // namespace Editor
}  // namespace Engine
