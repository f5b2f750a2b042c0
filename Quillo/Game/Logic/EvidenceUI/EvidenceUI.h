#pragma once
// The HUD's evidence icon, pinned to the top-left corner of the view: one frame further each time
// evidence is handed in.

#include <cstdint>
#include <vector>

#include "Script/Script.h"

namespace Engine {

class EvidenceUI : public Component {
    QUILLO_COMPONENT(EvidenceUI, 31)
public:
    Sprite* sprite = nullptr;
    bool advance = false;  // set by the hand-in
    Vec3 baseScale;
    std::vector<Vec2> frames;  // every atlas frame named with "evui_"
    int32_t frameIndex = 0;

    explicit EvidenceUI(GameObject* owner = nullptr) : Component(owner) {}
    ~EvidenceUI() override = default;

    bool Initialize() override;
    bool Update() override;
    void LoadFrames();
};

}  // namespace Engine
