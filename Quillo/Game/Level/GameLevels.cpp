#include "Game/Level/GameLevels.h"

#include <iostream>

#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Game/Shared/Walls.h"
#include "Graphics/LoadingScreen.h"
#include "Serialization/DataFiles.h"
#include "Serialization/LevelFile.h"
#include "Script/Script.h"

namespace Engine {

namespace {

// The texture loader puts "../Data/Art/" in front, so both spellings name the same pictures.
const char* const kLevelOnePages[5] = {"LoadingStuff/v2/loadscreen1.png", "LoadingStuff/v2/loadscreen2.png",
                                       "LoadingStuff/v2/loadscreen3.png", "LoadingStuff/v2/loadscreen4.png",
                                       "LoadingStuff/v2/howtoplay.png"};
const char* const kWorkshopPages[5] = {
    "../Art/LoadingStuff/v2/loadscreen1.png", "../Art/LoadingStuff/v2/loadscreen2.png",
    "../Art/LoadingStuff/v2/loadscreen3.png", "../Art/LoadingStuff/v2/loadscreen4.png",
    "../Art/LoadingStuff/v2/howtoplay.png"};
const char* const kLevelFourPages[5] = {
    "../Art/LoadingStuff/v2/lv4loadscreen1.png", "../Art/LoadingStuff/v2/lv4loadscreen2.png",
    "../Art/LoadingStuff/v2/lv4loadscreen3.png", "../Art/LoadingStuff/v2/lv4loadscreen4.png",
    "../Art/LoadingStuff/v2/howtoplay.png"};

const char* const kLoadMusicFile = "loading/loading.ogg";
const char* const kLoadMusic = "loadMusic";

}  // namespace

bool LoadGameLevel(const Level& level, const char* levelFile, const char* const (&pages)[5]) {
    RegisterSound(kLoadMusicFile, kLoadMusic);
    PlaySound(kLoadMusic);
    for (int page = 0; page < 5; ++page) gLoadingScreenImages[page] = pages[page];

    if (!LoadLevelFile(levelFile)) {
        CoreEngine* engine = gCoreEngine;
        if (!engine) return false;
        // The reader has named the file; an empty level would only wait on its loading page.
        for (std::string& page : gLoadingScreenImages) page.clear();
        if (engine->currentLevelId == kLevelRestart) {
            // A restart goes on with the same level whatever is written here.
            std::cout << level.GetName() << " restarts without its level file " << levelFile << ".xml" << std::endl;
            return false;
        }
        const LevelId back = engine->previousLevelId;
        const bool canReturn = back != level.GetLevelId() && back != kLevelRestart && back != kLevelQuit;
        const LevelId next = canReturn ? back : kLevelQuit;
        std::cout << level.GetName() << " cannot run without its level file " << levelFile << ".xml; going to "
                  << LevelName(next) << std::endl;
        engine->nextLevelId = next;
        return false;
    }
    // The pause menu and the HUD; one that is missing is reported by the reader and the level runs.
    LoadLevelFile("PAUSE");
    LoadLevelFile("UILevel");
    return true;
}

void CheatTeleportKeys(int levelNumber) {
    if (!KeyDown(Vk::Shift)) return;
    for (int digit = 1; digit <= 9; ++digit) {
        if (!KeyPressed(Vk::Key0 + digit)) continue;
        // A copy: a teleport moves objects but never changes the list.
        const std::vector<GameObject*> players = gPlayers;
        for (GameObject* player : players) CheatTeleport<PlayerLogic>(levelNumber, digit, player);
    }
}

void LevelOne::Load() { LoadGameLevel(*this, "NewLevel1", kLevelOnePages); }
void LevelOne::Update() { CheatTeleportKeys(1); }
void LevelOne::Free() { ClearWallLists(); }
void LevelOne::Unload() {
    StopAllSounds();
    ResetViewState();
}

void LevelTwo::Load() { LoadGameLevel(*this, "NewLevel2", kWorkshopPages); }
void LevelTwo::Update() { CheatTeleportKeys(2); }
void LevelTwo::Free() {
    StopAllSounds();
    ClearWallLists();
}
void LevelTwo::Unload() { ResetViewState(); }

void LevelThree::Load() { LoadGameLevel(*this, "NewLevel3", kWorkshopPages); }
void LevelThree::Free() {
    StopAllSounds();
    ClearWallLists();
}
void LevelThree::Unload() { ResetViewState(); }

void LevelFour::Load() { LoadGameLevel(*this, "NewLevel4", kLevelFourPages); }
void LevelFour::Free() {
    StopAllSounds();
    ClearWallLists();
}

}  // namespace Engine
