// Runs the stress level and "Tavrel" with the real systems for 600 frames each, then restarts each
// 20 times, and reports milliseconds per frame by system, the buffer swap, the renderer's share of the
// frame without the swap, peak memory and memory after restarts.
// Run from build/ (it reads ../Data/) with a display (Xvfb will do) or on SDL's offscreen driver,
// whose swap shows nothing and takes no time.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Core/CoreEngine.h"
#include "Debug/Timing.h"
#include "LevelBench.h"
#include "Time/FrameClock.h"

using namespace Engine;

namespace {

using Bench::gSwapTicks;
using Bench::PeakKb;
using Bench::ResidentKb;

struct Plan {
    LevelId level;
    const char* name;
};

class BenchDirector : public System {
    QUILLO_SYSTEM(BenchDirector, 9, "BENCH")
public:
    explicit BenchDirector(CoreEngine* e = nullptr) : System(e) {}

    std::vector<Plan> plans;
    size_t planIndex = 0;
    int frame = 0;
    int restarts = 0;
    double graphic = 0, physic = 0, logic = 0, total = 0;
    int64_t swapAtStart = 0;
    int64_t lastTicks = 0;
    std::vector<long> residentAfterRestart;

    bool Update() override {
        int64_t now = GetTicks();
        if (frame > 0) total += (now - lastTicks) / 10000.0;
        if (frame == 1) swapAtStart = gSwapTicks;
        lastTicks = now;
        if (restarts == 0) {
            graphic += SystemTime("Graphic");
            physic += SystemTime("Physic");
            logic += SystemTime("Logic");
        }
        ++frame;
        if (restarts == 0 && frame == 600) {
            const double all = total / 599, swap = (gSwapTicks - swapAtStart) / 10000.0 / 599;
            std::printf("%-20s frames 600  ms/frame: all %.3f  swap %.3f  graphic %.3f  physic %.3f  logic %.3f  "
                        "renderer share without the swap %.1f%%  objects %zu\n",
                        plans[planIndex].name, all, swap, graphic / 600, physic / 600, logic / 600,
                        100.0 * (graphic / 600) / (all - swap), engine->objects.size());
            Restart();
        } else if (restarts > 0 && frame == 5) {
            residentAfterRestart.push_back(ResidentKb());
            if (restarts < 20) {
                Restart();
            } else {
                std::printf("%-20s resident kB after restarts 1, 5, 10, 20: %ld %ld %ld %ld  peak kB so far %ld\n",
                            plans[planIndex].name, residentAfterRestart[0], residentAfterRestart[4],
                            residentAfterRestart[9], residentAfterRestart[19], PeakKb());
                NextPlan();
            }
        }
        return true;
    }

private:
    void Restart() {
        ++restarts;
        frame = 0;
        engine->nextLevelId = kLevelRestart;
    }
    void NextPlan() {
        ++planIndex;
        frame = restarts = 0;
        graphic = physic = logic = total = 0;
        residentAfterRestart.clear();
        engine->nextLevelId = planIndex < plans.size() ? plans[planIndex].level : kLevelQuit;
    }
};

}  // namespace

int main() {
    auto engine = std::make_shared<CoreEngine>();
    if (!engine->Boot()) return 1;
    auto director = std::make_shared<BenchDirector>(engine.get());
    director->plans = {{3, "LEVEL_STRESS"}, {5, "LEVEL_TAVREL"}};
    engine->systems.push_back(director);
    engine->currentLevelId = engine->nextLevelId = engine->previousLevelId = director->plans[0].level;
    std::printf("resident kB after boot %ld\n", ResidentKb());
    bool ok = engine->Run();
    engine->Shutdown();
    std::printf("peak resident kB %ld\n", PeakKb());
    return ok ? 0 : 1;
}
