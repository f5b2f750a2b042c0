#pragma once
// What the level benchmarks share: an engine booted at a level, the process's memory, and the time
// spent inside the buffer swap (include once per benchmark program: it defines the swap the engine's
// calls reach first).
#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "Core/CoreEngine.h"
#include "Time/FrameClock.h"

struct SDL_Window;

namespace Bench {

inline int64_t gSwapTicks = 0;  // spent inside the buffer swap

inline long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

inline long PeakKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// An engine booted from the data tree that starts at the level of that name; none when the boot fails
// or no level has the name (said in a line).
inline std::shared_ptr<Engine::CoreEngine> BootAtLevel(const std::string& levelName) {
    auto engine = std::make_shared<Engine::CoreEngine>();
    if (!engine->Boot()) return nullptr;
    const Engine::LevelId level = Engine::LevelIdFromName(levelName);
    if (level == Engine::kLevelQuit) {
        std::printf("No level named \"%s\"\n", levelName.c_str());
        return nullptr;
    }
    engine->currentLevelId = engine->nextLevelId = engine->previousLevelId = level;
    return engine;
}

}  // namespace Bench

// The program's own definition wins over the library's; the library's swap is timed.
extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static Swap real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    const int64_t start = Engine::GetTicks();
    if (real) real(window);
    Bench::gSwapTicks += Engine::GetTicks() - start;
}
