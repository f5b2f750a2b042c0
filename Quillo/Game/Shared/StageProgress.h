#pragma once

#include "Core/Level.h"

namespace Engine {

// Which of the four game levels the selection map has opened (only the first at start).
extern bool gLevelUnlocked[4];
// The card the map's walker stands on.
extern int gStageCardIndex;
// Whether the map plays the opening of the newest card.
extern bool gLevelJustCompleted;

// A finished game level opens the next card of the selection map; any other level puts the walker
// on the first card.
void OpenNextStageCard(LevelId finished);

// The map's start state: only the first level open, the walker on the first card.
void ResetStageProgress();

}  // namespace Engine
