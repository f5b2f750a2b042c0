/*
 * Gives the engine tests scripted systems and levels whose lifecycle calls land in one Journal, so
 * that the order of calls across several objects can be compared as a single text. SpySystem and
 * ScriptedLevel write to the journal through a raw pointer, so it has to outlive their last call.
 * RegistryGuard and LogCapture change engine globals and undo this in their destructors, which
 * ties the change to a scope.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Core/CoreEngine.h"
#include "Core/Level.h"
#include "Core/Log.h"
#include "Core/System.h"

namespace QuilloTest {

// Records every lifecycle call of the spies in one shared journal.
struct Journal {
    std::vector<std::string> calls;
    // Each entry ends in a semicolon, the last one too: A.Load and A.Free give "A.Load;A.Free;".
    // An empty journal gives an empty string.
    std::string Joined() const {
        std::string s;
        for (const auto& c : calls) s += c + ";";
        return s;
    }
    size_t Count(const std::string& call) const { return std::count(calls.begin(), calls.end(), call); }
};

// Starts with a null engine; a test that needs the back pointer sets it afterwards. Received
// messages are kept apart from the journal, so they do not disturb a comparison of lifecycle
// calls.
class SpySystem : public Engine::System {
public:
    SpySystem(Journal* journal_, Engine::SystemId id_, std::string name_)
        : System(nullptr), journal(journal_), id(id_), name(std::move(name_)) {}

    Journal* journal;
    Engine::SystemId id;
    std::string name;
    bool failLoad = false, failInitialize = false, failUpdate = false, failUnload = false;
    int updates = 0;
    std::vector<std::string> messages;

    bool Load() override { return Note("Load", failLoad); }
    bool Initialize() override { return Note("Initialize", failInitialize); }
    // Counts the call even when it is told to fail.
    bool Update() override {
        ++updates;
        return Note("Update", failUpdate);
    }
    bool Free() override { return Note("Free", false); }
    bool Unload() override { return Note("Unload", failUnload); }
    std::shared_ptr<Engine::System> Create(Engine::CoreEngine*) const override { return nullptr; }
    void HandleMessage(const Engine::Message& m) override { messages.push_back(m.text); }
    Engine::SystemId GetSystemId() const override { return id; }
    const std::string& GetName() const override { return name; }

private:
    // Writes the entry before giving the result, so a call that fails still shows up in the
    // journal.
    bool Note(const char* what, bool fail) {
        journal->calls.push_back(name + "." + what);
        return !fail;
    }
};

// A level whose behaviour a test scripts through callbacks.
class ScriptedLevel : public Engine::Level {
public:
    ScriptedLevel(Journal* journal_, Engine::LevelId id_, std::string name_, Engine::LevelId next_ = 32)
        : journal(journal_), id(id_), name(std::move(name_)), next(next_) {}

    Journal* journal;
    Engine::LevelId id;
    std::string name;
    Engine::LevelId next;
    std::function<void(int)> onUpdate;  // called with the update count
    int updates = 0;

    void Load() override { journal->calls.push_back(name + ".Load"); }
    void Initialize() override { journal->calls.push_back(name + ".Initialize"); }
    // The journal entry comes before the callback, so whatever the callback triggers is recorded
    // after it. The count starts at 1 and is not reset by Load, which lets a callback tell a
    // restarted round from the first.
    void Update() override {
        journal->calls.push_back(name + ".Update");
        ++updates;
        if (onUpdate) onUpdate(updates);
    }
    void Free() override { journal->calls.push_back(name + ".Free"); }
    void Unload() override { journal->calls.push_back(name + ".Unload"); }
    Engine::LevelId GetLevelId() const override { return id; }
    Engine::LevelId GetNextLevelId() const override { return next; }
    const std::string& GetName() const override { return name; }
};

// Adds levels to the registry for one test and takes them out again.
class RegistryGuard {
public:
    // Inserted at the front, so a search from the start meets the test level before one registered
    // earlier under the same id or name.
    void Add(std::shared_ptr<Engine::Level> level) {
        Engine::gLevelRegistry.insert(Engine::gLevelRegistry.begin(), level);
        added.push_back(level);
    }
    // Compares pointers, not ids, so levels that were registered by others stay in place.
    ~RegistryGuard() {
        for (auto& level : added) {
            auto& r = Engine::gLevelRegistry;
            r.erase(std::remove(r.begin(), r.end(), level), r.end());
        }
    }

private:
    std::vector<std::shared_ptr<Engine::Level>> added;
};

// Routes the "System" log channel into a string stream file for one test.
class LogCapture {
public:
    explicit LogCapture(const std::string& path_) : path(path_) {
        Engine::gLogChannels["System"] = std::make_unique<std::ofstream>(path);
    }
    // Removes the channel altogether; one that existed before is not put back.
    ~LogCapture() { Engine::gLogChannels.erase("System"); }
    std::string Text() const {
        // The file is read through a second stream, so buffered output has to be flushed first or
        // the end of the log would be absent.
        Engine::gLogChannels["System"]->flush();
        std::ifstream in(path);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

private:
    std::string path;
};

}  // namespace QuilloTest
