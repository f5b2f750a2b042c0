// The whole game as a pair plays it, through the engine's level loop: the logos, the main menu,
// the map, every cutscene, the four game levels won by their routes, an ending, the credits and the
// main menu again. Finding every level's secret leads to the better ending, finding none to the good one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Level/StoryLevels.h"
#include "Game/Logic/LevelSelectionPlayer/LevelSelectionPlayer.h"
#include "Game/Shared/LevelIds.h"
#include "Game/Shared/StageProgress.h"
#include "LevelRoutes.h"
#include "LevelRun.h"
#include "Platform/VirtualKeys.h"

namespace {

using namespace QuilloTest;
using Engine::CoreEngine;
using Engine::LevelId;

bool IsGameLevel(LevelId id) {
    return id == LevelIds::One || id == LevelIds::Two || id == LevelIds::Three || id == LevelIds::Four;
}

struct EndingCase {
    const char* name;
    bool withSecrets;
    LevelId ending;
};
void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

struct WholeGame : GameLoop, ::testing::WithParamInterface<EndingCase> {};

TEST_P(WholeGame, FromTheLogosThroughEveryLevelToAnEndingTheCreditsAndTheMenu) {
    const EndingCase c = GetParam();
    const char* const evidenceFiles[] = {"OptionalEvidences14.txt", "OptionalEvidences18.txt",
                                         "OptionalEvidences26.txt", "OptionalEvidences27.txt"};
    for (const char* file : evidenceFiles) sandbox.Write(std::string("Evidence/") + file, "");
    std::unique_ptr<LevelBot> bot;
    std::string failure;
    int mapVisit = 0, menuVisit = 0;
    bool entered = false, signedUp = false;
    std::vector<std::string> written;  // each game level's progress file as the level left it

    RunFrom(LevelIds::Logo, LevelIds::Logo, [&](CoreEngine& e, int frame) {
        const LevelId level = e.currentLevelId;
        if (frame == 1) {
            entered = signedUp = false;
            if (level == LevelIds::Menu) ++menuVisit;
            if (level == LevelIds::Selection) ++mapVisit;
        }
        if (frame > 60 * 60 * 11) {
            failure = "level " + std::to_string(level) + " did not end";
            return Quit();
        }
        if (IsGameLevel(level)) {
            if (frame == 1) {
                platform->SetKey(Vk::Space, false);
                bot = std::make_unique<LevelBot>(e, *platform);
                RouteFor(level, c.withSecrets)(*bot);
            }
            if (e.nextLevelId != level) {
                bot->Stop();
                if (level != LevelIds::Four) {
                    const size_t index = level == LevelIds::One ? 0 : level == LevelIds::Two ? 1 : 2;
                    written.push_back(sandbox.Read(std::string("Evidence/") + evidenceFiles[index]));
                }
            } else {
                bot->Update();
                if (!bot->Failure().empty()) {
                    failure = "level " + std::to_string(level) + ": " + bot->Failure();
                    return Quit();
                }
            }
        } else if (level == LevelIds::Logo) {
            if (frame == 200) Tap(Vk::Space);  // past the second logo
        } else if (level == LevelIds::Menu) {
            if (menuVisit == 2) return Quit();
            if (frame == 10) Tap(Vk::Return);  // Start
        } else if (level == LevelIds::Selection) {
            // The walker is brought to the newest card; the players enter it.
            if (!entered && gStageSelectState == Engine::LevelSelectionPlayer::kChoosing &&
                gStageCardIndex == mapVisit - 1) {
                Tap('E');
                entered = true;
            }
        } else if (level == LevelIds::Cutscene1) {
            auto& scene = *dynamic_cast<Engine::LevelCutScene1*>(e.currentLevel);
            if (frame == 10) Tap('E');
            if (scene.stage == Engine::LevelCutScene1::kStageSigning && !signedUp) {
                Tap('M');
                signedUp = true;
            }
        } else if (level != LevelIds::Credit) {
            if (frame == 5) Tap('E');  // past a cutscene or an ending
        }
        // The last loading page of a game level waits for a key.
        if (e.nextLevelId != level && IsGameLevel(e.nextLevelId)) platform->SetKey(Vk::Space, true);
    });
    EXPECT_EQ(failure, "");
    const std::vector<LevelId> expected = {
        LevelIds::Logo,      LevelIds::Menu,      LevelIds::Selection, LevelIds::Cutscene1, LevelIds::One,
        LevelIds::Cutscene2, LevelIds::Selection, LevelIds::Two,       LevelIds::Selection, LevelIds::Three,
        LevelIds::Selection, LevelIds::Cutscene7, LevelIds::Four,      c.ending,            LevelIds::Credit,
        LevelIds::Menu};
    EXPECT_EQ(director->visited, expected);
    const std::string found = c.withSecrets ? "0\n" : "";
    EXPECT_EQ(written, (std::vector<std::string>{found, found, found}));
    // The ending emptied the progress files for the next play-through.
    for (const char* file : evidenceFiles) EXPECT_EQ(sandbox.Read(std::string("Evidence/") + file), "") << file;
}

INSTANTIATE_TEST_SUITE_P(Endings, WholeGame,
                         ::testing::Values(EndingCase{"EverySecretFoundTheBetterEnding", true, LevelIds::CutsceneBetter},
                                           EndingCase{"NoSecretFoundTheGoodEnding", false, LevelIds::CutsceneGood}),
                         [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

}  // namespace
