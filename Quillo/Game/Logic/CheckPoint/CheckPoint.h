#pragma once
// An area that moves the penalty position of the player who walks onto it; its frame shows which
// players have it as their current checkpoint.

#include <vector>

#include "Script/Script.h"

namespace Engine {

class CheckPoint : public Component {
    QUILLO_COMPONENT(CheckPoint, 40)
public:
    // Frames of the "checkPoint" atlas entries.
    enum Frame { kReachedByNobody = 0, kReachedByPlayer1 = 1, kReachedByPlayer2 = 2, kReachedByBoth = 3 };

    bool reached[2] = {false, false};  // [0]: current checkpoint of player "no" 1, [1]: of the other
    Vec2 centre;                       // middle of the box, worked out each Update
    Animation frames;

    explicit CheckPoint(GameObject* owner = nullptr) : Component(owner) {}
    ~CheckPoint() override;

    bool Initialize() override;
    bool Update() override;

    // Shows the frame for the current reached flags.
    void ShowReachedFrame();

    // The penalty position this checkpoint gives a player object.
    Vec2 PenaltyPositionFor(const GameObject* player) const;
};

// Every initialised checkpoint of the level; any checkpoint's destruction empties it.
extern std::vector<CheckPoint*> gCheckPoints;

}  // namespace Engine
