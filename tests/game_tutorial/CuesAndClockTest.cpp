// Area cues (dialogue lines and armed sound areas), the clock face, the radio, the controls panel
// and the plain typewriter.
#include <gtest/gtest.h>

#include <cstdint>

#include "../game_hud/HudScene.h"
#include "Game/Logic/AdvancedSabotage/AdvancedSabotage.h"
#include "Game/Logic/AreaAudioCues/AreaAudioCues.h"
#include "Game/Logic/FurnaceLogic/FurnaceLogic.h"
#include "Game/Logic/LevelTimer/LevelTimer.h"
#include "Game/Logic/Radio/Radio.h"
#include "Game/Logic/RadioText/RadioText.h"
#include "Game/Logic/TextLogic/TextLogic.h"
#include "Game/Logic/Tutorial/Tutorial.h"
#include "TutorialScene.h"

namespace {

using namespace Engine;
using namespace TutorialTest;
using QuilloTest::LevelText;
using QuilloTest::Scene;

// Returns the first entry with this tag, or null. The pointer is to the entry in the shared list
// itself, so the tests look it up again each time instead of keeping it across steps.
const SoundInstance* Instance(const std::string& name) {
    for (const SoundInstance& instance : gSoundInstances)
        if (instance.tag == name) return &instance;
    return nullptr;
}

// An unknown name also gives false. A test that expects silence should therefore check separately
// that the sound is registered, as the sound area test does.
bool Playing(const std::string& name) {
    const SoundInstance* instance = Instance(name);
    bool playing = false;
    if (instance) instance->channel.IsPlaying(&playing);
    return playing;
}

// A zone of 200 by 200 at (x, 0).
std::string Cue(const std::string& name, float x, const PropertyTexts& values) {
    // The box is what players walk into. The white picture is there so that a test can see the cue
    // hide it.
    return ObjectXml(name, {TransformXml(x, 0, 1, 200, 200), SpriteXml("GameObjects/WhiteBlock.png"), BodyXml(2),
                            BoxXml(200, 200), ComponentXml("AreaAudioCues", values)});
}

// Places the object without any movement in between and leaves z alone. Zones react on the next
// step, not at once.
void Move(Scene& scene, const char* object, float x, float y) {
    Transform* at = scene.Get<Transform>(object);
    at->translation.x = x;
    at->translation.y = y;
}

// ---- Area cues ----

struct DialogueCase {
    const char* audio;
    bool dubbed;  // the file under hokkienVO exists
};

class DialogueCue : public ::testing::TestWithParam<DialogueCase> {};

// Covers loading and triggering together: first the sound's registration and its end action, then
// one queued line although two players enter on the same frame and one of them comes back.
TEST_P(DialogueCue, BothPlayersWalkingInQueueTheLineOnceWithItsVoiceAndEndAction) {
    const DialogueCase c = GetParam();
    Scene scene(HudTest::HudLevel({}, {Cue("Cue", 1000, {{"Character", "1"}, {"speechText", "Psst! Over here."},
                                                        {"audio", c.audio}}),
                                       Player(1, -600, 0), Player(2, -500, 0)}));
    // The message is printed when there is no dubbed file, so its absence must match the case's
    // flag exactly. Either way the sound has to be registered under the same name.
    EXPECT_EQ(scene.Output().find("hokkien version not found!") == std::string::npos, c.dubbed);
    ASSERT_EQ(gSounds.count(c.audio), 1u);
    ASSERT_NE(Instance(c.audio), nullptr);
    EXPECT_EQ(Instance(c.audio)->onNearEnd, &OnSpeechSoundEnd);
    EXPECT_FALSE(scene.Get<Sprite>("Cue")->enabled);

    AllUIScript* hud = HudTest::Hud(scene);
    // Nobody is in the zone yet, so ten frames must not queue anything.
    scene.Step(10);
    EXPECT_TRUE(hud->speechQueue.empty());
    Move(scene, "Player1", 1000, 0);
    Move(scene, "Player2", 1010, 20);
    scene.Step();
    ASSERT_EQ(hud->speechQueue.size(), 1u);
    EXPECT_EQ(hud->speechQueue.front().text, "Psst! Over here.");
    EXPECT_EQ(hud->speechQueue.front().speaker, 1);
    EXPECT_EQ(hud->speechQueue.front().soundName, c.audio);
    // Leaving and coming back must not queue the line again; the spoken flag is what remembers it.
    Move(scene, "Player1", -600, 0);
    scene.Step(5);
    Move(scene, "Player1", 1000, 0);
    scene.Step(30);
    // At most one and not exactly one, because the bubble may have taken the line off the queue by
    // now. A second entry would mean that it was queued twice.
    EXPECT_LE(hud->speechQueue.size(), 1u);
    EXPECT_TRUE(scene.Get<AreaAudioCues>("Cue")->spoken);
}

INSTANTIATE_TEST_SUITE_P(Folders, DialogueCue,
                         ::testing::Values(DialogueCase{"santaIntro", true}, DialogueCase{"doorOpen", false}),
                         [](const auto& info) { return std::string(info.param.audio); });

// The order of the objects in the level matters here: the area is listed first and so registers
// "door" first. The entry that stays is the area's, which has no end action.
TEST(AreaCue, ANameAlreadyTakenKeepsItsFirstRegistrationWithoutTheBubblesEndAction) {
    // The sound area takes the name first; the dialogue cue's files then fail.
    Scene scene(HudTest::HudLevel({}, {Cue("Area", 0, {{"audio", "door"}, {"isDialogue", "0"}}),
                                       Cue("Cue", 1000, {{"audio", "door"}})}));
    EXPECT_NE(scene.Output().find("hokkien version not found!"), std::string::npos);
    ASSERT_NE(Instance("door"), nullptr);
    EXPECT_EQ(Instance("door")->onNearEnd, nullptr);
}

TEST(AreaCue, AZoneNobodyEntersStaysQuietAndWithoutAHudTheLineIsDroppedOnce) {
    {
        // This scene ends with the inner block, so its cue and sounds do not mix with those of the
        // scene that follows.
        Scene scene(HudTest::HudLevel({}, {Cue("Cue", 1000, {{"audio", "santaIntro"}, {"speechText", "Hm."}}),
                                           Player(1, -600, 0)}));
        scene.Step(60);
        EXPECT_TRUE(HudTest::Hud(scene)->speechQueue.empty());
        EXPECT_FALSE(scene.Get<AreaAudioCues>("Cue")->spoken);
        // The sound is registered on loading, whether or not anybody ever walks in.
        EXPECT_EQ(gSounds.count("santaIntro"), 1u);
    }
    // The player starts inside the cue, but no HUD exists to take the line. The cue is marked
    // spoken all the same, so 30 frames print the message once and not 30 times.
    Scene scene(LevelText({Cue("Cue", 0, {{"audio", "santaIntro"}}), Player(1, 0, 0)}));
    scene.Step(30);
    EXPECT_TRUE(scene.Get<AreaAudioCues>("Cue")->spoken);
    EXPECT_EQ(HudTest::Count(scene.Output(), "uiscript bo static ptr"), 1u);
}

TEST(SoundArea, SilentUntilArmedThenKeepsItsSoundGoingAtItsVolumeWhileAPlayerStandsIn) {
    Scene scene(LevelText({Cue("Alarm", 0, {{"audio", "door"}, {"isDialogue", "0"}}), Player(1, 0, 0)}));
    AreaAudioCues* alarm = scene.Get<AreaAudioCues>("Alarm");
    ASSERT_EQ(gSounds.count("door"), 1u);
    // The player stands inside from the first frame, so the silence is due to the area not being
    // armed.
    scene.Step(60);
    EXPECT_FALSE(Playing("door"));
    alarm->armed = true;
    alarm->volume = 40.0f;
    scene.Step();
    ASSERT_TRUE(Playing("door"));
    float volume = 0.0f;
    Instance("door")->channel.GetVolume(&volume);
    // The area's volume is a percentage and the channel's a fraction: 40 / 100 = 0.4.
    EXPECT_FLOAT_EQ(volume, 0.4f);
    // A 0.75 s one-shot: started again each time it ends.
    for (int i = 0; i < 150; ++i) {
        // 150 frames are 2.5 seconds, more than three lengths of the sound, so a single play could
        // not pass the later samples.
        scene.Step();
        if (i % 30 == 0) EXPECT_TRUE(Playing("door")) << "frame " << i;
    }
    Move(scene, "Player1", 900, 900);
    // One second is longer than the sound, so a last play that is allowed to finish has ended by
    // now too.
    scene.Step(60);
    EXPECT_FALSE(Playing("door"));
}

// Joins two scripts: the end machine finds the sound area by the name in its nameofSoundArea
// property, arms it and sets its volume when the bomb arrives.
TEST(SoundArea, TheMachineSabotagesExplosionArmsItsAlarmAreaAtForty) {
    const PropertyTexts roles = {{"endName", "End"}, {"payloadName", "Bomb"}};
    // Both machines need the same two names to find each other, so each starts from a copy of
    // roles and adds its own mechanic: 1 for the end machine, 3 for the bomb.
    PropertyTexts end = roles, bomb = roles;
    end.insert(end.end(), {{"mechanic", "1"}, {"nameofSoundArea", "Alarm"}});
    bomb.push_back({"mechanic", "3"});
    Scene scene(LevelText({Cue("Alarm", 0, {{"audio", "door"}, {"isDialogue", "0"}}), Player(1, 0, 0),
                           ObjectXml("End", {TransformXml(600, 0, 1, 100, 100), SpriteXml("GameObjects/WhiteBlock.png"),
                                             BodyXml(2), BoxXml(100, 100), ComponentXml("AdvancedSabotage", end)}),
                           ObjectXml("Bomb", {TransformXml(900, 0, 2, 40, 40), SpriteXml("GameObjects/WhiteBlock.png"),
                                              BodyXml(2), BoxXml(40, 40), ComponentXml("AdvancedSabotage", bomb)})}));
    scene.Step(30);
    AreaAudioCues* alarm = scene.Get<AreaAudioCues>("Alarm");
    EXPECT_FALSE(alarm->armed);
    EXPECT_FALSE(Playing("door"));
    // The loaded bomb reaches the end machine.
    scene.Get<AdvancedSabotage>("Bomb")->loaded = true;
    // Puts the bomb right on the end machine at (600, 0). The player stays in the alarm area at
    // the origin, so once armed it has someone to sound for.
    Move(scene, "Bomb", 600, 0);
    scene.Step(2);
    ASSERT_TRUE(scene.Get<AdvancedSabotage>("End")->exploded);
    EXPECT_TRUE(alarm->armed);
    EXPECT_FLOAT_EQ(alarm->volume, 40.0f);
    // The area gets one more frame in which it is certain to find itself armed, whichever of the
    // two scripts runs first.
    scene.Step();
    EXPECT_TRUE(Playing("door"));
}

// ---- The clock face ----

std::string ClockXml(const std::string& name = "Clock") {
    return ObjectXml(name, {TransformXml(0, 0, 1000, 96, 96), SpriteXml("Time_00"), ComponentXml("LevelTimer", {})});
}

// The buffer is static, so each call overwrites what an earlier pointer shows. Compare the values
// before calling again.
uint8_t* Colour() {
    static uint8_t colour[4];
    GetBackgroundColor(colour);
    return colour;
}

TEST(ClockFace, StepsAFrameEveryFifteenSecondsOnTheViewsTopRightCorner) {
    Scene scene(LevelText({ClockXml()}));
    LevelTimer* clock = scene.Get<LevelTimer>("Clock");
    ASSERT_EQ(clock->frames.size(), 24u);
    EXPECT_EQ(gLevelTimerSprite, scene.Get<Sprite>("Clock"));
    // 898 steps stay just short of 15 seconds and three more go just past it. The margin keeps
    // rounding in the summed frame times from deciding the result.
    scene.Step(15 * 60 - 2);
    EXPECT_EQ(clock->frameIndex, 0);
    scene.Step(3);
    EXPECT_EQ(clock->frameIndex, 1);
    EXPECT_EQ(scene.Get<Sprite>("Clock")->frameOffset, clock->frames[1]);
    scene.Step(15 * 60);
    EXPECT_EQ(clock->frameIndex, 2);
    int width = 0, height = 0;
    WindowSize(width, height);
    const Transform* at = scene.Get<Transform>("Clock");
    const float zoom = Zoom();
    // The clock's right edge must meet the view's. With a window 1920 wide at zoom 1 and a clock
    // 96 wide, its centre lies 960 - 48 = 912 to the right of the camera. The half width is a
    // whole-number division, so an odd width rounds down.
    EXPECT_FLOAT_EQ(at->translation.x + at->scale.x / 2, CameraCentre().x + static_cast<float>(width / 2) * zoom);
    EXPECT_FLOAT_EQ(at->translation.y + at->scale.y / 2, CameraCentre().y + static_cast<float>(height / 2) * zoom);
}

struct TintCase {
    // The starting state is written straight into the clock, so a case does not have to play
    // through minutes of game time.
    int frameIndex;
    double clock;
    uint8_t from[3];
    bool orange;
};

class ClockTint : public ::testing::TestWithParam<TintCase> {};

TEST_P(ClockTint, TurnsReddishColoursOrangeAtTenSecondMarksPastHalfItsFrames) {
    const TintCase c = GetParam();
    Scene scene(LevelText({ClockXml()}));
    LevelTimer* clock = scene.Get<LevelTimer>("Clock");
    // The step that follows adds one frame's time to the clock, so 20.5 becomes about 20.52 and
    // still lies in second 20, a ten-second mark.
    clock->frameIndex = c.frameIndex;
    clock->clock = c.clock;
    ASSERT_TRUE(SetBackgroundColor(c.from[0], c.from[1], c.from[2], 255));
    scene.Step();
    const uint8_t* now = Colour();
    if (c.orange) {
        EXPECT_EQ(now[0], 255);
        EXPECT_EQ(now[1], 165);
        EXPECT_EQ(now[2], 0);
    } else {
        EXPECT_EQ(now[0], c.from[0]);
        EXPECT_EQ(now[1], c.from[1]);
        EXPECT_EQ(now[2], c.from[2]);
    }
    // The tint must not disturb the picture. For the case at 20.5 seconds the fifteen-second step
    // is overdue, but frame 23 is the last of 24 and has to hold.
    EXPECT_EQ(scene.Get<Sprite>("Clock")->frameOffset, clock->frames[static_cast<size_t>(c.frameIndex)]);
    // Freeing the clock sets the background back to white, so a tint does not carry over. From the
    // next call to Colour on, now shows the new colour.
    clock->Free();
    EXPECT_EQ(Colour()[0], 255);
    EXPECT_EQ(Colour()[1], 255);
    EXPECT_EQ(Colour()[2], 255);
}

// The channels are cast to int because a uint8_t would be streamed as a character.
void PrintTo(const TintCase& c, std::ostream* out) {
    *out << "frame " << c.frameIndex << " at " << c.clock << " s from (" << int(c.from[0]) << ", " << int(c.from[1])
         << ", " << int(c.from[2]) << ")";
}

// The cases sit on the limits of the rule. Frame 13 is past half of 24 and 12 is not; a blue of 5
// is tinted and a blue of 0 is not; white and black stay as they are; 5 seconds is not a multiple
// of ten.
INSTANTIATE_TEST_SUITE_P(
    Times, ClockTint,
    ::testing::Values(TintCase{13, 0.0, {200, 200, 5}, true}, TintCase{12, 0.0, {200, 200, 5}, false},
                      TintCase{13, 0.0, {200, 200, 0}, false}, TintCase{13, 0.0, {255, 255, 255}, false},
                      TintCase{13, 0.0, {0, 0, 0}, false}, TintCase{13, 5.0, {200, 200, 5}, false},
                      TintCase{23, 20.5, {200, 100, 50}, true}, TintCase{0, 0.0, {200, 100, 50}, false}));

TEST(ClockFace, CopesWithNoFramesAndNoSpriteOrTransform) {
    // The clock without a sprite comes first, so the shared pointer must end up at the second
    // one's sprite.
    Scene scene(LevelText({ObjectXml("Bare", {ComponentXml("LevelTimer", {})}), ClockXml()}));
    LevelTimer* bare = scene.Get<LevelTimer>("Bare");
    LevelTimer* clock = scene.Get<LevelTimer>("Clock");
    // The clock initialised last owns the shared sprite.
    EXPECT_EQ(gLevelTimerSprite, scene.Get<Sprite>("Clock"));
    // The lists are emptied after loading, so that the running clocks meet the empty case
    // themselves.
    bare->frames.clear();
    clock->frames.clear();
    const Vec2 shown = scene.Get<Sprite>("Clock")->frameOffset;
    scene.Step(16 * 60);
    EXPECT_EQ(bare->frameIndex, 0);
    EXPECT_EQ(clock->frameIndex, 0);
    // Time has run past the point where a frame would change, so the unchanged index is due to the
    // empty list and not to a stopped clock.
    EXPECT_GT(clock->clock, 15.0);
    EXPECT_EQ(scene.Get<Sprite>("Clock")->frameOffset, shown);
}

// ---- Radio, radio text, plain typewriter, controls panel ----

TEST(Radio, ShowsTheFurnacesContentsUntilTheLessonOpensTheDoors) {
    Scene scene(LevelText({ObjectXml("Radio", {TransformXml(0, 0, 5, 96, 64), SpriteXml("screen (1)"),
                                               ComponentXml("Radio", {})}),
                           ObjectXml("RadioText", {TransformXml(0, 0, 6, 1, 1), ComponentXml("SpriteText", {}),
                                                   ComponentXml("RadioText", {})}),
                           ObjectXml("Furnace", {TransformXml(800, 200, 1, 150, 150), SpriteXml("FurnaceGlow_0"),
                                                 BodyXml(1), BoxXml(130, 110), ComponentXml("FurnaceLogic", {})}),
                           SantaUIXml()}));
    Radio* radio = scene.Get<Radio>("Radio");
    ASSERT_EQ(radio->screens.size(), 8u);
    for (const Animation& screen : radio->screens) EXPECT_EQ(screen.frames.size(), 3u);
    // Tells which screen is showing by looking for the sprite's current frame among that screen's
    // frames.
    auto onScreen = [&](int screen) {
        const Vec2 shown = scene.Get<Sprite>("Radio")->frameOffset;
        for (const Vec2& frame : radio->screens[static_cast<size_t>(screen)].frames)
            if (frame == shown) return true;
        return false;
    };
    // Box and ribbon in.
    scene.Get<FurnaceLogic>("Furnace")->recipe = {"wrapper", "blank", "blank"};
    scene.Step(2);
    // The choice of screen changes within two steps, ahead of the picture: the frame already on
    // show is allowed to finish first.
    EXPECT_EQ(radio->screen, 5);
    // The frame on show finishes its 0.8 s first.
    scene.Step(60);
    EXPECT_TRUE(onScreen(5));
    // The three frames loop at 0.8 s each.
    std::set<std::pair<float, float>> seen;
    // One frame lasts 0.8 s, which is 48 steps. Four such lengths cover the whole loop of three,
    // wherever in it the count begins.
    for (int i = 0; i < 4 * 48; ++i) {
        scene.Step();
        const Vec2 shown = scene.Get<Sprite>("Radio")->frameOffset;
        seen.insert({shown.x, shown.y});
        EXPECT_TRUE(onScreen(5));
    }
    EXPECT_EQ(seen.size(), 3u);
    scene.Get<SantaUI>("SantaUI")->doorsOpened = true;
    // One second is again enough for the frame on show to finish its 0.8 s and give way to screen
    // 0.
    scene.Step(60);
    EXPECT_EQ(radio->screen, 0);
    EXPECT_TRUE(onScreen(0));
    SpriteText* text = scene.Get<SpriteText>("RadioText");
    EXPECT_EQ(text->text, " ");
    // One sum stands for three checks: with no negative channel it is zero just when the text is
    // black.
    EXPECT_EQ(text->colorR + text->colorG + text->colorB, 0.0f);
}

TEST(TextLogic, TypesItsLineACharacterAfterEachTenthOfASecond) {
    Scene scene(LevelText({ObjectXml("Sign", {TransformXml(0, 0, 6, 1, 1), ComponentXml("SpriteText", {}),
                                              ComponentXml("TextLogic", {})})}));
    TextLogic* logic = scene.Get<TextLogic>("Sign");
    // The line is read from the script, so the test follows its text and does not repeat it.
    const std::string line = logic->text;
    // The timer passes 0.1 s after seven frames; the next frame adds the character.
    scene.Step(7);
    EXPECT_EQ(scene.Get<SpriteText>("Sign")->text, "");
    scene.Step();
    EXPECT_EQ(scene.Get<SpriteText>("Sign")->text, line.substr(0, 1));
    // Each character costs eight frames: seven until the timer passes 0.1 s (7 / 60 = 0.117) and
    // one to add it. The first is already there, so this leaves time to spare.
    scene.Step(8 * static_cast<int>(line.size()));
    EXPECT_EQ(scene.Get<SpriteText>("Sign")->text, line);
    // Further steps must not add anything beyond the end of the line.
    scene.Step(30);
    EXPECT_EQ(scene.Get<SpriteText>("Sign")->text, line);
}

TEST(ControlsPanel, HiddenFromTheFirstFrameAndLoopsItsFramesWhileShown) {
    Scene scene(LevelText({ObjectXml("Controls", {TransformXml(0, 0, 1200, 256, 144), SpriteXml("controls_0"),
                                                  ComponentXml("Tutorial", {})})}));
    Tutorial* panel = scene.Get<Tutorial>("Controls");
    Sprite* sprite = scene.Get<Sprite>("Controls");
    ASSERT_EQ(panel->look.frames.size(), 4u);
    // The sprite is visible as loaded; the script hides it on its first step because visible
    // starts out false.
    scene.Step();
    EXPECT_FALSE(sprite->enabled);
    panel->visible = true;
    std::set<std::pair<float, float>> seen;
    // 150 steps are 2.5 seconds, long enough for all four frames to come up. The set ignores
    // repeats, so its size is the number of different frames seen.
    for (int i = 0; i < 5 * 30; ++i) {
        scene.Step();
        seen.insert({sprite->frameOffset.x, sprite->frameOffset.y});
    }
    EXPECT_TRUE(sprite->enabled);
    EXPECT_EQ(seen.size(), 4u);
    // Hiding takes effect on the next step, wherever the loop happens to be.
    panel->visible = false;
    scene.Step();
    EXPECT_FALSE(sprite->enabled);
}

}  // namespace
