// The selection map through the scene harness with the shipped map file: the opening of the newest
// card, walking with keys and pads, locked cards, entering a card, and the view-sized pictures.
#include "StoryScene.h"

#include "Components/Sprite.h"
#include "Components/Transform.h"
#include "Game/Logic/LevelSelectionCard/LevelSelectionCard.h"
#include "Game/Logic/LevelSelectionPlayer/LevelSelectionPlayer.h"
#include "Game/Shared/LevelIds.h"
#include "Game/Shared/StageProgress.h"
#include "Platform/VirtualKeys.h"
#include "Script/Script.h"

namespace {

using namespace Engine;
using namespace StoryTest;
using QuilloTest::Scene;

// The order is the card index used by gStageCardIndex, gStageTargetCard, gLevelUnlocked and the
// walker's cardWidths: index 0 is StageOne.
const char* const kCards[4] = {"StageOne", "StageTwo", "StageThree", "StageFour"};

// The scene runs as the selection level itself. The tests rely on this: as long as nextLevelId is
// still Selection, no other level has been asked for.
QuilloTest::SceneOptions MapOptions() {
    QuilloTest::SceneOptions options;
    options.levelId = LevelIds::Selection;
    return options;
}

LevelSelectionPlayer* Walker(Scene& scene) { return scene.Get<LevelSelectionPlayer>("MapWalker"); }
float WalkerX(Scene& scene) { return scene.Get<Transform>("MapWalker")->translation.x; }
float CardX(Scene& scene, int card) { return scene.Get<Transform>(kCards[card])->translation.x; }

// Whether the card shows its open art (the frame offset of its open animation).
bool ShowsOpen(Scene& scene, int card) {
    // Both frame lists have to be filled, since the answer comes from comparing the sprite's
    // offset with the first open frame. Any other offset counts as not open.
    LevelSelectionCard* art = scene.Get<LevelSelectionCard>(kCards[card]);
    EXPECT_FALSE(art->openedFrames.frames.empty());
    EXPECT_FALSE(art->closedFrames.frames.empty());
    return scene.Get<Sprite>(kCards[card])->frameOffset == art->openedFrames.frames[0];
}

// Steps until the map is in the state (at most `limit` frames); the frames it took.
int StepUntilState(Scene& scene, int state, int limit = 400) {
    // The state is checked before each step, so a map already in the wanted state gives 0 and does
    // not move. A result of -1 means the limit ran out, which is why callers check for at least 0
    // when the exact count does not matter.
    for (int frames = 0; frames < limit; ++frames) {
        if (gStageSelectState == state) return frames;
        scene.Step();
    }
    return -1;
}

// Every card open and no opening due: the walker stands on `card`.
void OpenAll(int card) {
    // These globals have to be set before the Scene is built, because the walker takes its
    // starting state and place from them.
    for (bool& open : gLevelUnlocked) open = true;
    gLevelJustCompleted = false;
    gStageCardIndex = card;
}

// With an opening still due, the map does not start in kChoosing but runs through kClosing,
// kOpening and kWalking first. On the first visit the card is the one the walker already stands
// on, so the walk ends where it began.
TEST(SelectionMap, TheFirstVisitClosesAndReopensCardOneInPlace) {
    Scene scene(ShippedLevel("SelectionMap_v2"), MapOptions());
    ASSERT_TRUE(Walker(scene)->ready);
    EXPECT_EQ(gStageSelectState, LevelSelectionPlayer::kClosing);
    Transform* card = scene.Get<Transform>("StageOne");
    const float width = Walker(scene)->cardWidths[0];
    ASSERT_GT(width, 0.0f);

    scene.Step();
    EXPECT_NEAR(card->scale.x, width - 15.0f, 1e-3f);
    // The card loses 15 units of width a frame. The step above and the 13 counted here make 14
    // closing frames, and the opening takes 14 as well.
    EXPECT_EQ(StepUntilState(scene, LevelSelectionPlayer::kOpening), 13);
    EXPECT_TRUE(ShowsOpen(scene, 0));
    EXPECT_EQ(StepUntilState(scene, LevelSelectionPlayer::kWalking), 14);
    // Compared exactly, so the card must get its stored width back and not a value left by adding
    // steps of 15.
    EXPECT_EQ(card->scale.x, width);  // exactly the width it had
    EXPECT_GE(StepUntilState(scene, LevelSelectionPlayer::kChoosing), 0);
    EXPECT_EQ(gStageCardIndex, 0);
    EXPECT_EQ(WalkerX(scene), CardX(scene, 0));
    // The opening plays again at the next visit while no game over has cleared it.
    EXPECT_TRUE(gLevelJustCompleted);
}

// Finishing level one makes card two due to open. It must keep its closed art until the closing
// half is over, and only then does the walker set off towards it.
TEST(SelectionMap, AfterLevelOneCardTwoOpensAndTheWalkerWalksOntoIt) {
    OpenNextStageCard(LevelIds::One);
    Scene scene(ShippedLevel("SelectionMap_v2"), MapOptions());
    EXPECT_FALSE(ShowsOpen(scene, 1));
    EXPECT_TRUE(ShowsOpen(scene, 0));
    EXPECT_GE(StepUntilState(scene, LevelSelectionPlayer::kWalking), 0);
    EXPECT_TRUE(ShowsOpen(scene, 1));
    EXPECT_EQ(gStageTargetCard, 1);

    int frames = 0;
    float last = WalkerX(scene);
    while (gStageSelectState == LevelSelectionPlayer::kWalking && frames < 200) {
        scene.Step();
        ++frames;
        // The step that arrives changes the state to kChoosing and puts the walker on the card, so
        // it may be longer than 6 and is left out of this check.
        if (gStageSelectState == LevelSelectionPlayer::kWalking) {
            EXPECT_FLOAT_EQ(WalkerX(scene) - last, 6.0f) << frames;
            EXPECT_TRUE(scene.Get<ParticleEmitter>("MapWalker")->warmedUp);
        }
        last = WalkerX(scene);
    }
    // The division drops the remainder, which the last step takes up. A gap of 100 would need 16
    // frames: 15 steps of 6 make 90, and the sixteenth covers the other 10.
    EXPECT_EQ(frames, static_cast<int>((CardX(scene, 1) - CardX(scene, 0)) / 6.0f));
    EXPECT_EQ(gStageSelectState, LevelSelectionPlayer::kChoosing);
    EXPECT_EQ(gStageCardIndex, 1);
    EXPECT_EQ(WalkerX(scene), CardX(scene, 1));
    // The walker's particles belong to the walk: on in every walking frame, off again once it
    // stands.
    EXPECT_FALSE(scene.Get<ParticleEmitter>("MapWalker")->warmedUp);
}

// No opening is due, so the map is in kChoosing as soon as it is built. The walker must then stay
// on card index 2 for 30 frames without input, with the glow and the card's particles at the same
// x.
TEST(SelectionMap, BackFromGameOverEveryOpenCardShowsItsArtAndTheWalkerStands) {
    gLevelUnlocked[1] = gLevelUnlocked[2] = true;
    gLevelJustCompleted = false;
    gStageCardIndex = 2;
    Scene scene(ShippedLevel("SelectionMap_v2"), MapOptions());
    EXPECT_EQ(gStageSelectState, LevelSelectionPlayer::kChoosing);
    for (int card = 0; card < 3; ++card) EXPECT_TRUE(ShowsOpen(scene, card)) << card;
    EXPECT_FALSE(ShowsOpen(scene, 3));
    scene.Step(30);
    EXPECT_EQ(WalkerX(scene), CardX(scene, 2));
    EXPECT_EQ(gStageSelectState, LevelSelectionPlayer::kChoosing);
    EXPECT_TRUE(scene.Get<Sprite>("YellowGlowing")->enabled);
    EXPECT_EQ(scene.Get<Transform>("YellowGlowing")->translation.x, CardX(scene, 2));
    EXPECT_EQ(scene.Get<Transform>("CardEmitter")->translation.x, CardX(scene, 2));
    EXPECT_TRUE(scene.Get<ParticleEmitter>("CardEmitter")->warmedUp);
}

// One walking input: a key held, or a pad's stick held, for one frame.
struct Walk {
    const char* name;
    int key;  // 0: the pad's stick
    int pad;
    float stickX;
};
void PrintTo(const Walk& walk, std::ostream* os) { *os << walk.name; }

// Either kind of input lasts exactly one frame. The pad is set back to idle after the step,
// because a stick left over would start the next walk as soon as this one ends.
void Give(Scene& scene, const Walk& walk) {
    if (walk.key) {
        scene.Hold(walk.key, 1);
    } else {
        scene.SetPad(walk.pad, Pad(-1, walk.stickX));
        scene.Step();
        scene.SetPad(walk.pad, PadIdle());
    }
}

class WalkInputs : public ::testing::TestWithParam<std::pair<Walk, Walk>> {};

// Starting from the second card leaves a neighbour on each side. One frame of input is enough: the
// target is set at once and the walk then finishes without the key or stick.
TEST_P(WalkInputs, RightWalksOneCardOnAndLeftWalksBack) {
    const Walk right = GetParam().first, left = GetParam().second;
    OpenAll(1);
    Scene scene(ShippedLevel("SelectionMap_v2"), MapOptions());
    Give(scene, right);
    EXPECT_EQ(gStageSelectState, LevelSelectionPlayer::kWalking);
    EXPECT_EQ(gStageTargetCard, 2);
    EXPECT_GE(StepUntilState(scene, LevelSelectionPlayer::kChoosing), 0);
    EXPECT_EQ(gStageCardIndex, 2);
    EXPECT_EQ(WalkerX(scene), CardX(scene, 2));
    Give(scene, left);
    EXPECT_EQ(gStageTargetCard, 1);
    EXPECT_GE(StepUntilState(scene, LevelSelectionPlayer::kChoosing), 0);
    EXPECT_EQ(gStageCardIndex, 1);
    EXPECT_EQ(WalkerX(scene), CardX(scene, 1));
}

// Each pair holds the two directions of one device. The test is named after the right-hand input,
// so those names must differ from each other and contain only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    KeysAndPads, WalkInputs,
    ::testing::Values(std::make_pair(Walk{"D", 'D', 0, 0}, Walk{"A", 'A', 0, 0}),
                      std::make_pair(Walk{"RightArrow", Vk::Right, 0, 0}, Walk{"LeftArrow", Vk::Left, 0, 0}),
                      std::make_pair(Walk{"pad0Right", 0, 0, 100.0f}, Walk{"pad0Left", 0, 0, -100.0f}),
                      std::make_pair(Walk{"pad1Right", 0, 1, 100.0f}, Walk{"pad1Left", 0, 1, -100.0f})),
    [](const ::testing::TestParamInfo<std::pair<Walk, Walk>>& info) { return std::string(info.param.first.name); });

// While the key is held, each arrival leads to the next walk. The list takes a card when the
// walker is choosing on it, once per stay; card 0 is missing because the first step already leaves
// it.
TEST(SelectionMap, HoldingRightWalksCardByCardAndStopsAtTheLastCard) {
    OpenAll(0);
    Scene scene(ShippedLevel("SelectionMap_v2"), MapOptions());
    scene.Press('D');
    std::vector<int> cards;
    for (int frame = 0; frame < 600; ++frame) {
        scene.Step();
        if (gStageSelectState == LevelSelectionPlayer::kChoosing &&
            (cards.empty() || cards.back() != gStageCardIndex))
            cards.push_back(gStageCardIndex);
    }
    EXPECT_EQ(cards, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(WalkerX(scene), CardX(scene, 3));
    scene.Release('D');
    // At the first card the left key does nothing.
    gStageCardIndex = 0;
    scene.Hold('A', 5);
    EXPECT_EQ(gStageSelectState, LevelSelectionPlayer::kChoosing);
    EXPECT_EQ(gStageCardIndex, 0);
}

// Only the opening is switched off here and no card is unlocked, so card two stays closed. Walking
// there is allowed, but the glow goes out and E must not start the fade.
TEST(SelectionMap, ALockedCardCanBeWalkedOntoButNotEntered) {
    gLevelJustCompleted = false;
    Scene scene(ShippedLevel("SelectionMap_v2"), MapOptions());
    scene.Hold('D', 1);
    EXPECT_GE(StepUntilState(scene, LevelSelectionPlayer::kChoosing), 0);
    ASSERT_EQ(gStageCardIndex, 1);
    scene.Step(3);
    EXPECT_FALSE(scene.Get<Sprite>("YellowGlowing")->enabled);
    scene.Tap('E');
    // Longer than the one-second fade, so an entry that had been accepted would have changed
    // nextLevelId by now.
    scene.Step(90);
    EXPECT_EQ(gStageSelectState, LevelSelectionPlayer::kChoosing);
    EXPECT_FALSE(scene.Get<Sprite>("BlackFading")->enabled);
    EXPECT_EQ(scene.Engine().nextLevelId, LevelIds::Selection);
}

class EnterCard : public ::testing::TestWithParam<int> {};

TEST_P(EnterCard, TheFadeTakesASecondAndEntersTheCardsLevel) {
    const int card = GetParam();
    // The first and last cards lead into a cutscene, the two in the middle straight into their
    // levels.
    const LevelId expected[4] = {LevelIds::Cutscene1, LevelIds::Two, LevelIds::Three, LevelIds::Cutscene7};
    OpenAll(card);
    Scene scene(ShippedLevel("SelectionMap_v2"), MapOptions());
    scene.Step();
    // Even cards are entered with E and odd ones with M, so the action keys of both players are
    // covered.
    scene.Tap(card % 2 ? 'M' : 'E');
    EXPECT_EQ(gStageSelectState, LevelSelectionPlayer::kFading);
    Sprite* fade = scene.Get<Sprite>("BlackFading");
    EXPECT_TRUE(fade->enabled);
    int frames = 0;
    // The fade is counted until another level is requested. The limit of 200 ends the loop if that
    // never happens, and the check for about 60 frames then fails.
    while (scene.Engine().nextLevelId == LevelIds::Selection && frames < 200) {
        scene.Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 60, 1);
    EXPECT_GE(fade->transparency, 1.0f);
    EXPECT_EQ(scene.Engine().nextLevelId, expected[card]);
}

// The upper bound is not included, so the cards are 0 to 3.
INSTANTIATE_TEST_SUITE_P(Cards, EnterCard, ::testing::Range(0, 4));

// Both keys are down in the same step, so the map has to choose between them. Entering wins: the
// level is that of card index 2 and the walker has not moved off it.
TEST(SelectionMap, LeftAndEnterInOneFrameEnterTheCurrentCard) {
    OpenAll(2);
    Scene scene(ShippedLevel("SelectionMap_v2"), MapOptions());
    scene.Press('A');
    scene.Press('E');
    scene.Step();
    scene.Release('A');
    scene.Release('E');
    EXPECT_EQ(gStageSelectState, LevelSelectionPlayer::kFading);
    scene.Step(70);
    EXPECT_EQ(scene.Engine().nextLevelId, LevelIds::Three);
    EXPECT_EQ(WalkerX(scene), CardX(scene, 2));
}

TEST(SelectionMap, APadButtonHeldFromTheLevelBeforeEntersOnlyAfterItIsPressedAgain) {
    for (int pad = 0; pad < 2; ++pad) {
        SCOPED_TRACE(pad);
        OpenAll(0);
        Scene scene(ShippedLevel("SelectionMap_v2"), MapOptions());
        // The button is down when the map starts, as after leaving the game-over screen with it.
        scene.SetPad(pad, Pad(0));
        // The scene was built before the button went down, so the walker is initialized again to
        // start with the button held.
        ASSERT_TRUE(Walker(scene)->Initialize());
        scene.Step(60);
        EXPECT_EQ(gStageSelectState, LevelSelectionPlayer::kChoosing);
        // One idle frame has to pass between the two presses. Without it the map would see a
        // single long press and no new one.
        scene.SetPad(pad, PadIdle());
        scene.Step();
        scene.SetPad(pad, Pad(0));
        scene.Step();
        EXPECT_EQ(gStageSelectState, LevelSelectionPlayer::kFading);
        scene.SetPad(pad, PadIdle());
    }
}

TEST(SelectionMap, TheFadeAndTheBackdropCoverTheViewAtAnyWindowSize) {
    const struct {
        int width, height;
    } windows[] = {{1280, 720}, {1920, 1080}, {1600, 1200}, {800, 600}};
    for (const auto& window : windows) {
        SCOPED_TRACE(window.width);
        gLevelJustCompleted = false;
        Scene scene(ShippedLevel("SelectionMap_v2"), MapOptions());
        SetWindow(window.width, window.height);
        // As the map level sets it: the map is laid out 1280 units wide.
        const float zoom = 1280.0f / static_cast<float>(window.width);
        SetZoom(zoom);
        // Initialized again because the window and zoom were changed after the scene was built,
        // and the pictures get their size here. At 1920 x 1080 the zoom is 2/3 and the view 1280 x
        // 720; at 800 x 600 it is 1.6 and the view 1280 x 960.
        ASSERT_TRUE(Walker(scene)->Initialize());
        for (const char* name : {"BlackFading", "Background"}) {
            Transform* picture = scene.Get<Transform>(name);
            EXPECT_FLOAT_EQ(picture->scale.x, window.width * zoom) << name;
            EXPECT_FLOAT_EQ(picture->scale.y, window.height * zoom) << name;
        }
    }
}

// The level holds the walker alone. Without the cards it never becomes ready, and then neither a
// held D nor E may move it or request a level; 70 frames would be enough for a whole fade.
TEST(SelectionMap, WithoutItsCardsTheWalkerDoesNothing) {
    const std::string level = QuilloTest::LevelText({QuilloTest::ObjectXml(
        "MapWalker", {QuilloTest::TransformXml(0, 0), QuilloTest::SpriteXml("MapWalkRight_0"),
                      QuilloTest::ComponentXml("ParticleEmitter", {}),
                      QuilloTest::ComponentXml("LevelSelectionPlayer", {{"leftWalkingFile", "MapWalkLeft"},
                                                                         {"rightWalkingFile", "MapWalkRight"}})})});
    gLevelJustCompleted = false;
    Scene scene(level, MapOptions());
    EXPECT_FALSE(Walker(scene)->ready);
    scene.Hold('D', 10);
    scene.Tap('E');
    scene.Step(70);
    EXPECT_EQ(scene.Get<Transform>("MapWalker")->translation.x, 0.0f);
    EXPECT_EQ(scene.Engine().nextLevelId, LevelIds::Selection);
}

}  // namespace
