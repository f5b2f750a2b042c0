#pragma once
// The four playable levels: each names its loading pages, plays the loading music, reads its own
// level file with the shared pause and HUD files, and empties the guards' and workers' lists when
// it is freed. Everything in play comes from the scripts those files hold.

#include "Core/Level.h"
#include "Game/Shared/LevelIds.h"

namespace Engine {

class LevelOne : public Level {
    QUILLO_LEVEL(LevelOne, LevelIds::One, "LEVEL_ONE")
public:
    LevelId GetNextLevelId() const override { return LevelIds::Cutscene2; }
    void Load() override;
    void Update() override;
    void Free() override;
    void Unload() override;
};

class LevelTwo : public Level {
    QUILLO_LEVEL(LevelTwo, LevelIds::Two, "LEVEL_TWO")
public:
    LevelId GetNextLevelId() const override { return LevelIds::Selection; }
    void Load() override;
    void Update() override;
    void Free() override;
    void Unload() override;
};

class LevelThree : public Level {
    QUILLO_LEVEL(LevelThree, LevelIds::Three, "LEVEL_THREE")
public:
    LevelId GetNextLevelId() const override { return LevelIds::Selection; }
    void Load() override;
    void Free() override;
    void Unload() override;
};

class LevelFour : public Level {
    QUILLO_LEVEL(LevelFour, LevelIds::Four, "LEVEL_FOUR")
public:
    LevelId GetNextLevelId() const override { return LevelIds::Menu; }
    void Load() override;
    void Free() override;
};

// The steps every game level's Load takes: the loading music, the five loading pages, then the level
// file, "PAUSE" and "UILevel". A level file that does not load sends the engine back to the level it
// came from (or ends the game when there is none) instead of running an empty level; false then.
bool LoadGameLevel(const Level& level, const char* levelFile, const char* const (&pages)[5]);

// Shift and a main-keyboard digit 1 to 9 move every player to that area of the level's cheat file.
void CheatTeleportKeys(int levelNumber);

}  // namespace Engine
