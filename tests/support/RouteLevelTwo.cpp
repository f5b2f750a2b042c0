#include <string>

#include "Components/RigidBody.h"
#include "Components/Transform.h"
#include "Game/Logic/AdvancedSabotage/AdvancedSabotage.h"
#include "Game/Logic/Door/Door.h"
#include "Game/Logic/Evidence/Evidence.h"
#include "Game/Logic/PatrolAI/PatrolAI.h"
#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Game/Shared/Objectives.h"
#include "LevelRoutes.h"

namespace QuilloTest {

namespace {

using Engine::CoreEngine;

bool DoorPassable(CoreEngine& engine, const char* name) {
    auto* body = PartOf<Engine::RigidBody>(engine, name);
    return body && body->dynamicState == Engine::RigidBody::kGhost;
}

int GuardState(CoreEngine& engine) {
    auto* guard = PartOf<Engine::PatrolAI>(engine, "L2Guard1");
    return guard ? guard->state : -1;
}

}  // namespace

void RouteLevelTwo(LevelBot& bot, bool withSecrets) {
    WaitForTheOpening(bot);

    // Through the packing room into the store: player 2 onto the plate, player 1 before the door.
    bot.GoBoth({{640, -230}, {700, -20}}, {{640, -300}, {928, -30}});
    bot.Act(2, "FloorSwitch1");
    bot.Until("the hall's door is open", [](CoreEngine& e) { return DoorPassable(e, "SwitchDoor1"); }, 60);
    bot.GoBoth({{768, -20}, {768, 140}}, {{832, -30}, {832, 140}}, 4 * 60);

    // The lights out: in the dark the guard sees only his flashlight's short cone.
    bot.Act(1, "LightSwitch1");
    bot.Until("the guard is in the dark", [](CoreEngine& e) {
        auto* guard = PartOf<Engine::PatrolAI>(e, "L2Guard1");
        return guard && !guard->lightsOn;
    });

    // Under his beat to the machine: player 1 loads the bomb at the west end, player 2 takes the east end.
    bot.GoBoth({{680, 150}, {1180, 150}}, {{1790, 130}, {1790, 150}});
    bot.Act(1, "L2SaboLoader");
    bot.Until("the bomb is loaded", [](CoreEngine& e) {
        auto* bomb = PartOf<Engine::AdvancedSabotage>(e, "L2SaboBomb");
        return bomb && bomb->loaded;
    });
    bot.Go(1, {{1300, 150}});
    // Set it off while he walks west: his run to the fire then starts from the far end of his beat.
    bot.Until("the guard walks west", [](CoreEngine& e) {
        auto* guard = PartOf<Engine::PatrolAI>(e, "L2Guard1");
        auto* at = PartOf<Engine::Transform>(e, "L2Guard1");
        return guard && at && guard->state == Engine::kGuardPatrol && guard->heading.x < 0.0f &&
               at->translation.x < 1650.0f;
    }, 12 * 60);
    bot.HoldAction(1, true);
    bot.HoldAction(2, true);
    bot.Until("the bomb reaches the far machine", [](CoreEngine& e) {
        auto* end = PartOf<Engine::AdvancedSabotage>(e, "L2SaboEnd");
        return end && end->exploded;
    }, 8 * 60);
    bot.HoldAction(1, false);
    bot.HoldAction(2, false);

    // The guard runs to the fire: into the lockers beside the machine until he stands in a panic.
    bot.Act(2, "L2Locker2").Act(1, "L2Locker1");
    bot.Until("the guard panics at the fire", [](CoreEngine& e) { return GuardState(e) == Engine::kGuardPanic; });
    bot.Wait(70).Tap(1).Tap(2).Wait(10);  // a locker takes a second to settle after each use

    // The evidence at the east end of his beat, by the north side past him.
    bot.Go(1, {{1210, 160}, {1250, 480}, {1900, 480}});
    bot.Act(1, "Evidence1");
    if (withSecrets) {
        // The overseer's portrait opens the closet beside it.
        bot.Go(2, {{1790, 160}, {1800, 300}, {1800, 480}});
        bot.Act(2, "SantaPoster");
        bot.Until("the closet door is open", [](CoreEngine& e) {
            auto* door = PartOf<Engine::Door>(e, "sPDoor");
            return door && door->open;
        });
        bot.Go(2, {{1900, 512}, {2150, 512}});
        bot.Act(2, "Secret1");
        bot.Go(2, {{1900, 512}, {1800, 480}});
    }

    // Back along the north side to the inner plate, out through the door and to the informant.
    bot.GoBoth({{1800, 480}, {960, 480}, {960, 200}}, {{1790, 160}, {1000, 470}, {830, 300}, {830, 200}});
    bot.Act(1, "FloorSwitch2");
    bot.Until("the hall's door is open", [](CoreEngine& e) { return DoorPassable(e, "SwitchDoor1"); }, 60);
    bot.GoBoth({{770, 150}, {770, -60}}, {{830, 150}, {830, -60}}, 4 * 60);
    bot.GoBoth({{1120, -370}}, {{1190, -370}});
    bot.Until("the evidence is handed in", [](CoreEngine&) { return Engine::gRequiredEvidenceDelivered == 1; }, 60);
    if (withSecrets)
        bot.Until("the secret is handed in", [](CoreEngine& e) {
            auto* secret = PartOf<Engine::Evidence>(e, "Secret1");
            return secret && !secret->uncollected;
        }, 60);

    // To the exit mat in the packing room: the exit opens once both stand on it.
    bot.GoBoth({{640, -256}, {300, -256}, {-190, 210}}, {{640, -290}, {300, -290}, {-130, 210}});
}

}  // namespace QuilloTest
