#include "LevelRoutes.h"

#include "Game/Logic/PatrolAI/PatrolAI.h"
#include "Game/Logic/PlayerLogic/PlayerLogic.h"

namespace QuilloTest {

namespace {

Engine::PatrolAI* Guard(Engine::CoreEngine& engine, const char* name) {
    return PartOf<Engine::PatrolAI>(engine, name);
}

Engine::Transform* Where(Engine::CoreEngine& engine, const char* name) {
    return PartOf<Engine::Transform>(engine, name);
}

}  // namespace

// The red elf wrecks the wrapping machine while the green one goes round the south of the toy line;
// the green one crosses the guard's lane behind him as he walks back west and wrecks the line's end.
// The camera climbs the back stairs, the elves walk up onto the landing, step off it (the explosives
// go off and the office guard runs to the burning press), and once he stands sweating there the green
// elf wrecks the overseer's desk. The backup catches the overseer in the yard.
void RouteLevelFour(LevelBot& bot) {
    WaitForTheOpening(bot);
    bot.GoBoth({{-192, 150}}, {{-60, -250}, {920, -250}})
        .Act(1, "L4Sabotage1")
        .Until("the lane guard walks back west, past the middle",
               [](Engine::CoreEngine& e) {
                   Engine::PatrolAI* guard = Guard(e, "L4Guard1");
                   Engine::Transform* at = Where(e, "L4Guard1");
                   return guard && at && guard->state == Engine::kGuardPatrol && guard->heading.x < 0.0f &&
                          at->translation.x < 700.0f;
               })
        .Go(2, {{920, 200}})
        .Act(2, "L4Sabotage2")
        .Until("the elves are up on the landing",
               [&bot](Engine::CoreEngine&) {
                   for (int player = 1; player <= 2; ++player) {
                       Engine::GameObject* object = bot.PlayerObject(player);
                       auto* logic = object ? object->GetComponent<Engine::PlayerLogic>() : nullptr;
                       if (!logic || logic->frozen || bot.Position(player).y < 1850.0f) return false;
                   }
                   return true;
               })
        .GoBoth({{400, 1990}}, {{600, 1990}})
        .Until("the office guard stands sweating at the press",
               [](Engine::CoreEngine& e) {
                   Engine::PatrolAI* guard = Guard(e, "L4Guard2");
                   return guard && guard->state == Engine::kGuardPanic;
               })
        .Go(2, {{700, 1990}, {700, 2496}, {900, 2496}})
        .Act(2, "L4Sabotage3");
}

}  // namespace QuilloTest
