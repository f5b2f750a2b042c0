#pragma once
// Level pieces for the guard, worker, locker, prison and camera tests, written as the level files
// write them. Boxes are as large as the objects (50 by 50 unless said otherwise).

#include <string>
#include <vector>

#include "Game/Logic/PatrolAI/PatrolAI.h"
#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Scene.h"

namespace GuardTest {

using QuilloTest::BodyXml;
using QuilloTest::BoxXml;
using QuilloTest::ComponentXml;
using QuilloTest::ObjectXml;
using QuilloTest::PropertyTexts;
using QuilloTest::SpriteXml;
using QuilloTest::TransformXml;

inline std::string Num(float v) { return std::to_string(v); }

// A player without a controller (keys from the controls files: W A S D E and the arrows with M).
inline std::string PlayerXml(const std::string& name, int no, float x, float y, PropertyTexts extra = {}) {
    PropertyTexts logic = {{"no", std::to_string(no)}, {"playerFront", "RedElfFront"}, {"controlIndex", "999"}};
    logic.insert(logic.end(), extra.begin(), extra.end());
    return ObjectXml(name, {TransformXml(x, y, 10.0f, 50.0f, 50.0f), SpriteXml("RedElfFront_0"), BodyXml(0, 1.0f, 0.4f),
                            BoxXml(50, 50), ComponentXml("PlayerLogic", logic)});
}

inline PropertyTexts PenaltyAt(float x, float y) {
    return {{"penaltyPositionX", Num(x)}, {"penaltyPositionY", Num(y)}};
}

// A guard: its own box 50 by 50, a moving body with the script's friction.
inline std::string GuardXml(const std::string& name, float x, float y, PropertyTexts logic = {}) {
    return ObjectXml(name, {TransformXml(x, y, 10.0f, 50.0f, 50.0f), SpriteXml("guard_front_0"), BodyXml(0, 1.0f, 0.1f),
                            BoxXml(50, 50), ComponentXml("PatrolAI", logic)});
}

// A guard standing at its post facing the given way, with no path file.
inline std::string PostGuardXml(const std::string& name, float x, float y, int facing, PropertyTexts more = {}) {
    PropertyTexts logic = {{"StartingNoMove", "1"}, {"default facing direction", std::to_string(facing)},
                           {"Patrol File", "NoSuchPath"}, {"Put out fire path File", "NoSuchPath"}};
    logic.insert(logic.end(), more.begin(), more.end());
    return GuardXml(name, x, y, logic);
}

inline std::string WallXml(const std::string& name, float x, float y, float w, float h) {
    return ObjectXml(name, {TransformXml(x, y, 0.0f, w, h), SpriteXml("WallTile"), BodyXml(1), BoxXml(w, h)});
}

inline std::string WorkerXml(const std::string& name, float x, float y, PropertyTexts logic = {}, int bodyState = 0) {
    return ObjectXml(name, {TransformXml(x, y, 10.0f, 50.0f, 50.0f), SpriteXml("npc_front_0"), BodyXml(bodyState, 12.0f, 0.1f),
                            BoxXml(50, 50), ComponentXml("NPCLogic", logic)});
}

// An area with a ghost body (so the contact test meets it) and a script.
inline std::string AreaXml(const std::string& name, float x, float y, float w, float h, const std::string& script,
                           PropertyTexts logic = {}, const std::string& sprite = "WhiteBlock") {
    return ObjectXml(name, {TransformXml(x, y, 1.0f, w, h), SpriteXml(sprite), BodyXml(2), BoxXml(w, h),
                            ComponentXml(script, logic)});
}

inline std::string EndGameXml(const std::string& name = "EndGameObj") {
    return ObjectXml(name, {TransformXml(0, 0, 90.0f, 10.0f, 10.0f), SpriteXml("GameObjects/WhiteBlock.png", 0.0f),
                            ComponentXml("EndGameLogic", {})});
}

inline std::string CameraLogicXml() { return ObjectXml("CameraLogic", {ComponentXml("CameraLogic", {})}); }

inline std::string LevelOf(const std::vector<std::string>& objects) { return QuilloTest::LevelText(objects); }

inline Engine::PatrolAI* Guard(QuilloTest::Scene& scene, const std::string& name = "Guard") {
    return scene.Get<Engine::PatrolAI>(name);
}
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

}  // namespace GuardTest
