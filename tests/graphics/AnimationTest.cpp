/*
 * Checks how animations are gathered from atlas entries and played on a sprite, and how a plain
 * sprite sheet is stepped. Each test gets a fresh engine, two hand-filled atlases and one object
 * with a sprite. While its timer is above zero a play call counts it down by gFrameTime and leaves
 * the index alone; once it has run out, the call shows a frame, moves the index and reloads the
 * timer with the delay. gFrameTime is a global, so SetUp writes it again before each test.
 */
#include <gtest/gtest.h>

#include "Components/Animation.h"
#include "Components/Sprite.h"
#include "Core/CoreEngine.h"
#include "Graphics/Graphic.h"
#include "Time/FrameClock.h"

namespace {

using namespace Engine;

class AnimationTest : public ::testing::Test {
protected:
    // Must stay above graphic, whose initializer takes this member's address: members are built in
    // the order they are declared.
    CoreEngine engine;
    std::shared_ptr<Graphic> graphic = std::make_shared<Graphic>(&engine);
    GameObject* object = nullptr;
    Sprite* sprite = nullptr;

    void SetUp() override {
        engine.systems.push_back(graphic);
        TextureAtlas first;
        first.texture = 41;
        // The names are out of numeric order and the matches for "Door_" lie in both atlases, so a
        // load that sorted names, or stopped at the first atlas, would give other frames.
        first.entries = {Entry("Door_10", 1, 0.1f), Entry("Door_2", 2, 0.2f), Entry("Lamp_0", 3, 0.3f)};
        TextureAtlas second;
        second.texture = 42;
        second.entries = {Entry("BigDoor_0", 4, 0.4f), Entry("Door_3", 5, 0.5f)};
        graphic->atlases = {first, second};
        object = engine.CreateObject("Door");
        sprite = object->AddComponent<Sprite>();
        sprite->spriteSource = "Keep";
        // An eighth of a second is exact in binary, so timers such as 0.5 count down to exactly
        // zero and the call numbers below are stable.
        gFrameTime = 0.125;
    }

    // Each entry has its own mesh number and u offset, which lets a test tell from the result
    // which entry a value came from.
    static AtlasEntry Entry(const std::string& name, unsigned vao, float u) {
        AtlasEntry e;
        e.name = name;
        e.mesh.vertexArray = vao;
        e.uvOffset = Vec2(u, 0);
        return e;
    }

    // Frame i has the x offset i, so sprite->frameOffset.x reads directly as the number of the
    // frame on show. Texture 9 and mesh 99 occur in neither atlas.
    Animation Frames(int n) {
        Animation a;
        a.textureId = 9;
        a.mesh.vertexArray = 99;
        for (int i = 0; i < n; ++i) a.frames.push_back(Vec2(static_cast<float>(i), 0));
        return a;
    }
};

TEST_F(AnimationTest, LoadFollowsAtlasOrderAndTakesTheLastMatch) {
    Animation a = LoadAtlasAnimation("Door_", object);
    ASSERT_EQ(a.frames.size(), 4u);
    EXPECT_FLOAT_EQ(a.frames[0].x, 0.1f);  // "Door_10" is listed before "Door_2"
    EXPECT_FLOAT_EQ(a.frames[1].x, 0.2f);
    EXPECT_FLOAT_EQ(a.frames[2].x, 0.4f);  // "BigDoor_0" holds the key in the middle
    EXPECT_FLOAT_EQ(a.frames[3].x, 0.5f);
    // Texture and mesh come from the last match, "Door_3" in the second atlas, while the sprite's
    // source and offset below come from the first, "Door_10". An animation has one texture for all
    // its frames.
    EXPECT_EQ(a.textureId, 42u);
    EXPECT_EQ(a.mesh.vertexArray, 5u);
    EXPECT_EQ(a.index, 0);
    EXPECT_EQ(sprite->spriteSource, "Door_10");
    EXPECT_FLOAT_EQ(sprite->frameOffset.x, 0.1f);
    EXPECT_EQ(sprite->textureId, 0u);  // left to the play functions
    // A null object is accepted: the frames are still collected, with no sprite to update.
    EXPECT_EQ(LoadAtlasAnimation("", nullptr).frames.size(), 5u);
}

// With no frames, playing never reports an end and leaves the sprite's offset at 7, yet it still
// hands over the animation's texture and mesh, so texture 3 becomes 0.
TEST_F(AnimationTest, KeyWithoutMatch) {
    sprite->frameOffset = Vec2(7, 7);
    sprite->textureId = 3;
    Animation a = LoadAtlasAnimation("Nothing", object);
    EXPECT_TRUE(a.frames.empty());
    EXPECT_EQ(a.textureId, 0u);
    EXPECT_EQ(sprite->spriteSource, "Keep");
    float timer = 0;
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(PlayAnimationForward(object, timer, 0, a));
    EXPECT_FLOAT_EQ(sprite->frameOffset.x, 7);
    EXPECT_EQ(sprite->textureId, 0u);
    EXPECT_EQ(sprite->mesh.vertexArray, 0u);
    EXPECT_FALSE(PlayAnimationBackward(object, timer, 0, a));
    EXPECT_FALSE(PlayAnimationBackward(object, timer, 0, a));
    EXPECT_FLOAT_EQ(sprite->frameOffset.x, 7);
}

// Forward play shows the frame at the index and then adds one, returning true when that was the
// last frame. An index outside the frames restarts at 0 and returns false, even with a single
// frame: {1, 1} shows frame 0 and ends at 1.
TEST_F(AnimationTest, ForwardSteps) {
    // index before, frames, result, offset shown, index after
    struct Case {
        int before, frames;
        bool result;
        float shown;
        int after;
    } cases[] = {{0, 3, false, 0, 1}, {2, 3, true, 2, 3}, {3, 3, false, 0, 1}, {5, 3, false, 0, 1},
                 {-2, 3, false, 0, 1}, {0, 1, true, 0, 1}, {1, 1, false, 0, 1}};
    for (const Case& c : cases) {
        Animation a = Frames(c.frames);
        a.index = c.before;
        // No frame has the offset -1, so this value surviving the call means that nothing was
        // shown.
        sprite->frameOffset = Vec2(-1, -1);
        float timer = 0;
        EXPECT_EQ(PlayAnimationForward(object, timer, 0.25f, a), c.result) << c.before << "/" << c.frames;
        EXPECT_FLOAT_EQ(sprite->frameOffset.x, c.shown);
        EXPECT_EQ(a.index, c.after);
        EXPECT_FLOAT_EQ(timer, 0.25f);
        EXPECT_EQ(sprite->textureId, 9u);
        EXPECT_EQ(sprite->mesh.vertexArray, 99u);
    }
}

// Backward play subtracts one first and then shows, returning true on reaching frame 0. From an
// index of 0 or less it shows the last frame and leaves the index at the frame count minus 2: 3
// frames give 1, one frame gives -1, and no frames give -2 with the offset untouched.
TEST_F(AnimationTest, BackwardSteps) {
    struct Case {
        int before, frames;
        bool result;
        float shown;
        int after;
    } cases[] = {{3, 3, false, 2, 2}, {1, 3, true, 0, 0}, {0, 3, false, 2, 1}, {-1, 3, false, 2, 1},
                 {0, 1, false, 0, -1}, {5, 3, false, 2, 2},  // past the end: steps from the last frame
                 {4, 0, false, -1, -2}};
    for (const Case& c : cases) {
        Animation a = Frames(c.frames);
        a.index = c.before;
        sprite->frameOffset = Vec2(-1, -1);
        float timer = 0;
        EXPECT_EQ(PlayAnimationBackward(object, timer, 0.25f, a), c.result) << c.before << "/" << c.frames;
        EXPECT_FLOAT_EQ(sprite->frameOffset.x, c.shown) << c.before << "/" << c.frames;
        EXPECT_EQ(a.index, c.after) << c.before << "/" << c.frames;
    }
}

// Forward play ends with the index at 3, one past the last frame, which is where backward play has
// to start to show frame 2 first. The zero delay makes every call advance.
TEST_F(AnimationTest, ForwardThenBackwardStopsOnFrameZero) {
    Animation a = Frames(3);
    float timer = 0;
    std::vector<bool> results;
    for (int i = 0; i < 3; ++i) results.push_back(PlayAnimationForward(object, timer, 0, a));
    EXPECT_EQ(results, (std::vector<bool>{false, false, true}));
    results.clear();
    std::vector<float> shown;
    while (a.index > 0) {
        results.push_back(PlayAnimationBackward(object, timer, 0, a));
        shown.push_back(sprite->frameOffset.x);
    }
    EXPECT_EQ(results, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(shown, (std::vector<float>{2, 1, 0}));
}

TEST_F(AnimationTest, TimerHoldsEachFrame) {
    // Timer 0.5, delay 0.5, frame time 0.125: four calls count down, the fifth advances.
    Animation a = Frames(4);
    float timer = 0.5f;
    std::vector<int> advances;
    for (int call = 1; call <= 15; ++call) {
        const int before = a.index;
        PlayAnimationForward(object, timer, 0.5f, a);
        if (a.index != before) advances.push_back(call);
    }
    EXPECT_EQ(advances, (std::vector<int>{5, 10, 15}));
    // The index is now 3 of 4 frames, so two backward steps reach 1 and no restart disturbs the
    // count.
    timer = 0.5f;
    advances.clear();
    for (int call = 1; call <= 10; ++call) {
        const int before = a.index;
        PlayAnimationBackward(object, timer, 0.5f, a);
        if (a.index != before) advances.push_back(call);
    }
    EXPECT_EQ(advances, (std::vector<int>{5, 10}));
}

TEST_F(AnimationTest, ResetAndSetFrame) {
    Animation a = Frames(3);
    a.index = 2;
    float timer = 0;
    ResetAnimation(object, timer, 0.75f, a);
    EXPECT_EQ(a.index, 0);
    EXPECT_FLOAT_EQ(timer, 0.75f);
    EXPECT_FLOAT_EQ(sprite->frameOffset.x, 0);
    SetAnimationFrame(object, a, 2);
    EXPECT_EQ(a.index, 2);
    EXPECT_FLOAT_EQ(sprite->frameOffset.x, 2);
    // Frame 3 is one past the end of three frames; the request is ignored and both index and
    // offset keep their values.
    SetAnimationFrame(object, a, 3);
    EXPECT_EQ(a.index, 2);
    EXPECT_FLOAT_EQ(sprite->frameOffset.x, 2);
    timer = 0;
    PlayAnimationForward(object, timer, 0, a);
    EXPECT_FLOAT_EQ(sprite->frameOffset.x, 2);  // the set frame shows once more
}

// Uses the sprite's own default timer and delay. The first call only uses up the timer; after that
// each call advances, so the default delay must not hold a frame at this frame time.
TEST_F(AnimationTest, FreshSpriteTimerAdvancesAfterItsFirstSixtieth) {
    gFrameTime = 1.0 / 60.0;
    Animation a = Frames(3);
    EXPECT_FALSE(PlayAnimationForward(object, sprite->frameTimer, sprite->frameDelay, a));
    EXPECT_EQ(a.index, 0);
    for (int i = 1; i <= 3; ++i) {
        PlayAnimationForward(object, sprite->frameTimer, sprite->frameDelay, a);
        EXPECT_EQ(a.index, i);
    }
}

TEST_F(AnimationTest, SpriteSheetSetUpAndSteps) {
    SetupSpriteSheet(sprite, 4, 2, "belt.png", 0.5f);
    EXPECT_TRUE(sprite->animationSet);
    EXPECT_EQ(sprite->spriteSource, "belt.png");
    EXPECT_FLOAT_EQ(sprite->sheetStep.x, 0.25f);
    EXPECT_FLOAT_EQ(sprite->sheetStep.y, 0.5f);
    EXPECT_FLOAT_EQ(sprite->animationDelay, 0.5f);
    // The flag picks the axis: false sets x to 3 * 0.25 = 0.75, true sets y to 1 * 0.5, and
    // neither call disturbs the other axis.
    SetSheetFrame(sprite, 3, false);
    SetSheetFrame(sprite, 1, true);
    EXPECT_FLOAT_EQ(sprite->sheetOffset.x, 0.75f);
    EXPECT_FLOAT_EQ(sprite->sheetOffset.y, 0.5f);

    // Setting up again restarts the sheet: x begins at 1 and not at the 0.75 left from above, so
    // the first step gives 0.75.
    SetupSpriteSheet(sprite, 4, 1, "belt.png", 0.0f);
    std::vector<float> xs;
    for (int i = 0; i < 12; ++i) {
        StepSheetFrame(sprite, 0.0f);
        xs.push_back(sprite->sheetOffset.x);
    }
    // The restart is decided before the step and only for an offset below zero. Offset 0 therefore
    // still steps to -0.25, and the next call starts over from 1, giving five values for four
    // columns.
    EXPECT_EQ(xs, (std::vector<float>{0.75f, 0.5f, 0.25f, 0, -0.25f, 0.75f, 0.5f, 0.25f, 0, -0.25f, 0.75f, 0.5f}));
    EXPECT_FLOAT_EQ(sprite->sheetOffset.y, 1.0f);
}

// The setup also loads the timer, so the first step waits as long as later ones: four calls count
// 0.5 down and the fifth moves the sheet.
TEST_F(AnimationTest, SheetStepWaitsForItsDelay) {
    SetupSpriteSheet(sprite, 4, 1, "belt.png", 0.5f);
    std::vector<int> steps;
    // The x offset right after setup; another start value would count call 1 as a step.
    float last = 1.0f;
    for (int call = 1; call <= 10; ++call) {
        StepSheetFrame(sprite, 0.5f);
        if (sprite->sheetOffset.x != last) steps.push_back(call);
        last = sprite->sheetOffset.x;
    }
    EXPECT_EQ(steps, (std::vector<int>{5, 10}));
}

}  // namespace
