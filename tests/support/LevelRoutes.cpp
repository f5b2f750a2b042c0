#include "LevelRoutes.h"

#include "Game/Logic/PlayerLogic/PlayerLogic.h"

namespace QuilloTest {

void WaitForTheOpening(LevelBot& bot) {
    bot.Wait(2).Until("the opening seconds are over", [&bot](Engine::CoreEngine&) {
        for (int player = 1; player <= 2; ++player) {
            Engine::GameObject* object = bot.PlayerObject(player);
            auto* logic = object ? object->GetComponent<Engine::PlayerLogic>() : nullptr;
            if (!logic || logic->frozen) return false;
        }
        return true;
    });
}

}  // namespace QuilloTest
