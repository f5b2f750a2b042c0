// Evidence: offered, carried, handed in, flown home; the icon that counts it; the level's progress
// file after a win, a restart and a late hand-in, and a write that fails.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "Core/GameHooks.h"
#include "Game/Logic/Brick/Brick.h"
#include "Game/Logic/EndGameLogic/EndGameLogic.h"
#include "Game/Logic/Evidence/Evidence.h"
#include "Game/Logic/EvidenceUI/EvidenceUI.h"
#include "Game/Shared/Evidence.h"
#include "Game/Shared/LevelEvidence.h"
#include "Game/Shared/LevelIds.h"
#include "Game/Shared/Objectives.h"
#include "Game/Shared/PlayerActions.h"
#include "SabotageScene.h"

namespace {

using namespace Engine;
using namespace SabotageTest;
using QuilloTest::Scene;
using QuilloTest::SceneOptions;

const char* const kLevelOneFile = "Evidence/OptionalEvidences14.txt";

SceneOptions InLevel(LevelId id) {
    SceneOptions options;
    options.levelId = id;
    return options;
}

// Player 1 on the required item; three optional items in a row far to the right; the icon.
std::string EvidenceLevel() {
    return LevelOf({PlayerXml("Player1", 1, 0, 0), PlayerXml("Player2", 2, -600, 0), EvidenceXml("Req", 0, 0, false),
                    EvidenceXml("OptA", 400, 0, true), EvidenceXml("OptB", 500, 0, true), EvidenceXml("OptC", 600, 0, true),
                    ObjectXml("EvidenceUI", {TransformXml(0, 0, 100.0f, 144, 48), SpriteXml("evui_0"),
                                             ComponentXml("EvidenceUI", {})}),
                    EndGameXml()});
}

Evidence* Item(Scene& scene, const std::string& name) { return scene.Get<Evidence>(name); }

// The player carries the item (as a grab leaves it) and hands it in.
void HandIn(Scene& scene, const std::string& item) {
    PlayerLogic* player = Player(scene);
    player->carriedObject = scene.Find(item);
    player->holding = true;
    ASSERT_TRUE(HandInEvidence(*player, scene.Find("EvidenceUI")));
}

TEST(Evidence, OfferedCarriedHandedInAndCountedByTheIcon) {
    Scene scene(EvidenceLevel());
    EXPECT_EQ(gRequiredEvidence.size(), 1u);
    ASSERT_EQ(gOptionalEvidence.size(), 3u);
    EXPECT_EQ(gOptionalEvidence[1], scene.Find("OptB").get()) << "in initialise order";
    EXPECT_EQ(scene.Get<Brick>("Req")->kind, "Evidence");
    EXPECT_TRUE(scene.Get<Brick>("Req")->grabbable);

    PlayerLogic* player = Player(scene);
    scene.Step();
    EXPECT_EQ(player->interactionTarget, scene.Find("Req").get());
    EXPECT_TRUE(player->promptVisible);
    scene.Tap('E');
    EXPECT_EQ(player->carriedObject, scene.Find("Req").get());
    EXPECT_FALSE(scene.Get<Sprite>("Req")->enabled) << "hidden while carried";
    EXPECT_EQ(Item(scene, "Req")->holder, player);

    // Carried along, and no other item is offered to full hands.
    At(scene, "Player1") = Vec3(400, 0, 10);
    scene.Step(2);
    EXPECT_NEAR(At(scene, "Req").x, 400.0f, 40.0f);
    EXPECT_NE(player->interactionTarget, scene.Find("OptA").get());

    EvidenceUI* icon = scene.Get<EvidenceUI>("EvidenceUI");
    ASSERT_EQ(icon->frames.size(), 4u);
    EXPECT_EQ(scene.Get<Sprite>("EvidenceUI")->frameOffset, icon->frames[0]);
    ASSERT_TRUE(HandInEvidence(*player, scene.Find("EvidenceUI")));
    EXPECT_EQ(gRequiredEvidenceDelivered, 1);
    EXPECT_FALSE(Item(scene, "Req")->pickable);
    EXPECT_FALSE(Item(scene, "Req")->uncollected);
    EXPECT_EQ(player->carriedObject, nullptr);
    EXPECT_FALSE(player->holding);
    EXPECT_TRUE(player->poof);
    scene.Step();
    EXPECT_EQ(icon->frameIndex, 1);
    EXPECT_EQ(scene.Get<Sprite>("EvidenceUI")->frameOffset, icon->frames[1]);

    // An optional item counts on the icon but not toward the goal; past the last frame the icon stays.
    for (const char* name : {"OptA", "OptB", "OptC"}) {
        HandIn(scene, name);
        scene.Step();
    }
    EXPECT_EQ(gRequiredEvidenceDelivered, 1);
    EXPECT_EQ(icon->frameIndex, 4);
    EXPECT_EQ(scene.Get<Sprite>("EvidenceUI")->frameOffset, icon->frames[3]);
    EXPECT_FALSE(HandInEvidence(*player, scene.Find("EvidenceUI"))) << "empty hands hand in nothing";
}

TEST(Evidence, TheIconKeepsToTheTopLeftCornerOfTheView) {
    Scene scene(EvidenceLevel());
    SetCameraCentre(Vec2(300, -200));
    SetZoom(2.0f);
    scene.Step();
    int w = 0, h = 0;
    WindowSize(w, h);
    const float zoom = Zoom();
    const Transform* t = scene.Get<Transform>("EvidenceUI");
    EXPECT_FLOAT_EQ(t->scale.x, 144.0f * zoom);
    EXPECT_FLOAT_EQ(t->translation.x, CameraCentre().x - static_cast<float>(w / 2) * zoom + 72.0f * zoom);
    EXPECT_FLOAT_EQ(t->translation.y, CameraCentre().y + static_cast<float>(h / 2) * zoom - 24.0f * zoom);
    EXPECT_FLOAT_EQ(t->translation.z, 100.0f);
}

TEST(Evidence, ACaughtCarriersItemFliesHome) {
    struct Case {
        float x;
        float seconds;
        const char* what;
    } cases[] = {{250, 250.0f / 300.0f, "near: flies at 300 a second"}, {900, 1.0f, "far: fades out in a second"}};
    for (const Case& c : cases) {
        Scene scene(EvidenceLevel());
        scene.Step();
        scene.Tap('E');
        ASSERT_EQ(Player(scene)->carriedObject, scene.Find("Req").get());
        At(scene, "Player1") = Vec3(c.x, 0, 10);
        scene.Step();
        ASSERT_TRUE(CatchPlayer(scene.Find("Player1")));
        scene.Step();
        EXPECT_EQ(Player(scene)->carriedObject, nullptr);
        EXPECT_EQ(Item(scene, "Req")->homeState, Evidence::kFlyingHome) << c.what;
        EXPECT_TRUE(scene.Get<Sprite>("Req")->enabled);
        const int frames = StepUntil(scene, [&] { return Item(scene, "Req")->homeState == Evidence::kAtHome; }, 300);
        EXPECT_NEAR(frames / 60.0f, c.seconds, 0.1f) << c.what;
        EXPECT_FLOAT_EQ(At(scene, "Req").x, 0.0f) << c.what;
        EXPECT_FLOAT_EQ(At(scene, "Req").y, 0.0f) << c.what;
        EXPECT_FLOAT_EQ(scene.Get<Sprite>("Req")->transparency, 1.0f) << c.what;
    }
}

// ---- The progress file ----

// Runs the end fade until the win has been taken.
void Win(Scene& scene) {
    EndGameLogic* end = scene.Get<EndGameLogic>("EndGameObj");
    ASSERT_NE(end, nullptr);
    for (int i = 0; i < 150; ++i) {
        end->EndLevel(false);
        scene.Step();
    }
}

TEST(EvidenceProgress, AWinWritesThePlacesOfTheHandedInOptionalItems) {
    Scene scene(EvidenceLevel(), InLevel(LevelIds::One));
    scene.Data().Write(kLevelOneFile, "");
    Win(scene);
    EXPECT_EQ(scene.Data().Read(kLevelOneFile), "") << "nothing handed in: an empty file";
    HandIn(scene, "OptB");
    HandIn(scene, "OptC");
    HandIn(scene, "Req");
    Win(scene);
    EXPECT_EQ(scene.Data().Read(kLevelOneFile), "1\n2\n");
}

TEST(EvidenceProgress, ARestartReadsTheFileAndKeepsThePlaces) {
    Scene scene(EvidenceLevel(), InLevel(LevelIds::One));
    scene.Data().Write(kLevelOneFile, "0\n");
    scene.Tap(Vk::F7);
    ASSERT_EQ(gOptionalEvidence.size(), 3u) << "the restart starts the list afresh";
    EXPECT_FALSE(Item(scene, "OptA")->uncollected);
    EXPECT_EQ(Item(scene, "OptA")->homeState, Evidence::kHandedInBefore);
    EXPECT_TRUE(Item(scene, "OptB")->uncollected);
    // Handed in before: not offered, not taken.
    At(scene, "Player1") = Vec3(400, 0, 10);
    scene.Step();
    EXPECT_NE(Player(scene)->interactionTarget, scene.Find("OptA").get());
    scene.Tap('E');
    EXPECT_EQ(Player(scene)->carriedObject, nullptr);

    HandIn(scene, "OptC");
    ASSERT_TRUE(WriteLevelOptionalEvidence());
    EXPECT_EQ(scene.Data().Read(kLevelOneFile), "0\n2\n");
    scene.Tap(Vk::F7);
    scene.Step();  // the key reader sees the release before the next press
    scene.Tap(Vk::F7);
    EXPECT_EQ(Item(scene, "OptC")->homeState, Evidence::kHandedInBefore);
    EXPECT_TRUE(Item(scene, "OptB")->uncollected);
    ASSERT_TRUE(WriteLevelOptionalEvidence());
    EXPECT_EQ(scene.Data().Read(kLevelOneFile), "0\n2\n");
}

TEST(EvidenceProgress, ALateHandInIsRecordedAndALaterSkipNeverEmptiesTheFile) {
    Scene scene(EvidenceLevel(), InLevel(LevelIds::One));
    scene.Data().Write(kLevelOneFile, "");
    HandIn(scene, "OptA");
    ASSERT_TRUE(WriteLevelOptionalEvidence());  // the objectives are met
    EXPECT_EQ(scene.Data().Read(kLevelOneFile), "0\n");
    HandIn(scene, "OptC");  // after that moment
    GameHooks::OnLevelSkipped(LevelIds::One);  // the developer's F8
    EXPECT_EQ(scene.Data().Read(kLevelOneFile), "0\n2\n");
    GameHooks::OnLevelSkipped(LevelIds::One);
    EXPECT_EQ(scene.Data().Read(kLevelOneFile), "0\n2\n");
    Win(scene);
    EXPECT_EQ(scene.Data().Read(kLevelOneFile), "0\n2\n");
}

TEST(EvidenceProgress, AFailedWriteKeepsTheOldFileAndSaysSo) {
    Scene scene(EvidenceLevel(), InLevel(LevelIds::One));
    scene.Data().Write(kLevelOneFile, "0\n");
    scene.Tap(Vk::F7);
    HandIn(scene, "OptB");
    namespace fs = std::filesystem;
    const fs::path folder = scene.Data().DataPath("Evidence");
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
    // The superuser writes into read-only folders: a folder standing where the new content is
    // written makes the write fail for it too.
    const fs::path blocker = scene.Data().DataPath(".OptionalEvidences14.txt.tmp");
    if (geteuid() == 0) fs::create_directory(blocker);

    EXPECT_FALSE(WriteLevelOptionalEvidence());
    EXPECT_NE(scene.Output().find("ERROR: could not write ../Data/Evidence/OptionalEvidences14.txt"), std::string::npos);
    chmod(folder.c_str(), 0755);
    EXPECT_EQ(scene.Data().Read(kLevelOneFile), "0\n");
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        ++files;
        EXPECT_EQ(entry.path().filename(), "OptionalEvidences14.txt");
    }
    EXPECT_EQ(files, 1u);
    std::error_code ignored;
    fs::remove(blocker, ignored);
    EXPECT_TRUE(WriteLevelOptionalEvidence()) << "writable again";
    EXPECT_EQ(scene.Data().Read(kLevelOneFile), "0\n1\n");
}

TEST(EvidenceProgress, OnlyTheFourGameLevelsKeepAFile) {
    struct Case {
        LevelId level;
        bool kept;
    } cases[] = {{LevelIds::One, true}, {LevelIds::Two, true}, {LevelIds::Three, true}, {LevelIds::Four, true},
                 {LevelIds::Tavrel, false}, {LevelIds::Selection, false}};
    for (const Case& c : cases) {
        Scene scene(EvidenceLevel(), InLevel(c.level));
        const std::string file = "Evidence/OptionalEvidences" + std::to_string(c.level) + ".txt";
        scene.Data().Write("Evidence/Other.txt", "");
        HandIn(scene, "OptA");
        EXPECT_TRUE(WriteLevelOptionalEvidence());
        EXPECT_EQ(scene.Data().Exists(file), c.kept) << c.level;
        if (c.kept) EXPECT_EQ(scene.Data().Read(file), "0\n");
    }
}

TEST(EvidenceProgress, LinesThatNameNoItemAreSkipped) {
    Scene scene(EvidenceLevel(), InLevel(LevelIds::Two));
    scene.Data().Write("Evidence/OptionalEvidences18.txt", "1\r\nx0\n-2\n99\n\n 2\n4294967296\n");
    scene.Tap(Vk::F7);
    EXPECT_TRUE(Item(scene, "OptA")->uncollected);
    EXPECT_FALSE(Item(scene, "OptB")->uncollected) << "a carriage return belongs to the line end";
    EXPECT_TRUE(Item(scene, "OptC")->uncollected);
    EXPECT_EQ(ReadEvidenceProgress(scene.Data().DataPath("Evidence/OptionalEvidences18.txt")),
              std::vector<size_t>({1, 99}));
    EXPECT_TRUE(ReadEvidenceProgress(scene.Data().DataPath("Evidence/None.txt")).empty());
}

}  // namespace
