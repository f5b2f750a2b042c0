#pragma once

#include <cstddef>
#include <string>

namespace Engine {

// Reads "../Data/Level/" + name + ".xml" and appends its objects to the engine's list.
bool LoadLevelFile(const std::string& name);
// Writes every object with components to "../Data/Level/" + name + ".xml" (through a temporary file).
bool SaveLevelFile(const std::string& name);
// Whether "../Data/Level/" + name + ".xml" exists (false for a name IsSafeDataFileName refuses).
bool LevelFileExists(const std::string& name);
// Writes a whole text file through a temporary file renamed over it; false with a line naming the reason.
bool WriteTextFileReplacing(const std::string& path, const std::string& text);
// The older format; the file name includes its extension. Replaces the engine's objects.
bool LoadLegacyLevelFile(const std::string& fileName);

// A data file name must stay inside its folder: not empty, no "/", "\" or "..".
bool IsSafeDataFileName(const std::string& name);
// IsSafeDataFileName, with a line naming the refused name; `kind` starts it ("Level file", "Data file").
bool CheckDataFileName(const std::string& name, const char* kind);

// Whether a loading page shows before the next object, given the engine's object count, the page step
// (objects in the file / 4) and the pages this file has shown.
bool LoadingPageDue(size_t objectCount, size_t pageStep, int pagesShown);

}  // namespace Engine
