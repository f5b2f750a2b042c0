#pragma once
// The radio's text line, kept as one blank in black.

#include <array>
#include <string>

#include "Script/Script.h"

namespace Engine {

class RadioText : public Component {
    QUILLO_COMPONENT(RadioText, 21)
public:
    std::string shown;
    // A typing state nothing in play raises: the text stays blank.
    std::array<std::string, 2> lines{{"I'm a helpful radio!", " "}};
    bool active = false;
    int lineIndex = 0;
    float charTimer = 0.0f;

    explicit RadioText(GameObject* owner = nullptr) : Component(owner) {}

    bool Update() override;
};

}  // namespace Engine
