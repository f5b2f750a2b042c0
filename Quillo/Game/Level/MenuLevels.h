#pragma once
// The logo, main-menu and selection-map levels: each reads its level files and starts its music;
// the scripts in those files do the rest.

#include "Core/Level.h"

namespace Engine {

// The start-up splash, read from "LEVEL_INTRO".
class LevelLogo : public Level {
    QUILLO_LEVEL(LevelLogo, 28, "LEVEL_LOGO")
public:
    void Load() override;
};

// The main menu with its snow and one of two tunes.
class LevelMenu : public Level {
    QUILLO_LEVEL(LevelMenu, 10, "LEVEL_MENU")
public:
    int musicChoice = 0;  // the tune drawn at the last Load

    void Load() override;
    void Unload() override;
};

// The level-selection map, laid out for a view 1280 units wide.
class LevelSelection : public Level {
    QUILLO_LEVEL(LevelSelection, 16, "LEVEL_SELECTION")
public:
    void Load() override;
    void Initialize() override;
    void Free() override;
};

}  // namespace Engine
