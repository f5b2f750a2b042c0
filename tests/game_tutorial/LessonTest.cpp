// The overseer's lesson in level one: the lines as the clock and the players' progress reach them,
// the doors, the door voice and the arrow; long frames that jump over a start still act once.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "Game/Logic/Arrow/Arrow.h"
#include "Game/Logic/Door/Door.h"
#include "Game/Logic/FurnaceLogic/FurnaceLogic.h"
#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Logic/LogicController.h"
#include "TutorialScene.h"

namespace {

using namespace Engine;
using namespace TutorialTest;
using QuilloTest::LevelText;
using QuilloTest::Scene;

using QuilloTest::SoundPlaying;

// Level one's lesson pieces; the boxes keep every line queued so the test can read them.
std::string LessonLevel() {
    // Overriding maxTextCount with 0 leaves the boxes without slots, so nothing ever takes a line
    // out of pendingLines. The furnace at (800, 200) with a height of 150 and the arrow's height
    // of 64 are the numbers the arrow check below is worked out from.
    return LevelText({GameTextXml({{"maxTextCount", "0"}}), SantaUIXml(), SantaTextXml(),
                      ObjectXml("Furnace", {TransformXml(800, 200, 1, 150, 150), SpriteXml("FurnaceGlow_0"),
                                            BodyXml(1), BoxXml(130, 110), ComponentXml("FurnaceLogic", {})}),
                      ObjectXml("Arrow", {TransformXml(0, 0, 50, 64, 64), SpriteXml("arrow_0"),
                                          ComponentXml("Arrow", {})}),
                      DoorXml("Door1", 300), DoorXml("Door2", -300)});
}

// A running level with direct pointers into it, plus a log of when each line was queued. Member
// order matters: scene must come first because the pointers after it are looked up in it while the
// struct is being built.
struct Lesson {
    Scene scene{LessonLevel()};
    SantaUI* santa = scene.Get<SantaUI>("SantaUI");
    GameText* boxes = Boxes(scene);
    FurnaceLogic* furnace = scene.Get<FurnaceLogic>("Furnace");
    // Built with no owner object, because the tests set nothing but its holding flag by hand.
    PlayerLogic grabber{nullptr};  // stands in for player 1's hands
    std::map<std::string, std::vector<double>> handed;  // line -> times it reached the boxes

    // Replaces whatever player 1 the lesson found. It writes through santa unchecked, so a level
    // used here must contain a SantaUI object.
    Lesson() { santa->player1 = &grabber; }

    double Time() const { return scene.Frame() / 60.0; }
    // Records a line when the queue has grown since `before`. It looks at the last entry alone, so
    // it relies on at most one line arriving per frame and on a queue that nothing drains.
    void Note(size_t before) {
        if (boxes->pendingLines.size() > before) handed[boxes->pendingLines.back().text].push_back(Time());
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The size has to be taken before the frame runs, otherwise growth could not be seen.
            const size_t before = boxes->pendingLines.size();
            scene.Step();
            Note(before);
        }
    }
    // Takes an absolute time, not a duration. 1.2 s becomes frame 72, and the half added before
    // the cast stops 71.999 from turning into 71. A time already passed gives a negative count and
    // steps nothing.
    void StepTo(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5) - scene.Frame()); }
    // One frame of the script system that lasts `seconds`.
    void LongFrame(double seconds) {
        // gFrameTime is global, so it is put back at the end or later steps would run at the long
        // rate.
        const double saved = gFrameTime;
        gFrameTime = seconds;
        const size_t before = boxes->pendingLines.size();
        // Runs the script system by itself, so the long frame reaches the lesson's logic without a
        // whole scene step.
        gCoreEngine->GetSystem<LogicController>()->Update();
        Note(before);
        gFrameTime = saved;
    }
};

bool Locked(Scene& scene, const char* door) { return scene.Get<Door>(door)->locked; }

TEST(Lesson, LinesReachTheBoxesOnTheirCuesAndTheDoorsOpenAtTheEnd) {
    Lesson lesson;
    // A separately built SantaUIText supplies the expected wording, so the texts are not repeated
    // here.
    SantaUIText text;
    Scene& scene = lesson.scene;
    ASSERT_NE(lesson.santa, nullptr);
    ASSERT_NE(lesson.furnace, nullptr);
    EXPECT_EQ(lesson.santa->doors.size(), 2u);
    EXPECT_TRUE(Locked(scene, "Door1"));
    EXPECT_FALSE(scene.Get<Sprite>("SantaUI")->enabled);
    EXPECT_FALSE(scene.Get<Sprite>("Arrow")->enabled);

    lesson.Step();
    EXPECT_TRUE(SoundPlaying("sIntro"));
    lesson.StepTo(1.2);
    EXPECT_TRUE(SoundPlaying("Talking"));

    struct Cue {
        double at;  // when the test makes the event happen (0: none)
        int line;
        double handedAt;
    };
    const Cue cues[] = {{0, 0, 1.37}, {0, 1, 9.37}, {12.0, 2, 13.37}, {16.0, 3, 17.35},
                        {20.0, 4, 21.35}, {0, 5, 27.35}, {0, 6, 33.35}};
    for (const Cue& cue : cues) {
        // The step comes before the flags below, so each event first becomes visible in the frame
        // after its time.
        if (cue.at > 0) lesson.StepTo(cue.at);
        if (cue.line == 2) lesson.grabber.holding = true;
        if (cue.line == 3) lesson.furnace->wrongBrick = true;
        if (cue.line == 4) lesson.furnace->crafted = true;
        if (cue.line == 2) {
            // The furnace line: the arrow shows once its pop-up closes again.
            lesson.StepTo(15.9);
            EXPECT_FALSE(scene.Get<Sprite>("Arrow")->enabled);
        }
        if (cue.line == 3) {
            lesson.StepTo(16.5);
            EXPECT_TRUE(scene.Get<Sprite>("Arrow")->enabled);
            const Vec3 arrow = scene.Get<Transform>("Arrow")->translation;
            // The arrow hangs centred over the furnace. Its height is the furnace centre 200, plus
            // half the furnace 75, plus half the arrow 32, which makes 307.
            EXPECT_FLOAT_EQ(arrow.x, 800.0f);
            // The furnace breathes, so its height wobbles a little.
            EXPECT_NEAR(arrow.y, 200.0f + 75.0f + 32.0f, 4.0f);
            EXPECT_TRUE(scene.Get<Arrow>("Arrow")->speedSet);
        }
        // The door voice starts by 27.1 s while Door1 is still locked, so voice and opening are
        // separate moments.
        if (cue.line == 5) {
            lesson.StepTo(27.1);
            EXPECT_TRUE(SoundPlaying("dOpen"));
            EXPECT_TRUE(Locked(scene, "Door1"));
        }
        if (cue.line == 6) {
            lesson.StepTo(31.9);
            EXPECT_TRUE(Locked(scene, "Door2"));
            EXPECT_FALSE(lesson.santa->doorsOpened);
            lesson.StepTo(32.1);
            EXPECT_FALSE(Locked(scene, "Door2"));
            EXPECT_TRUE(lesson.santa->doorsOpened);
        }
        lesson.StepTo(cue.handedAt + 0.3);
        // Indexing a line that was not queued creates an empty list, which then fails the size
        // check. A line queued twice fails it too.
        const std::vector<double>& times = lesson.handed[text.lines[cue.line]];
        ASSERT_EQ(times.size(), 1u) << "line " << cue.line;
        EXPECT_NEAR(times[0], cue.handedAt, 0.1) << "line " << cue.line;
    }
    EXPECT_FALSE(scene.Get<Sprite>("Arrow")->enabled);
    EXPECT_TRUE(scene.Get<Door>("Door1")->open);
    EXPECT_TRUE(scene.Get<Door>("Door2")->open);
    lesson.StepTo(40.0);
    EXPECT_FALSE(lesson.santa->popupOpen);
    // One entry for each of the seven lines means that no other text reached the boxes, even after
    // the doors opened.
    EXPECT_EQ(lesson.handed.size(), 7u);
}

struct JumpCase {
    const char* what;
    double clock;       // the lesson clock before the long frame
    double finalClock;  // the closing sequence's clock (negative: not started)
};

// googletest finds this overload by argument type and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const JumpCase& c, std::ostream* out) { *out << c.what; }

class LessonJump : public ::testing::TestWithParam<JumpCase> {};

TEST_P(LessonJump, AHalfSecondFrameOverAStartStillActsOnce) {
    const JumpCase c = GetParam();
    Lesson lesson;
    // Half a second of normal frames lets the scene start up before the clock is overwritten.
    lesson.Step(30);
    lesson.santa->clock = c.clock;
    if (c.finalClock >= 0) {
        lesson.santa->finalStage = true;
        lesson.santa->finalClock = c.finalClock;
    }
    // The frame carries the clock over a start without landing on it: 0.8 becomes 1.3 for the
    // greeting, and 10.8 becomes 11.3 for the doors.
    lesson.LongFrame(0.5);
    if (c.finalClock < 0) {
        // The greeting's pop-up opens and the mumble starts.
        EXPECT_TRUE(lesson.santa->popupOpen);
        EXPECT_EQ(lesson.santa->lineIndex, 0);
        EXPECT_TRUE(SoundPlaying("Talking"));
        // A further second of normal frames would show a second trigger as a changed pop-up.
        lesson.Step(60);
        EXPECT_TRUE(lesson.santa->popupOpen);
        EXPECT_FALSE(lesson.santa->doorsOpened);
        return;
    }
    EXPECT_TRUE(lesson.santa->doorsOpened);
    EXPECT_FALSE(Locked(lesson.scene, "Door1"));
    // Asked to open once: still open seconds later.
    lesson.Step(5 * 60);
    EXPECT_TRUE(lesson.scene.Get<Door>("Door1")->open);
    EXPECT_TRUE(lesson.scene.Get<Door>("Door2")->open);
}

INSTANTIATE_TEST_SUITE_P(Starts, LessonJump,
                         ::testing::Values(JumpCase{"greeting", 0.8, -1.0}, JumpCase{"doors", 20.0, 10.8}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(Lesson, AShortPopUpFrameListIsNeverReadPastItsEnd) {
    Lesson lesson;
    // Copies the first four frames, so the list must have held at least four.
    const std::vector<Vec2> kept(lesson.santa->popupFrames.begin(), lesson.santa->popupFrames.begin() + 4);
    lesson.santa->popupFrames = kept;
    Sprite* popup = lesson.scene.Get<Sprite>("SantaUI");
    for (int i = 0; i < 11 * 60; ++i) {
        lesson.Step();
        // The offset on show must equal one of the four kept entries, so any value from beyond the
        // list fails in the frame where it appears.
        bool known = false;
        for (const Vec2& frame : kept) known = known || (frame == popup->frameOffset);
        ASSERT_TRUE(known) << "frame " << i;
    }
    SantaUIText text;
    EXPECT_EQ(lesson.handed[text.lines[1]].size(), 1u);
}

TEST(Lesson, WithoutItsPartnersTheLessonRunsAndSendsNothing) {
    Scene scene(LevelText({SantaUIXml(), SantaTextXml()}));
    // Twelve seconds go past the first two timed lines, at about 1.4 and 9.4 s, with no boxes,
    // furnace or doors in the level.
    scene.Step(12 * 60);
    SantaUI* santa = scene.Get<SantaUI>("SantaUI");
    EXPECT_TRUE(santa->doors.empty());
    EXPECT_EQ(santa->furnace, nullptr);
    EXPECT_TRUE(scene.Get<SantaUIText>("SantaText")->show);
}

}  // namespace
