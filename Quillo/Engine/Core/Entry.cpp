#include "Core/Entry.h"

#include "Core/CoreEngine.h"
#include "Platform/Platform.h"

namespace Engine {

int RunEngine(CoreEngine& engine) {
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
