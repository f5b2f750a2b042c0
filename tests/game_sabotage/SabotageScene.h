#pragma once
// Level pieces for the sabotage, machine, fire and evidence tests, written as the level files write
// them. Players first (their action is read by the later objects in the same frame).

#include <string>
#include <vector>

#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Scene.h"

namespace SabotageTest {

using QuilloTest::BodyXml;
using QuilloTest::BoxXml;
using QuilloTest::ComponentXml;
using QuilloTest::ObjectXml;
using QuilloTest::PropertyTexts;
using QuilloTest::SpriteXml;
using QuilloTest::TransformXml;

inline std::string Num(float v) { return std::to_string(v); }

// A player without a controller; keys from the controls files (player 1 acts with E, player 2 with M).
inline std::string PlayerXml(const std::string& name, int no, float x, float y) {
    PropertyTexts logic = {{"no", std::to_string(no)}, {"playerFront", "RedElfFront"}, {"controlIndex", "999"},
                           {"penaltyPositionX", "-900"}, {"penaltyPositionY", "-900"}};
    return ObjectXml(name, {TransformXml(x, y, 10.0f, 50.0f, 50.0f), SpriteXml("RedElfFront_0"), BodyXml(0, 1.0f, 0.4f),
                            BoxXml(50, 50), ComponentXml("PlayerLogic", logic)});
}

// A spot with a ghost body (players pass through it, the contact test meets it) and a script.
inline std::string SpotXml(const std::string& name, float x, float y, float w, float h, const std::string& script,
                           PropertyTexts logic = {}, const std::string& sprite = "sabotage_spot") {
    return ObjectXml(name, {TransformXml(x, y, 1.0f, w, h), SpriteXml(sprite), BodyXml(2), BoxXml(w, h),
                            ComponentXml(script, logic)});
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
    return ObjectXml(name, {TransformXml(x, y, 10.0f, 50.0f, 50.0f), SpriteXml("guard_front_0"), BodyXml(0, 1.0f, 0.1f),
                            BoxXml(50, 50), ComponentXml("PatrolAI", logic)});
}

inline std::string WorkerXml(const std::string& name, float x, float y) {
    return ObjectXml(name, {TransformXml(x, y, 10.0f, 50.0f, 50.0f), SpriteXml("npc_front_0", 1.0f),
                            BodyXml(0, 12.0f, 0.1f), BoxXml(50, 50),
                            ComponentXml("NPCLogic", {{"Starting Will Move?", "0"}, {"NPCstatic", "1"}})});
}

inline std::string EvidenceXml(const std::string& name, float x, float y, bool optional) {
    return ObjectXml(name, {TransformXml(x, y, 6.0f, 48.0f, 48.0f), SpriteXml(optional ? "Secret_anim_0" : "Evi_anim_0"),
                            BodyXml(2), BoxXml(48, 48), ComponentXml("Evidence", {{"optional", optional ? "1" : "0"}})});
}

inline std::string EndGameXml() {
    return ObjectXml("EndGameObj", {TransformXml(0, 0, 90.0f, 10.0f, 10.0f), SpriteXml("GameObjects/WhiteBlock.png", 0.0f),
                                    ComponentXml("EndGameLogic", {})});
}

inline std::string LevelOf(const std::vector<std::string>& objects) { return QuilloTest::LevelText(objects); }

inline Engine::PlayerLogic* Player(QuilloTest::Scene& scene, const std::string& name = "Player1") {
    return scene.Get<Engine::PlayerLogic>(name);
}
inline Engine::Vec3& At(QuilloTest::Scene& scene, const std::string& name) {
    return scene.Get<Engine::Transform>(name)->translation;
}

// Steps until the test holds or the frames run out; the frames stepped.
template <class Test>
int StepUntil(QuilloTest::Scene& scene, Test test, int limit = 1200) {
    int frames = 0;
    while (!test() && frames < limit) {
        scene.Step();
        ++frames;
    }
    return frames;
}

}  // namespace SabotageTest
