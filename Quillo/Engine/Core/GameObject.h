#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Component.h"

namespace Engine {

// Run-wide count of constructed game objects; it only grows, so ids are never shared.
extern int32_t gGameObjectCount;
// Run-wide count of changes to object and component lists: bumped when a game object is made or
// destroyed, when an object joins or leaves the engine's list through its operations, and when a
// component is added or removed. Systems that cache per-object lookups compare it between frames.
extern uint64_t gObjectChanges;

class GameObject {
public:
    std::string name;
    std::vector<std::shared_ptr<Component>> components;
    int32_t id;

    GameObject();
    explicit GameObject(const std::string& name);
    // The object that stands for "no object": it holds no component and takes none.
    static GameObject& None();
    bool IsNone() const { return isNone; }
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    bool SetName(const std::string& newName) {
        if (isNone) return false;
        name = newName;
        return true;
    }

    Component* GetComponent(const std::string& typeName) const;
    Component* GetComponentById(ComponentTypeId typeId) const;

    template <typename T>
    T* GetComponent() const {
        return static_cast<T*>(GetComponentById(T::kTypeId));
    }
    template <typename T>
    T* GetComponent(const std::string& /*ignored*/) const {
        return GetComponent<T>();
    }

    // The first component of each of the given classes, found in one walk of the list.
    template <typename... T>
    std::tuple<T*...> GetComponents() const {
        std::tuple<T*...> found{};
        for (const auto& c : components) {
            if (!c) continue;
            const ComponentTypeId id = c->GetTypeId();
            ((id == T::kTypeId && !std::get<T*>(found) ? void(std::get<T*>(found) = static_cast<T*>(c.get()))
                                                       : void()),
             ...);
        }
        return found;
    }

    // Refuse a type the object already holds before any instance is made.
    bool AddComponent(ComponentTypeId typeId);
    bool AddComponent(const std::string& typeName);

    // Adds a new T without testing for one already present.
    template <typename T>
    T* AddComponent() {
        if (isNone) return nullptr;
        auto component = std::make_shared<T>(this);
        T* raw = component.get();
        components.push_back(std::move(component));
        ++gObjectChanges;
        return raw;
    }

    bool RemoveComponent(ComponentTypeId typeId);
    bool RemoveComponent(const std::string& typeName);

    std::vector<Component*> GetLogicComponents() const;

private:
    struct NoneTag {};
    explicit GameObject(NoneTag);
    bool isNone = false;
};

// A found object or none. It converts to a plain reference (null for none), and through it the
// component operations on none answer none, false or an empty list instead of failing.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(GameObject* object_) : object(object_) {}

    operator GameObject*() const { return object; }
    GameObject* get() const { return object; }
    GameObject* operator->() const { return object ? object : &GameObject::None(); }
    GameObject& operator*() const { return *operator->(); }

private:
    GameObject* object = nullptr;
};

}  // namespace Engine
