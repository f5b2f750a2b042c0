#pragma once
// Objects built by hand on an engine with a renderer that is never started (no OpenGL): the renderer
// only holds the zoom and the atlas entries the scripts look up. Frames are stepped by the test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Graphics/Graphic.h"
#include "Platform/Platform.h"
#include "Script/Script.h"
#include "TestSupport.h"

namespace FlowTest {

class FlowFixture : public ::testing::Test {
protected:
    QuilloTest::CaptureStdout quiet;  // messages the test does not look at
    Engine::CoreEngine engine;
    Engine::Graphic* graphic = nullptr;

    void SetUp() override {
        Engine::Platform::FakeBackend& fake = Engine::Platform::UseFakeBackend();
        fake.windowCreated = true;
        fake.width = 1280;
        fake.height = 720;
        auto renderer = std::make_shared<Engine::Graphic>(&engine);
        graphic = renderer.get();
        engine.systems.push_back(renderer);
        Engine::gFrameTime = 1.0 / 60.0;
    }

    void TearDown() override {
        Engine::SetRandomSource(nullptr);
        Engine::Platform::UseSdlBackend();
    }

    // One frame: the clock moves on and each listed component updates once.
    template <typename... C>
    void Frame(C*... components) {
        ++Engine::gFrameCount;
        (components->Update(), ...);
    }

    // An atlas whose entries have these names, each with its own frame offset.
    void AddAtlas(const std::vector<std::string>& names) {
        Engine::TextureAtlas atlas;
        atlas.texture = 7;
        for (size_t i = 0; i < names.size(); ++i) {
            Engine::AtlasEntry entry;
            entry.name = names[i];
            entry.uvOffset = Engine::Vec2(0.25f * static_cast<float>(i), 0.5f);
            atlas.entries.push_back(entry);
        }
        graphic->atlases.push_back(atlas);
    }

    static Engine::Transform* Place(Engine::GameObject* object, float x, float y, float w = 100.0f,
                                    float h = 100.0f) {
        auto* t = object->GetComponent<Engine::Transform>();
        if (!t) t = object->AddComponent<Engine::Transform>();
        t->translation = Engine::Vec3(x, y, 0.0f);
        t->scale = Engine::Vec3(w, h, 1.0f);
        return t;
    }

    // A player object as the level files make it: Transform, Sprite, RigidBody, BoxCollision, PlayerLogic.
    Engine::PlayerLogic* MakePlayer(const std::string& name, int no, float x, float y) {
        Engine::GameObject* object = engine.CreateObject(name);
        Place(object, x, y);
        object->AddComponent<Engine::Sprite>();
        object->AddComponent<Engine::RigidBody>()->dynamicState = Engine::RigidBody::kDynamic;
        auto* box = object->AddComponent<Engine::BoxCollision>();
        box->scaleHorizontal = 100.0f;
        box->scaleVertical = 100.0f;
        auto* player = object->AddComponent<Engine::PlayerLogic>();
        player->no = no;
        return player;
    }

    static Engine::Vec3& PositionOf(Engine::Component* component) {
        return component->owner->GetComponent<Engine::Transform>()->translation;
    }
};

}  // namespace FlowTest
