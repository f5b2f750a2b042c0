#pragma once
// A stage card of the selection map: the atlas keys of its open and closed art. The map's walker
// builds and plays the two animations.

#include <string>

#include "Script/Script.h"

namespace Engine {

class LevelSelectionCard : public Component {
    QUILLO_COMPONENT(LevelSelectionCard, 58)
public:
    std::string openedString;
    std::string closedString;
    Animation openedFrames;
    Animation closedFrames;

    explicit LevelSelectionCard(GameObject* owner = nullptr) : Component(owner) {
        RegisterProperty("openedString", openedString);
        RegisterProperty("closedString", closedString);
    }
};

}  // namespace Engine
