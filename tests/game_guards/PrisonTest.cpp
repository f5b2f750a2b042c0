// The prison: every player inside together loses the level, from the second such frame.
#include <gtest/gtest.h>

#include "Game/Logic/PrisonLogic/PrisonLogic.h"
#include "Game/Shared/LevelIds.h"
#include "Game/Shared/PlayerActions.h"
#include "GuardScene.h"

namespace {

using namespace Engine;
using namespace GuardTest;
using QuilloTest::Scene;

// Builds a small level around one prison area, steps it frame by frame and watches the overlay on
// the end script's object, the prison's armed flag and the engine's next level. The table test
// places players directly and varies whether an end script exists. The other test has players
// caught outside and carried in by their penalty, so it also covers the handover from capture to
// prison.
std::string PrisonXml() { return AreaXml("Prison", 0, 0, 300, 300, "PrisonLogic", {}, "GameObjects/prisonFloor.png"); }

TEST(Prison, EndsTheLevelOnlyWhenEveryPlayerIsInside) {
    struct Case {
        std::vector<Vec2> players;
        bool endScript;
        bool ends;
        const char* what;
    } cases[] = {
        {{{-50, 0}, {50, 0}}, true, true, "both inside"},
        {{{-50, 0}, {600, 0}}, true, false, "one inside, one outside"},
        {{}, true, true, "no players"},
        {{{-50, 0}, {50, 0}}, false, false, "no end script"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> objects = {PrisonXml()};
        for (size_t i = 0; i < c.players.size(); ++i)
            objects.push_back(PlayerXml("Player" + std::to_string(i + 1), static_cast<int>(i + 1), c.players[i].x,
                                        c.players[i].y));
        if (c.endScript) objects.push_back(EndGameXml());
        Scene scene(LevelOf(objects));
        // Without an end script there is no EndGameObj to find, so the checks below test the
        // pointer before using it.
        Sprite* overlay = scene.Get<Sprite>("EndGameObj");
        scene.Step();
        if (overlay) EXPECT_FALSE(overlay->enabled) << c.what << ": the first frame only arms";
        scene.Step();
        EXPECT_EQ(overlay && overlay->enabled, c.ends) << c.what;
        // Arming does not depend on the end script: only the case with a player outside expects
        // false here.
        EXPECT_EQ(scene.Get<PrisonLogic>("Prison")->armed, c.ends || !c.endScript) << c.what;
        if (c.ends) {
            StepUntil(scene, [&] { return scene.Engine().nextLevelId != scene.Engine().currentLevelId; }, 200);
            EXPECT_EQ(scene.Engine().nextLevelId, LevelIds::GameOver) << c.what;
        }
    }
}

TEST(Prison, CaughtPlayersWalkedInLoseOnlyWhenAllAreThere) {
    for (int caught : {1, 2}) {
        // Both penalty points lie inside the prison while both players start far outside, so only
        // a capture can bring them in.
        PropertyTexts one = PenaltyAt(-40, 0), two = PenaltyAt(40, 0);
        Scene scene(LevelOf({PrisonXml(), PlayerXml("Player1", 1, -600, -300, one),
                             PlayerXml("Player2", 2, 600, -300, two), EndGameXml()}));
        CatchPlayer(scene.Find("Player1"));
        if (caught == 2) CatchPlayer(scene.Find("Player2"));
        // At 60 frames a second the walk takes 300 frames, which leaves ten to spare.
        scene.Step(31 + 310);  // the fade, then the five-second walk
        EXPECT_EQ(scene.Get<Sprite>("EndGameObj")->enabled, caught == 2) << caught << " caught";
    }
}

}  // namespace
