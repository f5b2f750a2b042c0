#pragma once
// LevelBot: plays a game level through the players' own keys, as two people at one keyboard would.
// A route is a list of steps run one after another; each step lasts until it is done or its frame
// budget runs out (then the route fails and says where each player stood).
//
//   QuilloTest::LevelBot bot(engine, platform);
//   bot.Go(1, {{300, -220}, {300, 100}})        // player 1 walks through the waypoints
//      .GoBoth({{0, 0}}, {{80, 0}})             // both players walk at the same time
//      .Act(2, "Evidence1")                     // player 2 walks to the object and presses action on it
//      .Until("the door opens", [](Engine::CoreEngine& e) { return ...; })
//      .Wait(30);
//   ... every frame (after the frame's systems ran): bot.Update();
//   EXPECT_EQ(bot.Failure(), "");
//
// - Steering: the player's walk keys (read from its PlayerLogic's bindings) are held toward the
//   next waypoint, one axis released once within a few units of it; a waypoint counts as reached
//   within `arrival` units. Routes go in straight lines, so waypoints go round walls.
// - Act walks towards the object's centre until the player touches it (its boxes overlap), lets
//   the walk keys go, and taps the action key.
// - Hold a machine's end with HoldAction(player, true) ... HoldAction(player, false).
// - A caught player fails the route at once (the designer's route walked into a guard's sight).
// - The players are the objects "Player1" and "Player2" of the running level.

#include <functional>
#include <string>
#include <vector>

#include "Core/CoreEngine.h"
#include "Platform/Platform.h"

namespace QuilloTest {

struct BotPoint {
    float x = 0.0f;
    float y = 0.0f;
};

class LevelBot {
public:
    using Condition = std::function<bool(Engine::CoreEngine&)>;
    static constexpr int kDefaultBudget = 60 * 20;  // frames a step may take: 20 s at 60 frames a second

    LevelBot(Engine::CoreEngine& engine, Engine::Platform::FakeBackend& platform);

    // ---- Route steps (each returns the bot, to chain) ----
    LevelBot& Go(int player, std::vector<BotPoint> waypoints, int budget = kDefaultBudget);
    LevelBot& GoBoth(std::vector<BotPoint> player1, std::vector<BotPoint> player2, int budget = kDefaultBudget);
    LevelBot& Act(int player, const std::string& objectName, int budget = kDefaultBudget);
    LevelBot& Tap(int player);  // the action key, down for one frame
    // The action key held down (from the next frame on) until HoldAction(player, false).
    LevelBot& HoldAction(int player, bool down);
    LevelBot& Wait(int frames);
    LevelBot& Until(const std::string& what, Condition condition, int budget = kDefaultBudget);
    // Runs code once when the route reaches it (for checks along the way).
    LevelBot& Do(const std::string& what, std::function<void(Engine::CoreEngine&)> action);

    float arrival = 10.0f;

    // ---- Running ----
    // One frame of the route: sets this frame's keys for the next frame.
    void Update();
    // Lets every key of both players go and forgets the route.
    void Stop();
    bool Done() const;                        // every step finished
    const std::string& Failure() const;       // why the route stopped; empty while it goes well
    int StepIndex() const { return current; }  // the running step, counted from 0
    std::string StepName() const;

    // Where a player stands (its Transform), or (0, 0) without one.
    BotPoint Position(int player);
    // The player's object by number, or none.
    Engine::GameObject* PlayerObject(int player);

private:
    struct Step {
        std::string what;
        int budget = kDefaultBudget;
        // Called once per frame while the step runs; true when it is done.
        std::function<bool(LevelBot&)> run;
        int frames = 0;
    };
    struct Keys {
        int up = 0, down = 0, left = 0, right = 0, action = 0;
    };

    LevelBot& Add(std::string what, int budget, std::function<bool(LevelBot&)> run);
    Keys KeysOf(int player);
    // Holds the walk keys toward the point; true once within `arrival`.
    bool SteerTo(int player, BotPoint target);
    void ReleaseWalk(int player);
    // The action key down until the next Update.
    void PressAction(int player);
    void Fail(const std::string& why);
    std::string Where();

    Engine::CoreEngine& engine;
    Engine::Platform::FakeBackend& platform;
    std::vector<Step> steps;
    size_t current = 0;
    std::string failure;
    std::vector<int> tapped;  // action keys down this frame, let go at the next Update
};

}  // namespace QuilloTest
