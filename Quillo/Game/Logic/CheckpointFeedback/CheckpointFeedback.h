#pragma once
// Keeps its object's particle emitter switched off, whatever the level file sets.

#include <string>

#include "Script/Script.h"

namespace Engine {

class CheckpointFeedback : public Component {
    QUILLO_COMPONENT(CheckpointFeedback, 56)
public:
    std::string rotateTarget;  // a target object's name; kept and saved, nothing reads it

    explicit CheckpointFeedback(GameObject* owner = nullptr) : Component(owner) {
        RegisterProperty("Rotate Targer", rotateTarget);
    }

    bool Initialize() override;
    bool Update() override;

private:
    void SwitchOffEmitter();
};

}  // namespace Engine
