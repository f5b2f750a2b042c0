/*
 * Keeps the evidence icon at a constant size on screen in the view's top-left corner by following
 * the camera and zoom on each update. The advance flag, set from outside, is used up by one frame
 * step. LoadFrames shows the first frame, so the sprite must be found before it runs.
 */
#include "Game/Logic/EvidenceUI/EvidenceUI.h"

namespace Engine {

bool EvidenceUI::Initialize() {
    sprite = owner ? owner->GetComponent<Sprite>() : nullptr;
    if (Transform* t = owner ? owner->GetComponent<Transform>() : nullptr) baseScale = t->scale;
    LoadFrames();
    return true;
}

void EvidenceUI::LoadFrames() {
    frames = LoadAtlasAnimation("evui_", nullptr).frames;
    if (frames.empty()) return;
    if (sprite) sprite->frameOffset = frames[0];
    frameIndex = 0;
}

bool EvidenceUI::Update() {
    if (!sprite) return true;
    if (advance) {
        ++frameIndex;
        // Past the last frame the index still rises but the picture stays.
        if (frameIndex >= 0 && static_cast<size_t>(frameIndex) < frames.size())
            sprite->frameOffset = frames[static_cast<size_t>(frameIndex)];
        advance = false;
    }
    Transform* t = owner ? owner->GetComponent<Transform>() : nullptr;
    if (!t) return true;
    const float zoom = Zoom();
    const Vec2 centre = CameraCentre();
    int width = 0, height = 0;
    WindowSize(width, height);
    const float halfW = static_cast<float>(width / 2), halfH = static_cast<float>(height / 2);
    t->scale = Vec3(baseScale.x * zoom, baseScale.y * zoom, baseScale.z);
    // Half the icon's size moves its centre inward: at zoom 1, a 1600 by 900 view centred on 0, 0
    // and a 100 by 50 icon give -750, 425.
    t->translation = Vec3(centre.x - halfW * zoom + t->scale.x * 0.5f, centre.y + halfH * zoom - t->scale.y * 0.5f,
                          100.0f);
    return true;
}

}  // namespace Engine
