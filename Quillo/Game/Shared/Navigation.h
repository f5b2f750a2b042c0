#pragma once
// The menus' shared selection state: the buttons the selection moves through, the input lock
// that keeps one press from acting twice, and the two players' menu bindings.

#include <vector>

#include "Game/Logic/PlayerLogic/PlayerLogic.h"

namespace Engine {

// The buttons the selection moves through, in the order they were registered (not owning).
extern std::vector<GameObject*> gNavigableButtons;
// Set after a move, a confirm or Esc; every button ignores those until it runs out.
extern bool gNaviInputLock;
extern float gNaviInputLockTimer;

// One player's menu bindings: the controls file's keys and the default pad codes.
struct MenuControl {
    KeyBindingTable keys;
    int pad = 0;
    int up = 8;      // stick up
    int down = 9;    // stick down
    int action = 0;  // button 0
};
// Player 1's bindings (pad 1) and player 2's (pad 0).
extern MenuControl gMenuControls[2];

// Reads both controls files into gMenuControls; a file that does not load keeps the default keys.
void LoadMenuControls();
void ResetNavigationState();

}  // namespace Engine
