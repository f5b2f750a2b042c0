/*
 * Picks the route function for a level and provides the wait that comes before its first move.
 */
#include "LevelRoutes.h"

#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Game/Shared/LevelIds.h"

namespace QuilloTest {

void WaitForTheOpening(LevelBot& bot) {
    // A player or PlayerLogic that is not there yet counts as still frozen, so the route cannot
    // start without both players.
    bot.Wait(2).Until("the opening seconds are over", [&bot](Engine::CoreEngine&) {
        for (int player = 1; player <= 2; ++player) {
            Engine::GameObject* object = bot.PlayerObject(player);
            auto* logic = object ? object->GetComponent<Engine::PlayerLogic>() : nullptr;
            if (!logic || logic->frozen) return false;
        }
        return true;
    });
}

// For other levels the result is an empty function, which throws std::bad_function_call if called,
// so test it first.
std::function<void(LevelBot&)> RouteFor(Engine::LevelId level, bool withSecrets) {
    switch (level) {
        case Engine::LevelIds::One: return [withSecrets](LevelBot& bot) { RouteLevelOne(bot, withSecrets); };
        case Engine::LevelIds::Two: return [withSecrets](LevelBot& bot) { RouteLevelTwo(bot, withSecrets); };
        case Engine::LevelIds::Three: return [withSecrets](LevelBot& bot) { RouteLevelThree(bot, withSecrets); };
        case Engine::LevelIds::Four: return [](LevelBot& bot) { RouteLevelFour(bot); };
        default: return nullptr;
    }
}

}  // namespace QuilloTest
