/*
 * Holds the selection state the menu buttons share and puts it back to its start values, or fills
 * the key bindings from the controls files.
 */
#include "Game/Shared/Navigation.h"

#include "Serialization/DataFiles.h"

namespace Engine {

std::vector<GameObject*> gNavigableButtons;
bool gNaviInputLock = false;
float gNaviInputLockTimer = 0.0f;
MenuControl gMenuControls[2] = {MenuControl{KeyBindingTable(), 1}, MenuControl{KeyBindingTable(), 0}};

void LoadMenuControls() {
    for (int i = 0; i < 2; ++i) {
        // Defaults go in first, so keys from an earlier load do not linger when the file fails to
        // load.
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
    gMenuControls[0] = MenuControl{KeyBindingTable(), 1};
    gMenuControls[1] = MenuControl{KeyBindingTable(), 0};
}

}  // namespace Engine
