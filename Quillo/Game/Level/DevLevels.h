#pragma once
// The settings screen, the developer level and the sprite-sheet test scene.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Core/Level.h"

namespace Engine {

class PlayerLogic;
class Window;

// Master volume, fullscreen, resolution and each player's five keys, in GUI windows.
class LevelSettings : public Level {
    QUILLO_LEVEL(LevelSettings, 19, "LEVEL_SETTINGS")
public:
    static constexpr size_t kKeyTextSize = 16;

    Window* window = nullptr;
    // One per entry of "../Data/Controls", numbered from 1, each holding that player's keys.
    std::vector<std::shared_ptr<PlayerLogic>> keyRecords;

    void Load() override;
    void Update() override;
    void Unload() override;

    // The screen's actions, as its widgets take them.
    void SetVolume(int volume);
    void ChooseFullscreen(bool fullscreen);
    void ChooseResolution(size_t row);
    // A typed entry for a binding of a record (both from 0): a key name becomes its key code, is
    // saved to the player's controls file and used from then on. True when the key changed.
    bool ApplyKeyEntry(size_t record, size_t binding, const std::string& entry);

private:
    struct KeyField {
        char text[kKeyTextSize] = {};
        bool editing = false;
    };
    std::vector<std::array<KeyField, 5>> keyFields;

    void SettingWindow(int width, int height);
    void ControlsWindow(size_t record, int width, int height);
};

// A GUI list of every registered level that jumps to the one picked.
class Developer : public Level {
    QUILLO_LEVEL(Developer, 13, "LEVEL_DEVELOPER")
public:
    void Load() override;
    void Update() override;
    void Unload() override;
};

// Two players on the grid sheet "TestP2SS.png" and a text in "HTOWERT.TTF", built in code.
class VeskTest : public Level {
    QUILLO_LEVEL(VeskTest, 6, "LEVEL_VESK")
public:
    void Load() override;
};

// The developer level's lists, kept for the run.
extern std::vector<std::string> gLevelNames;
extern std::vector<char*> gLevelNameTexts;
extern int gSelectedLevel;
extern char gCheatCodeText[256];

void ResetDeveloperLevelState();

}  // namespace Engine
