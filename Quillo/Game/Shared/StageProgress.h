#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Core/Level.h"
#include "Game/Logic/PlayerLogic/PlayerLogic.h"

namespace Engine {

// Which of the four game levels the selection map has opened (only the first at start).
extern bool gLevelUnlocked[4];
// The card the map's walker stands on.
extern int gStageCardIndex;
// Whether the map plays the opening of the newest card.
extern bool gLevelJustCompleted;

// The selection map's own state and the card its walker walks to (set at every map start).
extern int gStageSelectState;
extern int gStageTargetCard;

// The stage avatar map: its open stages (1 = open), the bus's two bindings (player 1's keys, pads
// 1 and 0), and the level names and building objects of the running map (not owning).
extern uint8_t gStageAvatarUnlocked[4];
struct StageAvatarControl {
    KeyBindingTable keys;
    int pad = 0;
    int action = 0, up = 8, down = 9, left = 10, right = 11, upLeft = 12, upRight = 13, downLeft = 14,
        downRight = 15;
};
extern StageAvatarControl gStageAvatarControls[2];
extern std::vector<std::string> gStageAvatarLevels;
extern std::vector<GameObject*> gStageAvatarStages;

// A finished game level opens the next card of the selection map; any other level puts the walker
// on the first card.
void OpenNextStageCard(LevelId finished);

// The map's start state: only the first level open, the walker on the first card.
void ResetStageProgress();

}  // namespace Engine
