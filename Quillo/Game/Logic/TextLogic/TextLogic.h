#pragma once
// Types a fixed line into its object's text, one character a little more than every 0.1 s.

#include <string>

#include "Script/Script.h"

namespace Engine {

class TextLogic : public Component {
    QUILLO_COMPONENT(TextLogic, 18)
public:
    static constexpr float kCharacterDelay = 0.1f;

    float charTimer = 0.0f;
    std::string text = "Welcome to the toy workshop!";
    size_t next = 0;  // the next character of text
    std::string shown;

    explicit TextLogic(GameObject* owner = nullptr) : Component(owner) {}

    bool Initialize() override;
    bool Update() override;
};

}  // namespace Engine
