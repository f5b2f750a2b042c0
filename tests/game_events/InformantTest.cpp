// The informant: slides out for a near player and back, takes carried evidence and counts it, shows
// his hint icon on demand; his vent wins the level when evidence is pushed into it.
#include <gtest/gtest.h>

#include "Game/Logic/EndGameLogic/EndGameLogic.h"
#include "Game/Logic/Evidence/Evidence.h"
#include "Game/Logic/EvidenceUI/EvidenceUI.h"
#include "Game/Logic/GameText/GameText.h"
#include "Game/Logic/VurorazUI/VurorazUI.h"
#include "Game/Logic/VurorazUIText/VurorazUIText.h"
#include "Game/Logic/VurorazVent/VurorazVent.h"
#include "Game/Shared/Objectives.h"
#include "EventScene.h"

namespace {

using namespace Engine;
using namespace EventTest;
using QuilloTest::Scene;

VurorazUI* Informant(Scene& scene) { return scene.Get<VurorazUI>("VurorazUI"); }

// Sets the carrying state directly instead of playing a pick-up. Neither the player nor the item
// is moved, so a test that wants a hand-in must also place both.
void Carry(Scene& scene, const std::string& player, const std::string& item) {
    Player(scene, player)->carriedObject = scene.Find(item);
    Player(scene, player)->holding = true;
}

// The informant stands at the origin with a box reaching 50 to each side. Players and evidence all
// start at least 800 away, so nothing is near him until a test moves it.
std::string HandInLevel() {
    return LevelOf({{PlayerXml("Player1", 1, -1000, 0), PlayerXml("Player2", 2, -1000, 300), InformantXml(0, 0),
                   EvidenceXml("Req1", -1000, -400, false), EvidenceXml("Req2", -900, -400, false),
                   EvidenceXml("Opt", -800, -400, true), EvidenceIconXml(), EndGameXml()}});
}

TEST(Informant, SlidesOutForANearPlayerAndBackWhenAllHaveGone) {
    Scene scene(HandInLevel());
    VurorazUI* informant = Informant(scene);
    // The index runs from 0 when he is in to 6 when he is out, so its far end equals the number of
    // frames and not one less.
    ASSERT_EQ(informant->look.frames.size(), 6u) << "the vent look";
    EXPECT_EQ(informant->look.index, 0);

    // Exactly the radius away is not near.
    At(scene, "Player1") = Vec3(250, 0, 0);
    scene.Step(30);
    EXPECT_EQ(informant->look.index, 0);

    // One unit closer than the 250 above is enough, which fixes the test as strictly less than the
    // radius.
    At(scene, "Player1") = Vec3(249, 0, 0);
    const int frames = StepUntil(scene, [&] { return informant->look.index == 6; }, 300);
    EXPECT_LT(frames, 300);
    // More frames while the player stays near, to show that the slide stops at its end and does
    // not start over.
    scene.Step(30);
    EXPECT_EQ(informant->look.index, 6) << "stays on the last frame";

    // Player2 has been about 1000 away all along, so once Player1 leaves nobody is near and he may
    // slide back.
    At(scene, "Player1") = Vec3(-1000, 0, 10);
    EXPECT_LT(StepUntil(scene, [&] { return informant->look.index == 0; }, 300), 300);
    scene.Step(30);
    EXPECT_EQ(informant->look.index, 0);
}

TEST(Informant, TakesCarriedEvidenceAndCountsOnlyTheRequired) {
    Scene scene(HandInLevel());
    scene.Step();
    EXPECT_EQ(gRequiredEvidenceDelivered, 0);

    // Carried far away: nothing happens.
    Carry(scene, "Player1", "Req1");
    // Carrying alone must not hand anything in; the count and the carried item both stay as they
    // were.
    scene.Step();
    EXPECT_EQ(gRequiredEvidenceDelivered, 0);
    EXPECT_EQ(Player(scene)->carriedObject, scene.Find("Req1").get());

    // Two players bring two items into the box in one frame: two counted.
    Carry(scene, "Player2", "Req2");
    // Players and items are all placed inside his box: (10, 10) is well within its 50 to each
    // side. Using two pairs at once catches a hand-in that stops after the first player.
    At(scene, "Player1") = Vec3(0, 0, 10);
    At(scene, "Player2") = Vec3(10, 10, 10);
    At(scene, "Req1") = Vec3(0, 0, 6);
    At(scene, "Req2") = Vec3(10, 10, 6);
    // Makes the item the player's current target with its prompt showing. The hand-in has to clear
    // both, or the player would still be offered an item that is gone.
    Player(scene, "Player1")->interactionTarget = scene.Find("Req1");
    Player(scene, "Player1")->promptVisible = true;
    scene.Step();
    EXPECT_EQ(gRequiredEvidenceDelivered, 2);
    for (const char* name : {"Player1", "Player2"}) {
        EXPECT_EQ(Player(scene, name)->carriedObject, nullptr) << name;
        EXPECT_FALSE(Player(scene, name)->holding) << name;
        EXPECT_TRUE(Player(scene, name)->poof) << name;
    }
    EXPECT_EQ(Player(scene)->interactionTarget, nullptr);
    EXPECT_FALSE(Player(scene)->promptVisible);
    for (const char* name : {"Req1", "Req2"}) {
        // A handed-in item can no longer be picked up, so it cannot be carried back and counted
        // twice.
        EXPECT_FALSE(scene.Get<Evidence>(name)->pickable) << name;
        EXPECT_FALSE(scene.Get<Evidence>(name)->uncollected) << name;
    }
    // Two hand-ins in one frame leave the icon at frame 1, not 2, although the count rose by two.
    EXPECT_EQ(scene.Get<EvidenceUI>("EvidenceUI")->frameIndex, 1) << "both advanced in the same frame";

    // An optional item is marked handed in but leaves the count.
    Carry(scene, "Player1", "Opt");
    At(scene, "Player1") = Vec3(0, 0, 10);
    At(scene, "Opt") = Vec3(0, 0, 6);
    scene.Step();
    // Still 2 from before: the optional item goes through the same hand-in, but only required ones
    // add to the count.
    EXPECT_EQ(gRequiredEvidenceDelivered, 2);
    EXPECT_FALSE(scene.Get<Evidence>("Opt")->uncollected);
    EXPECT_EQ(Player(scene)->carriedObject, nullptr);
}

TEST(Informant, ShowsHisHintIconOnlyWhileWanted) {
    Scene scene(HandInLevel());
    VurorazUI* informant = Informant(scene);
    // An ASSERT, as the lines below go through this pointer.
    ASSERT_NE(informant->indicator, nullptr);
    EXPECT_EQ(informant->indicator->name, "tutIcon");
    Sprite* icon = informant->indicator->GetComponent<Sprite>();
    ASSERT_NE(icon, nullptr);
    EXPECT_NEAR(informant->indicator->GetComponent<Transform>()->scale.x, 125.0f, 0.01f);
    scene.Step(5);
    EXPECT_FALSE(icon->enabled);

    // The flag is a request from outside; the icon follows it on the next frame, both on and off.
    informant->indicatorWanted = true;
    scene.Step();
    EXPECT_TRUE(icon->enabled);
    const float before = informant->indicator->GetComponent<Transform>()->scale.x;
    scene.Step(20);
    // Compares two moments 20 frames apart, so a change to the pulse's speed may need another
    // interval here.
    EXPECT_LT(informant->indicator->GetComponent<Transform>()->scale.x, before) << "it pulses";

    informant->indicatorWanted = false;
    scene.Step();
    EXPECT_FALSE(icon->enabled);
    // Switching off also returns the pulse to its idle value, not just the sprite to hidden.
    EXPECT_EQ(informant->indicatorPulse, VurorazUI::kUnwanted);
}

TEST(Informant, TextSitsBesideHimAndRegistersItsVoicesOnce) {
    Scene scene(LevelOf({{InformantXml(100, 200),
                        ObjectXml("VurorazText", {TransformXml(0, 0, 0), ComponentXml("SpriteText", {}),
                                                  ComponentXml("VurorazUIText", {})})}}));
    // Checked before any frame, so the text is placed at the level's start. From the informant at
    // (100, 200) it sits 70 to the left and 25 up, whatever position its own transform had.
    EXPECT_EQ(At(scene, "VurorazText"), Vec3(30, 225, 51));
    for (const char* sound : {"rIntro", "evNEnd", "evEnd", "caughtLight"}) EXPECT_TRUE(gSounds.count(sound)) << sound;
    scene.Step();
    EXPECT_FALSE(scene.Get<SpriteText>("VurorazText")->visible);
}

// The level has no informant, so the text script has to pass a line on without him.
TEST(Informant, ASaidLineGoesToTheTextBoxesWithItsVoice) {
    Scene scene(LevelOf({{ObjectXml("GameText", {ComponentXml("GameText", {{"maxTextCount", "0"}, {"translationZ", "1500"}})}),
                          ObjectXml("VurorazText", {TransformXml(0, 0, 0), ComponentXml("VurorazUIText", {})})}}));
    VurorazUIText* text = scene.Get<VurorazUIText>("VurorazText");
    GameText* boxes = scene.Get<GameText>("GameText");
    ASSERT_NE(boxes, nullptr);
    // Idle frames first, so that a line found later can only come from the request below.
    scene.Step(3);
    EXPECT_TRUE(boxes->pendingLines.empty()) << "nothing raises a line by itself";

    // A line is asked for by its index together with the flag. The script clears the flag when it
    // takes the request, so one request gives one line.
    text->lineIndex = 3;
    text->say = true;
    scene.Step();
    EXPECT_FALSE(text->say);
    ASSERT_FALSE(boxes->pendingLines.empty());
    EXPECT_EQ(boxes->pendingLines.back().text, "Was the trap not obvious enough?!");
    EXPECT_EQ(boxes->pendingLines.back().speaker, 1);
    EXPECT_EQ(VurorazUIText::LineSound(3), "caughtLight");
    // A line without a voice gives an empty sound name.
    EXPECT_EQ(VurorazUIText::LineSound(1), "");
}

TEST(Informant, AMissingVoiceFileIsReportedOnceNotEveryFrame) {
    QuilloTest::SceneOptions options;
    options.copyData = false;  // no sound files at all
    Scene scene(LevelOf({{ObjectXml("VurorazText", {TransformXml(0, 0, 0), ComponentXml("VurorazUIText", {})})}}),
                options);
    // Only the registration at the level start reads the files; the frames after it read nothing.
    const std::string atStart = scene.Output();
    // The report has to be there at the start; otherwise the equality below would also hold for a
    // script that never looked for the file.
    EXPECT_NE(atStart.find("rudolphintro.ogg"), std::string::npos) << atStart;
    scene.Step(30);
    EXPECT_EQ(scene.Output(), atStart);
}

// One set-up of the vent and the result expected of it. endName is only used for building the end
// object when withEndGame is set.
struct VentCase {
    const char* endName;
    bool withEndGame;
    bool withBox;
    bool wins;
};

class VentWins : public ::testing::TestWithParam<VentCase> {};

TEST_P(VentWins, WhenEvidenceLiesInIt) {
    const VentCase c = GetParam();
    std::vector<std::string> vent = {TransformXml(0, 0, 1, 100, 100), SpriteXml("rudolphplaqueanim_0")};
    // Body and box are left out together, which gives a vent that has nothing to detect evidence
    // with.
    if (c.withBox) {
        vent.push_back(BodyXml(2));
        vent.push_back(BoxXml(100, 100));
    }
    vent.push_back(ComponentXml("VurorazVent", {}));
    std::vector<std::string> objects = {PlayerXml("Player1", 1, -600, 0), ObjectXml("Vent", vent),
                                        EvidenceXml("Req", 400, 0, false)};
    if (c.withEndGame) objects.push_back(EndGameXml(c.endName));
    Scene scene(LevelOf({objects}));
    // The vent already knows its evidence once the level is built, even in the cases that cannot
    // win.
    EXPECT_EQ(scene.Get<VurorazVent>("Vent")->evidenceObjects.size(), 1u);
    scene.Step(3);
    // Without an end object there is no flag to read, so that case only shows that the frames run
    // through with nothing to notify.
    EndGameLogic* end = c.withEndGame ? scene.Get<EndGameLogic>(c.endName) : nullptr;
    if (end) EXPECT_FALSE(end->endRequested) << "nothing in the vent yet";

    // The vent reaches 50 to each side, so x 20 is inside; the evidence started at 400, far
    // outside.
    At(scene, "Req") = Vec3(20, 0, 6);
    scene.Step(2);
    if (end) EXPECT_EQ(end->endRequested, c.wins);
}

// In turn: the usual win, an end object under another name, a vent without a box, and a level
// without an end object.
INSTANTIATE_TEST_SUITE_P(Vent, VentWins,
                         ::testing::Values(VentCase{"EndGameObj", true, true, true},
                                           VentCase{"Overlay", true, true, true},  // found by type
                                           VentCase{"EndGameObj", true, false, false},
                                           VentCase{"EndGameObj", false, true, false}));

TEST(Informant, TheVentKeepsTestingWhileTheGameIsPaused) {
    Scene scene(LevelOf({{ObjectXml("Vent", {TransformXml(0, 0, 1, 100, 100), SpriteXml("rudolphplaqueanim_0"),
                                           BodyXml(2), BoxXml(100, 100), ComponentXml("VurorazVent", {})}),
                        EvidenceXml("Req", 400, 0, false), EndGameXml()}}));
    scene.Step();
    // Paused before the evidence is moved, so the win can only be noticed by a frame that runs
    // during the pause.
    SetPlayActive(false);
    At(scene, "Req") = Vec3(0, 0, 6);
    scene.Step();
    EXPECT_TRUE(scene.Get<EndGameLogic>("EndGameObj")->endRequested);
    // The play state is set through a free function and not through the scene, so it is put back
    // for the tests that follow.
    SetPlayActive(true);
}

}  // namespace
