// Belts, the furnace, vents and the suspicion meter on small levels.
#include <gtest/gtest.h>

#include <algorithm>

#include "Game/Logic/ConveyorLogic/ConveyorLogic.h"
#include "Game/Logic/FurnaceLogic/FurnaceLogic.h"
#include "Game/Logic/SuspicionBar/SuspicionBar.h"
#include "Game/Shared/LevelIds.h"
#include "WorkshopScene.h"

namespace {

using namespace Engine;
using namespace WorkshopTest;
using QuilloTest::LevelText;
using QuilloTest::Scene;

// Claims the first unparked brick that has no kind yet and gives it one. Naming the brick also
// marks it as taken, so three calls in a row return three different bricks. Passing an empty kind
// leaves it unmarked, and the next call would return it again. Gives null when no such brick is
// left.
GameObject* LooseBrickIn(Scene& scene, const std::string& kind) {
    for (const auto& object : scene.Engine().objects)
        if (object->name == "Brick" && !IsParked(object.get()) && BrickOf(object.get()) &&
            BrickOf(object.get())->kind.empty()) {
            BrickOf(object.get())->kind = kind;
            return object.get();
        }
    return nullptr;
}

struct PushCase {
    bool delivery;
    float force;
};

class BeltPush : public ::testing::TestWithParam<PushCase> {};

TEST_P(BeltPush, ABrickLyingOnTheBeltIsPushedItsWay) {
    Scene scene(LevelText({Belt("Belt", 0, 0, GetParam().delivery), LooseBrick(0, 0)}));
    GameObject* brick = LooseBrickIn(scene, "wrapper");
    ASSERT_NE(brick, nullptr);
    scene.Step(10);
    EXPECT_FLOAT_EQ(brick->GetComponent<RigidBody>()->force.x, GetParam().force);
    // The sign of the force is the direction of travel: a material belt pushes with -2000 to the
    // left, and a delivery belt with 2000 to the right. The brick starts at x 0, so its side of
    // zero tells which way it went.
    EXPECT_EQ(GetParam().force > 0, Where(brick).x > 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Belts, BeltPush, ::testing::Values(PushCase{false, -2000.0f}, PushCase{true, 2000.0f}));

// Judges by the first sound instance with this tag and looks no further. The flag starts as false,
// so a query that does not set it counts as silence.
bool Playing(const std::string& name) {
    for (SoundInstance& instance : gSoundInstances) {
        if (instance.tag != name) continue;
        bool playing = false;
        instance.channel.IsPlaying(&playing);
        return playing;
    }
    return false;
}

// The belt is 2000 wide, so its half width is 1000. A player at (800, 250) is within both limits,
// (800, 300) is above the 280 limit, and (1200, 0) is 200 past the end.
struct HumCase {
    float playerX, playerY;
    bool hears;
};

class BeltHum : public ::testing::TestWithParam<HumCase> {};

TEST_P(BeltHum, APlayerNearOrBesideTheLongBeltHearsItWhileABrickRides) {
    Scene scene(LevelText({Belt("Belt", 0, 0, true, 2000.0f), LooseBrick(-900, 0),
                           Player(1, GetParam().playerX, GetParam().playerY)}));
    // The brick needs a kind and lies at x -900, still on the belt, so the silent cases are silent
    // because of the player's place and not for want of a load.
    ASSERT_NE(LooseBrickIn(scene, "wrapper"), nullptr);
    scene.Step(3);
    EXPECT_EQ(Playing("cMoving"), GetParam().hears);
}

// Beside: within half the width and twice the belt's height plus the player's (280).
INSTANTIATE_TEST_SUITE_P(Places, BeltHum,
                         ::testing::Values(HumCase{150, 100, true}, HumCase{800, 250, true},
                                           HumCase{800, 300, false}, HumCase{1200, 0, false}));

TEST(Belt, AMaterialBeltsSheetCyclesThroughItsFourCellsAndNeverPastThem) {
    Scene scene(LevelText({Belt("Belt", 0, 0, false), LooseBrick(0, 0)}));
    ASSERT_NE(LooseBrickIn(scene, "wrapper"), nullptr);
    const Sprite* sheet = scene.Get<Sprite>("Belt");
    std::vector<float> seen;
    for (int i = 0; i < 200; ++i) {
        // Set again before each step, because the belt's push would otherwise carry the brick off
        // and the sheet would stop moving.
        scene.Get<Transform>("Brick")->translation = Vec3(0, 0, 2);  // kept on the belt
        scene.Step();
        // Four cells across the sheet start at 0, 0.25, 0.5 and 0.75, so anything above 0.75 would
        // show past the last cell.
        EXPECT_LE(sheet->sheetOffset.x, 0.75f + 1e-4f) << i;
        // Collects the distinct offsets. Exact comparison works because a returning cell gives
        // exactly the same value again.
        if (std::find(seen.begin(), seen.end(), sheet->sheetOffset.x) == seen.end()) seen.push_back(sheet->sheetOffset.x);
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST(Belt, ADeliveryBeltHasNoPoolAndAMaterialBeltFifteenInBatchesOfThree) {
    Scene scene(LevelText({Belt("In", 0, 0, false), Belt("Out", 0, 400, true)}));
    EXPECT_TRUE(scene.Get<ConveyorLogic>("Out")->brickPool.empty());
    const std::vector<GameObject*>& pool = scene.Get<ConveyorLogic>("In")->brickPool;
    ASSERT_EQ(pool.size(), 15u);
    const char* kinds[3] = {"wrapper", "ribbon", "box"};
    for (size_t i = 0; i < pool.size(); ++i) {
        // Kinds repeat in threes along the pool: brick 4 has 4 % 3 = 1 and is a ribbon, and brick
        // 14 is a box. The sprite follows the kind.
        EXPECT_EQ(BrickOf(pool[i])->kind, kinds[i % 3]);
        EXPECT_EQ(pool[i]->GetComponent<Sprite>()->spriteSource, std::string("GameObjects/") + kinds[i % 3] + ".png");
        EXPECT_TRUE(IsParked(pool[i]));
    }
}

TEST(Belt, OneWithoutItsPartsIsSkippedWithOneMessage) {
    const std::string bare = ObjectXml("Bare", {TransformXml(0, 0), ComponentXml("ConveyorLogic", {})});
    Scene scene(LevelText({bare, LooseBrick(0, 0)}));
    // Two hundred frames give a message printed per frame or per release plenty of chances to
    // repeat.
    scene.Step(200);
    EXPECT_TRUE(scene.Get<ConveyorLogic>("Bare")->brickPool.empty());
    const std::string out = scene.Output();
    const std::string line = "Conveyor \"Bare\" needs a Sprite";
    ASSERT_NE(out.find(line), std::string::npos);
    // The second search starts one character after the first hit, so it finds any further copy of
    // the message.
    EXPECT_EQ(out.find(line, out.find(line) + 1), std::string::npos);
}

TEST(Belt, ParkedItemsAreLeftAloneByBeltFurnaceAndVent) {
    // Everything covers the parking spot.
    Scene scene(LevelText({Belt("Belt", kParkingX, kParkingY, false, 100.0f),
                           Thing("Furnace", kParkingX, kParkingY, 200, 200, 1, "FurnaceGlow_0",
                                 {ComponentXml("FurnaceLogic", {})}),
                           Thing("Vent", kParkingX, kParkingY, 200, 200, 2, "GameObjects/WhiteBlock.png",
                                 {ComponentXml("VentLogic", {})})}));
    scene.Step(10);
    const ConveyorLogic* belt = scene.Get<ConveyorLogic>("Belt");
    // Pool bricks lie inside the belt's area here, so a zero force shows that the belt skips them
    // for being parked and not for being out of reach.
    for (GameObject* item : belt->brickPool) EXPECT_EQ(item->GetComponent<RigidBody>()->force, Vec3());
    const FurnaceLogic* furnace = scene.Get<FurnaceLogic>("Furnace");
    EXPECT_EQ(furnace->count, 0);
    EXPECT_FALSE(furnace->wrongBrick);
    // 1 is the state of an empty recipe; the furnace also returns to it after crafting.
    EXPECT_EQ(furnace->recipeState, 1);
}

TEST(Belt, ACarriedBrickUnderTheCursorIsPassedOverForTheOneTwoFurtherOn) {
    Scene scene(LevelText({Belt("Belt", 0, 0, false), Player(1, -600, 0), Player(2, -600, 300)}));
    ConveyorLogic* belt = scene.Get<ConveyorLogic>("Belt");
    PlayerLogic* one = scene.Get<PlayerLogic>("Player1");
    PlayerLogic* two = scene.Get<PlayerLogic>("Player2");
    // Brick 0 is under the cursor, which starts at 0, and is marked as carried. The belt should
    // then pass it over.
    one->carriedObject = belt->brickPool[0];
    // Filling the timer makes a release due in the very next step, without waiting out a whole
    // period.
    belt->releaseTimer = ConveyorLogic::kReleasePeriod;
    scene.Step();
    EXPECT_TRUE(IsParked(belt->brickPool[1]));
    EXPECT_FALSE(IsParked(belt->brickPool[2]));
    // The cursor moves on by one, not to the brick that was released: brick 2 came out, but the
    // next turn begins at 1.
    EXPECT_EQ(belt->poolCursor, 1);

    // Under the cursor and two further on both carried: nothing comes out this time.
    Park(belt->brickPool[2]);
    // The cursor is at 1, so bricks 1 and 3 are the two candidates. With both carried the belt
    // looks no further, yet the turn is used up and the cursor goes to 2.
    one->carriedObject = belt->brickPool[1];
    two->carriedObject = belt->brickPool[3];
    belt->releaseTimer = ConveyorLogic::kReleasePeriod;
    scene.Step();
    for (int i : {2, 4}) EXPECT_TRUE(IsParked(belt->brickPool[i])) << i;
    EXPECT_EQ(belt->poolCursor, 2);
}

TEST(Belt, TheCursorRunsOverTheFirstFourteenBricks) {
    Scene scene(LevelText({Belt("Belt", 0, 0, false)}));
    ConveyorLogic* belt = scene.Get<ConveyorLogic>("Belt");
    // Fourteen releases use bricks 0 to 13 and bring the cursor back to 0. The fifteenth starts
    // the round again and leaves it at 1, so brick 14 stays parked throughout.
    for (int i = 0; i < 15; ++i) {
        belt->releaseTimer = ConveyorLogic::kReleasePeriod;
        scene.Step();
    }
    EXPECT_TRUE(IsParked(belt->brickPool[14]));
    EXPECT_EQ(belt->poolCursor, 1);
}

TEST(Belt, ACaughtPlayersPoolBrickGoesBackToThePool) {
    Scene scene(LevelText({Belt("Belt", 0, 0, false), Player(1, -600, 0), Player(2, -600, 300)}));
    ConveyorLogic* belt = scene.Get<ConveyorLogic>("Belt");
    PlayerLogic* one = scene.Get<PlayerLogic>("Player1");
    // The brick is taken out of the parking spot first, so that finding it parked later can be put
    // down to the capture.
    ReleaseAt(belt->brickPool[0], Vec3(-600, 50, 0), true);
    one->carriedObject = belt->brickPool[0];
    scene.Step(3);
    // Being carried for a few frames does not send the brick back, so the change below comes from
    // the capture alone.
    EXPECT_FALSE(IsParked(belt->brickPool[0]));
    one->catchPosition = Vec2(-600, 0);
    // Both flags are set together with the catch position, as the state of a player who has been
    // caught.
    one->caught = one->frozen = true;
    scene.Step(3);
    EXPECT_EQ(one->carriedObject, nullptr);
    EXPECT_TRUE(IsParked(belt->brickPool[0]));
    // Compared with a newly built RigidBody, so a brick returning to the pool must have the
    // default friction and nothing left over from being carried.
    EXPECT_FLOAT_EQ(belt->brickPool[0]->GetComponent<RigidBody>()->kineticFriction, RigidBody().kineticFriction);
}

TEST(Vent, TakesBackAFreeBrickButNotACarriedOne) {
    Scene scene(LevelText({Thing("Vent", 0, 0, 100, 100, 2, "GameObjects/WhiteBlock.png",
                                 {ComponentXml("VentLogic", {})}),
                           Belt("Belt", 0, 600, false), Player(1, 0, -60)}));
    // The belt stands 600 away and serves only to supply pool bricks. Both are put within the
    // vent's area, so being carried is what separates them.
    ConveyorLogic* belt = scene.Get<ConveyorLogic>("Belt");
    PlayerLogic* one = scene.Get<PlayerLogic>("Player1");
    GameObject* carried = belt->brickPool[0];
    GameObject* free = belt->brickPool[1];
    ReleaseAt(carried, Vec3(0, 0, 0), true);
    ReleaseAt(free, Vec3(10, 10, 0), true);
    one->carriedObject = carried;
    // The player stands below the vent and faces up, which keeps the carried brick towards it
    // during the step.
    one->facing = PlayerLogic::kUp;
    scene.Step();
    EXPECT_TRUE(IsParked(free));
    EXPECT_FALSE(IsParked(carried));
}

TEST(Vent, NeverTakesEvidenceThoughItCarriesABrickRecord) {
    Scene scene(LevelText({Thing("Vent", 0, 0, 100, 100, 2, "GameObjects/WhiteBlock.png", {ComponentXml("VentLogic", {})}),
                           ObjectXml("Brick", {TransformXml(0, 0, 2, 60, 60), SpriteXml("GameObjects/box.png"), BodyXml(2),
                                               BoxXml(60, 60), ComponentXml("Evidence", {})})}));
    scene.Step(5);
    GameObject* evidence = scene.Find("Brick");
    // The evidence has both the name and the record of a brick, so neither is enough to tell it
    // apart. Without this check the test could pass on an object the vent had no reason to
    // consider.
    ASSERT_NE(BrickOf(evidence), nullptr);
    EXPECT_TRUE(evidence->GetComponent<Sprite>()->enabled);
    EXPECT_FLOAT_EQ(Where(evidence).x, 0.0f);
}

// What a brick of this kind does to the furnace: an accepted one raises count, and any other
// raises the wrong flag and leaves count alone. A brick with no kind is refused as well.
struct OfferCase {
    const char* kind;
    int count;
    bool wrong;
};

class FurnaceOffer : public ::testing::TestWithParam<OfferCase> {};

TEST_P(FurnaceOffer, ABrickRestingOnTheFurnaceIsOfferedOnce) {
    Scene scene(LevelText({Thing("Furnace", 0, 0, 160, 160, 1, "FurnaceGlow_0", {ComponentXml("FurnaceLogic", {})}),
                           LooseBrick(500, 0)}));
    GameObject* brick = LooseBrickIn(scene, GetParam().kind);
    ASSERT_NE(brick, nullptr);
    // The brick loads 500 away and is moved after it has its kind, or the furnace would meet it
    // with an empty one. At 60 from the centre it overlaps the furnace, whose half width is 80.
    Place(brick, 60, 0);
    // The brick rests there for twenty frames, so a count of 1 shows that it was not counted again
    // in each of them.
    scene.Step(20);
    const FurnaceLogic* furnace = scene.Get<FurnaceLogic>("Furnace");
    EXPECT_EQ(furnace->count, GetParam().count);
    EXPECT_EQ(furnace->wrongBrick, GetParam().wrong);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FurnaceOffer,
                         ::testing::Values(OfferCase{"wrapper", 1, false}, OfferCase{"ribbon", 1, false},
                                           OfferCase{"gift", 0, true}, OfferCase{"", 0, true}));

struct VoiceCase {
    LevelId level;
    bool craftedOnce;
    bool voice;
};

class WrongBrickVoice : public ::testing::TestWithParam<VoiceCase> {};

// The flag and the voice are separate results. The flag must rise in all three cases, while the
// voice needs the first level and craftedOnce still false.
TEST_P(WrongBrickVoice, PlaysOnlyInTheFirstLevelBeforeTheFirstPresentButTheFlagRisesEverywhere) {
    QuilloTest::SceneOptions options;
    options.levelId = GetParam().level;
    Scene scene(LevelText({Thing("Furnace", 0, 0, 160, 160, 1, "FurnaceGlow_0", {ComponentXml("FurnaceLogic", {})}),
                           LooseBrick(500, 0)}),
                options);
    FurnaceLogic* furnace = scene.Get<FurnaceLogic>("Furnace");
    // Set before the brick is moved over, because the furnace decides about the voice in the frame
    // where it takes the brick.
    furnace->craftedOnce = GetParam().craftedOnce;
    GameObject* brick = LooseBrickIn(scene, "gift");
    Place(brick, 40, 0);
    scene.Step();
    EXPECT_TRUE(furnace->wrongBrick);
    EXPECT_EQ(Playing("wrongBrick"), GetParam().voice);
}

INSTANTIATE_TEST_SUITE_P(Levels, WrongBrickVoice,
                         ::testing::Values(VoiceCase{LevelIds::One, false, true}, VoiceCase{LevelIds::One, true, false},
                                           VoiceCase{LevelIds::Two, false, false}));

TEST(Furnace, TwoKindsInOneFrameFillTwoSlotsAndTheThirdCrafts) {
    Scene scene(LevelText({Thing("Furnace", 0, 0, 160, 160, 1, "FurnaceGlow_0", {ComponentXml("FurnaceLogic", {})}),
                           LooseBrick(500, 0), LooseBrick(600, 0), LooseBrick(700, 0)}));
    GameObject* a = LooseBrickIn(scene, "wrapper");
    GameObject* b = LooseBrickIn(scene, "box");
    GameObject* c = LooseBrickIn(scene, "ribbon");
    // The two bricks arrive in the same frame on opposite sides, and both must be counted in that
    // one step.
    Place(a, 40, 0);
    Place(b, -40, 0);
    scene.Step();
    FurnaceLogic* furnace = scene.Get<FurnaceLogic>("Furnace");
    EXPECT_EQ(furnace->count, 2);
    EXPECT_EQ(furnace->recipeState, 7);
    Place(c, 0, 40);
    // Completing the recipe sets crafted and empties it again, so recipeState goes from 7 back to
    // 1.
    scene.Step(2);
    EXPECT_TRUE(furnace->crafted);
    EXPECT_EQ(furnace->recipeState, 1);
    // No delivery belt: no present comes out, and the level without a meter says so.
    EXPECT_TRUE(std::all_of(furnace->presentPool.begin(), furnace->presentPool.end(), IsParked));
    // Crafting has to finish without a meter in the level, leaving just this message in the
    // output.
    EXPECT_NE(scene.Output().find("SUSPICIONUI IS NOT FOUND"), std::string::npos);
}

TEST(Furnace, APresentComesOutWithoutASuspicionMeterAndTheMeterNeverGoesBelowZero) {
    const std::string furnace =
        Thing("Furnace", 0, 0, 160, 160, 1, "FurnaceGlow_0", {ComponentXml("FurnaceLogic", {})});
    // The same craft runs in a new scene without a meter and then with one, so a missing meter
    // must not hold the present back.
    for (bool withMeter : {false, true}) {
        std::vector<std::string> objects = {furnace, Belt("In", 0, 600, false), Belt("Out", 600, 0, true)};
        if (withMeter)
            objects.push_back(ObjectXml("SuspicionUI", {TransformXml(0, 0, 1000, 192, 48), SpriteXml("p1_0"),
                                                        ComponentXml("SuspicionBar", {})}));
        Scene scene(LevelText(objects));
        FurnaceLogic* logic = scene.Get<FurnaceLogic>("Furnace");
        // 4 is less than a present takes off, so the result shows the stop at zero. A plain
        // subtraction would go negative.
        if (withMeter) scene.Get<SuspicionBar>("SuspicionUI")->suspicionValue = 4.0f;
        // A full count set by hand triggers crafting in the next step, without placing three
        // bricks.
        logic->count = 3;
        // The present cursor runs on over the whole run.
        const int next = gPresentCursor;
        // The cursor is read before the step because crafting moves it on. It is global and
        // earlier scenes have advanced it, so the present is found by that value and not at index
        // 0.
        scene.Step();
        EXPECT_EQ(gPresentCursor, next + 1);
        GameObject* present = logic->presentPool[next];
        EXPECT_FALSE(IsParked(present)) << withMeter;
        // The delivery belt is centred at (600, 0), which puts the present at 600 - 200 + 37.5 =
        // 437.5 and -50 + 37.5 = -12.5. The x check has a unit of leeway and the y check has none.
        EXPECT_NEAR(Where(present).x, 600.0f - 200.0f + 37.5f, 1.0f);
        EXPECT_FLOAT_EQ(Where(present).y, 0.0f - 50.0f + 37.5f);
        if (withMeter) EXPECT_FLOAT_EQ(scene.Get<SuspicionBar>("SuspicionUI")->suspicionValue, 0.0f);
    }
}

TEST(Furnace, BreathesBetweenItsScaleAndATenthMore) {
    Scene scene(LevelText({Thing("Furnace", 0, 0, 100, 100, 1, "FurnaceGlow_0", {ComponentXml("FurnaceLogic", {})})}));
    const Transform* t = scene.Get<Transform>("Furnace");
    // The limits start outside the possible range, so the first frame replaces both of them.
    float high = 0.0f, low = 1000.0f;
    for (int i = 0; i < 120; ++i) {
        scene.Step();
        high = std::max(high, t->scale.x);
        low = std::min(low, t->scale.x);
    }
    // A tenth more than the scale of 100 is 110. Half a unit of slack allows for frames that miss
    // the exact peak.
    EXPECT_NEAR(high, 110.0f, 0.5f);
    EXPECT_NEAR(low, 100.0f, 0.5f);
}

std::string Meter() {
    return ObjectXml("SuspicionUI", {TransformXml(0, 0, 1000, 192, 48), SpriteXml("p1_0"),
                                     ComponentXml("SuspicionBar", {})});
}

TEST(Suspicion, RisesWhileAPlayerIsAwayFromTheCraftingAreaAndStandsStillWithBothInside) {
    Scene scene(LevelText({Meter(), Thing("craftingArea", 0, 0, 400, 400, 2, "GameObjects/WhiteBlock.png"),
                           Player(1, 0, 0), Player(2, 1000, 0)}));
    SuspicionBar* bar = scene.Get<SuspicionBar>("SuspicionUI");
    EXPECT_FLOAT_EQ(bar->suspicionValue, 20.0f);
    scene.Step(60);
    // The value starts at 20 and rises by 2 in 60 frames with one player away. The area reaches
    // 200 from its centre, and player 2 stands at 1000.
    EXPECT_NEAR(bar->suspicionValue, 22.0f, 0.05f);
    Place(scene.Find("Player2"), 50, 0);
    // One frame passes after the move before the value is read, so the meter has seen both players
    // inside and the last rise is not counted against it.
    scene.Step();
    const float inside = bar->suspicionValue;
    scene.Step(60);
    EXPECT_FLOAT_EQ(bar->suspicionValue, inside);
}

TEST(Suspicion, ShowsOneOfSixFramesByValueInTheViewsTopRightCorner) {
    Scene scene(LevelText({Meter()}));
    SuspicionBar* bar = scene.Get<SuspicionBar>("SuspicionUI");
    ASSERT_EQ(bar->look.frames.size(), 6u);
    const struct {
        float value;
        int frame;
    } cases[] = {{0, 0}, {19.9f, 0}, {20, 1}, {40, 1}, {40.2f, 2}, {60.2f, 3}, {80.2f, 4}, {99.9f, 4}, {100, 5}, {250, 5}};
    // Frames change about every 20 points. Exactly 20 already gives frame 1, but exactly 40 still
    // does, and 40.2 gives frame 2. The last frame begins at 100 and also serves values above it,
    // such as 250.
    for (const auto& c : cases) {
        bar->suspicionValue = c.value;
        EXPECT_EQ(bar->FrameFor(), c.frame) << c.value;
    }
    bar->suspicionValue = 60.5f;
    scene.Step();
    // 60.5 falls in the fourth band, so one step must copy entry 3 to the sprite. The loop above
    // asked FrameFor alone and drew nothing.
    EXPECT_EQ(scene.Get<Sprite>("SuspicionUI")->frameOffset, bar->look.frames[3]);
    int width = 0, height = 0;
    WindowSize(width, height);
    const Transform* t = scene.Get<Transform>("SuspicionUI");
    const float zoom = Zoom();
    // The meter's right edge meets the view's right edge. With the camera at 0, a window 1280 wide
    // and a zoom of 1, the centre is 640 - 96 = 544. The window width is halved as an integer, so
    // an odd width loses half a pixel.
    EXPECT_FLOAT_EQ(t->translation.x, CameraCentre().x + (width / 2) * zoom - t->scale.x / 2.0f);
    // Moving with the view changes the place on screen but keeps the depth given in the level.
    EXPECT_FLOAT_EQ(t->translation.z, 1000.0f);
}

}  // namespace
