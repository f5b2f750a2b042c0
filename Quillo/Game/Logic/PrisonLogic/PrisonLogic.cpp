/*
 * Counts the listed players touching the owner each frame and, when none is missing, reports the
 * level's end to the EndGameLogic found at start.
 */
#include "Game/Logic/PrisonLogic/PrisonLogic.h"

#include "Game/Logic/EndGameLogic/EndGameLogic.h"
#include "Game/Logic/PlayerLogic/PlayerLogic.h"

namespace Engine {

bool PrisonLogic::Initialize() {
    endGame.reset();
    for (const auto& object : Objects())
        if (object && object->GetComponent<EndGameLogic>()) endGame = object;
    return true;
}

bool PrisonLogic::Update() {
    CheckAllPlayersInside();
    return true;
}

void PrisonLogic::CheckAllPlayersInside() {
    size_t inside = 0;
    for (GameObject* player : gPlayers)
        if (CollisionQuery(owner, player) != 0) ++inside;
    if (inside < gPlayers.size()) return;
    // The first full frame only arms; a later one, even after players left and came back, ends the
    // level.
    if (!armed) {
        armed = true;
        return;
    }
    auto end = endGame.lock();
    if (EndGameLogic* logic = end ? end->GetComponent<EndGameLogic>() : nullptr) logic->EndLevel(true);
}

}  // namespace Engine
