// The five cutscene levels through the engine's level loop: their timing, fast-forward, skip, the
// contract, their successors and their music.
#include "StoryLoop.h"
#include "StoryScene.h"

#include "Components/Sprite.h"
#include "Components/Transform.h"
#include "Game/Level/StoryLevels.h"
#include "Game/Logic/NaviBanner/NaviBanner.h"
#include "Game/Shared/LevelIds.h"
#include "Platform/VirtualKeys.h"

namespace {

using namespace Engine;
using namespace StoryTest;

struct SceneCase {
    const char* name;
    LevelId id;
    LevelId next;
};
void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.name; }

// The four scenes that end by themselves (the contract scene waits for its signature).
const SceneCase kEndingScenes[] = {{"Cutscene2", LevelIds::Cutscene2, LevelIds::Selection},
                                   {"Cutscene7", LevelIds::Cutscene7, LevelIds::Four},
                                   {"Good", LevelIds::CutsceneGood, LevelIds::Credit},
                                   {"Better", LevelIds::CutsceneBetter, LevelIds::Credit}};

struct CutsceneLoop : StoryLoop, ::testing::WithParamInterface<SceneCase> {
    // Plays the scene until it names its successor; the frames it took (-1 past the limit).
    int Play(LevelId id, const std::function<void(CoreEngine&, int)>& input = nullptr, int limit = 20000) {
        int frames = -1;
        RunFrom(id, LevelIds::Menu, [&](CoreEngine& e, int frame) {
            if (e.currentLevelId != id) return Quit();
            if (input) input(e, frame);
            if (e.nextLevelId != id) {
                frames = frame;
                successor = e.nextLevelId;
                Quit();
            }
            if (frame >= limit) e.nextLevelId = kLevelQuit;
        });
        return frames;
    }
    // The level the last scene named as its successor (the run ends as that level starts).
    LevelId successor = 0;
};

TEST_P(CutsceneLoop, EndsAtItsSuccessorTakingAsManyFramesOnEveryVisit) {
    const SceneCase c = GetParam();
    const int first = Play(c.id);
    EXPECT_EQ(successor, c.next);
    EXPECT_EQ(engine->previousLevelId, c.next);  // it was started
    // Fast-forward was held at the end of the first visit; the second starts at rest all the same.
    const int second = Play(c.id, [&](CoreEngine&, int frame) { platform->SetKey('D', frame > 2); });
    platform->SetKey('D', false);
    const int third = Play(c.id);
    EXPECT_GT(first, 0);
    EXPECT_EQ(third, first);
    EXPECT_LT(second, first / 3);
}

TEST_P(CutsceneLoop, TheActionKeyOfEitherPlayerEndsItAtOnce) {
    const SceneCase c = GetParam();
    for (int key : {'E', 'M'}) {
        const int frames = Play(c.id, [&](CoreEngine&, int frame) {
            if (frame == 10) Tap(key);
        });
        EXPECT_EQ(frames, 11) << static_cast<char>(key);
        EXPECT_EQ(successor, c.next);
    }
}

TEST_P(CutsceneLoop, APadButtonHeldFromTheLevelBeforeSkipsOnlyWhenPressedAgain) {
    const SceneCase c = GetParam();
    // Player 1's pad is 1 and player 2's is 0.
    for (int pad : {0, 1}) {
        platform->SetJoystick(pad, Pad(0));
        const int frames = Play(c.id, [&](CoreEngine&, int frame) {
            if (frame == 30) platform->SetJoystick(pad, PadIdle());
            if (frame == 31) platform->SetJoystick(pad, Pad(0));
        });
        EXPECT_EQ(frames, 32) << pad;
        platform->SetJoystick(pad, PadIdle());
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, CutsceneLoop, ::testing::ValuesIn(kEndingScenes),
                         [](const ::testing::TestParamInfo<SceneCase>& info) { return std::string(info.param.name); });

using Cutscenes = CutsceneLoop;

TEST_F(Cutscenes, APanoramaOfTwoPanelsScrollsFiveUnitsAFrameAfterASecondAtA1280Window) {
    std::vector<float> xs;
    int captionShown = -1;
    Play(LevelIds::Cutscene2, [&](CoreEngine& e, int frame) {
        auto* scene = dynamic_cast<CutsceneLevel*>(e.currentLevel);
        ASSERT_NE(scene, nullptr);
        ASSERT_EQ(scene->panorama.size(), 1u);
        ASSERT_EQ(scene->captions.size(), 2u);
        xs.push_back(scene->panorama[0]->GetComponent<Transform>()->translation.x);
        if (captionShown < 0 && scene->captions[1]->GetComponent<Sprite>()->transparency > 0.0f) captionShown = frame;
    });
    ASSERT_GT(xs.size(), 370u);
    // Panel one starts centred: the picture is two windows wide, its middle half a window right.
    EXPECT_FLOAT_EQ(xs[0], 640.0f);
    int moving = 0;
    for (size_t i = 1; i < xs.size(); ++i) {
        if (xs[i] == xs[i - 1]) continue;
        EXPECT_FLOAT_EQ(xs[i - 1] - xs[i], 5.0f) << i;
        ++moving;
    }
    EXPECT_EQ(moving, 256);
    EXPECT_FLOAT_EQ(xs.back(), -640.0f);
    // The first moving frame follows about a second of waiting.
    size_t start = 1;
    while (start < xs.size() && xs[start] == xs[0]) ++start;
    EXPECT_NEAR(static_cast<int>(start), 61, 1);
    // The second caption starts to fade in once the panorama is half way.
    EXPECT_NEAR(captionShown, static_cast<int>(start) + 128, 2);
}

// The contract scene: skip jumps to the banner, the contract waits for the signature, then the
// signing plays and four seconds later level one starts.
struct ContractRun {
    int bannerFrame = -1, waitingFrame = -1, signedFrame = -1, endFrame = -1;
    LevelId next = 0;
};

ContractRun PlayContract(Cutscenes& t, const std::function<void(CoreEngine&, int, LevelCutScene1&)>& input,
                         int limit = 3000) {
    ContractRun run;
    t.RunFrom(LevelIds::Cutscene1, LevelIds::Selection, [&](CoreEngine& e, int frame) {
        if (e.currentLevelId != LevelIds::Cutscene1) return StoryLoop::Quit();
        auto& scene = *dynamic_cast<LevelCutScene1*>(e.currentLevel);
        input(e, frame, scene);
        if (run.bannerFrame < 0 && scene.stage == LevelCutScene1::kStageContract) run.bannerFrame = frame;
        if (run.waitingFrame < 0 && scene.stage == LevelCutScene1::kStageSigning) run.waitingFrame = frame;
        if (run.signedFrame < 0 && scene.stage == LevelCutScene1::kStageSigned) run.signedFrame = frame;
        if (e.nextLevelId != LevelIds::Cutscene1) {
            run.endFrame = frame;
            run.next = e.nextLevelId;
            StoryLoop::Quit();
        }
        if (frame >= limit) e.nextLevelId = kLevelQuit;
    });
    return run;
}

TEST_F(Cutscenes, TheContractWaitsForItsSignatureAndLevelOneFollowsFourSecondsAfterTheSigning) {
    bool sawBannerMusic = false;
    auto run = PlayContract(*this, [&](CoreEngine& e, int frame, LevelCutScene1& scene) {
        if (frame == 20) Tap('E');
        if (scene.stage == LevelCutScene1::kStageContract) sawBannerMusic = sawBannerMusic || SoundPlaying("Cutscene1");
        (void)e;
    });
    EXPECT_EQ(run.bannerFrame, 22);  // the skip sets a pause that is over in the next frame
    EXPECT_TRUE(sawBannerMusic);
    EXPECT_GT(run.waitingFrame, run.bannerFrame);
    EXPECT_EQ(run.signedFrame, -1);
    EXPECT_EQ(run.endFrame, -1);  // three thousand frames without a signature

    int waiting = -1;
    bool signedSeen = false;
    std::vector<ContractRun> runs;
    for (int visit = 0; visit < 2; ++visit) {
        runs.push_back(PlayContract(*this, [&](CoreEngine&, int frame, LevelCutScene1& scene) {
            if (frame == 20) Tap('E');
            if (scene.stage == LevelCutScene1::kStageSigning && waiting < 0) waiting = frame;
            if (scene.stage == LevelCutScene1::kStageSigning && frame == waiting + 30) Tap('M');
            if (scene.stage == LevelCutScene1::kStageSigned) {
                // The signature's sound starts with the signing (and is over long before the level).
                if (!signedSeen) EXPECT_TRUE(SoundPlaying("sign"));
                signedSeen = true;
                EXPECT_FALSE(SoundPlaying("Cutscene1"));
            }
        }));
        waiting = -1;
        signedSeen = false;
        EXPECT_EQ(runs.back().next, LevelIds::One);
    }
    for (const ContractRun& r : runs) {
        ASSERT_GT(r.signedFrame, 0);
        // The first of six contract frames at once, the others half a second apart, then four seconds.
        EXPECT_NEAR(r.endFrame - r.signedFrame, 5 * 30 + 240, 8);
    }
    EXPECT_EQ(runs[0].endFrame, runs[1].endFrame);
}

TEST_F(Cutscenes, AHeldPadButtonDoesNotRunThroughTheSigning) {
    bool released = false;
    int pressedAgainAt = -1;
    auto run = PlayContract(*this, [&](CoreEngine&, int frame, LevelCutScene1& scene) {
        // Player 1's pad goes down during the panorama and stays down.
        if (frame == 20) platform->SetJoystick(1, Pad(0));
        if (scene.stage == LevelCutScene1::kStageSigning && frame > 400 && !released) {
            platform->SetJoystick(1, PadIdle());
            released = true;
        } else if (released && pressedAgainAt < 0) {
            platform->SetJoystick(1, Pad(0));
            pressedAgainAt = frame;
        }
    });
    platform->SetJoystick(1, PadIdle());
    EXPECT_EQ(run.bannerFrame, 22);
    ASSERT_GT(run.waitingFrame, 0);
    EXPECT_GT(run.signedFrame, 400);  // not while the first press was held
    EXPECT_EQ(run.signedFrame, pressedAgainAt + 1);
}

TEST_F(Cutscenes, WithoutInputThePanoramaPlaysThenTheBannerOpens) {
    auto run = PlayContract(*this, [](CoreEngine&, int, LevelCutScene1&) {}, 1400);
    // One second, four panels of 256 frames, the 1.25-second pause.
    EXPECT_NEAR(run.bannerFrame, 60 + 4 * 256 + 75, 4);
}

TEST_F(Cutscenes, TheEndingsPlayTheirOwnTuneEvenAfterSceneTwo) {
    Play(LevelIds::Cutscene2, [&](CoreEngine&, int frame) {
        if (frame == 5) {
            EXPECT_TRUE(SoundPlaying("2_Cutscene0") || SoundPlaying("2_Cutscene1"));
            Tap('E');
        }
    });
    for (LevelId ending : {LevelIds::CutsceneGood, LevelIds::CutsceneBetter}) {
        bool playing = false;
        Play(ending, [&](CoreEngine&, int frame) {
            if (frame == 5) {
                playing = SoundPlaying("Ending_Cutscene0") || SoundPlaying("Ending_Cutscene1");
                Tap('E');
            }
        });
        EXPECT_TRUE(playing) << static_cast<int>(ending);
    }
    // Scene two's names keep its tune; the endings' names play the endings' tune.
    EXPECT_GT(SoundLengthMs("2_Cutscene0"), 0u);
    EXPECT_GT(SoundLengthMs("Ending_Cutscene0"), 0u);
    EXPECT_NE(SoundLengthMs("Ending_Cutscene0"), SoundLengthMs("2_Cutscene0"));
    EXPECT_EQ(SoundLengthMs("Ending_Cutscene1"), SoundLengthMs("Ending_Cutscene0"));
}

TEST_F(Cutscenes, TheBetterEndingLowersItsPictureBeforeTheCredits) {
    float startY = 0.0f, lastY = 0.0f;
    const int frames = Play(LevelIds::CutsceneBetter, [&](CoreEngine& e, int frame) {
        Transform* picture = e.FindObject("NoMoney")->GetComponent<Transform>();
        ASSERT_NE(picture, nullptr);
        if (frame == 1) startY = picture->translation.y;
        lastY = picture->translation.y;
    });
    EXPECT_FLOAT_EQ(startY, 2.0f * 1280.0f);
    EXPECT_LE(lastY, 0.0f);
    // One second, three panels, one second, the fall of 2560 units at 12.5 a frame, two seconds.
    EXPECT_NEAR(frames, 60 + 3 * 256 + 60 + 205 + 120, 6);
    EXPECT_EQ(successor, LevelIds::Credit);
}

}  // namespace
