#pragma once

namespace Engine {

// Writes the running level's optional-evidence progress file (the F8 key, a won level): the places
// of the optional evidence no longer uncollected. Other levels are ignored (true). The list stays
// as it is, so a later call writes the same and what was handed in since. False when the write
// failed (said on standard output; the old file stays whole).
bool WriteLevelOptionalEvidence();

}  // namespace Engine
