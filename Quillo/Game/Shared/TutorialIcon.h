#pragma once
// The pulsing hint icon over a machine-sabotage part (and the informant): shrinks from its base
// size to its owner's size and grows back, two seconds a pulse, while it is wanted.

#include <memory>

#include "Script/Script.h"

namespace Engine {

struct TutorialIcon {
    enum Pulse : int32_t { kShrinking = 0, kGrowing = 1, kHidden = 2, kUnwanted = 3 };

    std::weak_ptr<GameObject> icon;  // the object "tutIcon"
    Animation look;                  // "indicator"
    Vec2 baseScale;
    int32_t pulseState = kHidden;
    bool iconWanted = true;
    float tutPlayTime = 2.0f;
};

// One frame of the pulse (states 0 to 3) against the owner's scale.
void StepTutorialPulse(TutorialIcon& record, const Vec3& ownerScale);

}  // namespace Engine
