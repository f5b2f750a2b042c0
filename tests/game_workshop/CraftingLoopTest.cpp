// The crafting loop in the try-out level: bricks come out of the belt, players carry them into the
// furnace, a present comes out on the delivery belt.
#include <gtest/gtest.h>

#include <algorithm>

#include "Game/Logic/ConveyorLogic/ConveyorLogic.h"
#include "Game/Logic/FurnaceLogic/FurnaceLogic.h"
#include "Game/Logic/SuspicionBar/SuspicionBar.h"
#include "WorkshopScene.h"

namespace {

using namespace Engine;
using namespace WorkshopTest;
using QuilloTest::Scene;

class CraftingLoop : public ::testing::Test {
protected:
    Scene scene{WorkshopLevelText()};
    ConveyorLogic* belt = scene.Get<ConveyorLogic>("MaterialBelt");
    FurnaceLogic* furnace = scene.Get<FurnaceLogic>("Furnace");
    PlayerLogic* player = scene.Get<PlayerLogic>("Player1");

    // Steps until a pool brick of this kind is out on the belt; none after ten seconds.
    GameObject* WaitForBrick(const std::string& kind) {
        for (int frame = 0; frame < 600; ++frame) {
            for (GameObject* item : belt->brickPool)
                if (!IsParked(item) && !IsCarried(item) && BrickOf(item)->kind == kind) return item;
            scene.Step();
        }
        return nullptr;
    }

    // The player steps beside the brick and presses its action key.
    void Grab(GameObject* item) {
        const Vec3 at = Where(item);
        Place(player->owner, at.x, at.y - 60.0f);
        scene.Tap('E');
    }

    // The player walks right into the furnace's left side.
    void CarryIntoFurnace() {
        const Vec3 furnaceAt = Where(furnace->owner);
        Place(player->owner, furnaceAt.x - 160.0f, furnaceAt.y);
        scene.Hold('D', 40);
        scene.Step(2);
    }

    void Deliver(const std::string& kind) {
        GameObject* item = WaitForBrick(kind);
        ASSERT_NE(item, nullptr) << kind;
        Grab(item);
        ASSERT_EQ(player->carriedObject, item) << kind;
        scene.Step();
        EXPECT_TRUE(BrickOf(item)->heldByPlayer1) << kind;
        CarryIntoFurnace();
        EXPECT_EQ(player->carriedObject, nullptr) << kind << ": hands empty after the furnace took it";
        EXPECT_FALSE(player->holding);
        EXPECT_TRUE(IsParked(item)) << kind << ": used up, back in its pool";
    }

    std::vector<GameObject*> PresentsOut() {
        std::vector<GameObject*> out;
        for (GameObject* present : furnace->presentPool)
            if (!IsParked(present)) out.push_back(present);
        return out;
    }
};

TEST_F(CraftingLoop, ThreeBricksCarriedInCraftAPresentOntoTheDeliveryBelt) {
    ASSERT_NE(belt, nullptr);
    ASSERT_NE(furnace, nullptr);
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(belt->brickPool.size(), 15u);
    ASSERT_EQ(furnace->presentPool.size(), 10u);
    for (GameObject* item : belt->brickPool) EXPECT_TRUE(IsParked(item));
    for (GameObject* item : furnace->presentPool) EXPECT_TRUE(IsParked(item));

    Deliver("wrapper");
    EXPECT_EQ(furnace->recipe[0], "blank");
    EXPECT_EQ(furnace->recipeState, 4);
    Deliver("box");
    EXPECT_EQ(furnace->recipeState, 7);
    EXPECT_TRUE(PresentsOut().empty());
    SuspicionBar* bar = scene.Get<SuspicionBar>("SuspicionUI");
    ASSERT_NE(bar, nullptr);
    bar->suspicionValue = 50.0f;

    Deliver("ribbon");
    EXPECT_TRUE(furnace->crafted);
    EXPECT_TRUE(furnace->craftedOnce);
    EXPECT_EQ(furnace->count, 0);
    EXPECT_EQ(furnace->recipe, (std::vector<std::string>{"wrapper", "box", "ribbon"}));
    EXPECT_FALSE(furnace->wrongBrick);
    EXPECT_LT(bar->suspicionValue, 50.0f - 9.0f);

    // The present sits at its drop target, shown and not grabbable, and rides the belt to the right.
    const std::vector<GameObject*> out = PresentsOut();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], furnace->presentPool[0]);
    EXPECT_EQ(BrickOf(out[0])->kind, "gift");
    EXPECT_FALSE(BrickOf(out[0])->grabbable);
    EXPECT_TRUE(out[0]->GetComponent<Sprite>()->enabled);
    const float startX = Where(out[0]).x;
    EXPECT_NEAR(startX, BrickOf(out[0])->dropTarget.x, 40.0f);
    scene.Step(30);
    EXPECT_GT(Where(out[0]).x, startX);
    EXPECT_EQ(gPresentCursor, 1);
    // The vent at the belt's far end takes it back.
    scene.Step(600);
    EXPECT_TRUE(IsParked(out[0]));
}

TEST_F(CraftingLoop, AWrongBrickIsRefusedAndUsedUpAndARestingBrickIsOfferedOnce) {
    Deliver("wrapper");
    ASSERT_FALSE(furnace->wrongBrick);
    Deliver("wrapper");
    EXPECT_TRUE(furnace->wrongBrick);
    EXPECT_EQ(furnace->count, 1) << "a wrong brick fills no slot";
    EXPECT_EQ(furnace->recipeState, 4);
}

TEST_F(CraftingLoop, BricksComeOutEveryOneAndAHalfSecondsAtTheBeltsExitEnd) {
    auto out = [&] {
        return std::count_if(belt->brickPool.begin(), belt->brickPool.end(),
                             [](GameObject* item) { return !IsParked(item); });
    };
    scene.Step(88);
    EXPECT_EQ(out(), 0);
    scene.Step(3);  // 1.5 s, give or take the sum of the frame times
    ASSERT_EQ(out(), 1);
    GameObject* first = belt->brickPool[0];
    EXPECT_FALSE(IsParked(first));
    EXPECT_TRUE(BrickOf(first)->grabbable);
    const Transform* beltAt = belt->owner->GetComponent<Transform>();
    EXPECT_FLOAT_EQ(BrickOf(first)->homePosition.x, beltAt->translation.x + beltAt->scale.x / 2.0f - 37.5f);
    EXPECT_NEAR(Where(first).x, BrickOf(first)->homePosition.x, 5.0f);
    scene.Step(30);
    EXPECT_LT(Where(first).x, BrickOf(first)->homePosition.x - 1.0f) << "the material belt pushes left";
    scene.Step(60);
    EXPECT_FALSE(IsParked(belt->brickPool[1])) << "the cursor moves on";
}

}  // namespace
