/*
 * Saves the current level's optional-evidence progress; a level that keeps no such file counts as
 * a success, not a failure.
 */
#include "Game/Shared/LevelEvidence.h"

#include "Game/Shared/Evidence.h"
#include "Game/Shared/Objectives.h"

namespace Engine {

bool WriteLevelOptionalEvidence() {
    const LevelId level = CurrentLevelId();
    if (!HasEvidenceProgressFile(level)) return true;
    return WriteFileAtomically(EvidenceProgressFile(level), EvidenceProgressText(gOptionalEvidence));
}

}  // namespace Engine
