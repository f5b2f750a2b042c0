#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class GameObject;

using ComponentTypeId = uint8_t;

// The id no class has (the base's own id).
constexpr ComponentTypeId kNoTypeId = 2;
// Engine components have ids up to this one; every higher id is a script component.
constexpr ComponentTypeId kLastEngineTypeId = 9;
constexpr ComponentTypeId kFirstScriptTypeId = kLastEngineTypeId + 1;
// Script components above this id keep running while the game is paused.
constexpr ComponentTypeId kLastPausableTypeId = 58;
// The door script's id, which the engine's door list looks for.
constexpr ComponentTypeId kDoorTypeId = 17;

enum PropertyType : uint8_t {
    kPropertyBool = 1,
    kPropertyChar = 2,
    kPropertyUnsignedChar = 3,
    kPropertyInt = 4,
    kPropertyUnsignedInt = 5,
    kPropertyFloat = 6,
    kPropertyDouble = 7,
    kPropertyString = 8,
    kPropertyCharStar = 9,
    kPropertyVectorString = 10,
};

// Field type of a "charstar" property: the component keeps its own copy of the text.
struct CharStar {
    std::string text;
};

struct Property {
    std::string name;
    uint8_t type = 0;
    void* value = nullptr;
};

extern const std::vector<std::pair<uint8_t, std::string>> gPropertyTypeNames;

// Text name of a type code, "T_ERROR" for a code outside the table.
const std::string& PropertyTypeName(uint8_t code);

class Component {
public:
    GameObject* owner = nullptr;
    std::vector<Property> properties;
    bool eventFlag = false;

    explicit Component(GameObject* owner_ = nullptr) : owner(owner_) {}
    // A copy keeps owner and eventFlag, and its property table points into its own fields: each
    // entry that lies inside the component keeps its offset from the start of the component (an
    // entry bound to something outside, such as a shared flag, stays as it is). Concrete classes
    // copy by default.
    Component(const Component& other) : owner(other.owner), properties(other.properties), eventFlag(other.eventFlag) {
        const auto from = reinterpret_cast<std::uintptr_t>(&other);
        const auto to = reinterpret_cast<std::uintptr_t>(this);
        const std::size_t size = other.ComponentSize();
        for (auto& property : properties) {
            const auto at = reinterpret_cast<std::uintptr_t>(property.value);
            if (at >= from && at - from < size) property.value = reinterpret_cast<void*>(at - from + to);
        }
    }
    // An assignment copies values; the table keeps pointing into this component's own fields.
    Component& operator=(const Component& other) {
        owner = other.owner;
        eventFlag = other.eventFlag;
        return *this;
    }
    virtual ~Component() = default;

    virtual void ShowInEditor() {}
    virtual bool Load() { return true; }
    virtual bool Initialize() { return true; }
    virtual bool Update() { return true; }
    virtual bool Free() { return true; }
    virtual bool Unload() { return true; }
    virtual std::shared_ptr<Component> Create(GameObject* newOwner) const = 0;
    virtual std::shared_ptr<Component> Clone() const = 0;
    virtual void* GetProperty(const std::string& key);
    virtual bool PrintProperties();
    virtual ComponentTypeId GetTypeId() const { return kNoTypeId; }
    virtual const std::string& GetTypeName() const;
    // The size of the concrete class, which bounds its own fields.
    virtual std::size_t ComponentSize() const { return sizeof(Component); }

    uint8_t GetPropertyType(const std::string& key) const;

protected:
    void RegisterProperty(const std::string& key, uint8_t type, void* field) {
        properties.push_back(Property{key, type, field});
    }
    void RegisterProperty(const std::string& key, bool& f) { RegisterProperty(key, kPropertyBool, &f); }
    void RegisterProperty(const std::string& key, int8_t& f) { RegisterProperty(key, kPropertyChar, &f); }
    void RegisterProperty(const std::string& key, uint8_t& f) { RegisterProperty(key, kPropertyUnsignedChar, &f); }
    void RegisterProperty(const std::string& key, int32_t& f) { RegisterProperty(key, kPropertyInt, &f); }
    void RegisterProperty(const std::string& key, uint32_t& f) { RegisterProperty(key, kPropertyUnsignedInt, &f); }
    void RegisterProperty(const std::string& key, float& f) { RegisterProperty(key, kPropertyFloat, &f); }
    void RegisterProperty(const std::string& key, double& f) { RegisterProperty(key, kPropertyDouble, &f); }
    void RegisterProperty(const std::string& key, std::string& f) { RegisterProperty(key, kPropertyString, &f); }
    void RegisterProperty(const std::string& key, CharStar& f) { RegisterProperty(key, kPropertyCharStar, &f); }
    void RegisterProperty(const std::string& key, std::vector<std::string>& f) {
        RegisterProperty(key, kPropertyVectorString, &f);
    }
};

}  // namespace Engine

// The five slots every concrete component supplies. Id is its ComponentTypeId.
#define QUILLO_COMPONENT(Class, Id)                                                        \
public:                                                                                    \
    static constexpr ::Engine::ComponentTypeId kTypeId = Id;                               \
    static const std::string& StaticName() {                                               \
        static const std::string name = #Class;                                            \
        return name;                                                                       \
    }                                                                                      \
    std::shared_ptr<::Engine::Component> Create(::Engine::GameObject* o) const override {  \
        return std::make_shared<Class>(o);                                                 \
    }                                                                                      \
    std::shared_ptr<::Engine::Component> Clone() const override {                          \
        return std::make_shared<Class>(*this);                                             \
    }                                                                                      \
    ::Engine::ComponentTypeId GetTypeId() const override { return Id; }                    \
    std::size_t ComponentSize() const override { return sizeof(Class); }                   \
    const std::string& GetTypeName() const override { return StaticName(); }
