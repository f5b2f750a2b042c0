#pragma once
// The selection map's walker: walks between the four stage cards, plays the opening of the newest
// card after a completed level, and fades out into the level of the open card the players enter.

#include <string>

#include "Game/Shared/PadPress.h"
#include "Script/Script.h"

namespace Engine {

class LevelSelectionPlayer : public Component {
    QUILLO_COMPONENT(LevelSelectionPlayer, 57)
public:
    enum State { kChoosing = 0, kClosing = 1, kOpening = 2, kFading = 3, kWalking = 4 };
    static constexpr int kCards = 4;

    std::string leftWalkingFile;
    std::string rightWalkingFile;

    float walkStep = 0.1f;
    float cardPositions[kCards] = {0.0f, 0.0f, 0.0f, 0.0f};
    float cardWidths[kCards] = {0.0f, 0.0f, 0.0f, 0.0f};
    GameObject* stageObjects[kCards] = {nullptr, nullptr, nullptr, nullptr};
    Sprite* sprite = nullptr;
    Animation leftWalk;
    Animation rightWalk;
    GameObject* blackFading = nullptr;
    float walkTimer = 0.0f;
    GameObject* glow = nullptr;
    int glowGrowing = 0;
    float glowTimer = 0.0f;
    GameObject* cardEmitter = nullptr;
    bool ready = false;         // the cards were found at Initialize
    PadPress enterPress[2];     // button 0 on pads 0 and 1

    explicit LevelSelectionPlayer(GameObject* owner = nullptr) : Component(owner) {
        RegisterProperty("leftWalkingFile", leftWalkingFile);
        RegisterProperty("rightWalkingFile", rightWalkingFile);
    }

    bool Initialize() override;
    bool Update() override;

    // The level each card enters, card 0 first.
    static LevelId CardLevel(int card);
    // The highest open card.
    static int NewestCard();

private:
    bool Choose(bool enter);
    void Close();
    void Open();
    void Fade();
    bool Walk();
    // The fade picture and the backdrop over the whole view at the renderer's zoom.
    void SizeToView();
};

}  // namespace Engine
