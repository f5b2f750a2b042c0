#pragma once
// The second editor's GUI: its menu bar, the "Object Editor" and "Help/Guide" windows and the
// question before a level is replaced. Each widget edits the model's form or calls its operations.

#include <string>

namespace Engine {

class SecondEditorModel;

// A text field over a whole string: it grows with what is typed and changes the string only when edited.
bool InputString(const char* label, std::string& text);

// The main menu bar; true when the "Menu" menu was opened (the level then leaves for the main menu).
bool DrawSecondEditorMenuBar(SecondEditorModel& model);
void DrawObjectEditorWindow(SecondEditorModel& model);
void DrawHelpWindow(SecondEditorModel& model);
// While a save waits for the answer: "Replace" saves over the level, "Cancel" drops the save.
void DrawReplacePrompt(SecondEditorModel& model);

}  // namespace Engine
