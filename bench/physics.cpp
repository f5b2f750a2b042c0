// Cost of one physics step by body count (a tenth dynamic) and of one script pass over 1,000 objects.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "Components/BoxCollision.h"
#include "Components/RigidBody.h"
#include "Components/Transform.h"
#include "Core/CoreEngine.h"
#include "Logic/LogicController.h"
#include "Physics/Physic.h"

using namespace Engine;

namespace {

// Static boxes on a grid, one dynamic body in every tenth cell pushed against its wall.
void BuildBodies(CoreEngine& engine, int count) {
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    for (int i = 0; i < count; ++i) {
        GameObject* object = engine.CreateObject(i % 10 == 0 ? "Mover" : "Wall");
        Transform* t = object->AddComponent<Transform>();
        t->translation = Vec3(static_cast<float>(i % columns) * 20.0f, static_cast<float>(i / columns) * 20.0f, 0.0f);
        RigidBody* body = object->AddComponent<RigidBody>();
        BoxCollision* box = object->AddComponent<BoxCollision>();
        box->scaleHorizontal = 10.0f;
        box->scaleVertical = 10.0f;
        if (i % 10 == 0) {
            body->dynamicState = RigidBody::kDynamic;
            body->force = Vec3(300.0f, 30.0f, 0.0f);
            t->translation.x -= 12.0f;  // starts half inside the wall cell to its left
            box->scaleHorizontal = 8.0f;
            box->scaleVertical = 8.0f;
        }
    }
}

void BM_PhysicsStep(benchmark::State& state) {
    CoreEngine engine;
    Physic physic(&engine);
    BuildBodies(engine, static_cast<int>(state.range(0)));
    for (int i = 0; i < 30; ++i) physic.Step();  // settle into resting contacts
    for (auto _ : state) physic.Step();
    state.counters["bodies"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_PhysicsStep)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

class CounterScript : public Component {
    QUILLO_COMPONENT(CounterScript, 40)
public:
    int frames = 0;
    explicit CounterScript(GameObject* owner = nullptr) : Component(owner) {}
    bool Update() override {
        ++frames;
        if (Transform* t = owner->GetComponent<Transform>()) t->translation.x += 1.0f;
        return true;
    }
};

void BM_ScriptPass(benchmark::State& state) {
    CoreEngine engine;
    LogicController logic(&engine);
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* object = engine.CreateObject("Scripted" + std::to_string(i));
        object->AddComponent<Transform>();
        object->AddComponent<RigidBody>();
        object->AddComponent<CounterScript>();
    }
    for (auto _ : state) logic.Update();
    state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ScriptPass)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
