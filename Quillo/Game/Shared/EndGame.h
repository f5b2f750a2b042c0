#pragma once

namespace Engine {

class EndGameLogic;

// The running level's EndGameLogic: the first one on the level's objects, else the one on the object
// named "EndGame" or "EndGameObj"; none when the level has none. Callers skip the call then.
EndGameLogic* FindEndGame();

// EndLevel on the level's EndGameLogic; false (and nothing done) when the level has none.
bool EndLevelIfPresent(bool lose);

}  // namespace Engine
