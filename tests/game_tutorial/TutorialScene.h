/*
 * Builds the XML text of the objects a lesson level needs and reads the text boxes back from a
 * loaded scene. Tests join the XML pieces into a level, load it as a Scene, and then look at the
 * result through Boxes and Shown. Object names tie the two halves together: Boxes looks for the
 * same "GameText" name that GameTextXml writes. Nothing here keeps state, so each call gives a
 * fresh string or a fresh lookup.
 */
#pragma once
// Pieces of the lesson's levels for the tutorial tests: the text boxes, the overseer's pop-up and
// lines, doors, the furnace and the players.

#include <string>
#include <vector>

#include "Game/Logic/GameText/GameText.h"
#include "Game/Logic/SantaUI/SantaUI.h"
#include "Game/Logic/SantaUIText/SantaUIText.h"
#include "Scene.h"
#include "SceneParts.h"

namespace TutorialTest {

using namespace QuilloTest::LevelXml;

// The text boxes as level one holds them, with property overrides.
inline std::string GameTextXml(const PropertyTexts& extra = {}) {
    PropertyTexts values = {{"maxTextShow", "3"}, {"maxTextCount", "3"}, {"fadingTime", "0.5"},
                            {"perCharacter", "0.05"}, {"speed", "1"}, {"fadingSpeed", "1"},
                            {"translationZ", "1500"}};
    // An override with a known name changes the value in place, and one with a new name is added
    // at the end. So maxTextCount "0" replaces the "3", while defaultText becomes an eighth
    // property, and no name appears twice.
    for (const auto& pair : extra) {
        bool replaced = false;
        for (auto& value : values)
            if (value.first == pair.first) value.second = pair.second, replaced = true;
        if (!replaced) values.push_back(pair);
    }
    return ObjectXml("GameText", {TransformXml(0, 0, 1500, 1, 1), SpriteXml("santauianim_00"),
                                  ComponentXml("GameText", values)});
}

inline std::string SantaUIXml() {
    return ObjectXml("SantaUI", {TransformXml(0, 0, 100, 336, 92), SpriteXml("santauianim_00"),
                                 ComponentXml("SantaUI", {})});
}

inline std::string SantaTextXml() {
    return ObjectXml("SantaText", {TransformXml(0, 0, 400, 1, 1), ComponentXml("SpriteText", {}),
                                   ComponentXml("SantaUIText", {})});
}

inline std::string DoorXml(const std::string& name, float x) {
    return ObjectXml(name, {TransformXml(x, 0, 1, 32, 128), SpriteXml("doorvertical_0"), BodyXml(1), BoxXml(32, 128),
                            ComponentXml("Door", {})});
}

inline std::string Player(int no, float x, float y) { return QuilloTest::ElfPlayerXml(no, x, y); }

inline Engine::GameText* Boxes(QuilloTest::Scene& scene) { return scene.Get<Engine::GameText>("GameText"); }

// Returns the slot's current text. A missing box, slot or text component gives a marker string, so
// a comparison fails with a readable message instead of a crash.
inline std::string Shown(QuilloTest::Scene& scene, size_t slot) {
    Engine::GameText* boxes = Boxes(scene);
    if (!boxes || slot >= boxes->slots.size()) return "<no slot>";
    Engine::GameObject* object = boxes->slots[slot].textObject;
    Engine::SpriteText* text = object ? object->GetComponent<Engine::SpriteText>() : nullptr;
    return text ? text->text : "<no text>";
}

}  // namespace TutorialTest
