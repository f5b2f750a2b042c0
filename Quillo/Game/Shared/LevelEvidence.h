#pragma once

namespace Engine {

// Writes the running level's optional-evidence progress file (the F8 key).
void WriteLevelOptionalEvidence();

}  // namespace Engine
