// Lockers: hiding and coming out, once per settle; who may use one; what a restart leaves.
#include <gtest/gtest.h>

#include "Game/Logic/LockerLogic/LockerLogic.h"
#include "Game/Shared/PlayerActions.h"
#include "Game/Shared/Sight.h"
#include "GuardScene.h"

namespace {

using namespace Engine;
using namespace GuardTest;
using QuilloTest::Scene;

// The locker is 60 wide and 90 high, so at the origin it covers y -45 to 45. A player at (0, -60)
// reaches up to -35 and overlaps it by 10, which is why the tests place players there.
std::string LockerXml(float x = 0, float y = 0) { return AreaXml("Locker", x, y, 60, 90, "LockerLogic", {}, "locker_0"); }

// One key press held throughout drives the whole cycle: in, out after the settle, and in again.
TEST(Locker, HoldingTheActionHidesThenLetsOutOncePerSettle) {
    Scene scene(LevelOf({LockerXml(), PlayerXml("Player1", 1, 0, -60)}));
    LockerLogic* locker = scene.Get<LockerLogic>("Locker");
    PlayerLogic* player = Player(scene);
    Sprite* door = scene.Get<Sprite>("Locker");
    ASSERT_GE(locker->frames.size(), 2u);
    // A frame without the key shows that contact alone sets the target and the prompt, but hides
    // nobody.
    scene.Step();
    EXPECT_EQ(player->interactionTarget, scene.Find("Locker").get());
    EXPECT_TRUE(player->promptVisible);

    scene.Press('E');
    scene.Step();
    EXPECT_TRUE(player->frozen);
    EXPECT_EQ(player->hidingLocker, scene.Find("Locker").get());
    EXPECT_EQ(scene.Get<RigidBody>("Player1")->dynamicState, RigidBody::kGhost);
    EXPECT_EQ(scene.Get<RigidBody>("Player1")->velocity, Vec3());
    // Hiding moves the player from (0, -60) onto the locker's centre.
    EXPECT_FLOAT_EQ(At(scene, "Player1").x, 0.0f);
    EXPECT_FLOAT_EQ(At(scene, "Player1").y, 0.0f);
    EXPECT_FLOAT_EQ(At(scene, "Locker").z, 10.2f);
    EXPECT_FLOAT_EQ(door->transparency, 0.5f);
    EXPECT_EQ(door->frameOffset, locker->frames.back());
    EXPECT_FALSE(locker->empty);

    // Still held: out again once the door has settled for a second.
    const int settled = StepUntil(scene, [&] { return !player->hidingLocker; }, 200);
    // One second is 60 frames, and one more acts on the key; the margin of 2 allows for rounding
    // of the summed frame times.
    EXPECT_NEAR(settled, 61, 2);
    EXPECT_FALSE(player->frozen);
    // The player comes out at the locker's lower edge, half of 90 below its centre, and not at the
    // -60 where it went in.
    EXPECT_FLOAT_EQ(At(scene, "Player1").y, -45.0f);
    EXPECT_EQ(scene.Get<RigidBody>("Player1")->dynamicState, RigidBody::kDynamic);
    EXPECT_FLOAT_EQ(door->transparency, 1.0f);
    EXPECT_TRUE(locker->empty);
    const int again = StepUntil(scene, [&] { return player->hidingLocker != nullptr; }, 200);
    EXPECT_NEAR(again, 61, 2);
    scene.Release('E');
    // Longer than the settle of about 61 frames, so the door has had time to return to its first
    // frame.
    scene.Step(80);
    EXPECT_EQ(door->frameOffset, locker->frames.front());
    EXPECT_TRUE(player->frozen);  // stays inside until the locker is used again
}

// The two players touch the locker from opposite sides, at y -60 and 60, so the second is refused
// for the occupant and not for distance.
TEST(Locker, AnOccupiedLockerTakesNoSecondPlayer) {
    Scene scene(LevelOf({LockerXml(), PlayerXml("Player1", 1, 0, -60), PlayerXml("Player2", 2, 0, 60)}));
    LockerLogic* locker = scene.Get<LockerLogic>("Locker");
    scene.Hold('E', 1);
    ASSERT_EQ(Player(scene)->hidingLocker, scene.Find("Locker").get());
    // Lets the door settle first; otherwise the refusal could come from the settle and not from
    // the occupant.
    scene.Step(70);
    scene.Hold('M', 30);  // player 2's action key
    PlayerLogic* second = Player(scene, "Player2");
    EXPECT_FALSE(second->frozen);
    EXPECT_EQ(second->hidingLocker, nullptr);
    EXPECT_EQ(locker->occupant.lock().get(), scene.Find("Player1").get());
}

// The caught player touches the locker and holds the key, so everything but the capture would let
// it in. Being frozen proves nothing here, as hiding freezes too; the empty locker and the unset
// hiding place are what count.
TEST(Locker, ACaughtPlayerIsNotLetIn) {
    Scene scene(LevelOf({LockerXml(), PlayerXml("Player1", 1, 0, -60), PlayerXml("Player2", 2, 900, 900)}));
    CatchPlayer(scene.Find("Player1"));
    scene.Hold('E', 5);
    EXPECT_EQ(Player(scene)->hidingLocker, nullptr);
    EXPECT_TRUE(scene.Get<LockerLogic>("Locker")->empty);
    EXPECT_TRUE(Player(scene)->frozen);  // by the capture
}

TEST(Locker, OnlyObjectsWithThePlayerScriptCount) {
    // Listed first and touching, a crate named like a player must not stand in the real player's way.
    const std::string crate = ObjectXml("PlayerCrate", {TransformXml(0, 60, 5, 50, 50), SpriteXml("CrateTop"),
                                                        BodyXml(2), BoxXml(50, 50)});
    Scene scene(LevelOf({crate, LockerXml(), PlayerXml("Player1", 1, 0, -60)}));
    LockerLogic* locker = scene.Get<LockerLogic>("Locker");
    // The list is already filled on loading, before the first step, and the crate is left out
    // because it has no player script.
    ASSERT_EQ(locker->players.size(), 1u);
    scene.Step();
    EXPECT_EQ(Player(scene)->interactionTarget, scene.Find("Locker").get());
    scene.Hold('E', 1);
    EXPECT_EQ(Player(scene)->hidingLocker, scene.Find("Locker").get());
}

// Weak pointers watch both objects across a restart. If each held a shared pointer to the other,
// neither would expire once the level lets go of them.
TEST(Locker, LockerAndOccupantDoNotKeepEachOtherAlive) {
    Scene scene(LevelOf({LockerXml(), PlayerXml("Player1", 1, 0, -60)}));
    scene.Hold('E', 1);
    std::weak_ptr<GameObject> locker = SharedObject(scene.Find("Locker"));
    std::weak_ptr<GameObject> player = SharedObject(scene.Find("Player1"));
    ASSERT_EQ(Player(scene)->hidingLocker, locker.lock().get());
    scene.Tap(Vk::F7);
    EXPECT_TRUE(locker.expired());
    EXPECT_TRUE(player.expired());
    // The player is looked up again, because the restart replaced the objects and earlier pointers
    // to them are no longer valid.
    EXPECT_EQ(Player(scene)->hidingLocker, nullptr);

    // A locker taken away while a player hides no longer names it.
    scene.Hold('E', 1);
    ASSERT_NE(Player(scene)->hidingLocker, nullptr);
    RemoveObject(scene.Find("Locker"));
    // Checked with no step in between, so the link must go with the removal itself and not on a
    // later frame.
    EXPECT_EQ(Player(scene)->hidingLocker, nullptr);
}

TEST(Locker, WithoutDoorFramesItStillHides) {
    Scene scene(LevelOf({LockerXml(), PlayerXml("Player1", 1, 0, -60)}), {1.0 / 60.0, false});
    EXPECT_TRUE(scene.Get<LockerLogic>("Locker")->frames.empty());
    scene.Hold('E', 1);
    EXPECT_EQ(Player(scene)->hidingLocker, scene.Find("Locker").get());
    // Long enough for one settle of about 61 frames but too short for two, so the player gets out
    // and is not taken in again.
    scene.Hold('E', 70);
    EXPECT_EQ(Player(scene)->hidingLocker, nullptr);
}

}  // namespace
