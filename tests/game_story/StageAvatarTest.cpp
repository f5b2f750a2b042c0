// The stage avatar map through the scene harness with its shipped file: driving the bus with player
// one's keys and both pads, the open stages, the building openings and entering a stage.
#include "StoryScene.h"

#include "Components/RigidBody.h"
#include "Components/Sprite.h"
#include "Components/Transform.h"
#include "Game/Logic/StageAvatar/StageAvatar.h"
#include "Game/Shared/LevelIds.h"
#include "Game/Shared/StageProgress.h"
#include "Platform/VirtualKeys.h"

namespace {

using namespace Engine;
using namespace StoryTest;
using QuilloTest::Scene;

// The index is the stage number used throughout: entry i is the building whose flag is
// gStageAvatarUnlocked[i] and whose animation is buildingAnimations[i]. Index 2 is therefore
// "StageThree", the way into LevelIds::Three.
const char* const kStages[4] = {"StageOne", "StageTwo", "StageThree", "StageFour"};

struct Drive {
    const char* name;
    std::vector<int> keys;
    int pad;  // -1: no pad
    // Each axis runs from -100 to 100 and positive y is down, the opposite of the world's y: a
    // stick at (-100, -100) has to give a force to the left and up.
    float x, y;  // the pad's stick
    // A straight push is 1000. A diagonal keeps that length, 1000 / sqrt(2) = 707.1 per axis, and
    // is expected as the whole number 707 because the test compares exactly.
    Vec3 force;
};
// GoogleTest finds this overload by argument lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const Drive& d, std::ostream* os) { *os << d.name; }

class Driving : public ::testing::TestWithParam<Drive> {};

TEST_P(Driving, TheHeldInputPushesTheBus) {
    const Drive d = GetParam();
    Scene scene(ShippedLevel("StageAvatarMap"));
    RigidBody* bus = scene.Get<RigidBody>("Bus");
    ASSERT_NE(bus, nullptr);
    EXPECT_FLOAT_EQ(bus->kineticFriction, 0.1f);
    for (int key : d.keys) scene.Press(key);
    // Button -1 presses nothing, so the stick alone has to move the bus.
    if (d.pad >= 0) scene.SetPad(d.pad, Pad(-1, d.x, d.y));
    scene.Step(3);
    // Three steps must leave the same force as one: it is set anew each frame, not added up, so a
    // held key reads 1000 and not 3000.
    EXPECT_EQ(bus->force.x, d.force.x);
    EXPECT_EQ(bus->force.y, d.force.y);
    EXPECT_EQ(bus->force.z, 0.0f);
    for (int key : d.keys) scene.Release(key);
    if (d.pad >= 0) scene.SetPad(d.pad, PadIdle());
    // One step without input has to clear the force at once; the velocity is given two more
    // seconds to die away.
    scene.Step();
    EXPECT_EQ(bus->force.x, 0.0f);
    EXPECT_EQ(bus->force.y, 0.0f);
    // With nothing held the bus coasts to a stop.
    scene.Step(120);
    EXPECT_NEAR(bus->velocity.x, 0.0f, 1e-3f);
    EXPECT_NEAR(bus->velocity.y, 0.0f, 1e-3f);
}

// Both pads drive the bus, but of the keys just player one's letters do, which is why the arrow
// keys expect a zero force. The names become test names, so they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Inputs, Driving,
    ::testing::Values(Drive{"LeftUp", {'A', 'W'}, -1, 0, 0, Vec3(-707, 707, 0)},
                      Drive{"RightDown", {'D', 'S'}, -1, 0, 0, Vec3(707, -707, 0)},
                      Drive{"RightUp", {'D', 'W'}, -1, 0, 0, Vec3(707, 707, 0)},
                      Drive{"LeftDown", {'A', 'S'}, -1, 0, 0, Vec3(-707, -707, 0)},
                      Drive{"Left", {'A'}, -1, 0, 0, Vec3(-1000, 0, 0)},
                      Drive{"Right", {'D'}, -1, 0, 0, Vec3(1000, 0, 0)},
                      Drive{"Up", {'W'}, -1, 0, 0, Vec3(0, 1000, 0)},
                      Drive{"Down", {'S'}, -1, 0, 0, Vec3(0, -1000, 0)},
                      Drive{"PlayerTwosArrowsDoNothing", {Vk::Left, Vk::Up}, -1, 0, 0, Vec3(0, 0, 0)},
                      Drive{"Pad1UpLeft", {}, 1, -100, -100, Vec3(-707, 707, 0)},
                      Drive{"Pad0UpRight", {}, 0, 100, -100, Vec3(707, 707, 0)},
                      Drive{"Pad0DownLeft", {}, 0, -100, 100, Vec3(-707, -707, 0)},
                      Drive{"Pad1DownRight", {}, 1, 100, 100, Vec3(707, -707, 0)},
                      Drive{"Pad0Left", {}, 0, -100, 0, Vec3(-1000, 0, 0)},
                      Drive{"Pad1Right", {}, 1, 100, 0, Vec3(1000, 0, 0)},
                      Drive{"Pad0Up", {}, 0, 0, -100, Vec3(0, 1000, 0)},
                      Drive{"Pad1Down", {}, 1, 0, 100, Vec3(0, -1000, 0)}),
    [](const ::testing::TestParamInfo<Drive>& info) { return std::string(info.param.name); });

// Puts the bus on a stage's building.
void ParkOn(Scene& scene, int stage) {
    // Writes the position directly and leaves z alone. The avatar notices the building on a later
    // step, so callers step the scene before they check anything.
    Transform* bus = scene.Get<Transform>("Bus");
    Transform* building = scene.Get<Transform>(kStages[stage]);
    bus->translation.x = building->translation.x;
    bus->translation.y = building->translation.y;
}

TEST(StageAvatar, OnlyTheFirstTwoStagesAreOpenAtFirst) {
    Scene scene(ShippedLevel("StageAvatarMap"));
    EXPECT_EQ(gStageAvatarStages.size(), 4u);
    for (int stage = 0; stage < 4; ++stage) {
        EXPECT_EQ(gStageAvatarUnlocked[stage], stage < 2 ? 1 : 0) << stage;
        // A closed stage is drawn at half opacity, so the flag and the picture must agree from
        // loading on, before any step has run.
        EXPECT_EQ(scene.Get<Sprite>(kStages[stage])->transparency, stage < 2 ? 1.0f : 0.5f) << stage;
    }
}

TEST(StageAvatar, AnOpenBuildingOpensWhileTheBusStandsOnItAndClosesAfter) {
    Scene scene(ShippedLevel("StageAvatarMap"));
    StageAvatar* avatar = scene.Get<StageAvatar>("Bus");
    // Stage 1 is one of the two that are open from the start, so no unlocking is needed here.
    ParkOn(scene, 1);
    scene.Step(120);
    // Kept as a reference, not a copy, so that the checks after the bus has left read the current
    // index.
    const Animation& opening = avatar->buildingAnimations[1];
    // With a single frame the first and last pictures would be the same, and the sprite checks
    // could not tell open from closed.
    ASSERT_GT(opening.frames.size(), 1u);
    EXPECT_EQ(opening.index, static_cast<int>(opening.frames.size()));  // played once, holds its last frame
    EXPECT_EQ(scene.Get<Sprite>("StageTwo")->frameOffset, opening.frames.back());
    scene.Get<Transform>("Bus")->translation.x = 0.0f;
    scene.Get<Transform>("Bus")->translation.y = 0.0f;
    scene.Step(120);
    EXPECT_EQ(opening.index, 0);
    EXPECT_EQ(scene.Get<Sprite>("StageTwo")->frameOffset, opening.frames.front());
    EXPECT_EQ(scene.Engine().nextLevelId, 5);  // nothing entered
}

TEST(StageAvatar, AClosedStageDoesNothingUntilTheLevelBeforeItIsWon) {
    // The closed case has to come first: an opened stage stays open after its scene is gone, so
    // the other order would leave nothing closed to test.
    for (const bool won : {false, true}) {
        SCOPED_TRACE(won);
        // Winning a level opens the one after it: Two opens index 2, StageThree. The call comes
        // before the scene is built, so loading the map must respect it.
        if (won) OpenNextStageCard(LevelIds::Two);
        Scene scene(ShippedLevel("StageAvatarMap"));
        ParkOn(scene, 2);
        scene.Step(30);
        scene.Tap('E');
        scene.Step();
        EXPECT_EQ(scene.Get<StageAvatar>("Bus")->buildingAnimations[2].index > 0, won);
        // 5 is the next level id of a scene in which nothing has been entered.
        EXPECT_EQ(scene.Engine().nextLevelId, won ? LevelIds::Three : 5);
    }
}

TEST(StageAvatar, StageFourOpensOnceStageThreeIsWonAndAVisitKeepsWhatWasOpened) {
    // Opened before the first visit of the run: the first visit does not clear it.
    OpenNextStageCard(LevelIds::Three);
    // The first scene is destroyed before the second is built, so the flag has to survive both the
    // clean-up of one visit and the loading of the next.
    for (int visit = 0; visit < 2; ++visit) {
        Scene scene(ShippedLevel("StageAvatarMap"));
        EXPECT_EQ(gStageAvatarUnlocked[3], 1) << visit;
        ParkOn(scene, 3);
        scene.Step(5);
        scene.SetPad(0, Pad(0));  // player 2's pad and its action button
        scene.Step();
        scene.SetPad(0, PadIdle());
        EXPECT_EQ(scene.Engine().nextLevelId, LevelIds::Four) << visit;
    }
}

TEST(StageAvatar, WithoutBuildingsTheBusOnlyDrives) {
    const std::string level = QuilloTest::LevelText({QuilloTest::ObjectXml(
        "Bus", {QuilloTest::TransformXml(0, 0), QuilloTest::SpriteXml("bus_0"), QuilloTest::BodyXml(0),
                QuilloTest::BoxXml(100, 60), QuilloTest::ComponentXml("StageAvatar", {})})});
    Scene scene(level);
    EXPECT_TRUE(gStageAvatarStages.empty());
    // With no building objects in the level the stage lists are empty, and both driving and the
    // enter key have to cope with that.
    scene.Hold('D', 10);
    EXPECT_GT(scene.Get<Transform>("Bus")->translation.x, 0.0f);
    scene.Tap('E');
    EXPECT_EQ(scene.Engine().nextLevelId, 5);
}

TEST(StageAvatar, FreeEmptiesItsLists) {
    {
        // The inner block destroys the scene, and with it the avatar, before the lists are
        // checked. The size check inside shows that there was something to empty.
        Scene scene(ShippedLevel("StageAvatarMap"));
        EXPECT_EQ(gStageAvatarLevels.size(), 4u);
    }
    EXPECT_TRUE(gStageAvatarLevels.empty());
    EXPECT_TRUE(gStageAvatarStages.empty());
}

}  // namespace
