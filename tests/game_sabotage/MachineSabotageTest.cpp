// The machine sabotage: the bomb loaded at the loader rides the belt while both machines are held,
// and explodes at the end machine.
#include <gtest/gtest.h>

#include "Game/Logic/AdvancedSabotage/AdvancedSabotage.h"
#include "Game/Logic/CameraLogic/CameraLogic.h"
#include "Game/Logic/FireLogic/FireLogic.h"
#include "Game/Logic/PatrolAI/PatrolAI.h"
#include "Game/Shared/Objectives.h"
#include "SabotageScene.h"

namespace {

using namespace Engine;
using namespace SabotageTest;
using QuilloTest::Scene;

// Part reads this while the level text is being built, so it must be set before MachineLevel runs
// and can be cleared again before the Scene is made.
bool gTutorial = false;  // the parts MachineLevel writes are in tutorial mode

// Builds the texts one part needs. The parts find one another through the shared object names, and
// mechanic picks the role: in MachineLevel 0 is the belt, 1 either machine, 2 the loader and 3 the
// bomb. The texts in more go after the common ones.
PropertyTexts Part(int mechanic, PropertyTexts more = {}) {
    PropertyTexts logic = {{"mechanic", std::to_string(mechanic)}, {"endName", "End"}, {"startName", "Start"},
                           {"conveyorName", "Belt"}, {"payloadName", "Bomb"}, {"tutorialMode", gTutorial ? "1" : "0"}};
    logic.insert(logic.end(), more.begin(), more.end());
    return logic;
}

// The loader below the start machine; the bomb beside the start machine; the end machine 400 away.
std::string MachineLevel(bool compulsory = true, bool camera = true) {
    // Player 1 starts on the loader, as Load expects; player 2 starts clear of the parts. The
    // fire, the target, the guard and the compulsory text are given to the end machine alone, so
    // the outcome of the explosion is set there.
    std::vector<std::string> objects = {
        PlayerXml("Player1", 1, 0, -300),
        PlayerXml("Player2", 2, 700, -300),
        SpotXml("Loader", 0, -300, 80, 80, "AdvancedSabotage", Part(2), "bomb_loader"),
        ObjectXml("Bomb", {TransformXml(100, 0, 3.0f, 40, 40), SpriteXml("bomb_payload_0"), BodyXml(2), BoxXml(40, 40),
                           ComponentXml("AdvancedSabotage", Part(3, {{"payloadSrc", "bomb_payload"}})),
                           ComponentXml("Payload", {{"cBeltName", "Belt"}})}),
        SpotXml("Belt", 200, 0, 300, 40, "AdvancedSabotage", Part(0, {{"override", "1"}}), "ConveyorBelt_0"),
        SpotXml("Start", 0, 0, 100, 100, "AdvancedSabotage",
                Part(1, {{"mcuseanim", "1"}, {"mcSrc", "sabo_machine_active"}, {"mcISrc", "sabo_machine_idle"}}),
                "sabo_machine_idle_0"),
        SpotXml("End", 400, 0, 100, 100, "AdvancedSabotage",
                Part(1, {{"mcuseanim", "1"}, {"mcSrc", "sabo_machine_active"}, {"mcISrc", "sabo_machine_idle"},
                         {"fireName", "MFire"}, {"dTarget", "Target"}, {"listOfFireMan", "Guard"},
                         {"compulsory", compulsory ? "1" : "0"}}),
                "sabo_machine_idle_0"),
        FireXml("MFire", 400, 300, 100),
        ObjectXml("Target", {TransformXml(600, 0, 2.0f, 64, 128), SpriteXml("WallTile"), BodyXml(1), BoxXml(64, 128)}),
        GuardXml("Guard", -400, 300, "SabotageTestFire"),
    };
    if (camera) objects.push_back(ObjectXml("CameraLogic", {ComponentXml("CameraLogic", {})}));
    return LevelOf(objects);
}

AdvancedSabotage* PartOf(Scene& scene, const std::string& name) { return scene.Get<AdvancedSabotage>(name); }

// Copies the spot's x and y but puts the player at depth 10 whatever the spot's own depth. The
// machines notice the new place on a following step, not here.
void PlaceOn(Scene& scene, const std::string& player, const std::string& spot) {
    const Vec3 at = At(scene, spot);
    At(scene, player) = Vec3(at.x, at.y, 10.0f);
}

// Call this while player 1 still stands on the loader, since the first step must make the offer
// that E accepts. A failed ASSERT leaves just this helper, not the test that called it.
void Load(Scene& scene) {
    scene.Step();
    ASSERT_EQ(Player(scene)->interactionTarget, scene.Find("Loader").get());
    scene.Tap('E');
    ASSERT_TRUE(PartOf(scene, "Bomb")->loaded);
    scene.Step(20);  // past the action's repeat delay
}

TEST(MachineSabotage, NothingHappensBeforeTheBombIsLoaded) {
    Scene scene(MachineLevel());
    EXPECT_FALSE(scene.Get<Sprite>("Bomb")->enabled) << "the payload marker hides it";
    PlaceOn(scene, "Player1", "Start");
    PlaceOn(scene, "Player2", "End");
    const float x = At(scene, "Bomb").x;
    // E works for player 1 and M for player 2, so both keys are held on the machines for the full
    // 120 steps, yet without a loaded bomb the start machine does not even take an operator.
    scene.Press('E');
    scene.Press('M');
    scene.Step(120);
    EXPECT_FLOAT_EQ(At(scene, "Bomb").x, x);
    EXPECT_TRUE(PartOf(scene, "Start")->operatorObject.expired());
    EXPECT_FALSE(PartOf(scene, "End")->inUse);
    EXPECT_FALSE(PartOf(scene, "End")->exploded);
}

TEST(MachineSabotage, LoadedBombRidesTheBeltOnlyWhileBothMachinesAreHeldAndExplodesOnce) {
    Scene scene(MachineLevel());
    Load(scene);
    EXPECT_TRUE(scene.Get<Sprite>("Bomb")->enabled);
    EXPECT_FLOAT_EQ(scene.Get<Sprite>("Bomb")->transparency, 1.0f);
    EXPECT_FALSE(scene.Get<Sprite>("Loader")->enabled);

    PlaceOn(scene, "Player1", "Start");
    PlaceOn(scene, "Player2", "End");
    const float x0 = At(scene, "Bomb").x;
    // One player alone moves nothing.
    scene.Press('E');
    scene.Step(60);
    EXPECT_TRUE(PartOf(scene, "Start")->inUse);
    EXPECT_FALSE(PartOf(scene, "End")->inUse);
    EXPECT_FLOAT_EQ(At(scene, "Bomb").x, x0);

    // Both: 400 apart, a quarter of that a second.
    scene.Press('M');
    // At 100 units a second a step covers about 1.7, so the tolerance of 4 allows a difference of
    // two steps.
    scene.Step(61);
    const float x1 = At(scene, "Bomb").x;
    EXPECT_NEAR(x1 - x0, 100.0f, 4.0f);
    EXPECT_FLOAT_EQ(At(scene, "Bomb").y, 0.0f);

    // Released mid-way: the bomb stops where it is; held again it goes on from there.
    scene.Release('M');
    scene.Step(30);
    const float x2 = At(scene, "Bomb").x;
    // The bomb may still creep a step or two after the release; from then on it must not move,
    // which is why the second comparison is exact.
    EXPECT_NEAR(x2, x1, 4.0f);
    scene.Step(30);
    EXPECT_FLOAT_EQ(At(scene, "Bomb").x, x2);
    scene.Press('M');
    // About 200 of the 300 units from the bomb to the end machine are left, some 120 steps at full
    // speed, so 600 is a generous limit.
    const int frames = StepUntil(scene, [&] { return PartOf(scene, "End")->exploded; }, 600);
    EXPECT_LT(frames, 600);
    EXPECT_GT(At(scene, "Bomb").x, x2);

    EXPECT_FALSE(scene.Get<Sprite>("Bomb")->enabled);
    EXPECT_EQ(gSabotagesDone, 1);
    EXPECT_TRUE(scene.Get<FireLogic>("MFire")->burning);
    EXPECT_EQ(scene.Get<RigidBody>("Target")->dynamicState, RigidBody::kGhost);
    EXPECT_FALSE(scene.Get<Sprite>("Target")->enabled);
    EXPECT_GT(scene.Get<CameraLogic>("CameraLogic")->shakeTime, 0.9f);
    EXPECT_EQ(scene.Get<PatrolAI>("Guard")->state, kGuardFireRun);

    // Spent: the bomb lying on the end machine does not explode again; nothing is offered.
    scene.Step(60);
    // Both keys are still down during these 60 steps, so it is the spent state and not a released
    // key that keeps the count at 1.
    EXPECT_EQ(gSabotagesDone, 1);
    EXPECT_EQ(Player(scene)->interactionTarget, nullptr);
    EXPECT_EQ(Player(scene, "Player2")->interactionTarget, nullptr);
    scene.Release('E');
    scene.Release('M');
}

TEST(MachineSabotage, AMachineLeftByItsOperatorIsFreeForTheOtherPlayer) {
    Scene scene(MachineLevel());
    Load(scene);
    PlaceOn(scene, "Player1", "Start");
    // Touching is enough to become the operator: no key is pressed in this test after Load.
    scene.Step(2);
    EXPECT_EQ(PartOf(scene, "Start")->operatorObject.lock().get(), scene.Find("Player1").get());
    EXPECT_EQ(Player(scene)->interactionTarget, scene.Find("Start").get()) << "offered while not held";
    At(scene, "Player1") = Vec3(-400, -300, 10);
    scene.Step(2);
    // The player object lives on after walking away, so this weak reference does not expire by
    // itself; the machine has to clear it.
    EXPECT_TRUE(PartOf(scene, "Start")->operatorObject.expired());
    EXPECT_NE(Player(scene)->interactionTarget, scene.Find("Start").get());
    PlaceOn(scene, "Player2", "Start");
    scene.Step(2);
    EXPECT_EQ(PartOf(scene, "Start")->operatorObject.lock().get(), scene.Find("Player2").get());
}

TEST(MachineSabotage, TheEndMachineCountsOnlyWhenCompulsory) {
    // The flag changes just the size of the list and the count of done sabotages; the explosion
    // and the fire come in both cases.
    for (bool compulsory : {true, false}) {
        {
            Scene scene(MachineLevel(compulsory, /*camera=*/false));
            EXPECT_EQ(gCompulsorySabotages.size(), compulsory ? 1u : 0u);
            Load(scene);
            PlaceOn(scene, "Player1", "Start");
            PlaceOn(scene, "Player2", "End");
            scene.Press('E');
            scene.Press('M');
            const int frames = StepUntil(scene, [&] { return PartOf(scene, "End")->exploded; }, 600);
            scene.Release('E');
            scene.Release('M');
            EXPECT_LT(frames, 600) << "no camera object: the shake is left out";
            EXPECT_EQ(gSabotagesDone, compulsory ? 1 : 0);
            EXPECT_TRUE(scene.Get<FireLogic>("MFire")->burning);
        }
        // The inner block has ended, so the scene is destroyed and must have withdrawn its entry;
        // the list is global and outlives it.
        EXPECT_TRUE(gCompulsorySabotages.empty());
    }
}

TEST(MachineSabotage, NoHintIconOutsideTutorialMode) {
    Scene scene(MachineLevel());
    Load(scene);
    PlaceOn(scene, "Player1", "Start");
    scene.Step(30);
    // The icon is searched by name among the objects; if there is none the loop checks nothing and
    // the test rests on tutPlay.
    for (const auto& object : scene.Engine().objects)
        if (object->name == "tutIcon") EXPECT_FALSE(object->GetComponent<Sprite>()->enabled);
    EXPECT_FALSE(PartOf(scene, "Start")->tutPlay);
}

TEST(MachineSabotage, TutorialIconPulsesOnTheWaitingMachine) {
    gTutorial = true;
    const std::string level = MachineLevel();
    gTutorial = false;
    Scene scene(level);
    Load(scene);
    AdvancedSabotage* start = PartOf(scene, "Start");
    ASSERT_TRUE(start->tutPlay);
    auto icon = start->tutorialIcon.icon.lock();
    ASSERT_TRUE(icon);
    // baseScale keeps the full size of the icon. The pulse takes the transform below it, and
    // hiding the icon must put exactly this value back.
    const float base = start->tutorialIcon.baseScale.x;
    EXPECT_FLOAT_EQ(base, 125.0f);
    scene.Step(30);
    EXPECT_TRUE(icon->GetComponent<Sprite>()->enabled) << "no operator yet: wanted";
    EXPECT_LT(icon->GetComponent<Transform>()->scale.x, base);
    // Once the machine has its operator the icon hides.
    PlaceOn(scene, "Player1", "Start");
    scene.Step(3);
    EXPECT_FALSE(icon->GetComponent<Sprite>()->enabled);
    EXPECT_FLOAT_EQ(icon->GetComponent<Transform>()->scale.x, base);
}

}  // namespace
