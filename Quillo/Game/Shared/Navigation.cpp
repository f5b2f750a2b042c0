#include "Game/Shared/Navigation.h"

#include "Serialization/DataFiles.h"

namespace Engine {

std::vector<GameObject*> gNavigableButtons;
bool gNaviInputLock = false;
float gNaviInputLockTimer = 0.0f;
MenuControl gMenuControls[2];

void LoadMenuControls() {
    for (int i = 0; i < 2; ++i) {
        gMenuControls[i].keys = KeyBindingTable();
        LoadControls(i + 1, gMenuControls[i].keys);
    }
    gMenuControls[0].pad = 1;
    gMenuControls[1].pad = 0;
}

void ResetNavigationState() {
    gNavigableButtons.clear();
    gNaviInputLock = false;
    gNaviInputLockTimer = 0.0f;
    for (MenuControl& control : gMenuControls) control = MenuControl();
    gMenuControls[0].pad = 1;
}

}  // namespace Engine
