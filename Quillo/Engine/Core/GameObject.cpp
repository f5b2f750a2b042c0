/*
 * Numbers the game objects and manages the components they own, found by walking a list and
 * comparing type ids. The calls that take a type name turn it into an id first and then share the
 * id-based path. Changes to a component list also bump gObjectChanges, so a cached lookup can be
 * seen to be stale.
 */
#include "Core/GameObject.h"

#include "Core/ComponentPrototypes.h"

namespace Engine {

int32_t gGameObjectCount = 0;
uint64_t gObjectChanges = 0;

GameObject::GameObject() : name("GameObject"), id(gGameObjectCount++) { ++gObjectChanges; }

GameObject::GameObject(const std::string& name_) : name(name_), id(gGameObjectCount++) { ++gObjectChanges; }

// The none object takes no number: the ids of a run's real objects are not shifted by it.
GameObject::GameObject(NoneTag) : name(""), id(-1), isNone(true) {}

GameObject& GameObject::None() {
    static GameObject none{NoneTag{}};
    return none;
}

GameObject::~GameObject() {
    ++gObjectChanges;
    // Release components while the object is still whole; a component's destructor may look at it.
    std::vector<std::shared_ptr<Component>> released;
    // The swap empties the member first, so a component destructor that looks back at this object
    // finds an empty list, not one being torn down.
    released.swap(components);
    released.clear();
}

Component* GameObject::GetComponentById(ComponentTypeId typeId) const {
    for (const auto& c : components)
        if (c && c->GetTypeId() == typeId) return c.get();
    return nullptr;
}

Component* GameObject::GetComponent(const std::string& typeName) const {
    ComponentTypeId typeId = TypeIdFromName(typeName);
    if (typeId == kNoTypeId) return nullptr;
    return GetComponentById(typeId);
}

bool GameObject::AddComponent(ComponentTypeId typeId) {
    // The none object and a type already held are refused before CreateComponent runs, so a
    // refusal leaves the list and the counter alone.
    if (isNone || GetComponentById(typeId)) return false;
    auto component = CreateComponent(typeId, this);
    if (!component) return false;
    components.push_back(std::move(component));
    ++gObjectChanges;
    return true;
}

bool GameObject::AddComponent(const std::string& typeName) {
    return AddComponent(TypeIdFromName(typeName));
}

bool GameObject::RemoveComponent(ComponentTypeId typeId) {
    for (auto it = components.begin(); it != components.end(); ++it) {
        if (*it && (*it)->GetTypeId() == typeId) {
            // Taking the reference out before the erase delays its release until the list is whole
            // and the counter is bumped.
            std::shared_ptr<Component> removed = std::move(*it);
            components.erase(it);
            ++gObjectChanges;
            removed.reset();
            return true;
        }
    }
    return false;
}

bool GameObject::RemoveComponent(const std::string& typeName) {
    return RemoveComponent(TypeIdFromName(typeName));
}

// The comparison is strict, so a component whose id equals kFirstScriptTypeId is left out. The
// pointers are borrowed; the object keeps ownership.
std::vector<Component*> GameObject::GetLogicComponents() const {
    std::vector<Component*> result;
    for (const auto& c : components)
        if (c && c->GetTypeId() > kFirstScriptTypeId) result.push_back(c.get());
    return result;
}

}  // namespace Engine
