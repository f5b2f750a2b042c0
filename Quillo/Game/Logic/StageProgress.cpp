/*
 * Defines the selection map's shared progress with its values at program start.
 */
#include "Game/Logic/StageProgress.h"

namespace Engine {

bool gLevelUnlocked[4] = {true, false, false, false};
int gStageCardIndex = 0;
bool gLevelJustCompleted = true;

}  // namespace Engine
