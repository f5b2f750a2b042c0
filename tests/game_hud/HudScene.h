#pragma once
// The HUD objects as the "UILevel" file writes them, and the end-of-level overlay, for the HUD tests.

#include <set>
#include <string>
#include <vector>

#include "Game/Logic/AllUIScript/AllUIScript.h"
#include "Scene.h"

namespace HudTest {

inline std::string HudText(const std::string& name) {
    using namespace QuilloTest;
    return ObjectXml(name, {TransformXml(0, 0, 1900, 1, 1), ComponentXml("SpriteText", {})});
}

inline std::string HudSprite(const std::string& name, const std::string& source, float w, float h) {
    using namespace QuilloTest;
    return ObjectXml(name, {TransformXml(0, 0, 1900, w, h), SpriteXml(source)});
}

// Every HUD object but the ones named in `without`, then the end overlay.
inline std::string HudLevel(const std::set<std::string>& without = {}, const std::vector<std::string>& extra = {}) {
    using namespace QuilloTest;
    std::vector<std::string> objects;
    auto add = [&](const std::string& name, const std::string& xml) {
        if (!without.count(name)) objects.push_back(xml);
    };
    add("UIScript", ObjectXml("UIScript", {ComponentXml("AllUIScript", {})}));
    for (const char* prefix : {"Timer", "Sabotage", "Evidence"}) {
        const std::string p = prefix;
        add(p + "UIObj", HudSprite(p + "UIObj", "HudClockIcon", 64, 64));
        add(p + "UITxt", HudText(p + "UITxt"));
        add(p + "UITxtShadow", HudText(p + "UITxtShadow"));
    }
    add("SpeechUIBG", HudSprite("SpeechUIBG", "SpeechBubbleBG", 480, 120));
    add("charPortrait", HudSprite("charPortrait", "santaPortrait_0", 112, 112));
    add("SpeechUIChar", HudText("SpeechUIChar"));
    add("SpeechUITxt", HudText("SpeechUITxt"));
    add("EndGameObj", ObjectXml("EndGameObj", {TransformXml(0, 0, 1000), SpriteXml("GameObjects/WhiteBlock.png"),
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
