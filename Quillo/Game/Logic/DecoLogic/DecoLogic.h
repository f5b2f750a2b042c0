#pragma once
// A decoration that slides out of the way when a player comes within 300 units, or, on the object
// "HiddenRoom", a cover that fades away while a player is inside it.

#include "Script/Script.h"

namespace Engine {

class DecoLogic : public Component {
    QUILLO_COMPONENT(DecoLogic, 47)
public:
    enum Direction { kUp = 0, kDown = 1, kLeft = 2, kRight = 3 };

    int32_t movingDirection = kUp;
    float originX = 0.0f;
    float originY = 0.0f;

    explicit DecoLogic(GameObject* owner = nullptr);

    void ShowInEditor() override;
    bool Initialize() override;
    bool Update() override;
};

}  // namespace Engine
