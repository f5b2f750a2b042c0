#include <cmath>
#include <vector>

#include "Components/Transform.h"
#include "Game/Logic/ConditionalDoor/ConditionalDoor.h"
#include "Game/Logic/PatrolAI/PatrolAI.h"
#include "Game/Logic/SecurityCamera/SecurityCamera.h"
#include "LevelRoutes.h"

namespace QuilloTest {

namespace {

using Engine::CoreEngine;

Engine::PatrolAI* Guard(CoreEngine& e) { return PartOf<Engine::PatrolAI>(e, "L3Guard1"); }

float GuardX(CoreEngine& e) {
    auto* at = PartOf<Engine::Transform>(e, "L3Guard1");
    return at ? at->translation.x : 0.0f;
}

Engine::SecurityCamera* Camera(CoreEngine& e) { return PartOf<Engine::SecurityCamera>(e, "SecurityCam1"); }

float CameraX(CoreEngine& e) {
    auto* at = PartOf<Engine::Transform>(e, "SecurityCam1");
    return at ? at->translation.x : 0.0f;
}

bool DoorOpen(CoreEngine& e, const char* name) {
    auto* logic = PartOf<Engine::ConditionalDoor>(e, name);
    return logic && logic->isOpen;
}

// The guard walks his aisle westwards, far enough from its east end not to feel anyone there.
bool GuardWalksWestFromTheEastEnd(CoreEngine& e) {
    Engine::PatrolAI* guard = Guard(e);
    return guard && guard->state == Engine::kGuardPatrol && guard->heading.x < -std::fabs(guard->heading.y) &&
           GuardX(e) < 940.0f;
}

}  // namespace

void RouteLevelThree(LevelBot& bot, bool withSecrets) {
    WaitForTheOpening(bot);

    // The wrapping hall: player 2 at the camera's switch, player 1 just below the light's sweep.
    bot.GoBoth({{-30, -100}, {-30, 150}, {-30, 370}}, {{40, -100}, {40, 128}, {100, 128}});
    bot.Act(2, "CameraSwitch1")
        .Until("the camera is dark", [](CoreEngine& e) { return Camera(e) && Camera(e)->switchedOff; }, 10)
        .Act(1, "L3Sabotage1")
        .Go(1, {{-30, 370}});

    if (withSecrets) {
        // The secret lies where the light turns: fetch it while the light sweeps the far end.
        bot.Go(1, {{-340, 370}})
            .Until("the light sweeps away east",
                   [](CoreEngine& e) { return Camera(e) && Camera(e)->cameraMovement == 3 && CameraX(e) > 0.0f; })
            .Act(1, "Secret1")
            .Go(1, {{-340, 370}, {-40, 370}, {-40, -80}, {-200, -80}});
    }

    // Into the store along the south aisle, below the shelves, out of the guard's sight.
    std::vector<BotPoint> player1 = {{-40, -80}, {300, -370}, {1200, -370}};
    if (!withSecrets) player1.insert(player1.begin(), BotPoint{-40, 100});
    bot.GoBoth(player1, {{40, 128}, {40, -100}, {300, -370}, {1150, -370}});

    // The paint press at the east end of the guard's aisle, while he walks away west and looks
    // about at the far end; then both through "cDoor1", opened by the second sabotage, before he
    // turns back east.
    bot.Until("the guard walks away west", GuardWalksWestFromTheEastEnd, 60 * 30)
        .GoBoth({{1200, -230}}, {{1150, -300}})
        .Act(1, "L3Sabotage2")
        .Until("cDoor1 opens", [](CoreEngine& e) { return DoorOpen(e, "cDoor1"); }, 60)
        .GoBoth({{1184, -100}, {1184, 200}}, {{1184, -100}, {1184, 130}});

    // The furnace: player 2 hides first, player 1 sets the fire and hides beside it.
    bot.Go(2, {{960, 400}})
        .Act(2, "L3Locker3")
        .Go(1, {{1054, 330}, {700, 330}})
        .Act(1, "L3Sabotage3")
        .Act(1, "L3Locker2")
        .Until("the guard reaches the fire and panics",
               [](CoreEngine& e) { return Guard(e) && Guard(e)->state == Engine::kGuardPanic; })
        .Act(1, "L3Locker2")
        .Act(2, "L3Locker3");

    // Out through "cDoor2", opened by the third sabotage, and both onto the mat.
    bot.Until("cDoor2 opens", [](CoreEngine& e) { return DoorOpen(e, "cDoor2"); }, 60)
        .Go(1, {{1290, 416}, {1420, 416}, {1500, 466}})
        .Go(2, {{1290, 416}, {1420, 416}, {1572, 466}});
}

}  // namespace QuilloTest
