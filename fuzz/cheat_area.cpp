// Cheat-area files: every area and player the game asks for.
#include <cmath>

#include "Components/Transform.h"
#include "FuzzSupport.h"
#include "Serialization/DataFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuilloFuzz::EnterSandbox();
    QuilloFuzz::WriteDataFile("Cheat/Level1.xml", data, size);
    Engine::Transform transform;
    // All six pairs of area and player act on the same transform, so the check below sees the
    // position left after the last call, whichever of them changed it.
    for (int area = 1; area <= 3; ++area)
        for (int player = 1; player <= 2; ++player) Engine::CheatTeleport(1, area, player, &transform);
    QuilloFuzz::Require(std::isfinite(transform.translation.x) && std::isfinite(transform.translation.y),
                        "a teleport leaves a finite position");
    return 0;
}
