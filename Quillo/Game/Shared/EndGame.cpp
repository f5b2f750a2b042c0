/*
 * Finds the level's end script and can end the level through it.
 */
#include "Game/Shared/EndGame.h"

#include "Game/Logic/EndGameLogic/EndGameLogic.h"

namespace Engine {

EndGameLogic* FindEndGame() {
    for (const auto& object : Objects()) {
        if (!object) continue;
        if (EndGameLogic* end = object->GetComponent<EndGameLogic>()) return end;
    }
    // Reached only when no listed object has the component; "EndGame" is tried before
    // "EndGameObj".
    for (const char* name : {"EndGame", "EndGameObj"}) {
        if (EndGameLogic* end = FindObject(name)->GetComponent<EndGameLogic>()) return end;
    }
    return nullptr;
}

// The result tells the caller whether EndLevel was called, not whether the level was won.
bool EndLevelIfPresent(bool lose) {
    EndGameLogic* end = FindEndGame();
    if (!end) return false;
    end->EndLevel(lose);
    return true;
}

}  // namespace Engine
