#pragma once
// The informant's voice-overs and his text lines, beside him. Nothing in play asks for a line yet:
// `say` shows the line at `lineIndex` in the text boxes with its voice.

#include <array>
#include <string>

#include "Script/Script.h"

namespace Engine {

class VurorazUIText : public Component {
    QUILLO_COMPONENT(VurorazUIText, 27)
public:
    static const std::array<const char*, 6> kLines;

    bool say = false;
    int32_t lineIndex = 0;

    explicit VurorazUIText(GameObject* owner = nullptr) : Component(owner) {}
    ~VurorazUIText() override = default;

    bool Initialize() override;
    bool Update() override;

    // The voice of a line; empty for lines without one.
    static std::string LineSound(int32_t index);
};

}  // namespace Engine
