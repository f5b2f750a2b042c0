#pragma once
// Level pieces for the guard, worker, locker, prison and camera tests, written as the level files
// write them. Boxes are as large as the objects (50 by 50 unless said otherwise).

#include <string>
#include <vector>

#include "Game/Logic/PatrolAI/PatrolAI.h"
#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "SceneParts.h"

namespace GuardTest {

using namespace QuilloTest::LevelXml;
using QuilloTest::At;
using QuilloTest::Num;
using QuilloTest::StepUntil;

// A player without a controller (keys from the controls files: W A S D E and the arrows with M).
inline std::string PlayerXml(const std::string& name, int no, float x, float y, PropertyTexts extra = {}) {
    return QuilloTest::KeyboardPlayerXml(name, no, x, y, extra);
}

inline PropertyTexts PenaltyAt(float x, float y) {
    return {{"penaltyPositionX", Num(x)}, {"penaltyPositionY", Num(y)}};
}

// A guard: its own box 50 by 50, a moving body with the script's friction.
inline std::string GuardXml(const std::string& name, float x, float y, PropertyTexts logic = {}) {
    return QuilloTest::PatrolGuardXml(name, x, y, logic);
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
    return QuilloTest::NpcWorkerXml(name, x, y, logic, bodyState);
}

// An area with a ghost body (so the contact test meets it) and a script.
inline std::string AreaXml(const std::string& name, float x, float y, float w, float h, const std::string& script,
                           PropertyTexts logic = {}, const std::string& sprite = "WhiteBlock") {
    return QuilloTest::GhostAreaXml(name, x, y, w, h, script, logic, sprite);
}

inline std::string EndGameXml(const std::string& name = "EndGameObj") { return QuilloTest::EndCoverXml(name); }

inline std::string CameraLogicXml() { return ObjectXml("CameraLogic", {ComponentXml("CameraLogic", {})}); }

inline std::string LevelOf(const std::vector<std::string>& objects) { return QuilloTest::LevelText(objects); }

inline Engine::PatrolAI* Guard(QuilloTest::Scene& scene, const std::string& name = "Guard") {
    return scene.Get<Engine::PatrolAI>(name);
}
inline Engine::PlayerLogic* Player(QuilloTest::Scene& scene, const std::string& name = "Player1") {
    return QuilloTest::PlayerNamed(scene, name);
}

}  // namespace GuardTest
