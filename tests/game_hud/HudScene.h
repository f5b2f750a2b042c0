#pragma once
// The HUD objects as the "UILevel" file writes them, and the end-of-level overlay, for the HUD tests.

#include <set>
#include <string>
#include <vector>

#include "Game/Logic/AllUIScript/AllUIScript.h"
#include "SceneParts.h"

namespace HudTest {

// Every HUD object but the ones named in `without`, then the end overlay.
inline std::string HudLevel(const std::set<std::string>& without = {}, const std::vector<std::string>& extra = {}) {
    using namespace QuilloTest;
    std::vector<std::string> objects = HudObjectsXml(without);
    if (!without.count("EndGameObj"))
        objects.push_back(ObjectXml("EndGameObj", {TransformXml(0, 0, 1000), SpriteXml("GameObjects/WhiteBlock.png"),
                                                   ComponentXml("EndGameLogic", {})}));
    objects.insert(objects.end(), extra.begin(), extra.end());
    return LevelText(objects);
}

inline Engine::AllUIScript* Hud(QuilloTest::Scene& scene) { return scene.Get<Engine::AllUIScript>("UIScript"); }

inline std::string Text(QuilloTest::Scene& scene, const std::string& name) {
    Engine::SpriteText* text = scene.Get<Engine::SpriteText>(name);
    return text ? text->text : "<no text>";
}

inline size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

}  // namespace HudTest
