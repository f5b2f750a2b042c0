// Each game level won by its route, played through the players' keys on the real level loop: the
// level is left for its successor and its evidence progress file holds what the route handed in.
#include <gtest/gtest.h>

#include <string>

#include "Game/Shared/LevelIds.h"
#include "LevelRoutes.h"
#include "LevelRun.h"

namespace {

using namespace QuilloTest;
using Engine::LevelId;

struct RouteCase {
    const char* name;
    LevelId level;
    bool withSecrets;
    LevelId successor;
    const char* evidenceFile;  // the level's progress file under Evidence/, or none
    const char* evidence;      // what the route leaves in it
};
void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

struct Route : LevelRun, ::testing::WithParamInterface<RouteCase> {};

TEST_P(Route, WinsTheLevelAndLeavesForItsSuccessor) {
    const RouteCase c = GetParam();
    // Files of an earlier play-through would start their evidence as handed in.
    for (const char* file : {"OptionalEvidences14.txt", "OptionalEvidences18.txt", "OptionalEvidences26.txt",
                             "OptionalEvidences27.txt"})
        sandbox.Write(std::string("Evidence/") + file, "");
    const LevelOutcome outcome = Play(c.level, RouteFor(c.level, c.withSecrets));
    EXPECT_EQ(outcome.failure, "");
    EXPECT_EQ(outcome.next, c.successor) << "after " << outcome.frames << " frames";
    if (c.evidenceFile) EXPECT_EQ(sandbox.Read(std::string("Evidence/") + c.evidenceFile), c.evidence);
}

INSTANTIATE_TEST_SUITE_P(
    GameLevels, Route,
    ::testing::Values(
        RouteCase{"LevelOne", LevelIds::One, false, LevelIds::Cutscene2, "OptionalEvidences14.txt", ""},
        RouteCase{"LevelOneWithItsSecret", LevelIds::One, true, LevelIds::Cutscene2, "OptionalEvidences14.txt", "0\n"},
        RouteCase{"LevelTwo", LevelIds::Two, false, LevelIds::Selection, "OptionalEvidences18.txt", ""},
        RouteCase{"LevelTwoWithItsSecret", LevelIds::Two, true, LevelIds::Selection, "OptionalEvidences18.txt", "0\n"},
        RouteCase{"LevelThree", LevelIds::Three, false, LevelIds::Selection, "OptionalEvidences26.txt", ""},
        RouteCase{"LevelThreeWithItsSecret", LevelIds::Three, true, LevelIds::Selection, "OptionalEvidences26.txt",
                  "0\n"},
        // No evidence recorded anywhere: the good ending.
        RouteCase{"LevelFour", LevelIds::Four, false, LevelIds::CutsceneGood, nullptr, nullptr}),
    [](const ::testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

}  // namespace
