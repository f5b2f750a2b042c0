// Level files in the writer's format: read the input, write what was read, read that back.
#include <string>
#include <vector>

#include "Core/CoreEngine.h"
#include "FuzzSupport.h"
#include "Serialization/LevelFile.h"

namespace {

// Name and component types of every object that a save keeps (objects with components).
std::vector<std::string> Shape(const Engine::CoreEngine& engine) {
    std::vector<std::string> shape;
    for (const auto& object : engine.objects) {
        if (!object || object->components.empty()) continue;
        std::string line = object->name + "|";
        for (const auto& component : object->components) line += component->GetTypeName() + ",";
        shape.push_back(line);
    }
    return shape;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuilloFuzz::EnterSandbox();
    static Engine::CoreEngine* engine = new Engine::CoreEngine();
    QuilloFuzz::WriteDataFile("Level/Fuzz.xml", data, size);
    if (Engine::LoadLevelFile("Fuzz")) {
        const std::vector<std::string> before = Shape(*engine);
        QuilloFuzz::Require(Engine::SaveLevelFile("Trip"), "a level that was read saves");
        engine->ClearObjects();
        QuilloFuzz::Require(Engine::LoadLevelFile("Trip"), "a saved level reads back");
        QuilloFuzz::Require(Shape(*engine) == before, "a saved level reads back the same objects");
    }
    engine->ClearObjects();
    return 0;
}
