#pragma once
// A full-window slideshow on its object: every atlas frame whose name holds "cutscene", six
// seconds each, over the closing music; then the main menu.

#include <vector>

#include "Script/Script.h"

namespace Engine {

class CutsceneScript : public Component {
    QUILLO_COMPONENT(CutsceneScript, 35)
public:
    std::vector<Vec2> slides;  // atlas offsets, in atlas load order
    int current = 0;
    float timer = 6.0f;
    float slideSeconds = 6.0f;
    Sprite* sprite = nullptr;

    explicit CutsceneScript(GameObject* owner = nullptr) : Component(owner) {}

    bool Initialize() override;
    bool Update() override;
};

}  // namespace Engine
