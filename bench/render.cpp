// Draws N sprites from one sheet at 1280 x 720 on the offscreen driver: building the draw list and the
// GL work are measured apart. Run from the build folder (the data tree at "../Data/").
#include <GL/glew.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>

#include "Components/Sprite.h"
#include "Components/Transform.h"
#include "Core/CoreEngine.h"
#include "Graphics/Graphic.h"
#include "Platform/Platform.h"
#include "Window/Window.h"

namespace {

using namespace Engine;

struct Renderer {
    std::unique_ptr<CoreEngine> engine;
    std::shared_ptr<Window> window;
    std::shared_ptr<Graphic> graphic;
    bool ready = false;

    Renderer() {
        engine = std::make_unique<CoreEngine>();
        window = std::make_shared<Window>(engine.get());
        graphic = std::make_shared<Graphic>(engine.get());
        engine->systems.push_back(window);
        engine->systems.push_back(graphic);
        ready = Platform::CreateGameWindow("Render bench", 1280, 720) && graphic->Load() &&
                !graphic->atlases.empty() && !graphic->atlases[0].entries.empty();
        if (!ready) std::cerr << "The renderer did not start (data tree at ../Data/ and fonts installed?)\n";
    }

    // N sprites spread over the view, each an atlas frame of the first sheet.
    void Fill(int count) {
        engine->ClearObjects();
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(-640, 640), y(-360, 360), z(0, 100);
        const TextureAtlas& atlas = graphic->atlases[0];
        for (int i = 0; i < count; ++i) {
            GameObject* object = engine->CreateObject("S");
            auto* t = object->AddComponent<Transform>();
            t->translation = Vec3(x(random), y(random), z(random));
            t->scale = Vec3(48, 48, 1);
            auto* sprite = object->AddComponent<Sprite>();
            sprite->spriteSource = atlas.entries[i % atlas.entries.size()].name;
        }
        graphic->BindSprites();
        graphic->UpdateView();
    }
};

Renderer& Shared() {
    static Renderer renderer;
    return renderer;
}

void BM_BuildDrawList(benchmark::State& state) {
    Renderer& r = Shared();
    if (!r.ready) {
        state.SkipWithError("renderer not started");
        return;
    }
    r.Fill(static_cast<int>(state.range(0)));
    std::vector<DrawItem> list;
    for (auto _ : state) {
        BuildDrawList(r.engine->objects, r.graphic->CurrentViewRect(), list, nullptr);
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["drawn"] = static_cast<double>(list.size());
}

void BM_GlWork(benchmark::State& state) {
    Renderer& r = Shared();
    if (!r.ready) {
        state.SkipWithError("renderer not started");
        return;
    }
    r.Fill(static_cast<int>(state.range(0)));
    std::vector<DrawItem> list, hidden;
    BuildDrawList(r.engine->objects, r.graphic->CurrentViewRect(), list, nullptr);
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT);
        r.graphic->DrawItems(list, hidden);
        glFinish();
    }
    state.counters["drawn"] = static_cast<double>(list.size());
}

BENCHMARK(BM_BuildDrawList)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GlWork)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // No display is needed: draw offscreen unless a video driver is chosen.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
