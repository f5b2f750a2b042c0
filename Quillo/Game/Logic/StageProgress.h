#pragma once

namespace Engine {

// Which of the four game levels the selection map has opened (only the first at start).
extern bool gLevelUnlocked[4];
// The card the map's walker stands on.
extern int gStageCardIndex;
// Whether the map plays the opening of the newest card.
extern bool gLevelJustCompleted;

}  // namespace Engine
