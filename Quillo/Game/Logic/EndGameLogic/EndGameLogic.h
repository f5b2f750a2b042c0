#pragma once
// The one place a game level is won or lost: a full-view overlay fades in, the HUD hides, then the
// next level is written (game over, the level's successor, or one of the two endings).

#include "Script/Script.h"

namespace Engine {

class EndGameLogic : public Component {
    QUILLO_COMPONENT(EndGameLogic, 33)
public:
    Transform* transform = nullptr;  // the overlay's place, cached at Initialize
    Sprite* sprite = nullptr;        // the overlay's picture, cached at Initialize
    bool endRequested = false;       // end as a win from Update; never cleared

    explicit EndGameLogic(GameObject* owner = nullptr) : Component(owner) {}

    bool Initialize() override;
    bool Update() override;

    // One step of the end fade, then the level switch. Callers call it every frame while their end
    // condition holds; the fade advances once per frame however many callers there are.
    void EndLevel(bool lose);
    // The half-transparent dim of a level's opening seconds.
    void ShowOverlay();
    void HideOverlay();

    bool EndingChosen() const { return endingChosen; }
    LevelId ChosenEnding() const { return chosenEnding; }

private:
    bool PlaceOverlay();
    void ChooseEnding();

    bool fadeStepped = false;  // this frame's fade step is done
    bool endingChosen = false;
    LevelId chosenEnding = kNoLevel;
};

}  // namespace Engine
