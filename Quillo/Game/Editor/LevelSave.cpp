/*
 * Guards the writing of levels and of the background colour. SaveLevelChecked tests the name, then
 * whether the level exists, and calls the writer only when both tests let it. OverwritePrompt just
 * remembers a pending question and saves nothing itself.
 */
#include "Game/Editor/LevelSave.h"

#include <algorithm>
#include <iostream>

#include "Serialization/LevelFile.h"

namespace Engine {
namespace Editor {

bool IsPlainLevelName(const std::string& name) {
    if (name.empty() || name.size() > kMaxLevelNameLength || name[0] == '.') return false;
    // A name such as "a..b" passes the character loop below, so it has to be refused here.
    if (name.find("..") != std::string::npos) return false;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '-' || c == '.';
        if (!plain) return false;
    }
    return IsSafeDataFileName(name);
}

SaveOutcome SaveLevelChecked(const std::string& name, bool overwrite) {
    if (!IsPlainLevelName(name)) {
        std::cout << "Level not saved: the name \"" << name
                  << "\" must be letters, digits, '_', '-' or '.' (not first, no \"..\")\n";
        return SaveOutcome::BadName;
    }
    if (!overwrite && LevelFileExists(name)) {
        std::cout << "Level not saved: " << name << " exists; confirm to replace it\n";
        return SaveOutcome::Exists;
    }
    if (!SaveLevelFile(name)) return SaveOutcome::Failed;
    std::cout << "Level saved: " << name << "\n";
    return SaveOutcome::Saved;
}

bool OverwritePrompt::NeedsAnswer(const std::string& levelName, int savePurpose) {
    // False also comes back for a bad name, so it does not mean the name can be saved;
    // SaveLevelChecked still reports that case.
    if (!IsPlainLevelName(levelName) || !LevelFileExists(levelName)) return false;
    open = true;
    name = levelName;
    purpose = savePurpose;
    std::cout << "Level " << levelName << " exists: replace it or cancel\n";
    return true;
}

void OverwritePrompt::Close() {
    open = false;
    name.clear();
    purpose = 0;
}

bool SaveBackgroundColour(const int colour[4]) {
    std::string text;
    // Out-of-range channels are clamped: 300 is written as 255 and -5 as 0.
    for (int i = 0; i < 4; ++i) text += std::to_string(std::clamp(colour[i], 0, 255)) + "\n";
    return WriteTextFileReplacing("../Data/Startup/BackgroundColor.txt", text);
}

}  // namespace Editor
}  // namespace Engine
