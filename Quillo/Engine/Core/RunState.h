#pragma once

namespace Engine {

// Puts the run-wide state of the engine and the game back to where a fresh process starts: input
// snapshots, controller locks, the view, loading pages, the frame clock and the game's shared lists.
// Every test fixture starts from it.
void ResetRunState();

}  // namespace Engine
