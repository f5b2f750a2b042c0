// The shadows under guards and workers: made at the start, shown with their walker, taken by Free.
#include <gtest/gtest.h>

#include <algorithm>

#include "Game/Logic/NPCLogic/NPCLogic.h"
#include "GuardScene.h"

namespace {

using namespace Engine;
using namespace GuardTest;
using QuilloTest::Scene;

// Finds each walker's shadow through the weak pointer its script keeps, then checks the shadow's
// place, look, visibility and removal. Guard and worker run through the same table, which differs
// only in how far the shadow drops below the walker's centre. Listed compares addresses with the
// engine's object list, so it tells whether the level still holds a given shadow.
bool Listed(Scene& scene, const GameObject* object) {
    const auto& objects = scene.Engine().objects;
    return std::any_of(objects.begin(), objects.end(), [&](const auto& o) { return o.get() == object; });
}

TEST(Shadows, StandUnderTheirWalkerAndShowWithIt) {
    Scene scene(LevelOf({PostGuardXml("Guard", 0, 0, 1), WorkerXml("Worker", 400, 100, {{"NPCstatic", "1"}})}));
    PatrolAI* guard = Guard(scene);
    NPCLogic* worker = scene.Get<NPCLogic>("Worker");
    struct Case {
        const char* walker;
        // Holding the shadow here keeps it alive after Free, so its address cannot be reused and
        // the Listed check stays meaningful.
        std::shared_ptr<GameObject> shadow;
        Component* script;
        float drop;
    } cases[] = {
        {"Guard", guard->shadow.lock(), guard, 25.0f},  // half the guard's height
        {"Worker", worker->shadow.lock(), worker, 50.0f / 2.25f},
    };
    for (Case& c : cases) {
        ASSERT_TRUE(c.shadow) << c.walker;
        EXPECT_EQ(c.shadow->name, "shadow") << c.walker;
        const Vec3 feet = At(scene, c.walker);
        const Transform* t = c.shadow->GetComponent<Transform>();
        ASSERT_NE(t, nullptr) << c.walker;
        EXPECT_FLOAT_EQ(t->translation.x, feet.x) << c.walker;
        // For the worker at y 100 the drop is 50 / 2.25, about 22.2, which puts the shadow near y
        // 77.8.
        EXPECT_FLOAT_EQ(t->translation.y, feet.y - c.drop) << c.walker;
        EXPECT_FLOAT_EQ(t->translation.z, feet.z - 1.0f) << c.walker;
        EXPECT_FLOAT_EQ(t->scale.x, 25.0f) << c.walker;
        EXPECT_FLOAT_EQ(t->scale.y, 12.5f) << c.walker;
        Sprite* s = c.shadow->GetComponent<Sprite>();
        ASSERT_NE(s, nullptr) << c.walker;
        EXPECT_EQ(s->spriteSource, "GameObjects/shadowplayer.png") << c.walker;
        EXPECT_FLOAT_EQ(s->transparency, 0.4f) << c.walker;
        EXPECT_TRUE(s->enabled) << c.walker;
    }
    for (Case& c : cases) {
        Sprite* s = c.shadow->GetComponent<Sprite>();
        scene.Get<Sprite>(c.walker)->enabled = false;
        // The shadow follows its walker's sprite during the update, so the change shows only after
        // a step.
        scene.Step();
        EXPECT_FALSE(s->enabled) << c.walker << ": hidden with its walker";
        scene.Get<Sprite>(c.walker)->enabled = true;
        scene.Step();
        EXPECT_TRUE(s->enabled) << c.walker;

        c.script->Free();
        EXPECT_FALSE(Listed(scene, c.shadow.get())) << c.walker << ": Free takes the shadow";
    }
}

}  // namespace
