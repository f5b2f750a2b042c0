/*
 * Turns a PlayerSpec into level text that a Scene can load: PlayerXml writes one object, OnePlayer
 * and TwoPlayers wrap objects into a level, and Logic fetches the running script afterwards.
 */
#pragma once
// Player objects as the level files write them, for the player tests.

#include <string>
#include <vector>

#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "SceneParts.h"

namespace PlayerTest {

// Tests fill this with brace lists such as {"Player1", 7}, so the order of the fields is part of
// its use; new ones belong at the end.
struct PlayerSpec {
    std::string name = "Player1";
    int no = 1;
    float x = 0.0f, y = 0.0f;
    std::string elf = "RedElf";
    std::string controlIndex = "1";
    QuilloTest::PropertyTexts extra;  // more PlayerLogic properties
    float scaleX = 100.0f, scaleY = 100.0f;
    std::vector<std::string> moreComponents;  // more component elements
};

inline std::string PlayerXml(const PlayerSpec& p) {
    using namespace QuilloTest;
    PropertyTexts logic = ElfLogic(p.no, p.elf, p.controlIndex);
    logic.insert(logic.end(), p.extra.begin(), p.extra.end());
    // The collision box takes the same size as the transform. The fixed z of 10 is what the tests
    // measure shadow and prompt against.
    std::vector<std::string> components = {TransformXml(p.x, p.y, 10.0f, p.scaleX, p.scaleY),
                                           SpriteXml(p.elf + "Front_0"), BodyXml(0, 1.0f, 0.4f),
                                           BoxXml(p.scaleX, p.scaleY), ComponentXml("PlayerLogic", logic)};
    components.insert(components.end(), p.moreComponents.begin(), p.moreComponents.end());
    return ObjectXml(p.name, components);
}

// A crate a player can be handed.
inline std::string CrateXml(const std::string& name, float x, float y) {
    using namespace QuilloTest;
    return ObjectXml(name, {TransformXml(x, y, 5.0f, 50.0f, 50.0f), SpriteXml("CrateTop"), BodyXml(0), BoxXml(50, 50)});
}

inline std::string OnePlayer(PlayerSpec p = {}) { return QuilloTest::LevelText({PlayerXml(p)}); }

// The second player stands 300 units to the right, so the two 100 wide boxes start well apart.
inline std::string TwoPlayers(PlayerSpec first = {}, PlayerSpec second = {"Player2", 2, 300.0f, 0.0f, "GreenElf"}) {
    return QuilloTest::LevelText({PlayerXml(first), PlayerXml(second)});
}

// The pointer belongs to the scene's object; fetch it again after a restart.
inline Engine::PlayerLogic* Logic(QuilloTest::Scene& scene, const std::string& name = "Player1") {
    return scene.Get<Engine::PlayerLogic>(name);
}

}  // namespace PlayerTest
