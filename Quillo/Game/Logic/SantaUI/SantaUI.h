#pragma once
// The overseer's lesson in level one: a clock of timed lines and events (the first grab, a wrong
// brick, the first craft) that opens and closes his pop-up, hands each line to the text boxes through
// SantaUIText, mumbles while he talks, and opens the locked doors at the end.

#include <vector>

#include "Script/Script.h"

namespace Engine {

class SantaUIText;
class PlayerLogic;
class FurnaceLogic;

class SantaUI : public Component {
    QUILLO_COMPONENT(SantaUI, 22)
public:
    static constexpr unsigned int kClosingFrame = 10;

    bool talkStarted = false;
    bool popupOpen = false;
    bool trigger = false;
    int lineIndex = 0;
    bool hasOpened = false;
    std::vector<GameObject*> doors;
    bool doorsOpened = false;  // read by the radios
    double openTimer = 0.0;
    double closeTimer = 0.0;
    bool busy = false;
    double busyTimer = 0.75;
    bool grabbed = false;
    double grabTimer = 0.0;
    bool furnaceStage = false;
    double wrongTimer = 0.0;
    double craftTimer = 0.0;
    bool wrongShown = false;
    bool craftShown = false;
    bool finalStage = false;
    double finalClock = 0.0;
    SantaUIText* santaText = nullptr;
    PlayerLogic* player1 = nullptr;
    PlayerLogic* player2 = nullptr;
    FurnaceLogic* furnace = nullptr;
    double clock = 0.0;
    Sprite* sprite = nullptr;
    Vec3 baseScale;
    unsigned int popupFrame = 0;
    std::vector<Vec2> popupFrames;
    bool popupStepFrame = false;  // the picture steps on every other frame

    explicit SantaUI(GameObject* owner = nullptr) : Component(owner) {}

    bool Initialize() override;
    bool Update() override;

    // Whether a timer that went from `before` to `now` this frame reached `start`.
    static bool Crossed(double before, double now, double start) { return before < start && start <= now; }

private:
    void TimedLines(double before);
    void FurnaceStage(double dt);
    void ClosingSequence(double dt);
    void Place();
    void DeveloperKeys();
    void Toggle(double dt);
    void StepPopup(double dt);
    void ShowPopupFrame(unsigned int frame);
    void StartTalking();
    void StopTalking();
};

}  // namespace Engine
