#include "Game/Logic/EndGameLogic/EndGameLogic.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include "Game/Shared/LevelEvidence.h"
#include "Game/Shared/Hud.h"
#include "Game/Shared/LevelIds.h"

namespace Engine {

namespace {

const char* const kEvidenceFolder = "../Data/Evidence/";

// Regular files of a folder, by name; an unreadable folder lists nothing.
std::vector<std::filesystem::path> FilesIn(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) return files;
    for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
        if (it->is_regular_file(ec)) files.push_back(it->path());
    }
    return files;
}

int CountLines(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return 0;
    int lines = 0;
    char last = '\n';
    for (char c; in.get(c);) {
        if (c == '\n') ++lines;
        last = c;
    }
    if (last != '\n') ++lines;  // a last line without a line feed
    return lines;
}

// Lines of every file in the folder (an empty line counts, a last line without a line feed counts),
// then every file there is emptied. Sub-folders and files that do not open add nothing.
int CountAndEmptyEvidence(const std::string& folder) {
    const std::vector<std::filesystem::path> files = FilesIn(folder);
    int count = 0;
    for (const auto& file : files) count += CountLines(file);
    for (const auto& file : files) std::ofstream(file, std::ios::trunc);
    return count;
}

}  // namespace

bool EndGameLogic::Initialize() {
    transform = owner ? owner->GetComponent<Transform>() : nullptr;
    sprite = owner ? owner->GetComponent<Sprite>() : nullptr;
    if (sprite) {
        sprite->enabled = false;
        sprite->transparency = 0.0f;
    }
    fadeStepped = false;
    return true;
}

bool EndGameLogic::Update() {
    // Once per frame: the next fade step may come.
    fadeStepped = false;
    if (endRequested) EndLevel(false);
    return true;
}

bool EndGameLogic::PlaceOverlay() {
    if (!transform || !sprite) return false;
    int width = 0, height = 0;
    WindowSize(width, height);
    const float zoom = Zoom();
    const Vec2 centre = CameraCentre();
    transform->translation = Vec3(centre.x, centre.y, 1000.0f);
    transform->scale.x = static_cast<float>(width) * zoom;
    transform->scale.y = static_cast<float>(height) * zoom;
    return true;
}

void EndGameLogic::ShowOverlay() {
    if (!PlaceOverlay()) return;
    sprite->enabled = true;
    sprite->transparency = 0.5f;
}

void EndGameLogic::HideOverlay() {
    if (!PlaceOverlay()) return;
    sprite->enabled = false;
    sprite->transparency = 0.0f;
}

void EndGameLogic::EndLevel(bool lose) {
    if (!PlaceOverlay()) return;
    sprite->enabled = true;
    if (!HideHudIfPresent()) std::cout << "uiscript bo static ptr" << std::endl;

    // One fade step between two of this component's updates (one frame) whatever the number of
    // callers, and the switch only after the frame of the step that finished the fade.
    if (sprite->transparency < 1.0f) {
        if (!fadeStepped) sprite->transparency += static_cast<float>(FrameTime());
        fadeStepped = true;
        return;
    }
    if (fadeStepped) return;

    // The ending, once chosen, stands whoever calls next.
    if (endingChosen) {
        SetNextLevel(chosenEnding);
        return;
    }
    if (lose) {
        SetNextLevel(LevelIds::GameOver);
        return;
    }
    sprite->transparency = 1.0f;
    if (CurrentLevelId() == LevelIds::Four) {
        ChooseEnding();
        SetNextLevel(chosenEnding);
        return;
    }
    // The win records the optional evidence handed in, late hand-ins included.
    WriteLevelOptionalEvidence();
    Level* level = gCoreEngine ? gCoreEngine->currentLevel : nullptr;
    if (!level) {
        std::cout << "ERROR::LEVEL::UPDATE" << std::endl;
        return;
    }
    const LevelId next = level->GetNextLevelId();
    if (next != kNoLevel) SetNextLevel(next);
}

void EndGameLogic::ChooseEnding() {
    if (endingChosen) return;
    const int count = CountAndEmptyEvidence(kEvidenceFolder);
    std::cout << "tada, we have " << count << " collected." << std::endl;
    chosenEnding = count == 3 ? LevelIds::CutsceneBetter : LevelIds::CutsceneGood;
    endingChosen = true;
}

}  // namespace Engine
