/*
 * Keeps one default instance per component class and uses it as a factory: a name gives a type id,
 * and an id gives a new component. Both lookups walk the same list and take the first match.
 */
#include "Core/ComponentPrototypes.h"

#include "Components/BoxCollision.h"
#include "Components/Particle.h"
#include "Components/ParticleEmitter.h"
#include "Components/RigidBody.h"
#include "Components/Sprite.h"
#include "Components/SpriteText.h"
#include "Components/Transform.h"
#include "Core/GameHooks.h"

namespace Engine {

namespace {
std::vector<std::shared_ptr<Component>> BuildPrototypes() {
    // Lookup order of the registry: the engine components, then the game's script classes.
    std::vector<std::shared_ptr<Component>> prototypes{
        std::make_shared<BoxCollision>(nullptr),
        std::make_shared<RigidBody>(nullptr),
        std::make_shared<Sprite>(nullptr),
        std::make_shared<Transform>(nullptr),
        std::make_shared<SpriteText>(nullptr),
        std::make_shared<ParticleEmitter>(nullptr),
        std::make_shared<Particle>(nullptr),
    };
    // Script classes are added last, so an engine class wins if a name or id occurs twice.
    GameHooks::AppendComponentPrototypes(prototypes);
    return prototypes;
}
}  // namespace

// The list is built on the first call, so code that runs during static initialization can use this
// function before the global reference below is bound.
std::vector<std::shared_ptr<Component>>& ComponentPrototypes() {
    static std::vector<std::shared_ptr<Component>> prototypes = BuildPrototypes();
    return prototypes;
}

// Built before the program entry, as the registry always is.
std::vector<std::shared_ptr<Component>>& gComponentPrototypes = ComponentPrototypes();

ComponentTypeId TypeIdFromName(const std::string& typeName) {
    for (const auto& p : ComponentPrototypes())
        if (p->GetTypeName() == typeName) return p->GetTypeId();
    return kNoTypeId;
}

// Makes a fresh default component for the owner instead of copying the prototype's field values.
// An id with no prototype gives null.
std::shared_ptr<Component> CreateComponent(ComponentTypeId typeId, GameObject* owner) {
    for (const auto& p : ComponentPrototypes())
        if (p->GetTypeId() == typeId) return p->Create(owner);
    return nullptr;
}

}  // namespace Engine
