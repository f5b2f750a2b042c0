// Level one won as a pair who knows it: craft the first present, bring both pieces of evidence
// past the guard to the informant, sabotage the belt, hide while the guard runs to the fire, leave.
// The places are those of tools/generate/level_one.py.
#include <string>
#include <vector>

#include "Components/Transform.h"
#include "Game/Logic/AreaAudioCues/AreaAudioCues.h"
#include "Game/Logic/Brick/Brick.h"
#include "Game/Logic/ConditionalDoor/ConditionalDoor.h"
#include "Game/Logic/Door/Door.h"
#include "Game/Logic/FurnaceLogic/FurnaceLogic.h"
#include "Game/Logic/PatrolAI/PatrolAI.h"
#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Game/Shared/Objectives.h"
#include "LevelRoutes.h"
#include "Physics/Physic.h"

namespace QuilloTest {

namespace {

using Engine::CoreEngine;
using Engine::GameObject;

// Where the bricks come out, under the belt's right end; a little further along the belt; and
// where a carried brick meets the furnace, from below the belt and from on it.
constexpr BotPoint kBrickSpot1{-5, 280};
constexpr BotPoint kBrickSpot2{-100, 280};
constexpr float kBelowBeltY = 300.0f;
constexpr float kOnBeltY = 400.0f;
constexpr float kFurnaceSideX = 110.0f;
// In the workshop, west of its door to the hall: where the players wait for the guard to turn his
// back, the second player a step behind the first or out of the way.
constexpr BotPoint kWaitAtDoor1{500, -224};
constexpr BotPoint kBehindTheFirst{430, -224};
constexpr BotPoint kOutOfTheWay{300, -250};
// The two lanes through the hall and the office door, one for each player; where they end in the
// office.
constexpr float kHallY = -224.0f;
constexpr float kLaneX[3] = {0.0f, 800.0f, 736.0f};
constexpr float kInOfficeY = 150.0f;
// Under the informant, north of the workshop door: an item carried up meets him.
constexpr BotPoint kBelowInformant{470, -150};
constexpr BotPoint kBesideInformant{520, -150};
// The way to the sabotage point round the benches, and to the locker beside it; the lane down past
// the benches after the hiding; the porch and two places on its mat.
constexpr BotPoint kSabotageWay1{300, 0};
constexpr BotPoint kSabotageWay2{-100, 150};
constexpr BotPoint kHideWay2{-60, -200};
constexpr BotPoint kBesideLocker3{-300, 40};
constexpr float kOutOfLocker2Y = 110.0f;
constexpr float kTreeClearY = -150.0f;
constexpr float kLeaveLaneX = -110.0f;
constexpr float kPorchX = 1800.0f;
constexpr BotPoint kOnMat1{1890, -70};
constexpr BotPoint kOnMat2{1950, -70};
// Round the office desk to the first evidence; the store door; the secret behind the crate shelf.
constexpr BotPoint kInOffice{800, 150};
constexpr BotPoint kDeskCorner{1100, 200};
constexpr BotPoint kByEvidence1{1100, 400};
constexpr BotPoint kOfficeSide{1100, 288};
constexpr BotPoint kInStore{1300, 288};
constexpr BotPoint kAboveShelf{790, 440};

Engine::PlayerLogic* LogicOf(LevelBot& bot, int player) {
    GameObject* object = bot.PlayerObject(player);
    return object ? object->GetComponent<Engine::PlayerLogic>() : nullptr;
}

bool Carries(LevelBot& bot, int player) {
    Engine::PlayerLogic* logic = LogicOf(bot, player);
    return logic && logic->carriedObject;
}

// The kind of the one grabbable brick the player touches ("" for none, or for more than one).
std::string TouchedBrick(CoreEngine& engine, LevelBot& bot, int player) {
    GameObject* self = bot.PlayerObject(player);
    std::string kind;
    int touched = 0;
    for (const auto& object : engine.objects) {
        Engine::Brick* brick = object ? object->GetComponent<Engine::Brick>() : nullptr;
        if (!self || !brick || !brick->grabbable || object->name != "Brick") continue;
        if (Engine::CollisionQuery(self, object.get()) == 0) continue;
        kind = brick->kind;
        ++touched;
    }
    return touched == 1 ? kind : std::string();
}

Engine::PatrolAI* Guard(CoreEngine& engine) {
    GameObject* guard = engine.FindObject("L1Guard1");
    return guard ? guard->GetComponent<Engine::PatrolAI>() : nullptr;
}

// The guard walks east, past the office door: the hall's west end is behind his back.
bool GuardWalksEastBeyond(CoreEngine& engine, float x) {
    Engine::PatrolAI* guard = Guard(engine);
    auto* at = guard && guard->owner ? guard->owner->GetComponent<Engine::Transform>() : nullptr;
    return at && guard->state == Engine::kGuardPatrol && guard->heading.x > 0.0f && at->translation.x > x;
}

// One brick of the kind from the belt into the furnace, carried along the lane. The player comes to
// its spot from below: a player let go walks on a little, here into the bricks' way.
void FeedTheFurnace(LevelBot& bot, int player, BotPoint spot, const std::string& kind, float laneY) {
    const std::string who = "player " + std::to_string(player);
    const float belowY = spot.y - 80.0f;
    bot.Go(player, {{spot.x, belowY}, spot})
        .Until("a " + kind + " reaches " + who,
               [&bot, player, kind](CoreEngine& e) { return TouchedBrick(e, bot, player) == kind; })
        .Tap(player)
        .Until(who + " carries the " + kind, [&bot, player](CoreEngine&) { return Carries(bot, player); }, 30)
        .Go(player, {{spot.x, laneY}, {kFurnaceSideX, laneY}})
        .Until("the furnace takes the " + kind, [&bot, player](CoreEngine&) { return !Carries(bot, player); }, 120)
        .Go(player, {{kFurnaceSideX, belowY}, {spot.x, belowY}});
}

bool GuardWalksEast(CoreEngine& e) { return GuardWalksEastBeyond(e, 1000.0f); }

// Into the office, or back from it to the informant: each player on its own lane, the second player
// a step behind the first; both go while the guard's back is turned.
std::vector<BotPoint> IntoTheOffice(int player, bool) {
    return {{kLaneX[player], kHallY}, {kLaneX[player], kInOfficeY}};
}
std::vector<BotPoint> ToTheInformant(int player, bool alone) {
    const BotPoint at = alone || player == 2 ? kBelowInformant : kBesideInformant;
    return {{kLaneX[player], kHallY}, {at.x, kHallY}, at};
}

void CrossWhileTheGuardWalksAway(LevelBot& bot, bool both, std::vector<BotPoint> (*way)(int, bool)) {
    bot.Until("the guard walks east", GuardWalksEast, 60 * 20);
    if (both)
        bot.GoBoth(way(1, false), way(2, false));
    else
        bot.Go(1, way(1, true));
}

}  // namespace

void RouteLevelOne(LevelBot& bot, bool withSecrets) {
    WaitForTheOpening(bot);

    // The lesson: one of each brick into the furnace makes the first present.
    bot.GoBoth({{kBrickSpot2.x, 0}}, {{kBrickSpot1.x, 0}});
    FeedTheFurnace(bot, 2, kBrickSpot1, "wrapper", kBelowBeltY);
    FeedTheFurnace(bot, 1, kBrickSpot2, "ribbon", kOnBeltY);
    FeedTheFurnace(bot, 2, kBrickSpot1, "box", kBelowBeltY);
    bot.Until("the first present is made", [](CoreEngine& e) {
        GameObject* furnace = e.FindObject("Furnace");
        auto* logic = furnace ? furnace->GetComponent<Engine::FurnaceLogic>() : nullptr;
        return logic && logic->crafted;
    }, 120);
    bot.Go(2, {{kOutOfTheWay.x, 200}, kOutOfTheWay}).Go(1, {{100, 200}, {kWaitAtDoor1.x - 30, kHallY}, kWaitAtDoor1});
    bot.Until("the overseer opens the doors", [](CoreEngine& e) {
        GameObject* door = e.FindObject("Door1");
        auto* logic = door ? door->GetComponent<Engine::Door>() : nullptr;
        return logic && logic->open;
    }, 60 * 30);

    // The office: the first evidence, and with it the secret behind the crate shelf.
    if (withSecrets) bot.Go(2, {kBehindTheFirst});
    CrossWhileTheGuardWalksAway(bot, withSecrets, IntoTheOffice);
    bot.Go(1, {kDeskCorner, kByEvidence1}).Act(1, "Evidence1").Go(1, {kDeskCorner, kInOffice});
    if (withSecrets)
        bot.Go(2, {kAboveShelf}).Act(2, "Secret1").Go(2, {{kAboveShelf.x, kInOfficeY}, {kLaneX[2], kInOfficeY}});
    CrossWhileTheGuardWalksAway(bot, withSecrets, ToTheInformant);
    bot.Until("the informant takes the evidence", [](CoreEngine&) { return Engine::gRequiredEvidenceDelivered == 1; },
              120);
    if (withSecrets) {
        bot.Until("and the secret", [&bot](CoreEngine&) { return !Carries(bot, 2); }, 120);
        bot.Go(2, {{kOutOfTheWay.x, kBelowInformant.y}, kOutOfTheWay});
    }

    // The store, through the office: the crate slides off the second evidence.
    bot.Go(1, {{kBesideInformant.x, kHallY}, kWaitAtDoor1});
    CrossWhileTheGuardWalksAway(bot, false, IntoTheOffice);
    bot.Go(1, {kDeskCorner, kOfficeSide, kInStore})
        .Until("the overseer shouts at the store door", [](CoreEngine& e) {
            GameObject* cue = e.FindObject("SantaIntroCue");
            auto* logic = cue ? cue->GetComponent<Engine::AreaAudioCues>() : nullptr;
            return logic && logic->spoken;
        }, 30)
        .Act(1, "Evidence2")
        .Go(1, {kInStore, kOfficeSide, kDeskCorner, kInOffice});
    CrossWhileTheGuardWalksAway(bot, false, ToTheInformant);
    bot.Until("the informant takes the second evidence",
              [](CoreEngine&) { return Engine::gRequiredEvidenceDelivered == 2; }, 120);

    // The sabotage at the belt; both hide in the lockers beside it while the guard runs to the fire.
    bot.Go(2, {kHideWay2, {kLeaveLaneX, kBesideLocker3.y}, kBesideLocker3}).Act(2, "L1Locker3");
    bot.Go(1, {kSabotageWay1, kSabotageWay2})
        .Act(1, "L1Sabotage1")
        .Until("the belt is sabotaged", [](CoreEngine&) { return Engine::gSabotagesDone == 1; }, 30)
        .Act(1, "L1Locker2");
    bot.Until("the guard panics at the fire", [](CoreEngine& e) {
        Engine::PatrolAI* guard = Guard(e);
        return guard && guard->state == Engine::kGuardPanic;
    }, 60 * 20);
    bot.Act(1, "L1Locker2").Act(2, "L1Locker3");

    // Out through the hall, once the informant has opened the porch door; both on the mat.
    bot.Until("the porch door opens", [](CoreEngine& e) {
        GameObject* door = e.FindObject("cDoor2");
        auto* logic = door ? door->GetComponent<Engine::ConditionalDoor>() : nullptr;
        return logic && logic->isOpen;
    }, 60 * 30);
    bot.Go(1, {{kLeaveLaneX, kOutOfLocker2Y}, {kLeaveLaneX, kHallY}, {kPorchX, kHallY}, kOnMat1});
    bot.Go(2, {{kBesideLocker3.x - 80, kTreeClearY}, {kLeaveLaneX - 80, kHallY}, {kPorchX, kHallY},
               {kOnMat2.x, kOnMat2.y - 54}, kOnMat2});
}

}  // namespace QuilloTest
