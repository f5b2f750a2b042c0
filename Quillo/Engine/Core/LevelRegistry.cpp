/*
 * Builds the one list of levels from what the game appends and resolves ids and names by walking
 * it, where the first match wins. An id or name that matches nothing falls back to the quit level.
 * The view reset at a level change lives here too.
 */
#include "Core/Level.h"

#include "Core/CoreEngine.h"
#include "Core/GameHooks.h"
#include "Graphics/Graphic.h"
#include "Graphics/LoadingScreen.h"

namespace Engine {

namespace {
std::vector<std::shared_ptr<Level>> BuildRegistry() {
    std::vector<std::shared_ptr<Level>> levels;
    GameHooks::AppendLevels(levels);
    bool hasQuit = false;
    for (const auto& level : levels) hasQuit = hasQuit || (level && level->GetLevelId() == kLevelQuit);
    if (!hasQuit) levels.push_back(std::make_shared<EmptyLevel>());
    return levels;
}
}  // namespace

std::vector<std::shared_ptr<Level>>& LevelRegistry() {
    // Built on the first call, so a caller running during another file's static initialisation
    // still gets a filled list.
    static std::vector<std::shared_ptr<Level>> registry = BuildRegistry();
    return registry;
}

// This binding calls LevelRegistry during static initialisation, so AppendLevels can run before
// main.
std::vector<std::shared_ptr<Level>>& gLevelRegistry = LevelRegistry();

const std::string& LevelName(LevelId id) {
    for (const auto& level : LevelRegistry())
        if (level->GetLevelId() == id) return level->GetName();
    static const std::string quit = "LEVEL_QUIT";
    return quit;
}

LevelId LevelIdFromName(const std::string& name) {
    for (const auto& level : LevelRegistry())
        if (level->GetName() == name) return level->GetLevelId();
    return kLevelQuit;
}

void ResetViewState() {
    for (auto& image : gLoadingScreenImages) image.clear();
    if (gCoreEngine) gCoreEngine->running = true;
    gCameraCentre[0] = 0.0f;
    gCameraCentre[1] = 0.0f;
    if (Graphic* graphic = gCoreEngine ? gCoreEngine->GetSystem<Graphic>() : nullptr) graphic->zoom = 1.0f;
}

}  // namespace Engine
