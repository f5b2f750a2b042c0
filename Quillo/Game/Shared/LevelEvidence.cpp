#include "Game/Shared/LevelEvidence.h"

namespace Engine {

// The evidence progress files are written by the level's event script once it exists.
void WriteLevelOptionalEvidence() {}

}  // namespace Engine
