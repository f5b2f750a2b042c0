/*
 * Lists the registered levels for a menu and jumps to one by name.
 */
#include "Game/Shared/DeveloperMenu.h"

#include <iostream>

#include "Core/Utility.h"
#include "Script/Script.h"

namespace Engine {

std::vector<std::string> RegisteredLevelNames() {
    std::vector<std::string> names;
    for (const auto& level : gLevelRegistry)
        if (level) names.push_back(level->GetName());
    return names;
}

void FreeLevelTexts(std::vector<char*>& texts) {
    // Each text is released with delete[], so the list may hold only arrays made with new[], and
    // no pointer to them may be used afterwards.
    for (char* text : texts) delete[] text;
    texts.clear();
}

void MakeLevelTexts(const std::vector<std::string>& names, std::vector<char*>& texts) {
    for (const std::string& name : names) texts.push_back(MakeCString(name));
}

void JumpToLevel(const std::string& name) {
    // The name is checked before anything changes, so an unknown one leaves level and camera as
    // they were.
    bool known = false;
    for (const auto& level : gLevelRegistry) known = known || (level && level->GetName() == name);
    if (!known) {
        std::cout << "Developer menu: no level is named " << name << "\n";
        return;
    }
    SetNextLevel(LevelIdFromName(name));
    SetZoom(1.0f);
    SetCameraCentre(Vec2(0.0f, 0.0f));
    ResetViewState();
}

}  // namespace Engine
