#include "Game/Shared/StageProgress.h"

#include "Game/Shared/LevelIds.h"

namespace Engine {

bool gLevelUnlocked[4] = {true, false, false, false};
int gStageCardIndex = 0;
bool gLevelJustCompleted = true;

void OpenNextStageCard(LevelId finished) {
    int card = -1;
    switch (finished) {
        case LevelIds::One: card = 0; break;
        case LevelIds::Two: card = 1; break;
        case LevelIds::Three: card = 2; break;
        default: break;
    }
    if (card < 0) {
        gStageCardIndex = 0;
        return;
    }
    gLevelUnlocked[card + 1] = true;
    gLevelJustCompleted = true;
    gStageCardIndex = card;
}

void ResetStageProgress() {
    gLevelUnlocked[0] = true;
    for (int i = 1; i < 4; ++i) gLevelUnlocked[i] = false;
    gStageCardIndex = 0;
    gLevelJustCompleted = true;
}

}  // namespace Engine
