// What a guard notices: the sight band and near box in the light, the cone in the dark, walls.
#include <gtest/gtest.h>

#include <cmath>

#include "Game/Logic/NPCLogic/NPCLogic.h"
#include "Game/Shared/Sight.h"
#include "Game/Shared/Walls.h"
#include "GuardScene.h"

namespace {

using namespace Engine;
using namespace GuardTest;
using QuilloTest::Scene;

// Lines between two points against one wall from (0, 0) to (100, 100).
TEST(Sight, OutcodeTestAgainstOneWall) {
    // The wall is built by hand, without a scene, because the sight check reads the global wall
    // list directly.
    auto wall = std::make_shared<GameObject>("Wall");
    Transform* t = wall->AddComponent<Transform>();
    t->translation = Vec3(50, 50, 0);
    BoxCollision* box = wall->AddComponent<BoxCollision>();
    // Centred on (50, 50) and 100 wide and high, the box has its edges at 0 and 100 on both axes.
    // The cases below are placed around those edges.
    box->scaleHorizontal = box->scaleVertical = 100;
    gGuardWalls = {wall};
    struct Case {
        Vec2 a, b;
        bool blocked;
        const char* what;
    } cases[] = {
        {{-50, 20}, {-50, 80}, false, "both left"},
        {{20, 150}, {300, 180}, false, "both above"},
        {{-50, 150}, {150, 150}, false, "above-left and above-right share above"},
        {{-50, 50}, {150, 50}, true, "through the wall"},
        {{-50, 50}, {50, 150}, true, "left to above, beside the corner"},
        {{50, 50}, {50, 50}, true, "both inside"},
        {{-50, -50}, {150, 150}, true, "diagonal through"},
    };
    // A line is clear when both its ends lie beyond the same edge of the box. The line from (-50,
    // 50) to (50, 150) meets the box just at its corner (0, 100), yet it counts as blocked because
    // its ends share no outer side.
    for (const Case& c : cases) EXPECT_EQ(IsSightBlocked(c.a, c.b), c.blocked) << c.what;

    // A wall without a box takes no part; no walls block nothing.
    wall->RemoveComponent("BoxCollision");
    // This is the line that was blocked as "through the wall" above, so the new result comes from
    // the removed box alone.
    EXPECT_FALSE(IsSightBlocked(Vec2(-50, 50), Vec2(150, 50)));
    // The list is global and shares ownership of the wall, so clearing it also keeps this wall out
    // of later tests.
    gGuardWalls.clear();
    EXPECT_FALSE(IsSightBlocked(Vec2(-50, 50), Vec2(150, 50)));
}

// A guard at the origin facing down (its box 50 by 50), one player; noticed means the guard is alert
// after one frame.
struct SeenCase {
    float x, y;
    bool lightsOn;
    bool seen;
    const char* what;
};

// Builds a fresh level for each call, so no alert or countdown carries over from one case to the
// next. It reads just the position and the light from the case; comparing with the expected result
// is left to the caller. Extra objects go after the guard and the player.
bool Noticed(const SeenCase& c, const std::vector<std::string>& more = {}) {
    std::vector<std::string> objects = {PostGuardXml("Guard", 0, 0, 1), PlayerXml("Player1", 1, c.x, c.y)};
    objects.insert(objects.end(), more.begin(), more.end());
    Scene scene(LevelOf(objects));
    // The light has to be set between loading and the single step, since that one frame decides
    // the result.
    Guard(scene)->lightsOn = c.lightsOn;
    scene.Step();
    return Guard(scene)->state == kGuardAlert;
}

// The player's box reaches 25 from its centre, and a part of it within range is enough. At (60,
// -490) it covers y -515 to -465, partly beyond 500, and is still seen. Sideways it starts at x 35
// there and is seen, while at (100, -300) it starts at 75 and is not.
TEST(Detection, SightBandAndNearBoxWithTheLightsOn) {
    const SeenCase cases[] = {
        {0, -300, true, true, "ahead in the band"},
        {60, -490, true, true, "ahead, box inside the band's width"},
        {0, -560, true, false, "ahead beyond 500 (box from -585)"},
        {100, -300, true, false, "ahead but beside the band"},
        {0, 160, true, true, "behind within the near box (box from 135, near to 150)"},
        {0, 260, true, false, "behind beyond the near box"},
        {190, 0, true, true, "beside within the near box (box from 165, near to 175)"},
        {230, 0, true, false, "beside beyond the near box"},
    };
    for (const SeenCase& c : cases) EXPECT_EQ(Noticed(c), c.seen) << c.what;
}

// In the dark the corners of the player's box are measured against the cone. At (0, -225) the
// nearest corners are (25, -200) and (-25, -200), about 202 away and so within 210. At (150, -150)
// the corner (125, -125) is about 177 away, but 45 degrees off the heading, so distance alone is
// not enough. At (0, 45) the box starts at 20 and overlaps the guard's, which ends at 25.
TEST(Detection, FlashlightConeInTheDark) {
    const SeenCase cases[] = {
        {0, -225, false, true, "a corner 200 straight ahead"},
        {0, -300, false, false, "every corner beyond 210"},
        {0, -400, false, false, "in the lit band but not in the cone"},
        {150, -150, false, false, "close but about 35 degrees off the heading or more"},
        {0, 160, false, false, "behind, in the lit near box"},
        {0, 45, false, true, "touching the guard"},
    };
    for (const SeenCase& c : cases) EXPECT_EQ(Noticed(c), c.seen) << c.what;
}

TEST(Detection, TheConeShowsOnlyInTheDark) {
    Scene scene(LevelOf({PostGuardXml("Guard", 0, 0, 1)}));
    Sprite* cone = scene.Get<Sprite>("Cone");
    ASSERT_NE(cone, nullptr);
    scene.Step();
    EXPECT_FALSE(cone->enabled);
    // Changing the light does not touch the sprite by itself; the guard's next step brings the
    // cone into line.
    Guard(scene)->lightsOn = false;
    scene.Step();
    EXPECT_TRUE(cone->enabled);
    EXPECT_FLOAT_EQ(cone->transparency, 0.65f);
}

TEST(Detection, WallsBlockSightButNotTouch) {
    // The wall covers y -160 to -140 and x -150 to 150, so it lies across the straight line from
    // the guard to the player.
    const std::vector<std::string> wall = {WallXml("Wall", 0, -150, 300, 20)};
    // Without the wall this position is seen, as the lit cases above show. The last two entries of
    // the case are fillers, since the helper does not read them.
    EXPECT_FALSE(Noticed({0, -300, true, false, ""}, wall)) << "wall between, in the light";
    // The player stands where the cone reaches it in the open, so the wall is what makes the
    // difference.
    EXPECT_FALSE(Noticed({0, -225, false, false, ""}, {WallXml("Wall", 0, -100, 300, 20)})) << "wall between, dark";
    // A wall behind the guard, both ends on its outer side: not blocked.
    EXPECT_TRUE(Noticed({0, -300, true, true, ""}, {WallXml("Wall", 0, 300, 300, 20)}));
    // Touching the guard: seen whatever the walls.
    EXPECT_TRUE(Noticed({0, -45, true, true, ""}, {WallXml("Wall", 0, -20, 300, 4)}));
}

// The player touches the guard, the strongest way to be noticed, so each state has to override
// even contact. The plain case is the control: without it, a guard that notices nobody would pass.
// The locker stands far off at (300, 300), so it takes no part by itself.
TEST(Detection, FadedFrozenAndHiddenPlayersAreNotSeen) {
    enum Kind { kFaded, kFrozen, kHidden, kNone };
    for (Kind kind : {kFaded, kFrozen, kHidden, kNone}) {
        Scene scene(LevelOf({PostGuardXml("Guard", 0, 0, 1), PlayerXml("Player1", 1, 0, -45),
                           AreaXml("Locker", 300, 300, 60, 90, "LockerLogic")}));
        PlayerLogic* player = Player(scene);
        // Just below full opacity is already enough to go unnoticed.
        if (kind == kFaded) scene.Get<Sprite>("Player1")->transparency = 0.99f;
        if (kind == kFrozen) player->frozen = true;
        if (kind == kHidden) {
            player->frozen = true;  // a locker freezes whom it hides
            player->hidingLocker = scene.Find("Locker");
        }
        scene.Step();
        EXPECT_EQ(Guard(scene)->state == kGuardAlert, kind == kNone) << kind;
    }
}

// Both switches must be on: the guard's for catching workers and the worker's for being caught.
// Nearness ignores walls, while sight along the band does not. At (260, 0) the worker's box
// already starts at 235 and is still unseen, so the 250 is measured between centres.
TEST(Detection, WorkersBySightOrNearnessOnlyForGuardsThatCatchThem) {
    struct Case {
        bool catches;
        bool mayBeCaught;
        float x, y;
        bool wall;
        bool seen;
        const char* what;
    } cases[] = {
        {true, true, 0, -240, true, true, "within 250 through a wall"},
        {true, true, 0, -400, false, true, "in the band"},
        {true, true, 0, -400, true, false, "in the band behind a wall"},
        {true, true, 260, 0, false, false, "beyond 250, outside the band"},
        {true, false, 0, -100, false, false, "not to be caught"},
        {false, true, 0, -100, false, false, "the guard does not catch workers"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> objects = {
            PostGuardXml("Guard", 0, 0, 1, {{"will catch npc?", c.catches ? "1" : "0"}}),
            WorkerXml("Worker", c.x, c.y, {{"NPCstatic", "1"}, {"should Be caught?", c.mayBeCaught ? "1" : "0"}})};
        // This wall covers y -210 to -190, between the guard and a worker at either -240 or -400.
        if (c.wall) objects.push_back(WallXml("Wall", 0, -200, 300, 20));
        Scene scene(LevelOf(objects));
        scene.Step();
        EXPECT_EQ(Guard(scene)->state == kGuardAlert, c.seen) << c.what;
    }
}

TEST(Detection, WorkersAreNotSeenInTheDark) {
    Scene scene(LevelOf({PostGuardXml("Guard", 0, 0, 1, {{"will catch npc?", "1"}}),
                       WorkerXml("Worker", 0, -150, {{"NPCstatic", "1"}})}));
    Guard(scene)->lightsOn = false;
    // The worker is straight ahead and 150 away, well within the 250 that works in the light.
    // Three frames show that the alert is not merely late.
    scene.Step(3);
    EXPECT_EQ(Guard(scene)->state, kGuardAtPost);
}

// The walls stand before and after the guards in the level text, so gathering has to wait until
// all objects exist. With two guards, a second gathering that added to the list would give four
// entries instead of two. The names also pin the order to that of the level.
TEST(Walls, TheFirstGuardGathersTheStaticBodiesOnce) {
    Scene scene(LevelOf({WallXml("WallA", 500, 500, 50, 50), GuardXml("Guard", 0, 0, {{"StartingNoMove", "1"}}),
                       GuardXml("Guard2", 200, 0, {{"StartingNoMove", "1"}}), WallXml("WallB", -500, 500, 50, 50)}));
    ASSERT_EQ(gGuardWalls.size(), 2u);
    EXPECT_EQ(gGuardWalls[0]->name, "WallA");
    EXPECT_EQ(gGuardWalls[1]->name, "WallB");
    EXPECT_TRUE(gGuardWallsBuilt);
}

}  // namespace
