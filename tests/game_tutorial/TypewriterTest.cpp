// The typewriter boxes: typing speed, line feeds, the fade, slots taken once, unset properties.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "TutorialScene.h"

namespace {

using namespace Engine;
using namespace TutorialTest;
using QuilloTest::LevelText;
using QuilloTest::Scene;
using QuilloTest::SceneOptions;

// Steps until the slot reaches the state (or the frames run out); the frames stepped.
int StepUntilSlotIs(Scene& scene, size_t slot, uint8_t state, int frames = 2000) {
    // The state is checked before stepping, so a slot already there gives 0. Running out of frames
    // gives -1, which is why callers assert a result of at least 0.
    for (int i = 0; i < frames; ++i) {
        if (Boxes(scene)->slots[slot].state == state) return i;
        scene.Step();
    }
    return -1;
}

TEST(Typewriter, PropertiesTheLevelFileLeavesOutStartAtZeroAndMakeNoBoxes) {
    // Built without an owner or a level, so the values are the constructor's own and not ones read
    // from a file.
    GameText plain(nullptr);
    EXPECT_EQ(plain.maxTextShow, 0);
    EXPECT_EQ(plain.maxTextCount, 0);
    EXPECT_EQ(plain.fadingTime, 0.0f);
    EXPECT_EQ(plain.perCharacter, 0.0f);
    EXPECT_EQ(plain.speed, 0.0f);
    EXPECT_EQ(plain.fadingSpeed, 0.0f);
    EXPECT_EQ(plain.defaultText, "");

    Scene scene(LevelText({ObjectXml("GameText", {TransformXml(0, 0, 1500, 1, 1), ComponentXml("GameText", {})})}));
    GameText* boxes = Boxes(scene);
    ASSERT_NE(boxes, nullptr);
    EXPECT_FLOAT_EQ(boxes->scaleX, 420.0f);
    EXPECT_FLOAT_EQ(boxes->scaleY, 115.0f);
    // With no slots the line is still accepted and waits in the queue. AddText reports failure
    // below, where there are no boxes at all.
    EXPECT_TRUE(GameText::AddText(boxes, "Anyone there?", 0.005f, 0));
    scene.Step(30);
    EXPECT_TRUE(boxes->slots.empty());
    EXPECT_EQ(scene.Find("GameText0").get(), nullptr);
    ASSERT_EQ(boxes->pendingLines.size(), 1u);
    EXPECT_EQ(boxes->pendingLines.front().text, "Anyone there?");
    EXPECT_FALSE(GameText::AddText(nullptr, "Nobody", 0.005f, 0));
}

struct SpeedCase {
    double frameTime;
    float delay;
    // The delay divided by the frame time, rounded up to whole frames. 0.09 s at 60 frames a
    // second is 5.4 frames, so 6, and 0.05 s at 30 is 1.5, so 2. A delay shorter than a frame
    // still costs one.
    int framesPerCharacter;
};

class TypewriterSpeed : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(TypewriterSpeed, TypesOneCharacterOnceTheDelayHasPassedAtMostOneAFrame) {
    const SpeedCase c = GetParam();
    SceneOptions options;
    options.frameTime = c.frameTime;
    Scene scene(LevelText({GameTextXml()}), options);
    // Far longer than the twelve characters awaited, so the line cannot finish typing while it is
    // being measured.
    const std::string line(200, 'x');
    GameText::AddText(Boxes(scene), line, c.delay, 0);
    // Counting starts in the frame where typing begins, with nothing shown yet. Frames spent
    // before that would spoil the sum.
    ASSERT_GE(StepUntilSlotIs(scene, 0, GameTextSlot::kType), 0);
    const int frames = 12 * c.framesPerCharacter;
    int shown = Boxes(scene)->slots[0].shownCount;
    EXPECT_EQ(shown, 0);
    for (int i = 1; i <= frames; ++i) {
        scene.Step();
        const int now = Boxes(scene)->slots[0].shownCount;
        // At 30 frames a second a 0.005 s delay passes more than six times per frame, yet one
        // character at most may appear.
        EXPECT_LE(now - shown, 1) << "frame " << i;
        shown = now;
    }
    EXPECT_EQ(shown, 12);
    EXPECT_EQ(Shown(scene, 0), std::string(12, 'x'));
}

INSTANTIATE_TEST_SUITE_P(Delays, TypewriterSpeed,
                         ::testing::Values(SpeedCase{1.0 / 60.0, 0.005f, 1}, SpeedCase{1.0 / 60.0, 0.09f, 6},
                                           SpeedCase{1.0 / 30.0, 0.005f, 1}, SpeedCase{1.0 / 30.0, 0.05f, 2}));

TEST(Typewriter, LineFeedsAreTypedAsCharactersAndTheBoxFadesBackToItsDefault) {
    Scene scene(LevelText({GameTextXml({{"defaultText", "..."}})}));
    GameText* boxes = Boxes(scene);
    // A box with no line to show holds the default text.
    EXPECT_EQ(Shown(scene, 0), "...");
    GameText::AddText(boxes, "ab\ncd", 0.005f, 0);
    ASSERT_GE(StepUntilSlotIs(scene, 0, GameTextSlot::kType), 0);
    // At one character a frame, three frames show "ab" and the line feed, which takes a turn like
    // any letter.
    scene.Step(3);
    EXPECT_EQ(Shown(scene, 0), "ab\n");
    scene.Step(2);
    EXPECT_EQ(Shown(scene, 0), "ab\ncd");
    // A fully typed line stays in the typing state while it is held for reading, so this state
    // does not mean that characters are still missing.
    EXPECT_EQ(boxes->slots[0].state, GameTextSlot::kType);
    Sprite* frame = boxes->slots[0].frameObject->GetComponent<Sprite>();
    EXPECT_TRUE(frame->enabled);

    // Five characters: seen for 5 x 0.05 + 0.5 s, held as long, then the fade.
    const int typedToFade = StepUntilSlotIs(scene, 0, GameTextSlot::kFade);
    // Five characters give 0.25 + 0.5 = 0.75 s, and twice that is 1.5 s or 90 frames. Three frames
    // of slack cover those already stepped and rounding.
    EXPECT_NEAR(typedToFade, 2 * 0.75 * 60, 3);
    SpriteText* text = boxes->slots[0].textObject->GetComponent<SpriteText>();
    // Despite its name, transparency works as opacity here: 1 is fully visible and the fade lowers
    // it. Frame, text and height must each move in every one of the ten frames.
    float opacity = frame->transparency, alpha = text->alpha, rise = boxes->slots[0].offsetY;
    for (int i = 0; i < 10; ++i) {
        scene.Step();
        EXPECT_LT(frame->transparency, opacity);
        EXPECT_LT(text->alpha, alpha);
        EXPECT_GT(boxes->slots[0].offsetY, rise);
        opacity = frame->transparency, alpha = text->alpha, rise = boxes->slots[0].offsetY;
    }
    ASSERT_GE(StepUntilSlotIs(scene, 0, GameTextSlot::kFree, 60), 0);
    // One more frame lets the box go back to its default text and full opacity after it has become
    // free.
    scene.Step();
    EXPECT_EQ(Shown(scene, 0), "...");
    EXPECT_EQ(boxes->slots[0].text, "...");
    EXPECT_FALSE(frame->enabled);
    EXPECT_FLOAT_EQ(frame->transparency, 1.0f);
    EXPECT_FLOAT_EQ(text->alpha, 1.0f);
    EXPECT_TRUE(boxes->activeSlots.empty());
}

TEST(Typewriter, TwoLinesEnterOnSuccessiveFramesTheOlderShrinksAboveTheNewer) {
    Scene scene(LevelText({GameTextXml()}));
    GameText* boxes = Boxes(scene);
    GameText::AddText(boxes, "First line", 0.005f, 0);
    GameText::AddText(boxes, "Second line", 0.005f, 0);
    // Both lines are queued already, but one step takes in a single line. The second enters on the
    // next step.
    scene.Step();
    EXPECT_EQ(boxes->activeSlots.size(), 1u);
    scene.Step();
    ASSERT_EQ(boxes->activeSlots.size(), 2u);
    // Forty frames give the boxes time to settle, so the sizes compared below are the final ones.
    scene.Step(40);
    const Transform* older = boxes->slots[0].frameObject->GetComponent<Transform>();
    const Transform* newer = boxes->slots[1].frameObject->GetComponent<Transform>();
    // The older box ends at 0.8 of the newer one's width, sits higher and is dimmed to about 0.8
    // opacity.
    EXPECT_NEAR(older->scale.x, 0.8f * newer->scale.x, 0.01f);
    EXPECT_GT(older->translation.y, newer->translation.y);
    EXPECT_LT(boxes->slots[0].frameObject->GetComponent<Sprite>()->transparency, 0.81f);
    EXPECT_FLOAT_EQ(boxes->slots[1].frameObject->GetComponent<Sprite>()->transparency, 1.0f);
}

TEST(Typewriter, AFadedBoxStillListedIsNotTakenAgainSoEachLineTypesOnceAtItsOwnSpeed) {
    // Two boxes: a long line and a short one; the short one fades first while the long one stays.
    Scene scene(LevelText({GameTextXml({{"maxTextCount", "2"}, {"maxTextShow", "3"}, {"fadingTime", "0.2"}})}));
    GameText* boxes = Boxes(scene);
    GameText::AddText(boxes, std::string(40, 'a'), 0.005f, 0);
    GameText::AddText(boxes, "hi", 0.005f, 1);
    scene.Step(3);
    ASSERT_EQ(boxes->activeSlots.size(), 2u);
    // Slot 1 has finished with "hi" but is still listed, because the long line in slot 0 keeps
    // going. A free state alone therefore does not mean that a slot can be reused.
    ASSERT_GE(StepUntilSlotIs(scene, 1, GameTextSlot::kFree), 0);
    ASSERT_NE(boxes->slots[0].state, GameTextSlot::kFree);
    ASSERT_EQ(boxes->activeSlots.size(), 2u);

    // Both slots are listed at this point, so this line has to wait until one really leaves the
    // list.
    GameText::AddText(boxes, "hello", 0.005f, 0);
    std::vector<int> last(boxes->slots.size(), 0);
    bool typedHello = false;
    for (int i = 0; i < 600 && !typedHello; ++i) {
        scene.Step();
        const std::vector<size_t> listed(boxes->activeSlots.begin(), boxes->activeSlots.end());
        // The set drops repeats, so it is smaller than the list as soon as one slot index appears
        // twice.
        EXPECT_EQ(std::set<size_t>(listed.begin(), listed.end()).size(), listed.size()) << "frame " << i;
        for (size_t s = 0; s < boxes->slots.size(); ++s) {
            const GameTextSlot& slot = boxes->slots[s];
            if (slot.text == "hello") {
                // A slot handled twice in one frame would type two characters. On the first frame
                // of "hello" the old count may still be that of "hi", which makes the difference
                // negative and passes.
                EXPECT_LE(slot.shownCount - last[s], 1) << "frame " << i;
                if (slot.shownCount == 5) typedHello = true;
            }
            last[s] = slot.shownCount;
        }
    }
    EXPECT_TRUE(typedHello);
}

TEST(Typewriter, WithOneBoxOnShowASecondLineWaitsForTheFirstToLeave) {
    // Three boxes exist but one may be on show, so it is the display limit that holds the second
    // line back, not a lack of slots.
    Scene scene(LevelText({GameTextXml({{"maxTextShow", "1"}, {"fadingTime", "0.2"}})}));
    GameText* boxes = Boxes(scene);
    GameText::AddText(boxes, "one", 0.005f, 0);
    GameText::AddText(boxes, "two", 0.005f, 0);
    scene.Step(2);
    EXPECT_EQ(boxes->activeSlots.size(), 1u);
    EXPECT_EQ(boxes->pendingLines.size(), 1u);
    ASSERT_GE(StepUntilSlotIs(scene, 0, GameTextSlot::kFade), 0);
    // The second line is still queued when the first begins to fade. The place opens up after the
    // fade is over.
    EXPECT_EQ(boxes->pendingLines.size(), 1u);
    ASSERT_GE(StepUntilSlotIs(scene, 0, GameTextSlot::kFree, 60), 0);
    scene.Step(2);
    EXPECT_TRUE(boxes->pendingLines.empty());
    // The slot is looked up through activeSlots because the second line may have gone into a
    // different box from the first.
    EXPECT_EQ(boxes->slots[boxes->activeSlots.front()].text, "two");
}

}  // namespace
