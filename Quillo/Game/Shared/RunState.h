#pragma once

namespace Engine {

// Puts every run-wide list and flag of the game back to its start: what a fresh process has.
void ResetGameRunState();

}  // namespace Engine
