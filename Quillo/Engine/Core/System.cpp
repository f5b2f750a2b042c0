/*
 * Keeps one prototype of each system, built without an engine, and makes working systems by asking
 * the prototype with the wanted id to create a new one.
 */
#include "Core/System.h"

#include "Graphics/Graphic.h"
#include "Logic/LogicController.h"
#include "Particles/ParticleController.h"
#include "Physics/Physic.h"
#include "Window/Window.h"

namespace Engine {

std::vector<std::shared_ptr<System>>& SystemPrototypes() {
    // Built on the first call, so other static initialisers can use it whatever their order.
    static std::vector<std::shared_ptr<System>> prototypes = {
        std::make_shared<Window>(nullptr),
        std::make_shared<Graphic>(nullptr),
        std::make_shared<Physic>(nullptr),
        std::make_shared<LogicController>(nullptr),
        std::make_shared<ParticleController>(nullptr),
    };
    return prototypes;
}

std::vector<std::shared_ptr<System>>& gSystemPrototypes = SystemPrototypes();

std::shared_ptr<System> CreateSystem(SystemId id, CoreEngine* engine) {
    for (const auto& prototype : SystemPrototypes())
        if (prototype->GetSystemId() == id) return prototype->Create(engine);
    // No prototype reports this id.
    return nullptr;
}

}  // namespace Engine
