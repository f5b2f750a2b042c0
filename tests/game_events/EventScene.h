/*
 * Builds level text from small XML pieces and reads back what the running scene did with it. Each
 * piece helper returns one object element, or a list of them, and LevelOf joins such lists in the
 * order given into one level for a Scene. The level goes in as text, so a test sets properties as
 * strings and then checks live components by object name. The speech helpers read the global
 * speech queue, not the scene passed around elsewhere.
 */
#pragma once
// Level pieces for the informant, level-event and finale tests, written as the level files write them:
// players first, then the HUD, the informant, doors and the director.

#include <set>
#include <string>
#include <vector>

#include "Game/Logic/AllUIScript/AllUIScript.h"
#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Scene.h"
#include "SceneParts.h"

namespace EventTest {

using namespace QuilloTest::LevelXml;
using QuilloTest::At;
using QuilloTest::StepUntil;

inline std::string PlayerXml(const std::string& name, int no, float x, float y) {
    return QuilloTest::KeyboardPlayerXml(
        name, no, x, y, {{"playerBack", "RedElfBack"}, {"penaltyPositionX", "-900"}, {"penaltyPositionY", "-900"}});
}

// The parts in `more` go after the transform, sprite, body and box, so a script passed there is
// the last component of its object.
inline std::string GhostXml(const std::string& name, float x, float y, float w, float h, const std::string& sprite,
                            const std::vector<std::string>& more = {}) {
    std::vector<std::string> parts = {TransformXml(x, y, 1.0f, w, h), SpriteXml(sprite), BodyXml(2), BoxXml(w, h)};
    parts.insert(parts.end(), more.begin(), more.end());
    return ObjectXml(name, parts);
}

inline std::string EvidenceXml(const std::string& name, float x, float y, bool optional) {
    return GhostXml(name, x, y, 48, 48, optional ? "Secret_anim_0" : "Evi_anim_0",
                    {ComponentXml("Evidence", {{"optional", optional ? "1" : "0"}})});
}

// `vent` picks the sprite and the isVent property together, so the look and the behaviour cannot
// disagree.
inline std::string InformantXml(float x, float y, bool vent = true) {
    return GhostXml("VurorazUI", x, y, 100, 100, vent ? "vurorazVent1" : "rudolf_plaque_0",
                    {ComponentXml("VurorazUI", {{"isVent", vent ? "1" : "0"}})});
}

inline std::string EvidenceIconXml() {
    return ObjectXml("EvidenceUI", {TransformXml(0, 0, 100.0f, 144, 48), SpriteXml("evui_0"), ComponentXml("EvidenceUI", {})});
}

inline std::string EndGameXml(const std::string& name = "EndGameObj") {
    return ObjectXml(name, {TransformXml(0, 0, 1000.0f, 10.0f, 10.0f), SpriteXml("GameObjects/WhiteBlock.png", 0.0f),
                            ComponentXml("EndGameLogic", {})});
}

inline std::string DoorXml(const std::string& name, float x, float y) {
    return ObjectXml(name, {TransformXml(x, y, 3.0f, 128, 64), SpriteXml("newDoorH_0"), BodyXml(1), BoxXml(128, 64),
                            ComponentXml("ConditionalDoor", {})});
}

// The exit door and its mat at (x, y - 100).
inline std::vector<std::string> ExitXml(float x, float y) {
    // The door finds its mat through idcName, so the mat's object name and that property must
    // change together.
    return {GhostXml("ExitMat", x, y - 100, 200, 100, "checkPoint_0"),
            ObjectXml("ExitDoor", {TransformXml(x, y, 3.0f, 128, 64), SpriteXml("exitDoor_0"), BodyXml(1),
                                   BoxXml(128, 64),
                                   ComponentXml("ConditionalDoor", {{"triggersEndGame", "1"}, {"idcName", "ExitMat"}})})};
}

// With no explosives the property is left out altogether, not written as an empty value.
inline std::string DirectorXml(int level, const std::string& explosives = "") {
    PropertyTexts props = {{"Level", std::to_string(level)}};
    if (!explosives.empty()) props.push_back({"explosives", explosives});
    return ObjectXml("LevelEvents", {ComponentXml("LevelEventManager", props)});
}

// The "UILevel" objects but the ones named in `without`.
inline std::vector<std::string> HudXml(const std::set<std::string>& without = {}) {
    return QuilloTest::HudObjectsXml(without);
}

inline std::string LevelOf(std::vector<std::vector<std::string>> groups) {
    std::vector<std::string> objects;
    // Order is kept within and across the groups, so the caller decides which objects come first
    // in the level.
    for (auto& group : groups) objects.insert(objects.end(), group.begin(), group.end());
    return QuilloTest::LevelText(objects);
}

inline Engine::PlayerLogic* Player(QuilloTest::Scene& scene, const std::string& name = "Player1") {
    return scene.Get<Engine::PlayerLogic>(name);
}

// The texts of the speech queue, the line on show first.
inline std::vector<std::string> Queued() {
    // Gives copies of the texts, and an empty list when no AllUIScript exists, so a test may call
    // it in a level without a HUD.
    std::vector<std::string> texts;
    if (Engine::gAllUIScript)
        for (const auto& line : Engine::gAllUIScript->speechQueue) texts.push_back(line.text);
    return texts;
}

inline int CountQueued(const std::string& text) {
    int n = 0;
    // The comparison is of whole strings and adds 1 for each match, so a line queued twice counts
    // 2 and a partly matching line counts 0.
    for (const auto& t : Queued()) n += t == text;
    return n;
}

}  // namespace EventTest
