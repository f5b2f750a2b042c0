#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

using LevelId = uint8_t;

constexpr LevelId kLevelQuit = 29;
constexpr LevelId kLevelRestart = 30;
constexpr LevelId kNoLevel = 32;

class Level {
public:
    virtual void Load() {}
    virtual void Initialize() {}
    virtual void Update() {}
    virtual void Free() {}
    virtual void Unload() {}
    virtual LevelId GetLevelId() const = 0;
    virtual LevelId GetNextLevelId() const { return kNoLevel; }
    virtual const std::string& GetName() const = 0;
    virtual ~Level() = default;
};

// Declares id, next id and name of a level class.
#define QUILLO_LEVEL(Class, Id, Name)                                   \
public:                                                                 \
    static constexpr ::Engine::LevelId kLevelId = Id;                   \
    ::Engine::LevelId GetLevelId() const override { return Id; }        \
    const std::string& GetName() const override {                       \
        static const std::string name = Name;                           \
        return name;                                                    \
    }

// The quit sentinel: it makes "LEVEL_QUIT" resolve to 29.
class EmptyLevel : public Level {
    QUILLO_LEVEL(EmptyLevel, 29, "LEVEL_QUIT")
};

// One instance of every level class, in lookup order, for the whole run.
std::vector<std::shared_ptr<Level>>& LevelRegistry();
extern std::vector<std::shared_ptr<Level>>& gLevelRegistry;

const std::string& LevelName(LevelId id);
LevelId LevelIdFromName(const std::string& name);

// Puts the view back to its start state at a level change.
void ResetViewState();

}  // namespace Engine
