/*
 * Implements two GUI screens and a scene built in code. Both screens start the GUI and hook it to
 * the renderer in Load, draw their windows between the begin and end of a frame in Update, and
 * stop the GUI in Unload. The settings screen keeps a record of keys per player beside the text
 * being typed, and a new key stays only if it could be saved. The developer screen jumps to a
 * level picked from a list whose state is global, so the picked row outlasts the screen. The test
 * scene just appends its objects to the engine's list.
 */
#include "Game/Level/DevLevels.h"

#include <imgui.h>

#include <cstring>
#include <iostream>

#include "Components/BoxCollision.h"
#include "Components/RigidBody.h"
#include "Components/Sprite.h"
#include "Components/SpriteText.h"
#include "Components/Transform.h"
#include "Core/CoreEngine.h"
#include "Core/Utility.h"
#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Game/Shared/DeveloperMenu.h"
#include "Game/Shared/GuiScreen.h"
#include "Game/Shared/Settings.h"
#include "Platform/Platform.h"
#include "Script/Script.h"
#include "Serialization/DataFiles.h"
#include "Window/Window.h"

namespace Engine {

std::vector<std::string> gLevelNames;
// Holds the same rows as gLevelNames in the same order, in the form ImGui's list box takes. A
// picked row indexes gLevelNames, so the two must be rebuilt and cleared together.
std::vector<char*> gLevelNameTexts;
int gSelectedLevel = 0;
char gCheatCodeText[256] = {};

namespace {

const char* kControlsFolder = "../Data/Controls";

void ScreenSize(int& width, int& height) {
    // Zeroed first, so the caller has defined numbers even if the platform call writes nothing.
    width = 0;
    height = 0;
    Platform::GetWindowSize(width, height);
}

// Without a renderer to draw it, the frame is ended here.
void FinishGuiFrame() {
    if (!GuiHookedToRenderer()) EndGuiFrame();
}

void PlaceWindow(float x, float y, float width, float height) {
    ImGui::SetNextWindowPos(ImVec2(x, y));
    ImGui::SetNextWindowSize(ImVec2(width, height));
}

}  // namespace

// ---------------------------------------------------------------- settings

void LevelSettings::Load() {
    // A restart loads again without an unload: the records start afresh.
    keyRecords.clear();
    keyFields.clear();
    std::vector<std::string> entries;
    if (!ListDirectory(kControlsFolder, entries))
        std::cout << "Settings: " << kControlsFolder << " cannot be listed, no controls shown\n";
    // Only the number of entries counts, not their names: two entries give players 1 and 2, whose
    // numbers then select the file to load and later to save.
    for (size_t i = 1; i <= entries.size(); ++i) {
        auto record = std::make_shared<PlayerLogic>(nullptr);
        record->no = static_cast<int32_t>(i);
        LoadControls(static_cast<int>(i), record.get());  // a missing file keeps the default keys
        keyRecords.push_back(record);
    }
    // ControlsWindow indexes both lists with the same record number, so they must have equal
    // length.
    keyFields.resize(keyRecords.size());
    StartGuiScreen();
    HookGuiToRenderer();
    ShowGuiCursor(true);
    // May be null; the code that uses the window tests for it.
    window = gCoreEngine ? gCoreEngine->GetSystem<Window>() : nullptr;
}

void LevelSettings::Update() {
    // If no frame was begun, there is nothing to draw into and none to finish.
    if (!BeginGuiFrame()) return;
    int width = 0, height = 0;
    ScreenSize(width, height);
    SettingWindow(width, height);
    for (size_t record = 0; record < keyRecords.size(); ++record) ControlsWindow(record, width, height);
    FinishGuiFrame();
}

void LevelSettings::Unload() {
    keyRecords.clear();
    keyFields.clear();
    StopGuiScreen();
    ShowGuiCursor(false);
}

// Fills the left quarter of the screen: at 1280 by 720 it stands at (0, 180) and measures 320 by
// 480.
void LevelSettings::SettingWindow(int width, int height) {
    PlaceWindow(0.0f, static_cast<float>(height / 4), static_cast<float>(width / 4), height / 1.5f);
    ImGui::Begin("Setting");
    ImGui::Text("Master Volume");
    // The widget edits a copy, so that a change goes through SetVolume. The range given to DragInt
    // limits dragging, but a number typed after Ctrl-click can exceed it, and SetVolume clamps
    // that.
    int volume = gMasterVolumeSetting;
    if (ImGui::DragInt("##MasterVolume", &volume, 0.5f, 0, 100, "%d")) SetVolume(volume);

    ImGui::Text("Fullscreen");
    // Without a window the screen shows "No".
    const bool fullscreen = window && window->fullscreen;
    if (ImGui::RadioButton("Yes", fullscreen)) ChooseFullscreen(true);
    if (ImGui::RadioButton("No", !fullscreen)) ChooseFullscreen(false);

    ImGui::Text("Resolution");
    for (size_t row = 0; row < gResolutions.size(); ++row)
        if (ImGui::RadioButton(gResolutions[row].label.c_str(), gResolutions[row].selected != 0)) ChooseResolution(row);

    if (ImGui::Button("Back")) SendToEngine("LEVEL_MENU");
    ImGui::End();
}

// Windows stand side by side from the second slot on, leaving the first to the settings. At a
// width of 1400 each is 400 wide, with record 0 at x 400 and record 1 at x 800.
void LevelSettings::ControlsWindow(size_t record, int width, int height) {
    PlayerLogic& player = *keyRecords[record];
    const float e = static_cast<float>(record + 1);
    PlaceWindow(width / 3.5f * e, static_cast<float>(height / 4), width / 3.5f, static_cast<float>(height / 2));
    const std::string title = "Controls for player" + std::to_string(record + 1) + ".";
    ImGui::Begin(title.c_str());
    // Each record has five text fields, so further bindings are not shown.
    for (size_t binding = 0; binding < player.keyBindings.size() && binding < 5; ++binding) {
        KeyField& field = keyFields[record][binding];
        const Property& key = player.keyBindings[binding];
        // While typed into, the field keeps the typed text; otherwise it shows the key's name.
        if (!field.editing) {
            std::strncpy(field.text, KeyEntryName(*static_cast<const int32_t*>(key.value)).c_str(), kKeyTextSize - 1);
            // strncpy adds no terminator when the name fills all 15 characters it may copy, so the
            // last byte is set by hand.
            field.text[kKeyTextSize - 1] = '\0';
        }
        ImGui::InputText(key.name.c_str(), field.text, kKeyTextSize);
        // The two item queries refer to the widget drawn last, so they must directly follow
        // InputText.
        field.editing = ImGui::IsItemActive();
        // True only in the frame where the field loses focus after an edit, so an entry is applied
        // once and not at every keystroke. A refused entry disappears in the next frame, when the
        // field shows the current key again.
        if (ImGui::IsItemDeactivatedAfterEdit()) {
            ApplyKeyEntry(record, binding, field.text);
            field.editing = false;
        }
    }
    ImGui::End();
}

// Clamps before storing, so the setting and the sound system get the same value: -5 becomes 0 and
// 130 becomes 100.
void LevelSettings::SetVolume(int volume) {
    if (volume < 0) volume = 0;
    if (volume > 100) volume = 100;
    gMasterVolumeSetting = volume;
    SetMasterVolume(static_cast<float>(volume));
}

void LevelSettings::ChooseFullscreen(bool fullscreen) {
    // ToggleFullscreen flips the state, so choosing the mode already in use must do nothing or it
    // would switch away from it.
    if (!window || window->fullscreen == fullscreen) return;
    window->ToggleFullscreen();
    window->ApplyResolution(0, 0);
}

void LevelSettings::ChooseResolution(size_t row) {
    if (row >= gResolutions.size()) return;
    if (window) window->ApplyResolution(gResolutions[row].width, gResolutions[row].height);
    // All flags are cleared before one is set, which keeps a single row marked. The mark moves
    // even when there is no window to resize.
    for (Resolution& each : gResolutions) each.selected = 0;
    gResolutions[row].selected = 1;
}

// Works in three steps: refuse what cannot be read, put the new code in place, then save. Each
// false return leaves the binding with the code it had on entry.
bool LevelSettings::ApplyKeyEntry(size_t record, size_t binding, const std::string& entry) {
    if (record >= keyRecords.size() || binding >= keyRecords[record]->keyBindings.size()) return false;
    PlayerLogic& player = *keyRecords[record];
    const Property& key = player.keyBindings[binding];
    // A reference into the player's record, so assigning to it changes the binding itself.
    int32_t& code = *static_cast<int32_t*>(key.value);
    if (entry == KeyEntryName(code)) return false;  // left as it was

    int32_t typed = 0;
    std::string problem;
    if (!KeyCodeFromEntry(entry, typed, problem)) {
        std::cout << "Settings: " << problem << "; " << key.name << " of player " << player.no << " stays "
                  << KeyEntryName(code) << "\n";
        return false;
    }
    // Catches an entry that is written differently from the key's name but gives the same code; no
    // save is needed.
    if (typed == code) return false;
    const int32_t old = code;
    // SaveControls reads the bindings, so the new code must be in place before the call. The old
    // one is kept to be put back if saving fails.
    code = typed;
    if (!SaveControls(player.no, player.keyBindings)) {
        code = old;
        std::cout << "Settings: " << key.name << " of player " << player.no << " stays " << KeyEntryName(code)
                  << "\n";
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- developer level

void Developer::Load() {
    // A load can follow another without an unload, so texts left from the earlier one are freed
    // before the new ones are made.
    FreeLevelTexts(gLevelNameTexts);
    gLevelNames = RegisteredLevelNames();
    MakeLevelTexts(gLevelNames, gLevelNameTexts);
    StartGuiScreen();
    HookGuiToRenderer();
    ShowGuiCursor(true);
}

void Developer::Update() {
    if (!BeginGuiFrame()) return;
    int width = 0, height = 0;
    ScreenSize(width, height);
    PlaceWindow(0.0f, static_cast<float>(height / 4), static_cast<float>(width / 4), static_cast<float>(height / 2));
    ImGui::Begin("Developer menu");
    ImGui::Text("Cheat Code");
    ImGui::InputText("##CheatCode", gCheatCodeText, sizeof gCheatCodeText);
    ImGui::Text("List of level");
    const int count = static_cast<int>(gLevelNameTexts.size());
    // The list box answers true only when a row is picked. The range test guards the index into
    // gLevelNames, since the selected row is kept between visits.
    if (ImGui::ListBox("##Levels", &gSelectedLevel, gLevelNameTexts.data(), count, ListRowsThatFit(count)) && gSelectedLevel >= 0 &&
        gSelectedLevel < count)
        JumpToLevel(gLevelNames[static_cast<size_t>(gSelectedLevel)]);
    if (ImGui::Button("Back")) SendToEngine("LEVEL_MENU");
    ImGui::End();
    FinishGuiFrame();
}

// The selected row and the typed code survive this; ResetDeveloperLevelState clears them too.
void Developer::Unload() {
    FreeLevelTexts(gLevelNameTexts);
    gLevelNames.clear();
    StopGuiScreen();
    ShowGuiCursor(false);
}

void ResetDeveloperLevelState() {
    FreeLevelTexts(gLevelNameTexts);
    gLevelNames.clear();
    gSelectedLevel = 0;
    std::memset(gCheatCodeText, 0, sizeof gCheatCodeText);
}

// ---------------------------------------------------------------- sprite-sheet test scene

namespace {

const char* kSheet = "TestP2SS.png";

// A body on the grid sheet, 4 columns by 8 rows, a new cell every 3 s.
std::shared_ptr<GameObject> SheetBody(const std::string& name, const Vec3& at) {
    auto object = CoreEngine::MakeGameObject(name);
    // The components must be added before the lines below fetch and fill them, as those pointers
    // are used without a test.
    for (const char* type : {"Sprite", "Transform", "RigidBody", "BoxCollision"}) object->AddComponent(type);
    SetupSpriteSheet(object->GetComponent<Sprite>(), 4, 8, kSheet, 3.0f);
    Transform* transform = object->GetComponent<Transform>();
    transform->translation = at;
    transform->scale = Vec3(50.0f, 50.0f, 50.0f);
    RigidBody* body = object->GetComponent<RigidBody>();
    body->mass = 10.0f;
    body->kineticFriction = 0.4f;
    return object;
}

}  // namespace

void VeskTest::Load() {
    auto player = SheetBody("Player1", Vec3(0.0f, 0.0f, 2.0f));
    // Only the first body gets PlayerLogic; the second is the same kind of object without it.
    player->AddComponent("PlayerLogic");
    gCoreEngine->objects.push_back(player);

    gCoreEngine->objects.push_back(SheetBody("player2", Vec3(200.0f, 200.0f, 1.0f)));

    auto text = CoreEngine::MakeGameObject("SpriteText");
    for (const char* type : {"Transform", "SpriteText", "TextLogic"}) text->AddComponent(type);
    SetupText(text->GetComponent<SpriteText>(), "../Data/Fonts/HTOWERT.TTF", 25, "", Vec3(1.0f, 0.5f, 0.5f));
    text->GetComponent<Transform>()->translation = Vec3(0.0f, -300.0f, 100.0f);
    gCoreEngine->objects.push_back(text);
}

}  // namespace Engine
