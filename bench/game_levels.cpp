// Runs each of the four game levels with the real systems for 600 frames, each in a process of its
// own, and reports milliseconds per frame by system (renderer, physics, scripts, the buffer swap and
// the rest of the frame) and the process's peak memory.
//   bench_game_levels                 all four levels, one child process each
//   bench_game_levels LEVEL_TWO [n]   one level for n frames (default 600)
// Run from build/ (it reads ../Data/) with a display (Xvfb will do). The loading page's wait for a key
// is ended by a key press the program sends itself.
#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "Core/CoreEngine.h"
#include "Debug/Timing.h"
#include "LevelBench.h"
#include "Time/FrameClock.h"

using namespace Engine;

namespace {
std::atomic<bool> gPlaying{false};
using Bench::gSwapTicks;
using Bench::PeakKb;

class LevelTimer : public System {
    QUILLO_SYSTEM(LevelTimer, 9, "BENCH")
public:
    explicit LevelTimer(CoreEngine* e = nullptr) : System(e) {}

    std::string name;
    int frames = 600;
    int frame = 0;
    double graphic = 0, physic = 0, logic = 0, total = 0, slowest = 0;
    int64_t swapAtStart = 0, lastTicks = 0;

    bool Update() override {
        gPlaying = true;
        const int64_t now = GetTicks();
        if (frame > 0) {
            const double ms = (now - lastTicks) / 10000.0;
            total += ms;
            slowest = std::max(slowest, ms);
        }
        if (frame == 0) swapAtStart = gSwapTicks;
        lastTicks = now;
        graphic += SystemTime("Graphic");
        physic += SystemTime("Physic");
        logic += SystemTime("Logic");
        if (++frame == frames) {
            const double n = frames - 1;
            const double all = total / n, swap = (gSwapTicks - swapAtStart) / 10000.0 / n;
            const double g = graphic / frames, p = physic / frames, l = logic / frames;
            std::printf("%-12s %6d %8.3f %8.3f %8.3f %8.3f %8.3f %8.3f %8.3f %8zu %10ld\n", name.c_str(), frames, all,
                        slowest, g, p, l, swap, std::max(0.0, all - g - p - l - swap), engine->objects.size(),
                        PeakKb());
            std::fflush(stdout);
            engine->nextLevelId = kLevelQuit;
        }
        return true;
    }
};

void PrintHeader() {
    std::printf("%-12s %6s %8s %8s %8s %8s %8s %8s %8s %8s %10s\n", "level", "frames", "ms/frame", "slowest",
                "graphic", "physic", "scripts", "swap", "rest", "objects", "peak kB");
    std::fflush(stdout);
}

int RunOne(const std::string& levelName, int frames) {
    auto engine = Bench::BootAtLevel(levelName);
    if (!engine) return 1;
    auto timer = std::make_shared<LevelTimer>(engine.get());
    timer->name = levelName;
    timer->frames = frames;
    engine->systems.push_back(timer);
    // The last loading page waits for a key: press Space until the level runs.
    std::thread presser([] {
        while (!gPlaying) {
            for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
                SDL_Event event{};
                event.type = type;
                event.key.keysym.scancode = SDL_SCANCODE_SPACE;
                event.key.keysym.sym = SDLK_SPACE;
                SDL_PushEvent(&event);
                std::this_thread::sleep_for(std::chrono::milliseconds(60));
            }
        }
    });
    const bool ok = engine->Run();
    gPlaying = true;
    presser.join();
    engine->Shutdown();
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        if (argc < 4) PrintHeader();  // a child of the run over all four prints only its row
        return RunOne(argv[1], argc > 2 ? std::max(2, std::atoi(argv[2])) : 600);
    }
    PrintHeader();
    int failures = 0;
    for (const char* level : {"LEVEL_ONE", "LEVEL_TWO", "LEVEL_THREE", "LEVEL_FOUR"}) {
        int out[2];
        if (pipe(out) != 0) return 1;
        const pid_t child = fork();
        if (child == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            execl("/proc/self/exe", argv[0], level, "600", "child", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        // Only the table row of the child's output: the engine logs its loading as well.
        FILE* lines = fdopen(out[0], "r");
        char line[512];
        while (lines && std::fgets(line, sizeof line, lines))
            if (std::string(line).rfind(level, 0) == 0) std::fputs(line, stdout);
        if (lines) std::fclose(lines);
        std::fflush(stdout);
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failures;
    }
    return failures ? 1 : 0;
}
