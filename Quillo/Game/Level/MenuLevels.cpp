/*
 * Reads the level files for the logo, the main menu and the selection map, and runs the music of
 * the last two. A tune is first registered under a name and then started by that name: the menu
 * does both in Load, while the map registers in Load and starts playing in Initialize.
 */
#include "Game/Level/MenuLevels.h"

#include <string>

#include "Script/Script.h"
#include "Serialization/LevelFile.h"

namespace Engine {

namespace {

const char* const kMenuTunes[2] = {"MainMenuReplacements/WE WISH YOU A MERRY CHRISTMAS - Holidays MSCHOL1_27.ogg",
                                   "MainMenuReplacements/WINTER TAPESTRY - Holidays MSCHOL1_72.ogg"};
const char* const kSelectionTune = "SelectionBGM/BREAK OF DAY - EasyListeningDow MSCEZL1_25.ogg";
constexpr float kMapWidth = 1280.0f;

}  // namespace

void LevelLogo::Load() { LoadLevelFile("LEVEL_INTRO"); }

void LevelMenu::Load() {
    LoadLevelFile("LEVEL_MENU");
    LoadLevelFile("SNOWING");
    RegisterLoopSound(kMenuTunes[0], "MainMenu0");
    RegisterLoopSound(kMenuTunes[1], "MainMenu1");
    // 0 for the draws 0.01 to 0.52, 1 for 0.53 to 1.00.
    musicChoice = static_cast<int>(RandomPercent() * 1.9f);
    PlaySound("MainMenu" + std::to_string(musicChoice));
}

void LevelMenu::Unload() { StopAllSounds(); }

void LevelSelection::Load() {
    LoadLevelFile("SelectionMap_v2");
    LoadLevelFile("PAUSE");
    LoadLevelFile("SNOWING");
    RegisterLoopSound(kSelectionTune, "Selection");
    int width = 0, height = 0;
    WindowSize(width, height);
    // Keeps 1280 units across the view at a different window width: a 1600-pixel window gives a
    // zoom of 0.8. A width of 0 would divide by zero, so the zoom is then left alone.
    if (width > 0) SetZoom(kMapWidth / static_cast<float>(width));
}

void LevelSelection::Initialize() {
    PlaySound("Selection");
    if (Transform* transform = FindObject("Background")->GetComponent<Transform>()) {
        int width = 0, height = 0;
        WindowSize(width, height);
        transform->scale.x = static_cast<float>(width);
        transform->scale.y = static_cast<float>(height);
    }
}

void LevelSelection::Free() { StopAllSounds(); }

}  // namespace Engine
