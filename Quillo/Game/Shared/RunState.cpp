#include "Game/Shared/RunState.h"

#include "Game/Shared/StageProgress.h"

namespace Engine {

void ResetGameRunState() { ResetStageProgress(); }

}  // namespace Engine
