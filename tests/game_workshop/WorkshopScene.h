#pragma once
// Pieces of workshop levels for the workshop tests: belts, the furnace, doors, switches, players.

#include <string>
#include <vector>

#include "Game/Logic/Brick/Brick.h"
#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Game/Shared/Workshop.h"
#include "SceneParts.h"

namespace WorkshopTest {

using namespace QuilloTest::LevelXml;

// The try-out level the generator writes.
inline std::string WorkshopLevelText() { return QuilloTest::RepoLevelText("WorkshopTest"); }

// An object with a sprite, a body of the given state and a box of its size, plus script components.
inline std::string Thing(const std::string& name, float x, float y, float w, float h, int state,
                         const std::string& source, const std::vector<std::string>& scripts = {}) {
    std::vector<std::string> components = {TransformXml(x, y, 1.0f, w, h), SpriteXml(source), BodyXml(state),
                                           BoxXml(w, h)};
    components.insert(components.end(), scripts.begin(), scripts.end());
    return ObjectXml(name, components);
}

inline std::string Belt(const std::string& name, float x, float y, bool delivery, float w = 400.0f) {
    return Thing(name, x, y, w, 100.0f, 2, "GameObjects/conveyorv2.png",
                 {ComponentXml("ConveyorLogic", {{"isDeliveryConveyor", delivery ? "1" : "0"}})});
}

inline std::string Player(int no, float x, float y, const PropertyTexts& extra = {}) {
    return QuilloTest::ElfPlayerXml(no, x, y, extra);
}

// A level-file item named "Brick" of a kind (not from any pool).
inline std::string LooseBrick(float x, float y, const std::string& kind = "wrapper") {
    return ObjectXml("Brick", {TransformXml(x, y, 2.0f, 75.0f, 75.0f), SpriteXml("GameObjects/" + kind + ".png"),
                               BodyXml(2, 10.0f), BoxXml(90, 90), ComponentXml("Brick", {})});
}

inline Engine::Brick* BrickOf(Engine::GameObject* object) {
    return object ? object->GetComponent<Engine::Brick>() : nullptr;
}

inline Engine::Vec3 Where(Engine::GameObject* object) {
    Engine::Transform* t = object ? object->GetComponent<Engine::Transform>() : nullptr;
    return t ? t->translation : Engine::Vec3();
}

inline void Place(Engine::GameObject* object, float x, float y) {
    if (Engine::Transform* t = object ? object->GetComponent<Engine::Transform>() : nullptr) {
        t->translation.x = x;
        t->translation.y = y;
    }
}

}  // namespace WorkshopTest
