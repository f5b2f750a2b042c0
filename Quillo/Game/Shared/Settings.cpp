/*
 * Translates between typed key names and key codes by way of the platform's key names, and resets
 * the volume. Names are compared trimmed and in lower case, so " page UP " matches "Page Up".
 */
#include "Game/Shared/Settings.h"

#include <cctype>

#include "Audio/SoundManager.h"
#include "Platform/Platform.h"

namespace Engine {

int gMasterVolumeSetting = 100;

namespace {

std::string Lower(const std::string& text) {
    std::string out = text;
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

// On failure `code` is left as it was, so the caller's old binding survives.
bool KeyCodeFromEntry(const std::string& entry, int32_t& code, std::string& problem) {
    const std::string wanted = Lower(Trimmed(entry));
    if (wanted.empty()) {
        problem = "no key typed";
        return false;
    }
    // The first key (lowest code) with that name: "Shift" is the Shift key, not the left one.
    for (int vk = 1; vk < 255; ++vk) {
        const std::string name = Platform::KeyName(vk);
        if (!name.empty() && Lower(name) == wanted) {
            code = vk;
            return true;
        }
    }
    problem = "\"" + Trimmed(entry) + "\" names no key";
    return false;
}

std::string KeyEntryName(int32_t code) {
    // Codes outside 1 to 254 are not looked up: 300 comes back as "300".
    std::string name = code > 0 && code < 255 ? Platform::KeyName(code) : "";
    return name.empty() ? std::to_string(code) : name;
}

void ResetSettingsState() {
    // The shown setting and the gain describe one volume, 100 being 1.0, so they are reset
    // together.
    gMasterVolumeSetting = 100;
    gMasterVolume = 1.0f;
}

}  // namespace Engine
