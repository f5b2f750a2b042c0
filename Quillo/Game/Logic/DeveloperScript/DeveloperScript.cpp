/*
 * Draws the developer overlay with ImGui: F1 flips it, and while it is open each update draws the
 * level list and the message buttons. Initialize copies the registered level names, starts the GUI
 * screen and places the windows. Update begins a GUI frame each time and ends it itself unless the
 * renderer hook is in place. Free drops the names and stops the GUI screen.
 */
#include "Game/Logic/DeveloperScript/DeveloperScript.h"

#include <imgui.h>

#include "Game/Shared/DeveloperMenu.h"
#include "Game/Shared/GuiScreen.h"

namespace Engine {

namespace {

// ImGui finds windows by title, so the titles here must match those in DrawWindows or the places
// go to windows nobody fills. In a 1600 by 900 view the level window goes to 800, 180 at 400 by
// 600, and the menu to 0, 225 at 400 by 450.
void PlaceWindows() {
    int w = 0, h = 0;
    WindowSize(w, h);
    ImGui::Begin("Developer menu", nullptr, 0);
    ImGui::SetWindowPos("Developer menu", ImVec2(static_cast<float>(w / 2), static_cast<float>(h / 5)));
    ImGui::SetWindowSize("Developer menu", ImVec2(w * 0.25f, h / 1.5f));
    ImGui::End();
    ImGui::Begin("Menu", nullptr, 0);
    ImGui::SetWindowPos("Menu", ImVec2(0.0f, static_cast<float>(h / 4)));
    ImGui::SetWindowSize("Menu", ImVec2(static_cast<float>(w / 4), static_cast<float>(h / 2)));
    ImGui::End();
}

}  // namespace

const std::vector<std::pair<const char*, const char*>>& DeveloperScript::MenuButtons() {
    static const std::vector<std::pair<const char*, const char*>> buttons = {
        {"Start Game", "LEVEL_ONE"},       {"Game Editor", "LEVEL_EDITORTEST"}, {"Settings", "LEVEL_SETTINGS"},
        {"Credit", "LEVEL_CREDIT"},        {"Developer Menu", "LEVEL_DEVELOPER"}, {"Exit", "QUIT"},
    };
    return buttons;
}

bool DeveloperScript::Initialize() {
    levelNames = RegisteredLevelNames();
    levelItems = levelNames;
    StartGuiScreen();
    // The windows are placed once; the frame that places them is ended at once.
    if (BeginGuiFrame()) {
        PlaceWindows();
        EndGuiFrame();
    }
    overlayOpen = false;
    return true;
}

bool DeveloperScript::Update() {
    if (KeyPressed(Vk::F1)) {
        overlayOpen = !overlayOpen;
        if (!overlayOpen) ShowGuiCursor(false);
    }
    if (!BeginGuiFrame()) return true;
    // A closed overlay still has a frame begun above, so that frame is ended here with nothing
    // drawn.
    if (!overlayOpen) {
        EndGuiFrame();
        return true;
    }
    ShowGuiCursor(true);
    DrawWindows();
    // Drawn after the game objects by the renderer; the hook stays until Free.
    HookGuiToRenderer();
    if (!GuiHookedToRenderer()) EndGuiFrame();
    return true;
}

void DeveloperScript::DrawWindows() {
    ImGui::Begin("Developer menu", nullptr, 0);
    ImGui::Text("List of level");
    std::vector<const char*> items;
    // The list box takes plain C strings: these pointers borrow from levelItems, hold only while
    // it is unchanged, and are rebuilt for each draw.
    for (const std::string& item : levelItems) items.push_back(item.c_str());
    const int count = static_cast<int>(items.size());
    if (ImGui::ListBox("##LevelList", &selectedLevel, items.data(), count, ListRowsThatFit(count))) PickLevel(selectedLevel);
    if (ImGui::Button("Back")) Close();
    ImGui::End();

    ImGui::Begin("Menu", nullptr, 0);
    for (const auto& [label, message] : MenuButtons())
        if (ImGui::Button(label)) SendToEngine(message);
    ImGui::End();
}

void DeveloperScript::Close() {
    if (!overlayOpen) return;
    overlayOpen = false;
    ShowGuiCursor(false);
}

void DeveloperScript::PickLevel(int index) {
    // With 5 levels, index 4 jumps to the last one, while 5 and -1 do nothing.
    if (index < 0 || static_cast<size_t>(index) >= levelItems.size()) return;
    JumpToLevel(levelItems[static_cast<size_t>(index)]);
}

bool DeveloperScript::Free() {
    levelItems.clear();
    levelNames.clear();
    // A level switch closes the overlay too: the cursor goes with it.
    if (overlayOpen) ShowGuiCursor(false);
    overlayOpen = false;
    StopGuiScreen();
    return true;
}

}  // namespace Engine
