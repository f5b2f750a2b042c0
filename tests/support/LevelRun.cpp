/*
 * Runs one level under a LevelBot inside the loop's per-frame step and records how it ended. Each
 * frame looks for a level change first, then moves the bot, then checks for failure and the frame
 * limit.
 */
#include "LevelRun.h"

#include <memory>

#include "Game/Shared/LevelIds.h"
#include "Platform/VirtualKeys.h"

namespace QuilloTest {

LevelOutcome LevelRun::Play(Engine::LevelId level, const std::function<void(LevelBot&)>& route, int frameLimit) {
    LevelOutcome outcome;
    std::unique_ptr<LevelBot> bot;
    // The loading page's last picture waits for a key.
    platform->SetKey(Vk::Space, true);
    RunFrom(level, LevelIds::Selection, [&](Engine::CoreEngine& e, int frame) {
        if (e.currentLevelId != level) return Quit();
        if (frame == 1) {
            platform->SetKey(Vk::Space, false);
            // Made here rather than before the run, so the route is built against the running
            // level.
            bot = std::make_unique<LevelBot>(e, *platform);
            route(*bot);
        }
        outcome.frames = frame;
        // Checked before the bot moves, so a route cut short by the win is not reported as failed.
        if (e.nextLevelId != level) {
            outcome.next = e.nextLevelId;
            return Quit();
        }
        bot->Update();
        if (!bot->Failure().empty()) {
            outcome.failure = bot->Failure();
            return Quit();
        }
        if (frame >= frameLimit) {
            outcome.failure = "the level did not end in " + std::to_string(frameLimit) + " frames; the route is at " +
                              (bot->Done() ? std::string("its end") : "step " + std::to_string(bot->StepIndex()) +
                                                                         " (" + bot->StepName() + ")");
            return Quit();
        }
    });
    // There is no bot if the level never ran a frame. Stop keeps held keys from leaking into a
    // later Play.
    if (bot) bot->Stop();
    return outcome;
}

}  // namespace QuilloTest
