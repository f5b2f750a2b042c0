#include <memory>

#include "Core/CoreEngine.h"
#include "Platform/Platform.h"

int main() {
    int exitCode = 1;
    {
        auto engine = std::make_shared<Engine::CoreEngine>();
        if (!engine->Boot()) return 1;
        Engine::Platform::ShowCursor(false);
        if (engine->Run()) {
            Engine::Platform::ShowCursor(true);
            exitCode = engine->Shutdown() ? 0 : 1;
        } else {
            engine->Shutdown();
            exitCode = 1;
        }
    }
    return exitCode;
}
