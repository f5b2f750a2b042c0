/*
 * Defines the interface the engine's systems share and the factory that makes them. A concrete
 * class uses QUILLO_SYSTEM to supply its id, name and Create, and CreateSystem looks through the
 * prototypes for the id and calls Create on the match.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class CoreEngine;
struct Message;

using SystemId = uint8_t;

constexpr SystemId kSystemGraphic = 1;
constexpr SystemId kSystemLogic = 2;
constexpr SystemId kSystemPhysic = 3;
constexpr SystemId kSystemWindow = 4;
constexpr SystemId kSystemParticle = 5;
constexpr SystemId kNoSystem = 7;

// The five slots from Load to Unload succeed by default, so a system overrides just the ones it
// needs; the pure virtual members come from the macro.
class System {
public:
    // Not owned; null in the prototypes.
    CoreEngine* engine = nullptr;
    bool active = true;

    explicit System(CoreEngine* engine_ = nullptr) : engine(engine_) {}
    virtual ~System() = default;

    virtual bool Load() { return true; }
    virtual bool Initialize() { return true; }
    virtual bool Update() { return true; }
    virtual bool Free() { return true; }
    virtual bool Unload() { return true; }
    // Leaves the prototype unchanged and returns a separate instance tied to newEngine.
    virtual std::shared_ptr<System> Create(CoreEngine* newEngine) const = 0;
    virtual void HandleMessage(const Message& message) {}
    virtual SystemId GetSystemId() const = 0;
    virtual const std::string& GetName() const = 0;
};

// Declares id, name and Create of a system class.
#define QUILLO_SYSTEM(Class, Id, Name)                                                    \
public:                                                                                   \
    static constexpr ::Engine::SystemId kSystemId = Id;                                   \
    static const std::string& StaticName() {                                              \
        static const std::string name = Name;                                             \
        return name;                                                                      \
    }                                                                                     \
    std::shared_ptr<::Engine::System> Create(::Engine::CoreEngine* e) const override {    \
        return std::make_shared<Class>(e);                                                \
    }                                                                                     \
    ::Engine::SystemId GetSystemId() const override { return Id; }                        \
    const std::string& GetName() const override { return StaticName(); }

// Window, Graphic, Physic, LogicController, ParticleController.
std::vector<std::shared_ptr<System>>& SystemPrototypes();
// Another name for the same vector, not a copy. It is bound during static initialisation, so code
// that runs that early should call SystemPrototypes() instead.
extern std::vector<std::shared_ptr<System>>& gSystemPrototypes;

// Null when no prototype has the id.
std::shared_ptr<System> CreateSystem(SystemId id, CoreEngine* engine);

}  // namespace Engine
