#pragma once
// The image-palette editor's run-long session and its ImGui side: menu bar, shortcuts, windows and
// the file operations they trigger. The mouse work itself is the model's (EditorTestModel).

#include <string>
#include <vector>

#include "Game/Editor/EditorTestModel.h"

namespace Engine {
namespace Editor {

enum SavePurpose { kSaveLevel = 1, kSaveNewLevel = 2 };

struct EditorTestSession {
    bool editing = true;
    char levelName[kTextSize] = "Default";
    char levelFolder[kTextSize] = "../Data/Level";
    char newLevelName[kTextSize] = "";
    std::vector<std::string> levelFiles;
    int levelChoice = -1;
    int backgroundColour[4] = {0, 0, 0, 255};
    bool showImages = false;
    bool showNewLevel = false;
    bool showLevelDirectory = false;
    bool showEditor = false;
    bool showTextEditor = false;
    bool showBgEditor = false;
    EditorTestModel model;
};

extern EditorTestSession gEditorTest;
void ResetEditorTestState();

// F5 and "Play": the other mode, through a restart of the level.
void ToggleEditorPlay(EditorTestSession& session);
// "Save" and Ctrl+S: the level under its name (asking before replacing it), then the clear colour.
void SaveEditedLevel(EditorTestSession& session);
// "Save New Level": the objects under the new name (asking before replacing it), then the list again.
void SaveNewLevel(EditorTestSession& session);
// The answer to the replace question.
void AnswerOverwrite(EditorTestSession& session, bool replace);
// A pick in "Levels": the entry's name before its first '.' becomes the level name.
void ChooseLevelEntry(EditorTestSession& session, int index);
void ListLevelFolder(EditorTestSession& session);

// The edit-mode GUI of one frame, inside an open ImGui frame: menu bar, shortcuts and shown windows.
void DrawEditorTestGui(EditorTestSession& session);
// The input of this frame as the mouse work reads it (ImGui's mouse and focus, the input layer's keys).
FrameInput ReadFrameInput();

}  // namespace Editor
}  // namespace Engine
