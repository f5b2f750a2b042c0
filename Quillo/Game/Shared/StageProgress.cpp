/*
 * Keeps which stages are open on the two maps and where the walker stands. Finishing a level
 * updates both maps' flags together, and a reset returns to the first card.
 */
#include "Game/Shared/StageProgress.h"

#include "Game/Shared/LevelIds.h"

namespace Engine {

bool gLevelUnlocked[4] = {true, false, false, false};
int gStageCardIndex = 0;
bool gLevelJustCompleted = true;
int gStageSelectState = 0;
int gStageTargetCard = 0;
uint8_t gStageAvatarUnlocked[4] = {0, 0, 0, 0};
StageAvatarControl gStageAvatarControls[2];
std::vector<std::string> gStageAvatarLevels;
std::vector<GameObject*> gStageAvatarStages;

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
    // Card is at most 2 here, so card + 1 stays within the four entries.
    gLevelUnlocked[card + 1] = true;
    // Finishing level One opens no avatar stage; Two opens index 2 and Three index 3.
    if (card >= 1) gStageAvatarUnlocked[card + 1] = 1;
    gLevelJustCompleted = true;
    // The walker stays on the finished level's card, not on the one just opened.
    gStageCardIndex = card;
}

void ResetStageProgress() {
    gLevelUnlocked[0] = true;
    for (int i = 1; i < 4; ++i) gLevelUnlocked[i] = false;
    gStageCardIndex = 0;
    gLevelJustCompleted = true;
    gStageSelectState = 0;
    gStageTargetCard = 0;
    for (uint8_t& open : gStageAvatarUnlocked) open = 0;
    for (StageAvatarControl& control : gStageAvatarControls) control = StageAvatarControl();
    gStageAvatarLevels.clear();
    gStageAvatarStages.clear();
}

}  // namespace Engine
