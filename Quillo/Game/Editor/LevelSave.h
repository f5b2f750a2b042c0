#pragma once
// The editors' one set of save rules: a level name is checked before anything is written, a file is
// written only under "../Data/Level/", through a temporary file, and an existing level is replaced only
// when the caller says the designer agreed.

#include <string>

namespace Engine {
namespace Editor {

constexpr size_t kMaxLevelNameLength = 128;

// Letters, digits, '_', '-' and '.', at most kMaxLevelNameLength characters, not starting with '.' and
// without "..": such a name always stays inside the level folder.
bool IsPlainLevelName(const std::string& name);

enum class SaveOutcome {
    Saved,
    BadName,     // refused with a message, nothing written
    Exists,      // the level exists and overwriting was not allowed, nothing written
    Failed,      // the writer reported the failure
};

// Saves the engine's objects as level `name`. An existing level is replaced only with `overwrite`.
SaveOutcome SaveLevelChecked(const std::string& name, bool overwrite);

// The question asked before an existing level is replaced; nothing is written while it is open.
struct OverwritePrompt {
    bool open = false;
    std::string name;  // the level waiting for an answer
    int purpose = 0;   // which save asked, for the caller

    // True when `name` is a plain name of an existing level: the prompt opens for it.
    bool NeedsAnswer(const std::string& name, int purpose);
    void Close();
};

// Writes the clear colour to "../Data/Startup/BackgroundColor.txt" as four lines, replacing it whole.
bool SaveBackgroundColour(const int colour[4]);

}  // namespace Editor
}  // namespace Engine
