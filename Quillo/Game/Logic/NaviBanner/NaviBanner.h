#pragma once
// The menu scroll: once opened it slides down over the view, dims it through "Fater", unrolls,
// and when it has passed the camera centre lays the menu's buttons out on itself.

#include "Script/Script.h"

namespace Engine {

class NaviBanner : public Component {
    QUILLO_COMPONENT(NaviBanner, 61)
public:
    bool opening = false;   // sliding in
    bool laidOut = false;   // the buttons were laid out since the banner last opened
    bool unrolled = false;  // the scroll animation reached its end
    Animation scroll;
    float scrollTimer = 0.0f;

    explicit NaviBanner(GameObject* owner = nullptr) : Component(owner) {}

    bool Initialize() override;
    bool Update() override;

    // Rolls the scroll up again: it starts from its first frame at the next opening.
    void RollUp();

    // Opens the banner object 700 units above the camera centre; false when it has no banner.
    static bool Open(GameObject* object);
    // Shows the fader over the whole view, fully transparent (the banner fades it in).
    static void ShowFader(GameObject* object);

private:
    void LayOut();
};

}  // namespace Engine
