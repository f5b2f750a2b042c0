#pragma once

#include <csignal>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/GameObject.h"
#include "Core/Level.h"
#include "Core/Message.h"
#include "Core/System.h"

namespace Engine {

class CoreEngine {
public:
    std::vector<std::shared_ptr<System>> systems;
    std::vector<std::shared_ptr<GameObject>> objects;
    Level* currentLevel = nullptr;
    LevelId currentLevelId = 0;
    LevelId nextLevelId = 0;
    LevelId previousLevelId = 0;
    bool running = false;

    CoreEngine();
    ~CoreEngine();
    CoreEngine(const CoreEngine&) = delete;
    CoreEngine& operator=(const CoreEngine&) = delete;

    bool Boot();
    bool Run();
    bool LoadLevel();
    bool Shutdown();
    bool LoadStartLevel();

    void DeliverMessage(const Message& message);

    // Loading pages (drawn by the renderer).
    bool PrepareLoadingScreen();

    GameObject* CreateObject(const std::string& name);
    bool AddObject(const std::string& name, std::shared_ptr<GameObject> object);
    static std::shared_ptr<GameObject> MakeGameObject();
    static std::shared_ptr<GameObject> MakeGameObject(const std::string& name);
    bool RemoveObject(GameObject* object);
    ObjectRef FindObject(const std::string& name) const;
    std::vector<GameObject*> GetDoorObjects() const;
    // Empties the object list first, then releases the former references.
    void ClearObjects();
    // Takes the objects the test picks out of the list, keeping the order of the rest; they are
    // released once the list is whole again.
    void RemoveObjectsIf(const std::function<bool(const GameObject*)>& test);

    System* GetSystemById(SystemId id) const;
    template <typename T>
    T* GetSystem() const {
        return static_cast<T*>(GetSystemById(T::kSystemId));
    }

    // One frame of the level loop; false when a system Update failed.
    bool RunFrame();
    void RunWaitingFrame();
    void DeveloperKeys();
    // A stop asked for by a signal ends the game as closing the window does.
    bool StopIfRequested();

private:
    int64_t bootStartTicks = 0;   // monotonic, for the "took" lines
    int64_t levelStartTicks = 0;
};

extern CoreEngine* gCoreEngine;
// Set by SIGINT or SIGTERM; the frame loop then quits the level loop.
extern volatile std::sig_atomic_t gStopRequested;

// Splits whole seconds into " M minutes S seconds." as the log lines write them.
std::string FormatTook(long seconds);

// Reads a text file line by line; a carriage return before a line feed is not part of the line.
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines);
// A start-up file's name as people edit it: a byte-order mark, blanks and carriage returns around
// it are not part of it.
std::string StartupName(const std::string& line);
bool ReadStartupLines(const std::string& path, std::vector<std::string>& lines);

}  // namespace Engine
