#pragma once
// Level pieces for the sabotage, machine, fire and evidence tests, written as the level files write
// them. Players first (their action is read by the later objects in the same frame).

#include <string>
#include <vector>

#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "SceneParts.h"

namespace SabotageTest {

using namespace QuilloTest::LevelXml;
using QuilloTest::At;
using QuilloTest::Num;
using QuilloTest::StepUntil;

// A player without a controller; keys from the controls files (player 1 acts with E, player 2 with M).
inline std::string PlayerXml(const std::string& name, int no, float x, float y) {
    return QuilloTest::KeyboardPlayerXml(name, no, x, y, {{"penaltyPositionX", "-900"}, {"penaltyPositionY", "-900"}});
}

// A spot with a ghost body (players pass through it, the contact test meets it) and a script.
inline std::string SpotXml(const std::string& name, float x, float y, float w, float h, const std::string& script,
                           PropertyTexts logic = {}, const std::string& sprite = "sabotage_spot") {
    return QuilloTest::GhostAreaXml(name, x, y, w, h, script, logic, sprite);
}

inline std::string FireXml(const std::string& name, float x, float y, float size, const std::string& sprite = "on_fire_0",
                           bool smoke = true, PropertyTexts logic = {}) {
    std::vector<std::string> parts = {TransformXml(x, y, 8.0f, size, size), SpriteXml(sprite)};
    if (smoke) parts.push_back(ComponentXml("ParticleEmitter", {{"particleSprite", "fireparticle.png"}}));
    parts.push_back(ComponentXml("FireLogic", logic));
    return ObjectXml(name, parts);
}

// A guard standing at its post with the given fire path file.
inline std::string GuardXml(const std::string& name, float x, float y, const std::string& firePath,
                            PropertyTexts more = {}) {
    PropertyTexts logic = {{"StartingNoMove", "1"}, {"Patrol File", "NoSuchPath"}, {"Put out fire path File", firePath}};
    logic.insert(logic.end(), more.begin(), more.end());
    return QuilloTest::PatrolGuardXml(name, x, y, logic);
}

inline std::string WorkerXml(const std::string& name, float x, float y) {
    return QuilloTest::NpcWorkerXml(name, x, y, {{"Starting Will Move?", "0"}, {"NPCstatic", "1"}});
}

inline std::string EvidenceXml(const std::string& name, float x, float y, bool optional) {
    return ObjectXml(name, {TransformXml(x, y, 6.0f, 48.0f, 48.0f), SpriteXml(optional ? "Secret_anim_0" : "Evi_anim_0"),
                            BodyXml(2), BoxXml(48, 48), ComponentXml("Evidence", {{"optional", optional ? "1" : "0"}})});
}

inline std::string EndGameXml() { return QuilloTest::EndCoverXml(); }

inline std::string LevelOf(const std::vector<std::string>& objects) { return QuilloTest::LevelText(objects); }

inline Engine::PlayerLogic* Player(QuilloTest::Scene& scene, const std::string& name = "Player1") {
    return QuilloTest::PlayerNamed(scene, name);
}

}  // namespace SabotageTest
