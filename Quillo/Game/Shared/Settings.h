#pragma once
// What the settings screen keeps for the run, and how a typed key entry becomes a key code.

#include <cstdint>
#include <string>

namespace Engine {

// The master volume the settings screen shows, 0 to 100 (100 at start).
extern int gMasterVolumeSetting;

// The virtual-key code a key entry names: a letter (either case), a digit, or a key name as the
// settings screen shows it ("Up", "Space", "Page Up", "Num 4", "F5", "."), any case, blanks around
// it ignored. False, with `problem` saying why, for an empty entry or one that names no key.
bool KeyCodeFromEntry(const std::string& entry, int32_t& code, std::string& problem);

// The key's name as the settings screen shows it; the code in decimal when the key has no name.
std::string KeyEntryName(int32_t code);

void ResetSettingsState();

}  // namespace Engine
