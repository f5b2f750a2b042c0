#pragma once
// What the level benchmarks share: the process's memory, and the time spent inside the buffer swap
// (include once per benchmark program: it defines the swap the engine's calls reach first).
#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>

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

}  // namespace Bench

// The program's own definition wins over the library's; the library's swap is timed.
extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static Swap real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    const int64_t start = Engine::GetTicks();
    if (real) real(window);
    Bench::gSwapTicks += Engine::GetTicks() - start;
}
