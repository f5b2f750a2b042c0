// Level files in the older format (the test level's Lummet.xml).
#include "Core/CoreEngine.h"
#include "FuzzSupport.h"
#include "Serialization/LevelFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuilloFuzz::EnterSandbox();
    static Engine::CoreEngine* engine = new Engine::CoreEngine();
    QuilloFuzz::WriteDataFile("Level/Fuzz.xml", data, size);
    Engine::LoadLegacyLevelFile("Fuzz.xml");
    engine->ClearObjects();
    return 0;
}
