// Checkpoint files, and the probe for a missing data file.
#include <cmath>

#include "Components/Transform.h"
#include "FuzzSupport.h"
#include "Serialization/DataFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuilloFuzz::EnterSandbox();
    QuilloFuzz::WriteDataFile("CheckPoint/Player1.xml", data, size);
    // The same bytes go under a second name, so the checkpoint reader and the probe judge equal
    // content.
    QuilloFuzz::WriteDataFile("Fuzz.xml", data, size);
    Engine::Transform transform;
    const bool loaded = Engine::LoadCheckpoint("Player1", &transform);
    QuilloFuzz::Require(std::isfinite(transform.translation.x) && std::isfinite(transform.translation.y) &&
                            std::isfinite(transform.translation.z),
                        "a checkpoint gives a finite position");
    // Loading must succeed exactly when the probe does not report the file missing; either one
    // alone is a finding.
    QuilloFuzz::Require(loaded == !Engine::DataFileMissing("Fuzz"), "the probe agrees with the reader");
    return 0;
}
