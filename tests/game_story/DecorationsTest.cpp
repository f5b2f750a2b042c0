// Guide arrows, sliding decorations, the hidden room's cover, falling snow and the closing
// slideshow, through the scene harness.
#include "StoryScene.h"

#include <cmath>
#include <cstdlib>

#include "Components/BoxCollision.h"
#include "Components/RigidBody.h"
#include "Components/Sprite.h"
#include "Components/Transform.h"
#include "Game/Logic/Arrow/Arrow.h"
#include "Game/Logic/CutsceneScript/CutsceneScript.h"
#include "Game/Logic/DecoLogic/DecoLogic.h"
#include "Game/Logic/Snowflake/Snowflake.h"
#include "Game/Shared/Decorations.h"
#include "Game/Shared/LevelIds.h"
#include "Script/Script.h"

namespace {

using namespace Engine;
using namespace StoryTest;
using namespace QuilloTest::LevelXml;
using QuilloTest::Scene;

// Always named Player1, which is the name the hidden room test uses to move the player away again.
// The collision box (48) is smaller than the picture (64).
std::string Player(float x, float y) {
    return ObjectXml("Player1", {TransformXml(x, y, 10, 64, 64), SpriteXml("RedElfFront_0"),
                                 QuilloTest::BodyXml(0), QuilloTest::BoxXml(48, 48),
                                 ComponentXml("PlayerLogic", {{"no", "1"}})});
}

// This function hides the component class of the same name inside this namespace, so the tests
// have to write Engine::Arrow when they mean the class.
std::string Arrow(const std::string& name, float x) {
    return ObjectXml(name, {TransformXml(x, 0, 5, 64, 64), SpriteXml("arrow_0"), ComponentXml("Arrow", {})});
}

// The frames at which an arrow's picture changes, over the given number of frames.
std::vector<int> Changes(Scene& scene, const std::string& name, int frames) {
    std::vector<int> at;
    Vec2 last = scene.Get<Sprite>(name)->frameOffset;
    // Counting starts at 1, so an entry is the number of steps taken when the new picture was
    // first seen. Each frame is compared with the one before, not with the first, so a return to
    // an earlier picture counts as a change too.
    for (int frame = 1; frame <= frames; ++frame) {
        scene.Step();
        const Vec2 now = scene.Get<Sprite>(name)->frameOffset;
        if (!(now == last)) at.push_back(frame);
        last = now;
    }
    return at;
}

// At 60 frames a second 1.3 seconds are 78 frames; the gap is expected at 79, give or take one.
// Only the gaps between changes are compared, so the time up to the first change does not matter.
// The 400 frames leave room for about five changes.
TEST(Arrows, OneArrowShowsANewFrameEveryOnePointThreeSeconds) {
    Scene scene(LevelText({Arrow("Arrow1", 0)}));
    ASSERT_EQ(scene.Get<Engine::Arrow>("Arrow1")->frames.frames.size(), 4u);
    EXPECT_FLOAT_EQ(gArrowFrameDelay, 1.3f);
    const std::vector<int> at = Changes(scene, "Arrow1", 400);
    ASSERT_GE(at.size(), 3u);
    for (size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 79, 1) << i;
}

// Both arrows take their frame time from the same timer, so 1.3 seconds are used up in about 39
// frames instead of 78. Changes of either arrow go into one list in frame order; if both changed
// in the same frame, the list would hold that frame twice and the gap of 0 would fail the check
// below.
TEST(Arrows, TwoArrowsShareOneTimerWhichRunsDownTwiceAsFast) {
    Scene scene(LevelText({Arrow("Arrow1", -100), Arrow("Arrow2", 100)}));
    std::vector<int> changes;
    Vec2 last[2] = {scene.Get<Sprite>("Arrow1")->frameOffset, scene.Get<Sprite>("Arrow2")->frameOffset};
    for (int frame = 1; frame <= 400; ++frame) {
        scene.Step();
        for (int a = 0; a < 2; ++a) {
            const Vec2 now = scene.Get<Sprite>(a ? "Arrow2" : "Arrow1")->frameOffset;
            if (!(now == last[a])) changes.push_back(frame);
            last[a] = now;
        }
    }
    // One change at a time, about every 40 frames: the timer loses two frame times a frame.
    ASSERT_GE(changes.size(), 8u);
    for (size_t i = 1; i < changes.size(); ++i) EXPECT_NEAR(changes[i] - changes[i - 1], 40, 2) << i;
}

// One slide. The origin is kept as text so that the level file and the test's own strtof start
// from the same digits. The frame count is the distance divided by the step: 150 at 10 a frame
// takes 15 frames, 100 at 5 a frame takes 20.
struct SlideCase {
    const char* name;
    int direction;
    const char* originX;  // as the level file writes them
    const char* originY;
    float moveX, moveY;  // from the origin to the end
    int frames;
};
// GoogleTest finds this overload by argument type and prints the case's name in failures instead
// of the raw bytes of the struct.
void PrintTo(const SlideCase& c, std::ostream* os) { *os << c.name; }

class Slide : public ::testing::TestWithParam<SlideCase> {};

// The player stands 120 below the origin, near enough to set the slide off from the first frame.
// Positions are compared exactly, without a tolerance, because the decoration has to be put on its
// end and not merely close to it.
TEST_P(Slide, ADecorationSlidesToExactlyItsEndWhileAPlayerIsNearAndStaysThere) {
    const SlideCase c = GetParam();
    const float x = std::strtof(c.originX, nullptr), y = std::strtof(c.originY, nullptr);
    const float endX = x + c.moveX, endY = y + c.moveY;
    const std::string deco = ObjectXml(
        "Crate", {ComponentXml("Transform", {{"translationX", c.originX}, {"translationY", c.originY},
                                             {"translationZ", "5"}, {"scaleX", "64"}, {"scaleY", "64"}}),
                  SpriteXml("CrateTop"), ComponentXml("DecoLogic", {{"Moving Direction", std::to_string(c.direction)}})});
    Scene scene(LevelText({Player(x, y - 120.0f), deco}));
    Transform* place = scene.Get<Transform>("Crate");
    ASSERT_EQ(place->translation.x, x);
    // One step short of the end. Both coordinates have to be tested together: in a horizontal
    // slide y equals its end value from the start, so y alone would say the slide was over.
    scene.Step(c.frames - 1);
    EXPECT_FALSE(place->translation.x == endX && place->translation.y == endY) << "one frame early";
    // The last step lands on the end (a rounding short of it takes one more frame).
    scene.Step();
    if (!(place->translation.x == endX && place->translation.y == endY)) scene.Step();
    EXPECT_EQ(place->translation.x, endX);
    EXPECT_EQ(place->translation.y, endY);
    // Another second with the player still near: the decoration must neither overshoot nor start a
    // second slide.
    scene.Step(60);
    EXPECT_EQ(place->translation.x, endX);
    EXPECT_EQ(place->translation.y, endY);
}

// The fractional origins are ones where fifteen steps of 10 (or twenty of 5) in float do not add up
// to the end position computed at once.
INSTANTIATE_TEST_SUITE_P(
    Directions, Slide,
    ::testing::Values(SlideCase{"Right", 3, "400", "0", 150.0f, 0.0f, 15},
                      SlideCase{"Left", 2, "400", "0", -150.0f, 0.0f, 15},
                      SlideCase{"Up", 0, "0", "0", 0.0f, 100.0f, 20},
                      SlideCase{"Down", 1, "0", "0", 0.0f, -100.0f, 20},
                      SlideCase{"RightFromAFraction", 3, "-20.9199", "0", 150.0f, 0.0f, 15},
                      SlideCase{"LeftFromAFraction", 2, "-30.9894", "0", -150.0f, 0.0f, 15},
                      SlideCase{"UpFromAFraction", 0, "0", "-15.5601", 0.0f, 100.0f, 20},
                      SlideCase{"DownFromAFraction", 1, "0", "-30.9894", 0.0f, -100.0f, 20}),
    [](const ::testing::TestParamInfo<SlideCase>& info) { return std::string(info.param.name); });

// GetProperty hands out the address of the value itself. Equal addresses therefore prove that the
// copy and the original share the switch, while a write through the copy's direction pointer must
// change the copy alone and leave the original at kUp.
TEST(Decorations, ACopysDirectionIsItsOwnAndTheEditorSwitchIsShared) {
    DecoLogic original(nullptr);
    std::shared_ptr<Component> copy = original.Clone();
    EXPECT_EQ(copy->GetProperty("AddedDirection"), &gDecoAddedDirection);
    EXPECT_EQ(original.GetProperty("AddedDirection"), &gDecoAddedDirection);
    *static_cast<int32_t*>(copy->GetProperty("Moving Direction")) = DecoLogic::kRight;
    auto* deco = static_cast<DecoLogic*>(copy.get());
    EXPECT_EQ(deco->movingDirection, DecoLogic::kRight);
    EXPECT_EQ(original.movingDirection, DecoLogic::kUp);
    // Every construction puts the shared switch back.
    gDecoAddedDirection = true;
    DecoLogic another(nullptr);
    EXPECT_FALSE(gDecoAddedDirection);
}

// The player is 301 away, against 120 in the slide cases. Direction 3 moves along x and a full
// slide takes 15 frames, so after 30 frames any movement would show in x.
TEST(Decorations, AFarPlayerLeavesTheDecorationWhereItIs) {
    const std::string deco = ObjectXml("Crate", {TransformXml(0, 0, 5, 64, 64), SpriteXml("CrateTop"),
                                                 ComponentXml("DecoLogic", {{"Moving Direction", "3"}})});
    Scene scene(LevelText({Player(0, -301), deco}));
    scene.Step(30);
    EXPECT_EQ(scene.Get<Transform>("Crate")->translation.x, 0.0f);
}

// A transparency of 1 is fully shown and 0 fully hidden. The fade changes it by about 1/60 a
// frame, so 30 frames leave about 0.5.
TEST(Decorations, TheHiddenRoomFadesWhileAPlayerIsInsideAndComesBackAfter) {
    const std::string room =
        ObjectXml("HiddenRoom", {TransformXml(0, 0, 50, 300, 300), SpriteXml("WallTile"),
                                 QuilloTest::BodyXml(2), QuilloTest::BoxXml(300, 300), ComponentXml("DecoLogic", {})});
    Scene scene(LevelText({Player(0, 0), room}));
    Sprite* cover = scene.Get<Sprite>("HiddenRoom");
    scene.Step(30);
    EXPECT_NEAR(cover->transparency, 0.5f, 0.02f);
    // 65 frames inside in all, five more than the fade needs, so the exact 0 also shows that the
    // value stops there and does not go negative.
    scene.Step(35);
    EXPECT_EQ(cover->transparency, 0.0f);
    EXPECT_EQ(scene.Get<Transform>("HiddenRoom")->translation.x, 0.0f);  // it never slides
    // The room's box reaches 150 to each side, so x = 1000 is well outside. Again 65 frames are
    // given for a 60-frame fade, and the value has to stop at exactly 1.
    scene.Get<Transform>("Player1")->translation.x = 1000.0f;
    scene.Step(65);
    EXPECT_EQ(cover->transparency, 1.0f);
}

// All eight flakes are written at the origin of the level, so finding them within the view proves
// only that their start positions lie in range. Each is then pushed one unit below the lower edge
// to make it start again in the next step.
TEST(Snow, AFlakeBelowTheViewStartsAgainOneViewHigherAtARandomX) {
    std::string flakes;
    std::vector<std::string> objects;
    for (int i = 0; i < 8; ++i)
        objects.push_back(ObjectXml("Flake" + std::to_string(i),
                                    {TransformXml(0, 0, 45, 12, 12), SpriteXml("SnowflakeParticle"),
                                     QuilloTest::BodyXml(2, 1.0f, 0.0f), ComponentXml("Snowflake", {})}));
    Scene scene(LevelText(objects));
    int width = 0, height = 0;
    WindowSize(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    for (int i = 0; i < 8; ++i) {
        Transform* flake = scene.Get<Transform>("Flake" + std::to_string(i));
        // Spread over the view at the start.
        EXPECT_GE(flake->translation.x, -w / 2);
        EXPECT_LE(flake->translation.x, w / 2);
        EXPECT_GE(flake->translation.y, -h / 2);
        EXPECT_LE(flake->translation.y, h / 2);
        flake->translation.y = -h / 2 - 1.0f;
    }
    scene.Step();
    // Placed within the view's width, then carried on by one frame of its sway (at most 100 a second).
    const float sway = 100.0f / 60.0f;
    for (int i = 0; i < 8; ++i) {
        Transform* flake = scene.Get<Transform>("Flake" + std::to_string(i));
        // One view height above -h/2 - 1 is h/2 - 1. A fall of at most 150 a second adds 2.5 units
        // in one frame, so the flake ends near h/2 - 3.5, well inside the margin of 10.
        EXPECT_GT(flake->translation.y, h / 2 - 10.0f) << i;
        EXPECT_GE(flake->translation.x, -w / 2 - sway) << i;
        EXPECT_LE(flake->translation.x, w / 2 + sway) << i;
    }
    // It falls and sways: the body's velocity is set every frame.
    scene.Step(10);
    // Snowflake moves its object through the body's velocity, so the limits of fall and sway can
    // be read there directly.
    RigidBody* body = scene.Get<RigidBody>("Flake0");
    EXPECT_LT(body->velocity.y, 0.0f);
    EXPECT_GE(body->velocity.y, -150.0f);
    EXPECT_LE(std::fabs(body->velocity.x), 100.0f);
}

// Only objects with both components are counted, because a flake without a RigidBody has no
// velocity to fall with.
TEST(Snow, TheShippedSnowFileHoldsFallingFlakes) {
    Scene scene(ShippedLevel("SNOWING"));
    int flakes = 0;
    for (const auto& object : scene.Engine().objects)
        if (object->GetComponent<Snowflake>() && object->GetComponent<RigidBody>()) ++flakes;
    EXPECT_GE(flakes, 40);
}

// Six seconds are 360 frames and the turn is seen about one frame later. The limit of 1200 frames
// leaves room for three turns, which end near frame 1083; the loop stops early once the menu is
// asked for.
TEST(Slideshow, FourSlidesSixSecondsEachThenTheMainMenu) {
    const std::string show = ObjectXml("Slides", {TransformXml(0, 0, 10, 100, 100), SpriteXml("cutsceneSlide_1"),
                                                  ComponentXml("CutsceneScript", {})});
    Scene scene(LevelText({show}));
    CutsceneScript* script = scene.Get<CutsceneScript>("Slides");
    ASSERT_EQ(script->slides.size(), 4u);
    EXPECT_TRUE(SoundPlaying("endBg"));
    std::vector<int> turns;
    int menuAt = -1;
    for (int frame = 1; frame <= 1200 && menuAt < 0; ++frame) {
        // Read before the step, so that a turn is noted in the very frame in which it happens.
        const int before = script->current;
        scene.Step();
        if (script->current != before) turns.push_back(frame);
        if (scene.Engine().nextLevelId == LevelIds::Menu) menuAt = frame;
    }
    // Four slides give three turns. The last slide gets no six seconds of its own here, since the
    // menu is requested in the frame it appears.
    ASSERT_EQ(turns.size(), 3u);
    EXPECT_NEAR(turns[0], 361, 1);
    EXPECT_NEAR(turns[1] - turns[0], 361, 1);
    EXPECT_EQ(menuAt, turns[2]);  // the last slide and the message come together
    EXPECT_EQ(scene.Get<Sprite>("Slides")->frameOffset, script->slides[3]);
    // Stretched over the window every frame.
    int width = 0, height = 0;
    WindowSize(width, height);
    EXPECT_EQ(scene.Get<Transform>("Slides")->scale.x, static_cast<float>(width));
    EXPECT_EQ(scene.Get<Transform>("Slides")->scale.y, static_cast<float>(height));
}

// With no frames to show, the first step must already request the menu. The index stays at 0, so
// the empty list is never advanced through.
TEST(Slideshow, WithoutSlidesItEndsAtOnce) {
    QuilloTest::SceneOptions options;
    options.copyData = false;  // no sprite sheets: no frame holds "cutscene"
    const std::string show = ObjectXml("Slides", {TransformXml(0, 0, 10, 100, 100), SpriteXml("Menus/fader.png"),
                                                  ComponentXml("CutsceneScript", {})});
    Scene scene(LevelText({show}), options);
    ASSERT_TRUE(scene.Get<CutsceneScript>("Slides")->slides.empty());
    scene.Step();
    EXPECT_EQ(scene.Engine().nextLevelId, LevelIds::Menu);
    EXPECT_EQ(scene.Get<CutsceneScript>("Slides")->current, 0);
}

}  // namespace
