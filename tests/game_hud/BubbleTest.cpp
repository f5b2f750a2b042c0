// The speech bubble: the queue, the slide in and out, the voice and its near-end action.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudScene.h"

namespace {

using namespace Engine;
using namespace HudTest;
using QuilloTest::Scene;

// A voice of 0.75 s registered under a name, with the bubble's end action or none.
void Voice(const std::string& name, bool endAction = true) {
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(RegisterSound("levelSounds/door.ogg", name));
    if (endAction) ASSERT_TRUE(SetSoundCallback(name, OnSpeechSoundEnd));
}

using QuilloTest::SoundPlaying;

// One line as the player saw it. Text and name are read when the bubble comes to rest; voiced is
// filled in on that frame or a later one.
struct Shown {
    std::string text;
    std::string name;
    bool voiced = false;
};

// Steps until the queue is empty and the bubble hidden (or the frames run out), noting each line
// the bubble came to rest with.
std::vector<Shown> PlayOut(Scene& scene, int frames, const std::vector<std::string>& voices) {
    AllUIScript* hud = Hud(scene);
    std::vector<Shown> shown;
    const HudElement* start = hud->Met(AllUIScript::kSpeechBubble);
    // Starting from the present state keeps a line already at rest out of the result: called while
    // "First" is showing, PlayOut reports only the line after it.
    int lastState = start ? start->state : AllUIScript::kBubbleHidden;
    for (int i = 0; i < frames; ++i) {
        scene.Step();
        const HudElement* bubble = hud->Met(AllUIScript::kSpeechBubble);
        if (!bubble) break;
        // Only the change into the shown state adds an entry, so a line resting for 50 frames is
        // still noted once.
        if (bubble->state == AllUIScript::kBubbleShown && lastState != AllUIScript::kBubbleShown)
            shown.push_back({Text(scene, "SpeechUITxt"), Text(scene, "SpeechUIChar"), false});
        // The voice may be heard on any frame of the rest, and one such frame is enough to mark
        // the line.
        if (bubble->state == AllUIScript::kBubbleShown && !shown.empty())
            for (const std::string& voice : voices)
                if (voice == hud->currentSoundName && SoundPlaying(voice)) shown.back().voiced = true;
        lastState = bubble->state;
        // Both conditions are needed: between two lines the bubble can be hidden while the queue
        // still holds the next one.
        if (hud->speechQueue.empty() && bubble->state == AllUIScript::kBubbleHidden) break;
    }
    return shown;
}

TEST(Bubble, ThreeLinesPlayInOrderEachWithItsVoice) {
    Scene scene(HudLevel());
    AllUIScript* hud = Hud(scene);
    Voice("first");
    Voice("second");
    Voice("third");
    hud->Speak("Back to work!", 0, "first");
    hud->Speak("Psst, over here.", 1, "second");
    hud->Speak("Faster!", 0, "third");

    // The slide-in: from off the view's left edge to its resting place, fading in.
    const Transform* at = scene.Get<Transform>("SpeechUIBG");
    const Sprite* sprite = scene.Get<Sprite>("SpeechUIBG");
    scene.Step();
    EXPECT_EQ(hud->Met(AllUIScript::kSpeechBubble)->state, AllUIScript::kBubbleSlidingIn);
    float x = at->translation.x;
    for (int i = 0; i < 5; ++i) {
        scene.Step();
        // Each step must move it strictly to the right; a pause or a jump back fails.
        EXPECT_GT(at->translation.x, x);
        x = at->translation.x;
    }
    EXPECT_GT(sprite->transparency, 0.0f);
    EXPECT_LT(sprite->transparency, 1.0f);
    EXPECT_TRUE(scene.Get<Sprite>("charPortrait")->enabled);

    // The first line is still sliding in at this point, so PlayOut sees it come to rest and counts
    // it too.
    std::vector<Shown> shown = PlayOut(scene, 1000, {"first", "second", "third"});
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, "Back to work!");
    // The speaker number given to Speak selects the name: 0 shows "Santa" and 1 shows "Vuroraz".
    EXPECT_EQ(shown[0].name, "Santa");
    EXPECT_EQ(shown[1].text, "Psst, over here.");
    EXPECT_EQ(shown[1].name, "Vuroraz");
    EXPECT_EQ(shown[2].text, "Faster!");
    for (const Shown& line : shown) EXPECT_TRUE(line.voiced) << line.text;
    EXPECT_TRUE(hud->speechQueue.empty());
    EXPECT_FALSE(sprite->enabled);
    EXPECT_FALSE(scene.Get<Sprite>("charPortrait")->enabled);
    EXPECT_FALSE(scene.Get<SpriteText>("SpeechUITxt")->visible);
}

TEST(Bubble, RestsAtTheViewsLeftEdgeAndSlidesOutInAboutASecond) {
    Scene scene(HudLevel());
    AllUIScript* hud = Hud(scene);
    Voice("line");
    hud->Speak("Hello", 1, "line");
    const HudElement* bubble = nullptr;
    int frame = 0;
    for (; frame < 120; ++frame) {
        scene.Step();
        bubble = hud->Met(AllUIScript::kSpeechBubble);
        if (bubble->state == AllUIScript::kBubbleShown) break;
    }
    // The loop above also ends after 120 frames, so the state has to be checked again here.
    ASSERT_EQ(bubble->state, AllUIScript::kBubbleShown);
    const Transform* at = scene.Get<Transform>("SpeechUIBG");
    // The translation is the bubble's centre, so half its width is taken off to get the left edge:
    // a bubble 400 wide would rest at x -440.
    EXPECT_FLOAT_EQ(at->translation.x - at->scale.x / 2, -640.0f);
    EXPECT_FLOAT_EQ(scene.Get<Sprite>("SpeechUIBG")->transparency, 1.0f);
    EXPECT_TRUE(SoundPlaying("line"));
    EXPECT_TRUE(scene.Get<SpriteText>("SpeechUIChar")->visible);

    int out = 0;
    while (bubble->state != AllUIScript::kBubbleSlidingOut && out < 120) scene.Step(), ++out;
    ASSERT_EQ(bubble->state, AllUIScript::kBubbleSlidingOut);
    // Name and line go with the first step out; the bubble takes 121 steps, two a frame.
    scene.Step();
    EXPECT_FALSE(scene.Get<SpriteText>("SpeechUITxt")->visible);
    EXPECT_FALSE(scene.Get<SpriteText>("SpeechUIChar")->visible);
    // Starts at 1 because the step just above was already part of the slide-out.
    int frames = 1;
    while (bubble->state == AllUIScript::kBubbleSlidingOut && frames < 200) scene.Step(), ++frames;
    // 121 steps at two a frame make 60.5, so the slide ends in its 61st frame.
    EXPECT_NEAR(frames, 61, 1);
    EXPECT_TRUE(hud->speechQueue.empty());
}

TEST(Bubble, ALineQueuedWhileOneShowsWaitsForItsSlideOut) {
    Scene scene(HudLevel());
    AllUIScript* hud = Hud(scene);
    Voice("long");
    Voice("next");
    hud->Speak("First", 0, "long");
    // Enough frames for the slide-in to finish, while the voice of 0.75 s is still playing.
    scene.Step(40);
    ASSERT_EQ(hud->Met(AllUIScript::kSpeechBubble)->state, AllUIScript::kBubbleShown);
    hud->Speak("Second", 1, "next");
    scene.Step();
    // Queueing must not touch the texts on screen; they change only when the next line opens.
    EXPECT_EQ(Text(scene, "SpeechUITxt"), "First");
    std::vector<Shown> shown = PlayOut(scene, 600, {"long", "next"});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Second");
    EXPECT_TRUE(shown[0].voiced);
}

// An end action with no line to close must have no later effect. If it were remembered, it would
// send the next line out before it could be read.
TEST(Bubble, AnEndActionWhileTheBubbleIsClosedLosesNoLine) {
    Scene scene(HudLevel());
    AllUIScript* hud = Hud(scene);
    Voice("line");
    scene.Step(5);
    // A stray end action, then a line a few frames later.
    OnSpeechSoundEnd();
    scene.Step(3);
    hud->Speak("Still here", 1, "line");
    std::vector<Shown> shown = PlayOut(scene, 600, {"line"});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Still here");
}

// Here the state is changed from outside with nothing queued. The bubble has to find its way back
// to a state from which a line can open, or the one queued three frames later would never show.
TEST(Bubble, ASlideOutWrittenWhileClosedLosesNoLine) {
    Scene scene(HudLevel());
    AllUIScript* hud = Hud(scene);
    Voice("line");
    scene.Step(5);
    // Another end action writes the state itself.
    hud->Met(AllUIScript::kSpeechBubble)->state = AllUIScript::kBubbleSlidingOut;
    scene.Step(3);
    hud->Speak("Still here", 0, "line");
    std::vector<Shown> shown = PlayOut(scene, 600, {"line"});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Still here");
}

// The first voice has no end action, so nothing asks its bubble to slide out. The waiting second
// line is what makes it give way; the next test shows the same line with nobody waiting.
TEST(Bubble, ALineWithoutASlideOutStillLetsTheNextOnePlay) {
    Scene scene(HudLevel());
    AllUIScript* hud = Hud(scene);
    Voice("silentEnd", false);
    Voice("after");
    hud->Speak("Take him!", 1, "silentEnd");
    hud->Speak("And run!", 1, "after");
    std::vector<Shown> shown = PlayOut(scene, 900, {"silentEnd", "after"});
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "Take him!");
    EXPECT_EQ(shown[1].text, "And run!");
    EXPECT_TRUE(hud->speechQueue.empty());
}

TEST(Bubble, ALoneLineWithoutASlideOutStays) {
    Scene scene(HudLevel());
    AllUIScript* hud = Hud(scene);
    Voice("silentEnd", false);
    hud->Speak("Take him!", 1, "silentEnd");
    // Ten seconds, far beyond the voice's 0.75 s, so the end of the sound alone clearly does not
    // close the bubble.
    scene.Step(600);
    EXPECT_EQ(hud->Met(AllUIScript::kSpeechBubble)->state, AllUIScript::kBubbleShown);
    // A line stays at the front of the queue while it is showing and leaves only when its bubble
    // has gone.
    EXPECT_EQ(hud->speechQueue.size(), 1u);
}

TEST(Bubble, AnEndActionDuringTheSlideInSendsItOutUnvoiced) {
    Scene scene(HudLevel());
    AllUIScript* hud = Hud(scene);
    Voice("line");
    hud->Speak("Never mind", 0, "line");
    scene.Step(5);
    // Confirms that five frames are too few for the bubble to come to rest, which the test depends
    // on.
    ASSERT_EQ(hud->Met(AllUIScript::kSpeechBubble)->state, AllUIScript::kBubbleSlidingIn);
    OnSpeechSoundEnd();
    std::vector<Shown> shown = PlayOut(scene, 300, {"line"});
    // The bubble turned back before reaching its shown state, so PlayOut has nothing to note.
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(SoundPlaying("line"));
    // The line counts as played even though it was never shown in full; it must not open again.
    EXPECT_TRUE(hud->speechQueue.empty());
}

TEST(Bubble, TheInformantsPortraitTiltsAndTheOverseersKeepsItsAngle) {
    Scene scene(HudLevel());
    AllUIScript* hud = Hud(scene);
    // With an empty sound name no voice ends the line, so the bubble stays open for the checks.
    hud->Speak("Psst", 1, "");
    scene.Step(40);
    const Transform* portrait = scene.Get<Transform>("charPortrait");
    EXPECT_GT(portrait->rotation, 0.0f);
    // The limit is a tenth of pi, 18 degrees, with 0.01 allowed for overshoot in one step.
    EXPECT_LE(portrait->rotation, 0.31415927f + 0.01f);
    // Left aligned with the bubble.
    const Transform* bubble = scene.Get<Transform>("SpeechUIBG");
    EXPECT_FLOAT_EQ(portrait->translation.x - portrait->scale.x / 2, bubble->translation.x - bubble->scale.x / 2);
    const float angle = portrait->rotation;
    // Switching the speaker under the same open bubble shows that the angle is left as it was,
    // neither tilted further nor set back to 0.
    hud->currentSpeaker = AllUIScript::kOverseer;
    scene.Step(10);
    EXPECT_FLOAT_EQ(portrait->rotation, angle);
}

TEST(Bubble, PortraitFramesComeFromTheAtlas) {
    Scene scene(HudLevel());
    AllUIScript* hud = Hud(scene);
    EXPECT_EQ(hud->santaPortrait.frames.size(), 4u);
    EXPECT_EQ(hud->vurorazPortrait.frames.size(), 4u);
    EXPECT_EQ(Count(scene.Output(), "no atlas frames"), 0u) << scene.Output();
}

TEST(Bubble, WithoutPortraitFramesItSaysSoOnceAndStillSpeaks) {
    QuilloTest::SceneOptions options;
    // Leaves the scene without its data files, so the portraits find no frames in the atlas.
    options.copyData = false;
    Scene scene(HudLevel(), options);
    AllUIScript* hud = Hud(scene);
    EXPECT_TRUE(hud->santaPortrait.frames.empty());
    hud->Speak("Hello", 0, "");
    hud->Speak("Hi", 1, "");
    scene.Step(120);
    // One message per portrait in 120 frames: the lack is reported once and not again on each
    // update.
    EXPECT_EQ(Count(scene.Output(), "no atlas frames named \"santaPortrait\""), 1u) << scene.Output();
    EXPECT_EQ(Count(scene.Output(), "no atlas frames named \"rudolfUI_\""), 1u);
    // The second line is still waiting at this point, since the first has no voice to end it.
    EXPECT_EQ(Text(scene, "SpeechUITxt"), "Hello");
    EXPECT_EQ(hud->Met(AllUIScript::kSpeechBubble)->state, AllUIScript::kBubbleShown);
}

}  // namespace
