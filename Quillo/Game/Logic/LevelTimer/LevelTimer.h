#pragma once
// The clock face in the view's top-right corner: one "Time_" frame further every 15 s of play; past
// half its frames it tints the clear colour orange at each 10-second mark. Leaving the level clears
// to white.

#include <vector>

#include "Script/Script.h"

namespace Engine {

class LevelTimer : public Component {
    QUILLO_COMPONENT(LevelTimer, 24)
public:
    static constexpr double kSecondsPerFrame = 15.0;

    double clock = 0.0;  // seconds on the current frame
    int frameIndex = 0;
    std::vector<Vec2> frames;
    Vec3 baseScale;
    Sprite* sprite = nullptr;  // the owner's, as given to gLevelTimerSprite

    explicit LevelTimer(GameObject* owner = nullptr) : Component(owner) {}
    ~LevelTimer() override;

    bool Initialize() override;
    bool Update() override;
    bool Free() override;

    // The warning's colour rule: (255, 165, 0, 255) for a reddish colour, otherwise unchanged.
    static bool WarnColour(uint8_t rgba[4]);
};

// The sprite of the clock face initialised last; the frames are shown on it.
extern Sprite* gLevelTimerSprite;

}  // namespace Engine
