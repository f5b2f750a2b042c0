/*
 * Starts the systems, runs levels one after another and owns the game objects. Boot builds the
 * system list and picks the start level, so it has to come before Run. Run then loads a level and
 * repeats frames for as long as nextLevelId equals currentLevelId; keys, messages and stop
 * requests change level simply by writing nextLevelId. Changes to the object list also raise
 * gObjectChanges.
 */
#include "Core/CoreEngine.h"

#include <csignal>
#include <cstdlib>
#include <system_error>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>

#include "Audio/SoundManager.h"
#include "Core/Log.h"
#include "Debug/Timing.h"
#include "Core/GameHooks.h"
#include "Graphics/Graphic.h"
#include "Graphics/LoadingScreen.h"
#include "Input/Input.h"
#include "Logic/LogicController.h"
#include "Physics/Physic.h"
#include "Platform/Platform.h"
#include "Platform/VirtualKeys.h"
#include "Time/FrameClock.h"
#include "Window/Window.h"

namespace Engine {

CoreEngine* gCoreEngine = nullptr;
// A volatile sig_atomic_t may be written from a signal handler; the frame functions poll it
// through StopIfRequested.
volatile std::sig_atomic_t gStopRequested = 0;

namespace {
const char* kCoreFile = "../Data/Startup/Core.txt";
const char* kLevelFile = "../Data/Startup/Level.txt";
const char* kFullscreenFile = "../Data/Startup/Fullscreen.txt";
const char* kDataFolder = "../Data/";

// Ten million ticks make a second, so one tick is 100 nanoseconds; part seconds are dropped.
long SecondsSince(int64_t startTicks) { return static_cast<long>((GetTicks() - startTicks) / 10000000); }
}  // namespace

// 125 gives "2 minutes 5 seconds."; a negative time counts as 0.
std::string FormatTook(long seconds) {
    if (seconds < 0) seconds = 0;
    return std::to_string(seconds / 60) + " minutes " + std::to_string(seconds % 60) + " seconds.";
}

// Appends to lines without clearing them. An empty file still returns true; only a file that can't
// be opened returns false.
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::string line;
    while (std::getline(file, line)) {
        // Binary mode leaves the carriage return of Windows line ends in place, and with it a name
        // would not match.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return true;
}

std::string StartupName(const std::string& line) {
    std::string name = line;
    // Drops a UTF-8 byte order mark, which would otherwise become part of the first name in the
    // file.
    if (name.compare(0, 3, "\xEF\xBB\xBF") == 0) name.erase(0, 3);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t' || name.back() == '\r')) name.pop_back();
    size_t start = 0;
    while (start < name.size() && (name[start] == ' ' || name[start] == '\t')) ++start;
    return name.substr(start);
}

bool ReadStartupLines(const std::string& path, std::vector<std::string>& lines) {
    std::vector<std::string> raw;
    if (!ReadTextLines(path, raw)) return false;
    for (const auto& line : raw) lines.push_back(StartupName(line));
    return true;
}

CoreEngine::CoreEngine() { gCoreEngine = this; }

CoreEngine::~CoreEngine() {
    // Game objects go first, then the systems.
    ClearObjects();
    systems.clear();
    // Cleared last, so object and system destructors can still reach the engine; a newer engine's
    // pointer is left alone.
    if (gCoreEngine == this) gCoreEngine = nullptr;
}

// Returns false if the data folder is missing, a system fails to load, or audio or the start level
// can't be set up. A missing Core.txt is only reported.
bool CoreEngine::Boot() {
    bootStartTicks = GetTicks();
    WriteLog("System", "Starting all the system...");

    // With an error code the check reports failure by returning false instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_directory(kDataFolder, error)) {
        std::filesystem::path here = std::filesystem::current_path(error);
        std::cout << "No data folder " << kDataFolder << " from " << here.string()
                  << ": start the game from the build folder (cd build && ./quillo)\n";
        return false;
    }

    std::vector<std::string> lines;
    const bool haveCoreFile = ReadStartupLines(kCoreFile, lines);
    if (!haveCoreFile) std::cout << "No " << kCoreFile << ": the game runs without systems and without a window\n";
    for (const auto& line : lines) {
        if (line.empty()) continue;
        SystemId id = kNoSystem;
        for (const auto& prototype : gSystemPrototypes) {
            if (prototype->GetName() == line) {
                id = prototype->GetSystemId();
                break;
            }
        }
        std::shared_ptr<System> system = CreateSystem(id, this);
        if (!system) {
            // A line naming no system is skipped; the list never holds an empty entry.
            std::cout << "Core.txt: no system named \"" << line << "\", line skipped\n";
            continue;
        }
        systems.push_back(system);
    }

    if (haveCoreFile && !GetSystemById(kSystemWindow)) std::cout << "No WINDOW system in " << kCoreFile << ": the game runs without a window\n";

    // Loading waits until the whole list exists, so a system's Load can look up any other system,
    // whatever the order in the file.
    for (auto& system : systems) {
        if (!CheckResult(system->Load(), "CORE::LOAD")) return false;
    }

    if (!InitAudio()) return false;

    if (!LoadStartLevel()) return false;

    std::vector<std::string> fullscreen;
    if (ReadStartupLines(kFullscreenFile, fullscreen) && !fullscreen.empty() && std::atoi(fullscreen[0].c_str()) == 1) {
        Window* window = GetSystem<Window>();
        // The call is a toggle, so it is made only when the window is not yet fullscreen.
        if (window && !window->fullscreen) {
            window->ToggleFullscreen();
            window->ApplyResolution(0, 0);
        }
    }

    RegisterTimingKeys();
    WriteLog("System", "System loaded, took " + FormatTook(SecondsSince(bootStartTicks)));
    return true;
}

bool CoreEngine::LoadStartLevel() {
    std::vector<std::string> lines;
    // With all three ids at quit, a failure below leaves Run with no level to enter.
    currentLevelId = nextLevelId = previousLevelId = kLevelQuit;
    if (!ReadStartupLines(kLevelFile, lines) || lines.empty()) {
        std::cout << "No start level: " << kLevelFile << " is missing or empty\n";
        return false;
    }
    const std::string& name = lines[0];
    LevelId id = LevelIdFromName(name);
    // The quit id also stands for an unknown name, so it is accepted only if the line really names
    // the quit level.
    if (id == kLevelQuit && name != LevelName(kLevelQuit)) {
        std::cout << "No level named \"" << name << "\" (from " << kLevelFile << ")\n";
        return false;
    }
    currentLevelId = nextLevelId = previousLevelId = id;
    return true;
}

void CoreEngine::ClearObjects() {
    std::vector<std::shared_ptr<GameObject>> released;
    // The list is emptied before the objects die, so a destructor that searches or changes it
    // works on a valid list.
    released.swap(objects);
    ++gObjectChanges;
    released.clear();
}

// Keeps the order of the remaining objects. The removed ones are destroyed last, when the list is
// complete again.
void CoreEngine::RemoveObjectsIf(const std::function<bool(const GameObject*)>& test) {
    std::vector<std::shared_ptr<GameObject>> kept, released;
    kept.reserve(objects.size());
    // The test must not search the engine's list: entries already sorted have been moved out and
    // are null.
    for (auto& object : objects) (test(object.get()) ? released : kept).push_back(std::move(object));
    objects.swap(kept);
    ++gObjectChanges;
    kept.clear();
    released.clear();
}

// Each pass of the outer loop is one level. For a restart of level A, the pass ends with
// previousLevelId = A and currentLevelId = kLevelRestart; LoadLevel then loads the same level
// object again and sets the ids back to A. Returns false only when a frame fails.
bool CoreEngine::Run() {
    ResetFrameStatistics();
    while (currentLevelId != kLevelQuit) {
        levelStartTicks = GetTicks();
        WriteLog("System", "Game level " + LevelName(currentLevelId) + " starting...");
        gCameraCentre[0] = 0.0f;
        gCameraCentre[1] = 0.0f;
        running = true;
        ClearObjects();
        StopAllSounds();
        LoadLevel();
        WriteLog("System", "Running game loop...");
        ResetFrameStatistics();

        // A change of level is noticed between frames, so the frame that asks for it is finished
        // first.
        while (nextLevelId == currentLevelId) {
            if (running) {
                if (!RunFrame()) return false;
            } else {
                RunWaitingFrame();
            }
        }

        WriteLog("System", "Freeing level...");
        if (CheckPointer(currentLevel, "LEVEL::FREE"))
            currentLevel->Free();
        else
            nextLevelId = kLevelQuit;
        // The level is freed before the systems, and both happen on a restart too.
        ResetViewState();
        for (auto& system : systems) system->Free();
        // A restart keeps the level loaded, and so also skips the reset of the zoom and of the
        // systems' active flags.
        if (nextLevelId != kLevelRestart) {
            WriteLog("System", "Unloading level...");
            if (CheckPointer(currentLevel, "LEVEL::UNLOAD"))
                currentLevel->Unload();
            else
                nextLevelId = kLevelQuit;
            if (Graphic* graphic = GetSystem<Graphic>()) graphic->zoom = 1.0f;
            for (auto& system : systems) system->active = true;
        }
        // LoadLevel needs this id on a restart to know which level to return to.
        previousLevelId = currentLevelId;
        currentLevelId = nextLevelId;
        WriteLog("System", "Game level changed to " + LevelName(currentLevelId) + "...");
    }
    Window* window = GetSystem<Window>();
    if (window && window->fullscreen) {
        window->ToggleFullscreen();
        window->ApplyResolution(0, 0);
    }
    WriteLog("System", "Game exiting...");
    return true;
}

bool CoreEngine::StopIfRequested() {
    if (!gStopRequested) return false;
    nextLevelId = kLevelQuit;
    return true;
}

// Updates the level first, then the systems in list order, then audio, keys and frame time. The
// first system that fails ends the frame and, through Run, the game loop.
bool CoreEngine::RunFrame() {
    gFrameStartTicks = GetTicks();
    // Returns true because a stop is no failure: Run leaves its loop through nextLevelId and still
    // frees and unloads the level.
    if (StopIfRequested()) return true;
    if (CheckPointer(currentLevel, "LEVEL::UPDATE"))
        currentLevel->Update();
    else
        nextLevelId = kLevelQuit;
    for (auto& system : systems) {
        if (!system->Update()) {
            CheckResult(false, "CORE::UPDATE::" + system->GetName());
            return false;
        }
    }
    UpdateAudio();
    DeveloperKeys();
    MuteMasterForFocus(Platform::IsWindowActive());
    UpdateFrameTime();
    return true;
}

void CoreEngine::DeveloperKeys() {
    if (KeyPressed(Vk::F8) && currentLevel && currentLevel->GetNextLevelId() != kNoLevel) {
        GameHooks::OnLevelSkipped(currentLevelId);
        nextLevelId = currentLevel->GetNextLevelId();
        // Returning here keeps F7, pressed in the same frame, from replacing the skip with a
        // restart.
        return;
    }
    if (KeyPressed(Vk::F7)) {
        // Run does not reset these on a restart, so a level that switched off logic or physics, or
        // changed the zoom, is put right here.
        if (LogicController* logic = GetSystem<LogicController>()) logic->active = true;
        if (Physic* physic = GetSystem<Physic>()) physic->active = true;
        if (Graphic* graphic = GetSystem<Graphic>()) graphic->zoom = 1.0f;
        nextLevelId = kLevelRestart;
    }
}

// Used while running is false: only the window system is updated, so the level stands still until
// a key or controller input sets running again.
void CoreEngine::RunWaitingFrame() {
    gFrameStartTicks = GetTicks();
    if (StopIfRequested()) return;
    if (System* window = GetSystemById(kSystemWindow)) window->Update();
    for (int key = 8; key <= 254; ++key) {
        if (KeyPressed(key)) {
            running = true;
            StopAllSounds();
        }
    }
    for (int code = 0; code <= 31; ++code) {
        bool hit = false;
        // The code is locked as soon as it is taken, so the same press is not accepted again at
        // once. The second controller is tried only if the first gives nothing for this code.
        if (!ControllerCodeLocked(0, code) && ControllerInput(0, code)) {
            LockControllerCode(0, code, 0.5f);
            hit = true;
        } else if (!ControllerCodeLocked(1, code) && ControllerInput(1, code)) {
            LockControllerCode(1, code, 0.5f);
            hit = true;
        }
        if (hit) {
            running = true;
            StopAllSounds();
        }
    }
    UpdateFrameTime();
}

// Runs the level's Load, then its Initialize, then the systems' Initialize, so the systems start
// with the level already set up. A restart takes the same path but keeps the current level object.
bool CoreEngine::LoadLevel() {
    if (currentLevelId == kLevelRestart) {
        if (CheckPointer(currentLevel, "LEVEL::LOAD"))
            currentLevel->Load();
        else
            nextLevelId = kLevelQuit;
        // Replaces the restart id with the real level, so that Run's frame loop finds the ids
        // equal and starts.
        currentLevelId = nextLevelId = previousLevelId;
    } else {
        WriteLog("System", "Loading level...");
        // Cleared first, so an id absent from the registry ends in quit instead of running the
        // former level. The pointer doesn't own the level; the registry does.
        currentLevel = nullptr;
        for (const auto& level : gLevelRegistry) {
            if (level->GetLevelId() == currentLevelId) {
                currentLevel = level.get();
                break;
            }
        }
        CheckPointer(currentLevel, "GAMESTATE::UPDATE");
        if (CheckPointer(currentLevel, "LEVEL::LOAD"))
            currentLevel->Load();
        else
            nextLevelId = kLevelQuit;
    }

    if (!gLoadingScreenImages[4].empty()) ShowLoadingScreen(4, this);

    WriteLog("System", "Initializing level...");
    if (CheckPointer(currentLevel, "LEVEL::INITIALIZE"))
        currentLevel->Initialize();
    else
        nextLevelId = kLevelQuit;

    for (auto& system : systems) {
        if (!system->Initialize()) {
            CheckResult(false, "CORE::UPDATE::INITIALIZE::" + system->GetName());
            return false;
        }
    }

    std::string took = FormatTook(SecondsSince(levelStartTicks));
    WriteLog("System", "Game loaded, took " + took);
    std::cout << "Objects loaded in " << LevelName(currentLevelId) << ", took " << took << "\n" << std::flush;
    return true;
}

bool CoreEngine::Shutdown() {
    // Systems unload in the opposite order to loading: A, B, C unload as C, B, A. The list stays
    // reversed afterwards.
    std::vector<std::shared_ptr<System>> reversed(systems.rbegin(), systems.rend());
    systems = reversed;
    for (auto& system : systems) {
        if (!system->Unload()) {
            CheckResult(false, "CORE::EXIT");
            return false;
        }
    }
    WriteLog("System", "System exiting...");
    return true;
}

// A non-zero target sends the message only to systems with that id. Target 0 first checks the text
// for a level change and then hands the message to all systems.
void CoreEngine::DeliverMessage(const Message& message) {
    if (message.target != 0) {
        // Works on a copy, which keeps the systems alive and the loop valid if a handler changes
        // the list.
        std::vector<std::shared_ptr<System>> targets = systems;
        for (auto& system : targets)
            if (system->GetSystemId() == message.target) system->HandleMessage(message);
        return;
    }
    const std::string& text = message.text;
    if (text == "QUIT" || text == "LEVEL_QUIT") nextLevelId = kLevelQuit;
    if (text == "RESTART" || text == "LEVEL_RESTART") nextLevelId = kLevelRestart;
    // A text with a line break is not taken as a level name. An unknown name is reported and
    // changes no id.
    if (text.size() >= 6 && text.compare(0, 6, "LEVEL_") == 0 && text.find_first_of("\n\r") == std::string::npos) {
        bool found = false;
        for (const auto& level : gLevelRegistry) {
            if (level->GetName() == text) {
                nextLevelId = level->GetLevelId();
                found = true;
                break;
            }
        }
        if (!found) std::cout << static_cast<int>(kNoLevel) << "... No such level.\n";
    }
    std::vector<std::shared_ptr<System>> targets = systems;
    for (auto& system : targets) system->HandleMessage(message);
}

// The list owns the object; the returned pointer is good only until the object is removed or the
// list cleared.
GameObject* CoreEngine::CreateObject(const std::string& name) {
    auto object = std::make_shared<GameObject>(name);
    objects.push_back(object);
    ++gObjectChanges;
    return object.get();
}

// Renames the object to the given name and takes shared ownership. Null is refused, and an equal
// name already in the list is not checked for.
bool CoreEngine::AddObject(const std::string& name, std::shared_ptr<GameObject> object) {
    if (!object) return false;
    object->SetName(name);
    objects.push_back(std::move(object));
    ++gObjectChanges;
    return true;
}

// The object is not in the engine's list until it is passed to AddObject.
std::shared_ptr<GameObject> CoreEngine::MakeGameObject() { return std::make_shared<GameObject>(); }

std::shared_ptr<GameObject> CoreEngine::MakeGameObject(const std::string& name) {
    return std::make_shared<GameObject>(name);
}

bool CoreEngine::RemoveObject(GameObject* object) {
    for (auto it = objects.begin(); it != objects.end(); ++it) {
        if (it->get() == object) {
            // Held until the entry is erased and the change counted, so the destructor sees the
            // list without it.
            std::shared_ptr<GameObject> removed = std::move(*it);
            objects.erase(it);
            ++gObjectChanges;
            removed.reset();
            return true;
        }
    }
    return false;
}

// If names repeat, the object added first is found; no match gives null.
ObjectRef CoreEngine::FindObject(const std::string& name) const {
    for (const auto& object : objects)
        if (object->name == name) return object.get();
    return nullptr;
}

// Finds doors by their script's type id, not by name. An object with two door components is listed
// twice.
std::vector<GameObject*> CoreEngine::GetDoorObjects() const {
    std::vector<GameObject*> doors;
    for (const auto& object : objects)
        for (const auto& component : object->components)
            if (component && component->GetTypeId() == kDoorTypeId) doors.push_back(object.get());
    return doors;
}

System* CoreEngine::GetSystemById(SystemId id) const {
    for (const auto& system : systems)
        if (system && system->GetSystemId() == id) return system.get();
    return nullptr;
}

}  // namespace Engine
