/*
 * Steps a hint icon's scale between two sizes with a small state machine kept in the caller's
 * record. The icon is locked from its weak reference on each call, so once the object is gone, or
 * if it has no Transform, the call changes nothing.
 */
#include "Game/Shared/TutorialIcon.h"

namespace Engine {

void StepTutorialPulse(TutorialIcon& record, const Vec3& ownerScale) {
    auto icon = record.icon.lock();
    Transform* t = icon ? icon->GetComponent<Transform>() : nullptr;
    Sprite* sprite = icon ? icon->GetComponent<Sprite>() : nullptr;
    if (!t) return;
    // The step is the whole size span times the frame time, so the pulse's pace does not depend on
    // the sizes: between 50 and 30, a frame time of 0.1 gives a step of 2.
    const float rate = (record.baseScale.x - ownerScale.x) * static_cast<float>(FrameTime());
    switch (record.pulseState) {
        case TutorialIcon::kShrinking:
            if (sprite) sprite->enabled = true;
            if (t->scale.x > record.baseScale.x) t->scale = Vec3(record.baseScale.x, record.baseScale.y, 0.0f);
            if (t->scale.x > ownerScale.x) t->scale = t->scale - Vec3(rate, rate, rate);
            if (t->scale.x <= ownerScale.x) record.pulseState = TutorialIcon::kGrowing;
            break;
        case TutorialIcon::kGrowing:
            if (sprite) sprite->enabled = true;
            if (t->scale.x < ownerScale.x) t->scale = ownerScale;
            if (t->scale.x < record.baseScale.x) t->scale += Vec3(rate, rate, rate);
            if (t->scale.x >= record.baseScale.x) record.pulseState = TutorialIcon::kShrinking;
            break;
        default:
            t->scale = Vec3(record.baseScale.x, record.baseScale.y, 0.0f);
            if (sprite) sprite->enabled = false;
            break;
    }
}

}  // namespace Engine
