/*
 * Puts the globals spread over the game's modules back to their start values, so a new run in the
 * same process inherits nothing from the last one through them. Modules with their own reset
 * function are called; the remaining globals are set here directly. A new global that outlives a
 * level needs a line here too.
 */
#include "Game/Shared/RunState.h"

#include "Game/Editor/EditorTestGui.h"
#include "Game/Level/DevLevels.h"
#include "Game/Level/SecondEditorLevel.h"
#include "Game/Logic/CheckPoint/CheckPoint.h"
#include "Game/Logic/LevelEventManager/LevelEventManager.h"
#include "Game/Logic/LevelTimer/LevelTimer.h"
#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Game/Logic/SantaUIText/SantaUIText.h"
#include "Game/Shared/Decorations.h"
#include "Game/Shared/Navigation.h"
#include "Game/Shared/Objectives.h"
#include "Game/Shared/Settings.h"
#include "Game/Shared/StageProgress.h"
#include "Game/Shared/Walls.h"
#include "Game/Shared/Workshop.h"

namespace Engine {

void ResetGameRunState() {
    ResetStageProgress();
    ResetDecorationState();
    ClearWallLists();
    // Cleared along with the wall lists, so emptied lists are not still marked as built.
    gGuardWallsBuilt = false;
    gPlayers.clear();
    gLevelEventManager = nullptr;
    ResetNavigationState();
    gCheckPoints.clear();
    gSpeedCheat = false;
    gPresentCursor = 0;
    gLastIntroLine = -1;
    gLevelTimerSprite = nullptr;
    ResetObjectives();
    ResetSettingsState();
    ResetDeveloperLevelState();
    Editor::ResetEditorTestState();
    ResetSecondEditorState();
}

}  // namespace Engine
