/*
 * Turns a queue of step closures into key presses on the fake platform, running one step per
 * frame. The route methods only append to the queue through Add; nothing moves until Update calls
 * the current closure, which reads positions and overlaps from the engine and answers by setting
 * keys. A closure that returns true hands over to the next step on the following Update. The first
 * failure is kept for good, and from then on Update does no more than let tapped keys go.
 */
#include "LevelBot.h"

#include <cmath>
#include <cstdio>

#include "Components/Transform.h"
#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Physics/Physic.h"

namespace QuilloTest {

using Engine::CoreEngine;
using Engine::GameObject;
using Engine::PlayerLogic;
using Engine::Transform;

namespace {
// Within this many units of the target on one axis, that axis's key is let go.
constexpr float kAxisDeadZone = 4.0f;

// Rounds to whole units, so {400.4, 1990} reads "(400, 1990)".
std::string PointText(BotPoint p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", p.x, p.y);
    return text;
}
}  // namespace

// Both are kept as references, so the engine and the platform must outlive the bot.
LevelBot::LevelBot(CoreEngine& engine_, Engine::Platform::FakeBackend& platform_)
    : engine(engine_), platform(platform_) {}

LevelBot& LevelBot::Add(std::string what, int budget, std::function<bool(LevelBot&)> run) {
    Step step;
    step.what = std::move(what);
    step.budget = budget;
    step.run = std::move(run);
    steps.push_back(std::move(step));
    return *this;
}

LevelBot& LevelBot::Go(int player, std::vector<BotPoint> waypoints, int budget) {
    std::string what = "player " + std::to_string(player) + " walks to";
    for (BotPoint p : waypoints) what += " " + PointText(p);
    // The index lives behind a shared pointer because the closure's own captures are const when it
    // is called; copies of the closure also advance the same count.
    auto next = std::make_shared<size_t>(0);
    return Add(what, budget, [player, waypoints, next](LevelBot& bot) {
        while (*next < waypoints.size() && bot.SteerTo(player, waypoints[*next])) ++*next;
        if (*next < waypoints.size()) return false;
        // SteerTo leaves the keys as they were on arrival, so without this the player would walk
        // on past the last point.
        bot.ReleaseWalk(player);
        return true;
    });
}

LevelBot& LevelBot::GoBoth(std::vector<BotPoint> player1, std::vector<BotPoint> player2, int budget) {
    std::string what = "both walk: player 1 to";
    for (BotPoint p : player1) what += " " + PointText(p);
    what += ", player 2 to";
    for (BotPoint p : player2) what += " " + PointText(p);
    auto next = std::make_shared<std::pair<size_t, size_t>>(0, 0);
    return Add(what, budget, [player1, player2, next](LevelBot& bot) {
        while (next->first < player1.size() && bot.SteerTo(1, player1[next->first])) ++next->first;
        while (next->second < player2.size() && bot.SteerTo(2, player2[next->second])) ++next->second;
        // Whoever arrives first is let go and stands still while the other walks; the index test
        // above keeps SteerTo from pressing that player's keys again.
        if (next->first == player1.size()) bot.ReleaseWalk(1);
        if (next->second == player2.size()) bot.ReleaseWalk(2);
        return next->first == player1.size() && next->second == player2.size();
    });
}

LevelBot& LevelBot::Act(int player, const std::string& objectName, int budget) {
    auto pressed = std::make_shared<bool>(false);
    return Add("player " + std::to_string(player) + " acts on " + objectName, budget,
               [player, objectName, pressed](LevelBot& bot) {
                   if (*pressed) return true;  // the frame after the press
                   GameObject* self = bot.PlayerObject(player);
                   GameObject* target = bot.engine.FindObject(objectName);
                   // A missing player or object is waited for, until the budget runs out.
                   if (!self || !target) return false;
                   if (Engine::CollisionQuery(self, target) == 0) {
                       auto* at = target->GetComponent<Transform>();
                       if (at) bot.SteerTo(player, {at->translation.x, at->translation.y});
                       return false;
                   }
                   bot.ReleaseWalk(player);
                   bot.PressAction(player);
                   *pressed = true;
                   // Staying in the step for one more Update lets the action key go before the
                   // next step can start, so two taps in a row are two separate presses.
                   return false;
               });
}

LevelBot& LevelBot::Tap(int player) {
    auto pressed = std::make_shared<bool>(false);
    return Add("player " + std::to_string(player) + " presses action", kDefaultBudget, [player, pressed](LevelBot& bot) {
        if (*pressed) return true;
        bot.PressAction(player);
        *pressed = true;
        return false;
    });
}

LevelBot& LevelBot::HoldAction(int player, bool down) {
    return Add("player " + std::to_string(player) + (down ? " holds" : " lets go of") + " the action key", 2,
               [player, down](LevelBot& bot) {
                   // The key is not put in `tapped`, so it stays down across steps. A Tap or Act
                   // by the same player ends the hold, since letting that tap go releases the same
                   // key.
                   bot.platform.SetKey(bot.KeysOf(player).action, down);
                   return true;
               });
}

LevelBot& LevelBot::Wait(int frames) {
    auto left = std::make_shared<int>(frames);
    // Wait(2) answers false, false, true: it takes three Updates, which is why the budget is one
    // more than the count.
    return Add("wait " + std::to_string(frames) + " frames", frames + 1, [left](LevelBot&) { return (*left)-- <= 0; });
}

LevelBot& LevelBot::Until(const std::string& what, Condition condition, int budget) {
    return Add("until " + what, budget, [condition](LevelBot& bot) { return condition(bot.engine); });
}

LevelBot& LevelBot::Do(const std::string& what, std::function<void(CoreEngine&)> action) {
    return Add(what, 2, [action](LevelBot& bot) {
        action(bot.engine);
        return true;
    });
}

void LevelBot::Update() {
    // Comes before the early return, so a tapped key is let go even when the route has just failed
    // or finished.
    for (int key : tapped) platform.SetKey(key, false);
    tapped.clear();
    if (!failure.empty() || current >= steps.size()) return;
    // Both players are checked before the step runs, whichever of them it moves, so a capture is
    // reported as such and not as a step that ran out of frames.
    for (int player = 1; player <= 2; ++player) {
        GameObject* object = PlayerObject(player);
        auto* logic = object ? object->GetComponent<PlayerLogic>() : nullptr;
        if (logic && logic->caught) return Fail("player " + std::to_string(player) + " was caught");
    }
    Step& step = steps[current];
    // Counted before the call: a budget of 2 lets the closure run twice, and a third Update fails
    // the route.
    if (++step.frames > step.budget) return Fail("did not finish in " + std::to_string(step.budget) + " frames");
    if (step.run(*this)) ++current;
}

// The failure text survives this, so it can still be read afterwards, and steps added after a
// failed route will not run.
void LevelBot::Stop() {
    for (int player = 1; player <= 2; ++player) {
        ReleaseWalk(player);
        platform.SetKey(KeysOf(player).action, false);
    }
    steps.clear();
    current = 0;
}

// A route without steps counts as done; a failed one does not, even after Stop has emptied it.
bool LevelBot::Done() const { return failure.empty() && current >= steps.size(); }
const std::string& LevelBot::Failure() const { return failure; }
std::string LevelBot::StepName() const { return current < steps.size() ? steps[current].what : "(done)"; }

GameObject* LevelBot::PlayerObject(int player) { return engine.FindObject("Player" + std::to_string(player)); }

BotPoint LevelBot::Position(int player) {
    GameObject* object = PlayerObject(player);
    auto* at = object ? object->GetComponent<Transform>() : nullptr;
    return at ? BotPoint{at->translation.x, at->translation.y} : BotPoint{};
}

// Looked up at each use instead of when the route is built, so the bindings are those the player
// has at that moment. Without a PlayerLogic a fixed set stands in, one for player 1 and one for
// any other number.
LevelBot::Keys LevelBot::KeysOf(int player) {
    Keys keys;
    GameObject* object = PlayerObject(player);
    auto* logic = object ? object->GetComponent<PlayerLogic>() : nullptr;
    if (logic) {
        keys = {logic->keyBindings.keyboardUp, logic->keyBindings.keyboardDown, logic->keyBindings.keyboardLeft,
                logic->keyBindings.keyboardRight, logic->keyBindings.keyboardAction};
    } else if (player == 1) {
        keys = {'W', 'S', 'A', 'D', 'E'};
    } else {
        keys = {38, 40, 37, 39, 'M'};
    }
    return keys;
}

bool LevelBot::SteerTo(int player, BotPoint target) {
    const BotPoint at = Position(player);
    const float dx = target.x - at.x, dy = target.y - at.y;
    const Keys keys = KeysOf(player);
    if (std::hypot(dx, dy) <= arrival) return true;
    // Opposite keys are never down together, and an axis inside the dead zone has both up: from
    // (0, 0) to {300, 3} only the right key is held. The dead zone has to stay well below
    // `arrival`: with both axes within 4 units the distance is at most about 5.7, inside the
    // default 10, so a player cannot stop short with all walk keys up.
    platform.SetKey(keys.right, dx > kAxisDeadZone);
    platform.SetKey(keys.left, dx < -kAxisDeadZone);
    platform.SetKey(keys.up, dy > kAxisDeadZone);
    platform.SetKey(keys.down, dy < -kAxisDeadZone);
    return false;
}

void LevelBot::PressAction(int player) {
    const int key = KeysOf(player).action;
    platform.SetKey(key, true);
    tapped.push_back(key);
}

void LevelBot::ReleaseWalk(int player) {
    const Keys keys = KeysOf(player);
    for (int key : {keys.up, keys.down, keys.left, keys.right}) platform.SetKey(key, false);
}

std::string LevelBot::Where() {
    std::string text;
    for (int player = 1; player <= 2; ++player) text += " player " + std::to_string(player) + " at " + PointText(Position(player)) + ";";
    return text;
}

// `current` stays on the failing step, so StepName still names it afterwards. Only the walk keys
// are let go here; an action key held by HoldAction stays down until Stop.
void LevelBot::Fail(const std::string& why) {
    failure = "step " + std::to_string(current) + " (" + StepName() + "): " + why + " after " +
              std::to_string(current < steps.size() ? steps[current].frames : 0) + " frames of it;" + Where();
    for (int player = 1; player <= 2; ++player) ReleaseWalk(player);
}

}  // namespace QuilloTest
