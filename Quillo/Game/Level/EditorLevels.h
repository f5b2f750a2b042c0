#pragma once
// The level editor: edit a level file with the mouse and GUI panels, or play it (F5).

#include "Core/Level.h"

namespace Engine {

class EditorTest : public Level {
    QUILLO_LEVEL(EditorTest, 15, "LEVEL_EDITORTEST")
public:
    void Load() override;
    void Initialize() override;
    void Update() override;
    void Free() override;
};

// The renderer's line hook: the selection rectangle as a half-transparent dark blue area.
void DrawEditorTestRubberBand();
// The arrow keys move the camera by 20 (off while a text field has focus).
void ScrollEditorCamera();

}  // namespace Engine
