/*
 * Pins the meter to the view's corner, raises the suspicion over time and shows the frame that
 * matches it. The value is shared: it rises here and is lowered from outside.
 */
#include "Game/Logic/SuspicionBar/SuspicionBar.h"

#include "Game/Logic/LevelTimer/LevelTimer.h"
#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Game/Shared/ObjectParts.h"

namespace Engine {

namespace {

// From the starting 20, an unbroken rise reaches 100 after 80 / 2 = 40 seconds.
constexpr float kRisePerSecond = 2.0f;

const LevelTimer* ClockFace() {
    GameObject* at = gLevelTimerSprite ? gLevelTimerSprite->owner : nullptr;
    return at ? at->GetComponent<LevelTimer>() : nullptr;
}

}  // namespace

bool SuspicionBar::Initialize() {
    suspicionValue = 20.0f;
    suspicionMax = 100.0f;
    craftingArea = FindObject("craftingArea");
    sprite = owner ? owner->GetComponent<Sprite>() : nullptr;
    transform = owner ? owner->GetComponent<Transform>() : nullptr;
    // Kept apart because Update multiplies it by the zoom each frame; scaling the current scale
    // would compound.
    if (transform) baseScale = transform->scale;
    look = LoadAtlasAnimation("p1_", owner);
    return true;
}

// Fifths of the maximum select the frame: 20 of 100 gives 1, 45 gives 2, and 5 is kept for a full
// meter. The value is not capped, so the first test also catches anything above the maximum.
int SuspicionBar::FrameFor() const {
    if (suspicionValue >= suspicionMax) return 5;
    const float r = suspicionValue / suspicionMax;
    if (r < 0.2f) return 0;
    for (int i = 1; i <= 4; ++i)
        if (r < static_cast<float>(i + 1) * 0.2f + 0.001f) return i;
    return 4;
}

bool SuspicionBar::Update() {
    if (transform) {
        const float zoom = Zoom();
        int width = 0, height = 0;
        WindowSize(width, height);
        const Vec2 centre = CameraCentre();
        Vec3& scale = transform->scale;
        scale = Vec3(zoom * baseScale.x, zoom * baseScale.y, baseScale.z);
        transform->translation = Vec3(centre.x + static_cast<float>(width / 2) * zoom - scale.x / 2.0f,
                                      centre.y + static_cast<float>(height / 2) * zoom - scale.y / 2.0f, 1000.0f);
        // Below the clock face, which holds the same corner.
        if (const LevelTimer* clock = ClockFace()) transform->translation.y -= zoom * clock->baseScale.y;
    }
    for (GameObject* player : gPlayers) {
        if (CollisionQuery(player, craftingArea) == 0) {
            suspicionValue += kRisePerSecond * static_cast<float>(FrameTime());
            // One player away is enough, and two away do not double the rate.
            break;
        }
    }
    const size_t frame = static_cast<size_t>(FrameFor());
    ShowFrame(sprite, look.frames, frame);
    return true;
}

}  // namespace Engine
