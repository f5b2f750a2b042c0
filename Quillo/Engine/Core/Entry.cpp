/*
 * Installs SIGINT and SIGTERM handlers that only raise a flag, then boots, runs and shuts down the
 * engine; a failed Boot returns 1 without calling Shutdown.
 */
#include "Core/Entry.h"

#include <csignal>

#include "Core/CoreEngine.h"
#include "Platform/Platform.h"

namespace Engine {

namespace {
void RequestStop(int) { gStopRequested = 1; }
}  // namespace

int RunEngine(CoreEngine& engine) {
    gStopRequested = 0;
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    if (!engine.Boot()) return 1;
    Platform::ShowCursor(false);
    if (engine.Run()) {
        Platform::ShowCursor(true);
        return engine.Shutdown() ? 0 : 1;
    }
    engine.Shutdown();
    return 1;
}

}  // namespace Engine
