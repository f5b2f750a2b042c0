/*
 * Clears the active flag of the owner's particle emitter at the start and again on each Update; an
 * owner without an emitter is left alone.
 */
#include "Game/Logic/CheckpointFeedback/CheckpointFeedback.h"

namespace Engine {

void CheckpointFeedback::SwitchOffEmitter() {
    if (ParticleEmitter* emitter = owner ? owner->GetComponent<ParticleEmitter>() : nullptr) emitter->active = false;
}

bool CheckpointFeedback::Initialize() {
    SwitchOffEmitter();
    return true;
}

bool CheckpointFeedback::Update() {
    SwitchOffEmitter();
    return true;
}

}  // namespace Engine
