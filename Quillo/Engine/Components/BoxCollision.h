#pragma once

#include "Core/Component.h"
#include "Core/Math.h"

namespace Engine {

// Sides another box reaches in from.
enum CollisionSide { kSideLeft = 1, kSideRight = 2, kSideAbove = 4, kSideBelow = 8 };

class BoxCollision : public Component {
    QUILLO_COMPONENT(BoxCollision, 3)
public:
    int32_t contactSides = 0;
    AABB bounds;  // min: the minimum corner, max: the maximum corner
    float scaleHorizontal = 0.0f;
    float scaleVertical = 0.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;

    explicit BoxCollision(GameObject* owner = nullptr) : Component(owner) { Register(); }

private:
    void Register() {
        // The "Max" keys hold the minimum corner and the "Min" keys the maximum, as stored files have them.
        RegisterProperty("AABBMaxX", bounds.min.x);
        RegisterProperty("AABBMaxY", bounds.min.y);
        RegisterProperty("AABBMinX", bounds.max.x);
        RegisterProperty("AABBMinY", bounds.max.y);
        RegisterProperty("scaleHorizontal", scaleHorizontal);
        RegisterProperty("scaleVertical", scaleVertical);
        RegisterProperty("offsetX", offsetX);
        RegisterProperty("offsetY", offsetY);
    }
};

}  // namespace Engine
