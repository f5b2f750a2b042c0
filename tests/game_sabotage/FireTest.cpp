// Fires: hidden until set burning, the explosion, the fire loop with smoke and sparks; the guards'
// run along the fire path.
#include <gtest/gtest.h>

#include <algorithm>

#include "Game/Logic/FireLogic/FireLogic.h"
#include "Game/Logic/PatrolAI/PatrolAI.h"
#include "Game/Logic/Sabotage/Sabotage.h"
#include "Game/Shared/Sabotages.h"
#include "SabotageScene.h"

namespace {

using namespace Engine;
using namespace SabotageTest;
using QuilloTest::Scene;

// Matches the exact name, because several objects may share one, as the sparks of two fires do.
// The null check comes first, so an empty slot in the object list is skipped instead of
// dereferenced.
size_t CountNamed(Scene& scene, const std::string& name) {
    return static_cast<size_t>(std::count_if(scene.Engine().objects.begin(), scene.Engine().objects.end(),
                                             [&](const auto& o) { return o && o->name == name; }));
}

// True when the sprite's current frame offset equals one of the animation's frames, whichever it
// is, so callers need not know how far playback has got. Two animations sharing a frame would not
// be told apart by it.
bool Shows(const Sprite* sprite, const Animation& animation) {
    return std::find(animation.frames.begin(), animation.frames.end(), sprite->frameOffset) != animation.frames.end();
}

TEST(Fire, HiddenThenExplosionThenTheFireLoopWithSmokeAndSparks) {
    // The "fire" property decides what follows the explosion: with "1" the burning loop stays,
    // with "0" the sprite is switched off. The steps up to there are checked the same way for
    // both.
    for (bool leaves : {true, false}) {
        Scene scene(LevelOf({FireXml("Fire", 100, 50, 120, "on_fire_0", true, {{"fire", leaves ? "1" : "0"}})}));
        FireLogic* fire = scene.Get<FireLogic>("Fire");
        Sprite* sprite = scene.Get<Sprite>("Fire");
        ParticleEmitter* smoke = scene.Get<ParticleEmitter>("Fire");
        ParticleEmitter* sparks = scene.Get<ParticleEmitter>("Spark");
        ASSERT_NE(sparks, nullptr) << "the spark exists from the level start";
        ASSERT_EQ(fire->explosionAnimation.frames.size(), 8u);
        ASSERT_EQ(fire->fireAnimation.frames.size(), 4u);
        scene.Step(10);
        EXPECT_FALSE(sprite->enabled);
        EXPECT_FALSE(smoke->warmedUp) << "hidden fire, invisible smoke";
        EXPECT_FALSE(sparks->warmedUp);

        fire->burning = true;
        scene.Step();
        EXPECT_TRUE(sprite->enabled);
        EXPECT_TRUE(Shows(sprite, fire->explosionAnimation));
        // 0.08 s a frame: eight frames in about 0.7 s.
        const int frames = StepUntil(scene, [&] {
            // The index running past the last frame marks the end of the explosion, so with eight
            // frames this waits for index 8, not 7.
            return fire->explosionAnimation.index >= static_cast<int>(fire->explosionAnimation.frames.size());
        }, 120);
        // Eight frames of 0.08 s are 0.64 s, about 38 steps at 60 a second; the tolerance accepts
        // 32 to 48.
        EXPECT_NEAR(frames, 40, 8);
        fire->burning = true;  // set again: the sequence goes on
        scene.Step(30);
        if (leaves) {
            EXPECT_TRUE(sprite->enabled);
            EXPECT_TRUE(Shows(sprite, fire->fireAnimation));
            EXPECT_TRUE(smoke->warmedUp);
            EXPECT_TRUE(sparks->warmedUp);
        } else {
            EXPECT_FALSE(sprite->enabled) << "only the explosion, then gone";
        }
    }
}

TEST(Fire, SmokeAndSparksAreSizedToTheFire) {
    // Smoke counts follow the height: 120 gives 120 / 20 = 6 emitted and 120 * 1.25 = 150
    // prepared, while 64 / 20 = 3.2 is cut to 3, with 80 prepared. The sparks do not scale
    // smoothly: 120 and 100 share one set of values and 64 gets a smaller one, so the switch lies
    // somewhere between 64 and 100.
    struct Case {
        float h;
        int32_t emitCount, prepared;
        float sparkLife, sparkLifeVariance, sparkSpreadX;
    } cases[] = {{120, 6, 150, 0.6f, 0.4f, 20.0f}, {100, 5, 125, 0.6f, 0.4f, 20.0f}, {64, 3, 80, 0.4f, 0.1f, 0.0f}};
    for (const Case& c : cases) {
        Scene scene(LevelOf({FireXml("Fire", 0, 0, c.h)}));
        const ParticleEmitter* smoke = scene.Get<ParticleEmitter>("Fire");
        EXPECT_EQ(smoke->emitCount, c.emitCount) << c.h;
        EXPECT_EQ(smoke->particlePrepared, c.prepared) << c.h;
        EXPECT_FLOAT_EQ(smoke->lifetime, c.h / 160.0f);
        EXPECT_FLOAT_EQ(smoke->randomPosition.x, c.h / 200.0f * 30.0f);
        EXPECT_FLOAT_EQ(smoke->deltaPosition.y, -c.h * 0.25f);
        const ParticleEmitter* sparks = scene.Get<ParticleEmitter>("Spark");
        EXPECT_EQ(sparks->particleSprite, "fireparticle.png");
        EXPECT_FLOAT_EQ(sparks->lifetime, c.sparkLife) << c.h;
        EXPECT_FLOAT_EQ(sparks->lifetimeVariance, c.sparkLifeVariance) << c.h;
        EXPECT_FLOAT_EQ(sparks->randomPosition.x, c.sparkSpreadX) << c.h;
        EXPECT_FLOAT_EQ(sparks->eulerAngle, 1.5708f);
    }
}

TEST(Fire, TheLookFollowsTheSpriteSource) {
    Scene scene(LevelOf({FireXml("Big", 0, 0, 100, "on_fire_0"), FireXml("Small", 300, 0, 60, "small_fire_0", false)}));
    EXPECT_EQ(scene.Get<FireLogic>("Big")->fireAnimation.frames, LoadAtlasAnimation("on_fire", nullptr).frames);
    EXPECT_EQ(scene.Get<FireLogic>("Small")->fireAnimation.frames, LoadAtlasAnimation("small_fire", nullptr).frames);
    // Without this the two checks above could pass even if both names loaded the same frames.
    EXPECT_NE(LoadAtlasAnimation("on_fire", nullptr).frames, LoadAtlasAnimation("small_fire", nullptr).frames);
}

TEST(Fire, TheSparkFollowsAndLeavesWithTheLevel) {
    Scene scene(LevelOf({FireXml("Fire", 100, 50, 120), FireXml("Fire2", -100, 50, 120)}));
    EXPECT_EQ(CountNamed(scene, "Spark"), 2u);
    At(scene, "Fire") = Vec3(250, -80, 8);
    scene.Step();
    // Both sparks have the same name, so this relies on the lookup finding the one of Fire, which
    // the level lists first.
    EXPECT_FLOAT_EQ(At(scene, "Spark").x, 250.0f);
    EXPECT_FLOAT_EQ(At(scene, "Spark").y, -80.0f);
    // Free has to take the spark out of the object list at once: the count below is read without a
    // step in between.
    scene.Get<FireLogic>("Fire")->Free();
    scene.Get<FireLogic>("Fire2")->Free();
    EXPECT_EQ(CountNamed(scene, "Spark"), 0u);
    scene.Tap(Vk::F7);
    EXPECT_EQ(CountNamed(scene, "Spark"), 2u) << "made anew at the restart";
}

// The guard at (-420, 240) runs through (-300, 240) and (-140, 240), then panics there.
std::string FireRunLevel(const std::string& firePath) {
    // Player 1 starts on the point, so one step is enough for the offer and E then sets it off.
    // The argument names the guard's path: a name that matches nothing leaves firePath empty.
    return LevelOf({PlayerXml("Player1", 1, 0, -300),
                    SpotXml("Point", 0, -300, 80, 80, "Sabotage",
                            {{"fireToActivate", "Fire"}, {"compulsory", "1"}, {"listOfFireMan", "Guard"}}),
                    FireXml("Fire", -120, 160, 100), GuardXml("Guard", -420, 240, firePath, {{"default facing direction", "0"}})});
}

TEST(FireRun, TheGuardRunsItsPathToTheFireAndPanics) {
    Scene scene(FireRunLevel("SabotageTestFire"));
    PatrolAI* guard = scene.Get<PatrolAI>("Guard");
    ASSERT_EQ(guard->firePath.size(), 2u);
    scene.Step();
    scene.Tap('E');
    EXPECT_EQ(guard->state, kGuardFireRun);
    const int frames = StepUntil(scene, [&] { return guard->state == kGuardPanic; }, 900);
    EXPECT_LT(frames, 900);
    EXPECT_NEAR(At(scene, "Guard").x, -140.0f, 20.0f);
    EXPECT_NEAR(At(scene, "Guard").y, 240.0f, 20.0f);
    EXPECT_TRUE(scene.Get<FireLogic>("Fire")->burning) << "nothing puts a fire out";
}

TEST(FireRun, AnEmptyPathPanicsAtOnce) {
    Scene scene(FireRunLevel("NoSuchPath"));
    PatrolAI* guard = scene.Get<PatrolAI>("Guard");
    EXPECT_TRUE(guard->firePath.empty());
    // Calling the trigger directly leaves players and keys out; with no points to run through, the
    // next step already ends in panic.
    scene.Get<Sabotage>("Point")->Trigger();
    scene.Step();
    EXPECT_EQ(guard->state, kGuardPanic);
}

TEST(FireRun, ANewRunStartsFromTheFirstPoint) {
    Scene scene(FireRunLevel("SabotageTestFire"));
    PatrolAI* guard = scene.Get<PatrolAI>("Guard");
    guard->firePathIndex = 2;  // left at the end by an earlier run
    guard->state = kGuardAtPost;
    SendGuardToFire(scene.Find("Guard"));
    EXPECT_EQ(guard->firePathIndex, 0);
    scene.Step();
    EXPECT_EQ(guard->state, kGuardFireRun);
    // Index 2 was past the last of the two points, so without the reset the guard would not be
    // aiming at the first one here.
    EXPECT_FLOAT_EQ(guard->targetPoint.x, -300.0f);

    // A run under way (here paused by an alert) goes on from where it is.
    guard->firePathIndex = 1;
    guard->state = kGuardAlert;
    // The return state is what tells a paused run from a new one: the guard at its post above had
    // its index reset to 0, while here index 1 must survive.
    guard->returnState = kGuardFireRun;
    SendGuardToFire(scene.Find("Guard"));
    EXPECT_EQ(guard->firePathIndex, 1);
}

}  // namespace
