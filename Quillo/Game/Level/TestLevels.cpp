#include "Game/Level/TestLevels.h"

#include <cstdint>
#include <string>

#include "Components/BoxCollision.h"
#include "Components/RigidBody.h"
#include "Components/Sprite.h"
#include "Components/Transform.h"
#include "Core/CoreEngine.h"
#include "Game/Shared/Walls.h"
#include "Serialization/LevelFile.h"

namespace Engine {

namespace {

const char* kBlockImage = "GameObjects/WhiteBlock.png";

// A white block 50 units wide with a body and a collision box.
void AddBlock(const std::string& name, float x, float y, float z, int32_t state) {
    auto object = CoreEngine::MakeGameObject(name);
    object->AddComponent("Sprite");
    object->AddComponent("Transform");
    object->AddComponent("RigidBody");
    object->AddComponent("BoxCollision");
    SetSpriteSource(object->GetComponent<Sprite>(), kBlockImage);
    Transform* transform = object->GetComponent<Transform>();
    transform->translation = Vec3(x, y, z);
    transform->scale = Vec3(50.0f, 50.0f, 50.0f);
    RigidBody* body = object->GetComponent<RigidBody>();
    body->mass = 10.0f;
    body->dynamicState = state;
    BoxCollision* box = object->GetComponent<BoxCollision>();
    box->scaleHorizontal = 50.0f;
    box->scaleVertical = 50.0f;
    gCoreEngine->objects.push_back(object);
}

}  // namespace

void StressLevel::Load() {
    AddBlock("harharhar", 50.0f, 50.0f, 50.0f, RigidBody::kDynamic);

    auto player = CoreEngine::MakeGameObject("Player1");
    // Walks with player 1's keys (its controls file) and starts at player 1's checkpoint.
    if (player->AddComponent("PlayerLogic")) {
        if (auto* number = static_cast<int32_t*>(player->GetComponent("PlayerLogic")->GetProperty("no")))
            *number = 1;
    }
    player->AddComponent("RigidBody");
    player->GetComponent<RigidBody>()->kineticFriction = 0.4f;
    // The player script moves the body's transform and places its companions from it.
    player->AddComponent("Transform");
    Transform* transform = player->GetComponent<Transform>();
    transform->translation = Vec3(0.0f, 0.0f, 50.0f);
    transform->scale = Vec3(50.0f, 50.0f, 50.0f);
    gCoreEngine->objects.push_back(player);

    const float rows[] = {-100.0f, 200.0f, 400.0f};
    for (float y : rows)
        for (int i = 0; i < 100; ++i) AddBlock("Object", 50.0f * static_cast<float>(i), y, 0.0f, RigidBody::kStatic);
}

void Test::Load() { LoadLegacyLevelFile("Lummet.xml"); }

// The levels read from files may hold guards and workers: their shared lists go with the level.
void Test::Free() { ClearWallLists(); }

void Tavrel::Load() { LoadLevelFile("Tavrel"); }

void Tavrel::Free() { ClearWallLists(); }

void TestPlayer::Load() { LoadLevelFile("LEVEL_TESTPLAYER"); }

void TestPlayer::Free() { ClearWallLists(); }

void ZQ::Load() { LoadLevelFile("Level_ZQPlayground"); }

void ZQ::Free() { ClearWallLists(); }

}  // namespace Engine
