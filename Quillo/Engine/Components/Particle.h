/*
 * Adds an age, a lifetime and a spin to an object, none registered as properties.
 */
#pragma once

#include "Core/Component.h"

namespace Engine {

class Particle : public Component {
    QUILLO_COMPONENT(Particle, 9)
public:
    float age = 0.0f;
    float lifetime = 0.0f;
    float spin = 0.0f;

    explicit Particle(GameObject* owner = nullptr) : Component(owner) {}
};

}  // namespace Engine
