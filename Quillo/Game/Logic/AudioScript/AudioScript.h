#pragma once
// Turns the events components raise into sounds: the pause banner's fanfare, a door's creak and the
// level music it starts. Every raised event flag is consumed, whoever raised it.

#include "Script/Script.h"

namespace Engine {

class AudioScript : public Component {
    QUILLO_COMPONENT(AudioScript, 64)
public:
    explicit AudioScript(GameObject* owner = nullptr) : Component(owner) {}

    bool Initialize() override;
    bool Update() override;
};

}  // namespace Engine
