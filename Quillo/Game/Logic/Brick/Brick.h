#pragma once
// What a carriable item is: its kind (matched by the furnace), who carries it, and where the belts
// and the furnace put it.

#include <string>

#include "Script/Script.h"

namespace Engine {

class Brick : public Component {
    QUILLO_COMPONENT(Brick, 12)
public:
    std::string kind;            // "wrapper", "ribbon", "box", "gift" or "Evidence"
    bool heldByPlayer1 = false;  // written by the carrying player
    Vec2 homePosition;           // material bricks: the belt's exit end
    Vec2 dropTarget;             // presents: the spot on the delivery belt
    bool grabbable = false;      // a player may take it from a belt's pool

    explicit Brick(GameObject* owner = nullptr) : Component(owner) {}
};

}  // namespace Engine
