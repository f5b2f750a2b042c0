#pragma once
// A marker on a machine sabotage's bomb: names a belt; hides its owner at the start.

#include <string>

#include "Script/Script.h"

namespace Engine {

class Payload : public Component {
    QUILLO_COMPONENT(Payload, 54)
public:
    std::string cBeltName;  // a belt's object name; play does not read it

    explicit Payload(GameObject* owner = nullptr) : Component(owner) { RegisterProperty("cBeltName", cBeltName); }
    ~Payload() override = default;

    bool Initialize() override;
};

}  // namespace Engine
