/*
 * Checks the engine's sound functions, which work on global state: gSounds by name,
 * gSoundInstances with a channel and countdown each, and the master channel group. The fixture
 * replaces the output with a FakeBackend and writes short WAV files of known length. Frame plays
 * the part of the engine loop: it advances the fake, sets gFrameTime and calls UpdateAudio, which
 * counts down the remaining time and fires callbacks. Tests compare the instance's own bookkeeping
 * with what the fake really plays. SetUp and TearDown both release the audio system, because it
 * would otherwise carry over from one test to the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Audio/SoundManager.h"
#include "AudioLayer/ClockedBackend.h"
#include "AudioTestSupport.h"
#include "TestSupport.h"
#include "Time/FrameClock.h"

using namespace Engine;
using AudioLayer::FakeBackend;

namespace {

// Begins with a capital T, so adding and starting a sound replace it with the sound's name. Stop,
// volume and callback take it literally, so tests pass the name there.
const char* kDefaultTag = "This part is defaulted to soundName";

// Global because CountFire takes no arguments and has no object to count in; SetUp sets it back to
// zero.
int gFired = 0;
void CountFire() { ++gFired; }

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedFrameTime = gFrameTime;
        // InitAudio keeps a running system, so without this release the factory below would never
        // be asked for a backend.
        ReleaseAudio();
        AudioLayer::SelectBackend([this] {
            auto backend = std::make_unique<FakeBackend>();
            // Not owned: the pointer is good until ReleaseAudio takes the system down.
            fake = backend.get();
            return backend;
        });
        ASSERT_TRUE(InitAudio());
        ASSERT_NE(fake, nullptr);
        gFired = 0;
        sandbox.Write("Audio/half.wav", AudioTest::MakeWav(0.5));
        sandbox.Write("Audio/one.wav", AudioTest::MakeWav(1.0));
        sandbox.Write("Audio/two.wav", AudioTest::MakeWav(2.0));
        // Already shorter than the remaining time at which a callback fires, so this file is due
        // from the start.
        sandbox.Write("Audio/short.wav", AudioTest::MakeWav(0.15));
    }

    void TearDown() override {
        // The system goes first, while the fixture that its backend factory points to still
        // exists. The frame time is restored because it is an engine global.
        ReleaseAudio();
        AudioLayer::SelectBackend(nullptr);
        gFrameTime = savedFrameTime;
    }

    // One running frame of the engine as far as sound is concerned.
    void Frame(double seconds) {
        // The fake moves first so that UpdateAudio sees the playback as it stands at the end of
        // the frame. gFrameTime must be the same step, or the countdown would drift from the real
        // position.
        fake->Advance(seconds);
        gFrameTime = seconds;
        UpdateAudio();
    }

    // Returns the first instance with the tag. An unknown tag marks the test as failed but still
    // yields an object, so the caller can go on without a crash.
    SoundInstance& Instance(const std::string& tag) {
        for (SoundInstance& instance : gSoundInstances) {
            if (instance.tag == tag) return instance;
        }
        ADD_FAILURE() << "no instance " << tag;
        // Static so that the returned reference outlives the call.
        static SoundInstance none;
        return none;
    }

    bool Playing(const std::string& tag) {
        bool playing = false;
        Instance(tag).channel.IsPlaying(&playing);
        return playing;
    }

    QuilloTest::DataSandbox sandbox;
    FakeBackend* fake = nullptr;
    double savedFrameTime = 0.0;
};

TEST_F(SoundManagerTest, SecondRegistrationOfANameKeepsTheFirstFile) {
    EXPECT_TRUE(AddSound("half.wav", "Step", kDefaultTag, "Default"));
    EXPECT_FALSE(AddSound("two.wav", "Step", kDefaultTag, "Default"));
    EXPECT_FALSE(AddLoopSound("two.wav", "Step", kDefaultTag, "Default"));

    ASSERT_EQ(gSounds.count("Step"), 1u);
    ASSERT_EQ(gSoundInstances.size(), 1u);
    // 0.5 s is the length of half.wav; 2.0 here would mean that a refused registration had
    // replaced the file.
    EXPECT_FLOAT_EQ(gSoundInstances[0].length, 0.5f);
    EXPECT_FLOAT_EQ(gSoundInstances[0].remaining, 0.5f);
    unsigned ms = 0;
    gSounds["Step"]->GetLength(&ms);
    EXPECT_EQ(ms, 500u);
}

TEST_F(SoundManagerTest, TagsStartingWithCapitalTStandForTheSoundName) {
    // The expected value is the tag as stored. "Tiger" for sound B becomes "B", while "tiger"
    // stays, so only the capital letter counts.
    struct Case {
        const char* name;
        const char* tag;
        const char* expected;
    };
    const Case cases[] = {
        {"A", kDefaultTag, "A"}, {"B", "Tiger", "B"}, {"C", "T", "C"},
        {"D", "tiger", "tiger"}, {"E", "Custom", "Custom"}, {"F", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(AddSound("half.wav", c.name, c.tag, "Default"));
        // A new instance goes to the end of the list, so back() is the one just added.
        EXPECT_EQ(gSoundInstances.back().tag, c.expected);
        // Starting with the original tag works because StartSound rewrites it in the same way as
        // AddSound.
        EXPECT_TRUE(StartSound(c.name, c.tag, "Default"));
        EXPECT_TRUE(Playing(c.expected));
        EXPECT_TRUE(StopSound(c.expected));
    }
    // Stop, volume and callback take the tag as it is: "T..." is not rewritten there.
    ASSERT_TRUE(StartSound("A", kDefaultTag, "Default"));
    EXPECT_FALSE(StopSound(kDefaultTag));
    EXPECT_TRUE(Playing("A"));
}

TEST_F(SoundManagerTest, StartSoundDoesNotRestartAPlayingSound) {
    ASSERT_TRUE(AddSound("half.wav", "Door", kDefaultTag, "Default"));
    ASSERT_TRUE(StartSound("Door", kDefaultTag, "Default"));
    EXPECT_EQ(fake->StartCount(), 1);
    Frame(0.25);
    EXPECT_FALSE(StartSound("Door", kDefaultTag, "Default"));
    EXPECT_EQ(fake->StartCount(), 1);
    // 0.5 s less the 0.25 s frame. The refused start must not wind the countdown back to full.
    EXPECT_FLOAT_EQ(Instance("Door").remaining, 0.25f);

    // 0.25 + 0.3 = 0.55 s, beyond the 0.5 s length.
    Frame(0.3);  // past its end
    EXPECT_FALSE(Playing("Door"));
    EXPECT_TRUE(StartSound("Door", kDefaultTag, "Default"));
    EXPECT_EQ(fake->StartCount(), 2);
    EXPECT_TRUE(Playing("Door"));
    EXPECT_FLOAT_EQ(Instance("Door").remaining, 0.5f);
}

TEST_F(SoundManagerTest, UnknownNamesTagsAndGroupsReturnFalse) {
    ASSERT_TRUE(AddSound("half.wav", "Step", kDefaultTag, "Default"));
    // Group names are case-sensitive, so "default" is unknown. The last case has a known tag, but
    // its channel has no playback to stop.
    const std::vector<std::pair<const char*, std::function<bool()>>> calls = {
        {"start unknown name", [] { return StartSound("Nope", kDefaultTag, "Default"); }},
        {"start unknown tag", [] { return StartSound("Step", "other", "Default"); }},
        {"start unknown group", [] { return StartSound("Step", kDefaultTag, "Music"); }},
        {"force unknown name", [] { return ForceStartSound("Nope", kDefaultTag, "Default"); }},
        {"force unknown group", [] { return ForceStartSound("Step", kDefaultTag, "default"); }},
        {"stop unknown tag", [] { return StopSound("Nope"); }},
        {"volume unknown tag", [] { return SetSoundVolume("Nope", 50); }},
        {"callback unknown tag", [] { return SetSoundCallback("Nope", &CountFire); }},
        {"stop never played", [] { return StopSound("Step"); }},
    };
    for (const auto& call : calls) {
        SCOPED_TRACE(call.first);
        EXPECT_FALSE(call.second());
    }
    // None of the refused calls may have reached the output.
    EXPECT_EQ(fake->StartCount(), 0);
}

TEST_F(SoundManagerTest, ShortSoundFiresItsCallbackEveryFramePlayingOrNot) {
    ASSERT_TRUE(AddSound("short.wav", "Blip", kDefaultTag, "Default"));
    ASSERT_TRUE(SetSoundCallback("Blip", &CountFire));
    // The sound has not been started, yet each of the five frames fires: at 0.15 s it is always
    // under the threshold and no playback is needed.
    for (int i = 0; i < 5; ++i) Frame(1.0 / 60.0);
    EXPECT_EQ(gFired, 5);
    ASSERT_TRUE(StartSound("Blip", kDefaultTag, "Default"));
    for (int i = 0; i < 3; ++i) Frame(1.0 / 60.0);
    EXPECT_EQ(gFired, 8);
}

TEST_F(SoundManagerTest, OneShotCallbackFiresOncePerPlayback) {
    ASSERT_TRUE(AddSound("one.wav", "Line", kDefaultTag, "Default"));
    ASSERT_TRUE(SetSoundCallback("Line", &CountFire));
    // A power of two is exact in binary, so adding up frames brings no rounding error near the
    // threshold.
    const double frame = 1.0 / 64.0;
    ASSERT_TRUE(StartSound("Line", kDefaultTag, "Default"));
    for (int i = 0; i < 51; ++i) Frame(frame);  // 0.796875 s played: 0.203125 s left
    EXPECT_EQ(gFired, 0);
    // Frame 52 leaves 1 - 0.8125 = 0.1875 s. The callback point therefore lies between that and
    // the 0.203125 s of the frame before.
    Frame(frame);
    EXPECT_EQ(gFired, 1);
    // Another 3.125 s, well past the end: the callback must not repeat while the countdown stays
    // low.
    for (int i = 0; i < 200; ++i) Frame(frame);
    EXPECT_EQ(gFired, 1);
    EXPECT_FALSE(Playing("Line"));
}

TEST_F(SoundManagerTest, LoopCallbackFiresEvery1Point8SecondsOfPlayOnly) {
    ASSERT_TRUE(AddLoopSound("two.wav", "Music", kDefaultTag, "Default"));
    ASSERT_TRUE(SetSoundCallback("Music", &CountFire));
    const double frame = 1.0 / 64.0;  // exact in binary: 115.2 frames make 1.8 s
    for (int i = 0; i < 300; ++i) Frame(frame);
    EXPECT_EQ(gFired, 0) << "a loop that never played does not count down";

    ASSERT_TRUE(StartSound("Music", kDefaultTag, "Default"));
    // 115 frames are 1.796875 s, just short of 1.8; the next one makes 1.8125 s and fires.
    for (int i = 0; i < 115; ++i) Frame(frame);
    EXPECT_EQ(gFired, 0);
    Frame(frame);
    EXPECT_EQ(gFired, 1);
    // The count starts over at full length after firing, and the 0.0125 s overshoot is dropped. If
    // it were carried over, the second callback would come at frame 231 (3.6 s is 230.4 frames),
    // which is the last frame of this loop; it comes at 232 instead.
    for (int i = 0; i < 115; ++i) Frame(frame);
    EXPECT_EQ(gFired, 1);
    Frame(frame);
    EXPECT_EQ(gFired, 2);
    EXPECT_TRUE(Playing("Music"));

    ASSERT_TRUE(StopSound("Music"));
    // 6.25 s after the stop, enough for three more callbacks if the countdown still ran.
    for (int i = 0; i < 400; ++i) Frame(frame);
    EXPECT_EQ(gFired, 2);
}

// Adds enough sounds to make the list grow while UpdateAudio is walking it. The names differ by
// number because a name that is already taken is refused.
void RegisterDuringCallback() {
    ++gFired;
    for (int i = 0; i < 40; ++i) AddSound("half.wav", "Extra" + std::to_string(i), kDefaultTag, "Default");
}

TEST_F(SoundManagerTest, CallbackMayRegisterSoundsWhileTheUpdateWalksTheList) {
    ASSERT_TRUE(AddSound("short.wav", "Blip", kDefaultTag, "Default"));
    ASSERT_TRUE(SetSoundCallback("Blip", &RegisterDuringCallback));
    Frame(1.0 / 60.0);
    EXPECT_EQ(gFired, 1);
    // The Blip itself and the 40 added by its callback.
    EXPECT_EQ(gSoundInstances.size(), 41u);
    // The entry that was being updated must come through the growth of the list with its value
    // intact.
    EXPECT_FLOAT_EQ(gSoundInstances[0].remaining, 0.15f);
}

TEST_F(SoundManagerTest, SoundVolumeIsClampedAndAppliesToTheCurrentPlaybackOnly) {
    ASSERT_TRUE(AddSound("two.wav", "Voice", kDefaultTag, "Default"));
    ASSERT_TRUE(StartSound("Voice", kDefaultTag, "Default"));
    // Volumes are percentages: 50 gives 0.5, while 150 and -5 are held to 1.0 and 0.0. The last
    // case leaves the voice silent, which the restart below depends on.
    const std::pair<float, float> cases[] = {{150.f, 1.0f}, {-5.f, 0.0f}, {50.f, 0.5f}, {100.f, 1.0f}, {0.f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        ASSERT_TRUE(SetSoundVolume("Voice", c.first));
        // A value outside the valid range, so a call that wrote nothing would be noticed.
        float volume = -1.f;
        ASSERT_EQ(Instance("Voice").channel.GetVolume(&volume), AudioLayer::Result::Ok);
        EXPECT_FLOAT_EQ(volume, c.second);
        EXPECT_FLOAT_EQ(fake->VoiceGain(0), c.second);
    }
    ASSERT_TRUE(StopSound("Voice"));
    ASSERT_TRUE(StartSound("Voice", kDefaultTag, "Default"));
    float volume = -1.f;
    Instance("Voice").channel.GetVolume(&volume);
    // The old playback was left at 0, so 1.0 shows that a new playback starts at full volume and
    // does not inherit the setting.
    EXPECT_FLOAT_EQ(volume, 1.0f);
}

TEST_F(SoundManagerTest, SoundVolumeOnAChannelThatIsNotPlayingPrintsTheCode) {
    // The sound is registered but never started, so its tag is found while its channel handle is
    // invalid.
    ASSERT_TRUE(AddSound("half.wav", "Voice", kDefaultTag, "Default"));
    QuilloTest::CaptureStdout out;
    EXPECT_FALSE(SetSoundVolume("Voice", 40));
    // Taken from the enum, so that the test holds if the codes are renumbered.
    const std::string code = std::to_string(static_cast<int>(AudioLayer::Result::InvalidHandle));
    EXPECT_EQ(out.Text(), code + "\n");
}

TEST_F(SoundManagerTest, MasterVolumeIsNotClampedAndLeavesTheGroupRunning) {
    // Unlike a sound's own volume, 150 passes through as a gain of 1.5.
    const std::pair<float, float> cases[] = {{150.f, 1.5f}, {50.f, 0.5f}, {0.f, 0.0f}, {100.f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        ASSERT_TRUE(SetMasterVolume(c.first));
        float volume = -1.f;
        // Starts as true so that the check proves the group reported itself as running.
        bool paused = true;
        gMasterChannelGroup->GetVolume(&volume);
        gMasterChannelGroup->GetPaused(&paused);
        EXPECT_FLOAT_EQ(volume, c.second);
        EXPECT_FLOAT_EQ(fake->MasterGain(), c.second);
        EXPECT_FALSE(paused);
    }
    ASSERT_TRUE(SetMasterVolume(-5.f));
    EXPECT_FLOAT_EQ(fake->MasterGain(), 0.0f) << "a negative volume is silence";
}

TEST_F(SoundManagerTest, FocusMuteOverridesTheMasterVolumeWithoutPausingPlayback) {
    ASSERT_TRUE(AddLoopSound("two.wav", "Music", kDefaultTag, "Default"));
    ASSERT_TRUE(StartSound("Music", kDefaultTag, "Default"));
    ASSERT_TRUE(SetMasterVolume(40));

    // The engine's frame: sound update, then the mute step.
    Frame(0.25);
    // False means the window is not active. The output falls silent, but the volume of 40 set
    // before must be remembered.
    ASSERT_TRUE(MuteMasterForFocus(false));
    EXPECT_FLOAT_EQ(fake->MasterGain(), 0.0f);
    Frame(0.25);
    EXPECT_FALSE(fake->VoicePaused(0));
    // Two frames of 0.25 s: the loop kept moving while muted, so it comes back further on and not
    // where it fell silent.
    EXPECT_DOUBLE_EQ(fake->VoicePosition(0), 0.5);
    ASSERT_TRUE(MuteMasterForFocus(true));
    EXPECT_FLOAT_EQ(fake->MasterGain(), 0.4f) << "an active window gets the master volume back, not full volume";
    bool paused = true;
    gMasterChannelGroup->GetPaused(&paused);
    EXPECT_FALSE(paused);
}

TEST_F(SoundManagerTest, StopAllSoundsStopsEveryInstance) {
    ASSERT_TRUE(AddSound("half.wav", "A", kDefaultTag, "Default"));
    ASSERT_TRUE(AddLoopSound("two.wav", "B", kDefaultTag, "Default"));
    ASSERT_TRUE(AddSound("one.wav", "C", kDefaultTag, "Default"));  // never played
    ASSERT_TRUE(StartSound("A", kDefaultTag, "Default"));
    ASSERT_TRUE(StartSound("B", kDefaultTag, "Default"));
    EXPECT_EQ(fake->ActiveVoiceCount(), 2);

    // Sound C has no playback, and its invalid handle must not turn the overall result into a
    // failure.
    EXPECT_TRUE(StopAllSounds());
    EXPECT_EQ(fake->ActiveVoiceCount(), 0);
    EXPECT_FALSE(Playing("A"));
    EXPECT_FALSE(Playing("B"));
    EXPECT_TRUE(StopAllSounds()) << "stopping stopped channels is harmless";
    EXPECT_TRUE(StartSound("B", kDefaultTag, "Default"));
}

TEST_F(SoundManagerTest, ForceStartOfAOneShotOverlapsTheRunningPlayback) {
    ASSERT_TRUE(AddSound("half.wav", "Click", kDefaultTag, "Default"));
    ASSERT_TRUE(ForceStartSound("Click", kDefaultTag, "Default"));
    Frame(0.25);
    ASSERT_TRUE(ForceStartSound("Click", kDefaultTag, "Default"));
    // The first playback is at 0.25 s and keeps its voice, as the second is given one of its own.
    EXPECT_EQ(fake->ActiveVoiceCount(), 2);
    // Back to the full length, because the instance now follows the newer playback and has lost
    // hold of the older one.
    EXPECT_FLOAT_EQ(Instance("Click").remaining, 0.5f);

    ASSERT_TRUE(StopSound("Click"));
    EXPECT_EQ(fake->ActiveVoiceCount(), 1) << "only the tracked playback stops";
    // The older playback reaches 0.25 + 0.3 = 0.55 s and ends after its 0.5 s.
    Frame(0.3);
    EXPECT_EQ(fake->ActiveVoiceCount(), 0) << "the older one ends by itself";
}

TEST_F(SoundManagerTest, ForceStartOfALoopLeavesNoPlaybackThatCannotBeStopped) {
    ASSERT_TRUE(AddLoopSound("two.wav", "Alarm", kDefaultTag, "Default"));
    ASSERT_TRUE(StartSound("Alarm", kDefaultTag, "Default"));
    Frame(0.5);
    // A loop never ends by itself, so an overlapped one could not be reached again. A forced start
    // therefore stops the old playback first: three starts, but one active voice.
    ASSERT_TRUE(ForceStartSound("Alarm", kDefaultTag, "Default"));
    ASSERT_TRUE(ForceStartSound("Alarm", kDefaultTag, "Default"));
    EXPECT_EQ(fake->ActiveVoiceCount(), 1);
    EXPECT_EQ(fake->StartCount(), 3);
    EXPECT_DOUBLE_EQ(fake->VoicePosition(0), 0.0) << "the new playback starts from the beginning";

    ASSERT_TRUE(StopSound("Alarm"));
    // Ten seconds, five rounds of the loop, in which a forgotten playback would still be running.
    for (int i = 0; i < 10; ++i) Frame(1.0);
    EXPECT_EQ(fake->ActiveVoiceCount(), 0);
}

TEST_F(SoundManagerTest, MissingAndCorruptFilesPrintTheirLinesAndStayUnregistered) {
    sandbox.Write("Audio/garbage.ogg", "this is not a sound file at all");
    // The two functions print different text, but each prints the same for a missing file as for
    // an unreadable one. The one-shot line names the path, ending in an empty line; the loop line
    // does not.
    struct Case {
        bool loop;
        const char* file;
        std::string expected;
    };
    const Case cases[] = {
        {false, "nope.ogg", "sound failed. sound path : ../Data/Audio/nope.ogg\n\n"},
        {false, "garbage.ogg", "sound failed. sound path : ../Data/Audio/garbage.ogg\n\n"},
        {true, "nope.ogg", "ERROR::FMOD::SOUNDADD\n"},
        {true, "garbage.ogg", "ERROR::FMOD::SOUNDADD\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.loop ? " loop" : " one-shot"));
        std::string text;
        bool added = true;
        {
            // The inner scope ends the capture before the checks, so that their own failure output
            // is not swallowed.
            QuilloTest::CaptureStdout out;
            added = c.loop ? AddLoopSound(c.file, "Broken", kDefaultTag, "Default")
                           : AddSound(c.file, "Broken", kDefaultTag, "Default");
            text = out.Text();
        }
        EXPECT_FALSE(added);
        EXPECT_EQ(text, c.expected);
        EXPECT_EQ(gSounds.count("Broken"), 0u);
        EXPECT_TRUE(gSoundInstances.empty());
        EXPECT_FALSE(StartSound("Broken", kDefaultTag, "Default"));
    }
    // A failed registration must not use up the name.
    EXPECT_TRUE(AddSound("half.wav", "Broken", kDefaultTag, "Default"));
}

TEST_F(SoundManagerTest, OggVorbisFilesOfTheGameRegisterWithTheirLength) {
    sandbox.CopyFromRepo("Audio/levelSounds/step.ogg");
    ASSERT_TRUE(AddSound("levelSounds/step.ogg", "Step", kDefaultTag, "Default"));
    // The length belongs to the game's own file, so the test asks only that one was found.
    EXPECT_GT(gSoundInstances[0].length, 0.0f);
    EXPECT_TRUE(StartSound("Step", kDefaultTag, "Default"));
}

TEST_F(SoundManagerTest, SecondInitKeepsTheRunningSystemAndItsSounds) {
    ASSERT_TRUE(AddSound("half.wav", "Step", kDefaultTag, "Default"));
    AudioLayer::System* before = gAudioSystem.get();
    EXPECT_TRUE(InitAudio());
    // The same object as before, not an equal one: a new system would have left the registered
    // sound without its owner.
    EXPECT_EQ(gAudioSystem.get(), before);
    EXPECT_TRUE(StartSound("Step", kDefaultTag, "Default"));
}

TEST(SoundManagerWithoutInit, EveryOperationReturnsFalse) {
    // Not part of the fixture, so a system left by an earlier test has to be released here.
    ReleaseAudio();
    QuilloTest::DataSandbox sandbox;
    sandbox.Write("Audio/half.wav", AudioTest::MakeWav(0.5));
    // Keeps lines printed by the failing calls out of the test log; the text itself is not
    // checked.
    QuilloTest::CaptureStdout out;
    // The file exists and the arguments are well formed, so the missing InitAudio is what makes
    // AddSound and AddLoopSound fail.
    const std::vector<std::pair<const char*, std::function<bool()>>> calls = {
        {"AddSound", [] { return AddSound("half.wav", "A", kDefaultTag, "Default"); }},
        {"AddLoopSound", [] { return AddLoopSound("half.wav", "A", kDefaultTag, "Default"); }},
        {"StartSound", [] { return StartSound("A", kDefaultTag, "Default"); }},
        {"ForceStartSound", [] { return ForceStartSound("A", kDefaultTag, "Default"); }},
        {"StopSound", [] { return StopSound("A"); }},
        {"SetSoundVolume", [] { return SetSoundVolume("A", 50); }},
        {"SetMasterVolume", [] { return SetMasterVolume(50); }},
        {"SetSoundCallback", [] { return SetSoundCallback("A", &CountFire); }},
        {"UpdateAudio", [] { return UpdateAudio(); }},
        {"StopAllSounds", [] { return StopAllSounds(); }},
        {"MuteMasterForFocus", [] { return MuteMasterForFocus(true); }},
    };
    for (const auto& call : calls) {
        SCOPED_TRACE(call.first);
        EXPECT_FALSE(call.second());
    }
    // The refused AddSound calls must leave nothing behind that a later InitAudio would find.
    EXPECT_TRUE(gSounds.empty());
    EXPECT_TRUE(gSoundInstances.empty());
}

}  // namespace
