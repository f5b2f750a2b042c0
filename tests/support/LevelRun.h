#pragma once
// A game level played by a route through the engine's real level loop, headless: the level class
// loads its files, the loading page waits for a key, then the bot plays until the game leaves the
// level (a win, a loss), the route fails or the frame limit is reached.

#include <functional>
#include <string>

#include "GameLoop.h"
#include "LevelBot.h"

namespace QuilloTest {

struct LevelOutcome {
    Engine::LevelId next = 0;  // where the game went from the level (0: it did not leave)
    int frames = 0;            // frames the level ran
    std::string failure;       // the route's failure, or why the run stopped
};

struct LevelRun : GameLoop {
    static constexpr int kFrameLimit = 60 * 60 * 11;  // longer than any level's countdown

    // Plays `level` as entered from the selection map; `route` adds the bot's steps at the level's
    // first frame.
    LevelOutcome Play(Engine::LevelId level, const std::function<void(LevelBot&)>& route, int frameLimit = kFrameLimit);
};

}  // namespace QuilloTest
