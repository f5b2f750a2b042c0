#include <memory>

#include "Core/CoreEngine.h"
#include "Core/Entry.h"

int main() {
    int exitCode;
    {
        // Objects die before systems when the engine is released.
        auto engine = std::make_shared<Engine::CoreEngine>();
        exitCode = Engine::RunEngine(*engine);
    }
    return exitCode;
}
