#pragma once
// The second editor level: a form builds objects, alone or in rows and columns, and updates every
// object of one id; F5 plays the level, F1 saves it and F2 reads it again.

#include "Core/Level.h"
#include "Game/Editor/SecondEditorModel.h"

namespace Engine {

class SecondEditorLevel : public Level {
    QUILLO_LEVEL(SecondEditorLevel, 9, "LEVEL_EDITOR")
public:
    // Kept for the run: the registry keeps the level, and a restart keeps the form.
    SecondEditorModel model;

    ~SecondEditorLevel() override;
    void Initialize() override;
    void Update() override;
    void Free() override;

private:
    void EditFrame(bool guiOn, bool typing);
};

// Puts the registered second editor's form and state back to their start values.
void ResetSecondEditorState();

}  // namespace Engine
