/*
 * Holds an object's position, rotation, scale and local position. The drag offset is the one field
 * left out of the property table.
 */
#pragma once

#include "Core/Component.h"
#include "Core/Math.h"

namespace Engine {

class Transform : public Component {
    QUILLO_COMPONENT(Transform, 7)
public:
    Vec3 dragOffset;
    Vec3 translation;
    float rotation = 0.0f;
    Vec3 scale;
    Vec3 localTranslation;

    explicit Transform(GameObject* owner = nullptr) : Component(owner) { Register(); }

private:
    // Each vector is registered as three floats, because RegisterProperty has no overload for
    // Vec3; the keys must stay unique, as a lookup stops at the first match.
    void Register() {
        RegisterProperty("translationX", translation.x);
        RegisterProperty("translationY", translation.y);
        RegisterProperty("translationZ", translation.z);
        RegisterProperty("scaleX", scale.x);
        RegisterProperty("scaleY", scale.y);
        RegisterProperty("scaleZ", scale.z);
        RegisterProperty("rotation", rotation);
        RegisterProperty("localTranslationX", localTranslation.x);
        RegisterProperty("localTranslationY", localTranslation.y);
        RegisterProperty("localTranslationZ", localTranslation.z);
    }
};

}  // namespace Engine
