/*
 * Holds an object's motion state and body settings. Only the state, mass and friction are
 * registered properties; velocity, acceleration and force are not.
 */
#pragma once

#include "Core/Component.h"
#include "Core/Math.h"

namespace Engine {

class RigidBody : public Component {
    QUILLO_COMPONENT(RigidBody, 4)
public:
    enum State { kDynamic = 0, kStatic = 1, kGhost = 2 };

    Vec3 velocity;
    // Holds a State value as int32_t, because RegisterProperty binds an int32_t reference.
    int32_t dynamicState = kStatic;
    float mass = 1.0f;
    float kineticFriction = 0.05f;
    Vec3 acceleration;
    Vec3 force;
    bool touchingStatic = false;

    explicit RigidBody(GameObject* owner = nullptr) : Component(owner) { Register(); }

private:
    void Register() {
        RegisterProperty("dynamicState", dynamicState);
        RegisterProperty("mass", mass);
        RegisterProperty("kineticFriction", kineticFriction);
    }
};

}  // namespace Engine
