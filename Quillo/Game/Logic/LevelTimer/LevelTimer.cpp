/*
 * Shows elapsed play time as a clock face that steps through atlas frames, keeps its place on
 * screen whatever the camera does, and tints the clear colour late in the level. Update draws
 * through the shared sprite pointer, which Initialize sets and the destructor clears.
 */
#include "Game/Logic/LevelTimer/LevelTimer.h"

namespace Engine {

Sprite* gLevelTimerSprite = nullptr;

LevelTimer::~LevelTimer() {
    // Cleared only if it is still this face's sprite, so destroying an old face leaves a newer
    // one's pointer alone.
    if (sprite && gLevelTimerSprite == sprite) gLevelTimerSprite = nullptr;
}

bool LevelTimer::Initialize() {
    sprite = owner ? owner->GetComponent<Sprite>() : nullptr;
    gLevelTimerSprite = sprite;
    // The owner's sprite takes the first frame with the atlas look.
    frames = LoadAtlasAnimation("Time_", owner).frames;
    frameIndex = 0;
    // Update scales from this stored size; multiplying the current scale instead would compound
    // the zoom every frame.
    if (Transform* at = owner ? owner->GetComponent<Transform>() : nullptr) baseScale = at->scale;
    return true;
}

bool LevelTimer::WarnColour(uint8_t rgba[4]) {
    const uint8_t r = rgba[0], g = rgba[1], b = rgba[2];
    // White (255, 255, 255) fails on green and blue, while (200, 100, 50) passes. The orange
    // result has blue 0, so it fails too and isn't tinted twice.
    if (!(r > 165 && b > 0 && (g < 168 || b < 8))) return false;
    rgba[0] = 255;
    rgba[1] = 165;
    rgba[2] = 0;
    rgba[3] = 255;
    return true;
}

bool LevelTimer::Update() {
    if (Transform* at = owner ? owner->GetComponent<Transform>() : nullptr) {
        const float zoom = Zoom();
        int width = 0, height = 0;
        WindowSize(width, height);
        const Vec2 centre = CameraCentre();
        at->scale = Vec3(zoom * baseScale.x, zoom * baseScale.y, baseScale.z);
        // Half the face's size is taken off so that its edges meet the view's: with centre 0,
        // width 1920, zoom 1 and a face 100 wide, x is 910.
        at->translation = Vec3(centre.x + static_cast<float>(width / 2) * zoom - at->scale.x / 2.0f,
                               centre.y + static_cast<float>(height / 2) * zoom - at->scale.y / 2.0f, 1000.0f);
    }
    clock += FrameTime();
    const int count = static_cast<int>(frames.size());
    // The last frame stays up, and from then on the clock runs past 15 without being reset.
    if (clock >= kSecondsPerFrame && frameIndex < count - 1) {
        ++frameIndex;
        clock = 0.0;
    }
    if (gLevelTimerSprite && frameIndex >= 0 && frameIndex < count)
        gLevelTimerSprite->frameOffset = frames[static_cast<size_t>(frameIndex)];
    // With 10 frames this starts at frame 6. The truncated clock matches for a whole second, such
    // as 10.0 to 10.99, so the test holds over many updates.
    if (frameIndex > static_cast<double>(count) * 0.5 && static_cast<long long>(clock) % 10 == 0) {
        uint8_t colour[4];
        if (GetBackgroundColor(colour) && WarnColour(colour))
            SetBackgroundColor(colour[0], colour[1], colour[2], colour[3]);
    }
    return true;
}

bool LevelTimer::Free() {
    SetBackgroundColor(255, 255, 255, 255);
    return true;
}

}  // namespace Engine
