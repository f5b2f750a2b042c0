#pragma once
// State shared by the guide arrows and the decorations.

namespace Engine {

// Seconds until the next arrow frame and between frames, one pair for every arrow of the level.
extern float gArrowFrameTimer;
extern float gArrowFrameDelay;
// The editor's "Add Dir" switch of every DecoLogic; a new DecoLogic clears it.
extern bool gDecoAddedDirection;

void ResetDecorationState();

}  // namespace Engine
