/*
 * Runs the audio layer and the sound manager on the real SFML backend over OpenAL Soft, in real
 * time, with no sound card needed. Environment variables choose the OpenAL output: the null driver
 * for plain timing, the wave writer to record what is mixed, and a wave writer that cannot open to
 * stand for a machine without a device. PlayedSeconds measures a playback by polling, and
 * BurstPeaks reads the loudness back from the recording. The tests that need OpenAL to start
 * afresh run as death tests and report by exit code.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Audio/SoundManager.h"
#include "AudioLayer/AudioLayer.h"
#include "AudioTestSupport.h"
#include "TestSupport.h"

using namespace Engine;
using AudioLayer::Result;

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Polls the layer's update until the channel stops playing or the deadline passes.
double PlayedSeconds(AudioLayer::System& system, AudioLayer::Channel& channel, double deadline) {
    const Clock::time_point start = Clock::now();
    bool playing = true;
    // The deadline keeps a sound that never ends from hanging the test. The result is then at
    // least the deadline, which is why callers take 2.0 or more as a failure.
    while (playing && SecondsSince(start) < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Update has to run before each query, since that is where the layer notices that a sound
        // has ended.
        system.Update();
        channel.IsPlaying(&playing);
    }
    return SecondsSince(start);
}

// SFML over OpenAL Soft's null output: real mixing in real time, no sound card needed.
TEST(RealAudioLayer, PlaysForAboutItsLengthAndStopsOnTheNullOutput) {
    // Must be set before OpenAL opens its output, because it reads the driver list when it starts.
    setenv("ALSOFT_DRIVERS", "null", 1);
    // With no factory selected, the layer picks its own backend, expected below to be SFML.
    AudioLayer::SelectBackend(nullptr);
    QuilloTest::DataSandbox sandbox;
    sandbox.Write("Audio/beep.wav", AudioTest::MakeWav(0.3, 22050));

    std::unique_ptr<AudioLayer::System> system;
    ASSERT_EQ(AudioLayer::System::Create(system), Result::Ok);
    ASSERT_STREQ(system->BackendName(), "sfml");
    ASSERT_EQ(system->Init(90), Result::Ok);
    AudioLayer::Sound* sound = nullptr;
    ASSERT_EQ(system->CreateSound(sandbox.DataPath("Audio/beep.wav"), AudioLayer::LoopMode::Off, &sound), Result::Ok);
    unsigned ms = 0;
    sound->GetLength(&ms);
    // 0.3 s at 22050 Hz is 6615 frames, exactly 300 ms.
    EXPECT_EQ(ms, 300u);

    AudioLayer::Channel channel;
    ASSERT_EQ(system->PlaySound(sound, nullptr, &channel), Result::Ok);
    const double played = PlayedSeconds(*system, channel, 2.0);
    // The lower bound sits below 0.3 s to allow for coarse real-time mixing; the upper one is the
    // polling deadline.
    EXPECT_GT(played, 0.2);
    EXPECT_LT(played, 2.0) << "the sound never ended";

    // The same handle is reused and now refers to the new playback.
    ASSERT_EQ(system->PlaySound(sound, nullptr, &channel), Result::Ok);
    bool playing = false;
    channel.IsPlaying(&playing);
    EXPECT_TRUE(playing);
    EXPECT_EQ(channel.Stop(), Result::Ok);
    system->Update();
    channel.IsPlaying(&playing);
    EXPECT_FALSE(playing);
    EXPECT_EQ(channel.Stop(), Result::InvalidHandle);
}

TEST(RealAudioLayer, SoundManagerPlaysTheGameFilesOnTheNullOutput) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    AudioLayer::SelectBackend(nullptr);
    // InitAudio keeps a system that is already running, so an earlier one must go first for the
    // backend choice to count.
    ReleaseAudio();
    QuilloTest::DataSandbox sandbox;
    sandbox.CopyFromRepo("Audio/levelSounds/step.ogg");
    sandbox.CopyFromRepo("Audio/bgMusic/JingleLoop.ogg");
    ASSERT_TRUE(InitAudio());
    ASSERT_STREQ(gAudioSystem->BackendName(), "sfml");
    // A tag that begins with a capital T is replaced by the sound's name, so this sound can be
    // reached later as "Step".
    ASSERT_TRUE(AddSound("levelSounds/step.ogg", "Step", "This part is defaulted to soundName", "Default"));
    ASSERT_TRUE(AddLoopSound("bgMusic/JingleLoop.ogg", "Music", "This part is defaulted to soundName", "Default"));
    EXPECT_TRUE(StartSound("Step", "This part is defaulted to soundName", "Default"));
    EXPECT_TRUE(StartSound("Music", "This part is defaulted to soundName", "Default"));
    EXPECT_TRUE(SetMasterVolume(150));
    // True means the window is active, so the master volume stays in force.
    EXPECT_TRUE(MuteMasterForFocus(true));
    EXPECT_TRUE(UpdateAudio());
    bool playing = false;
    // Instances stand in the order they were added: 0 is Step and 1 is Music.
    gSoundInstances[1].channel.IsPlaying(&playing);
    EXPECT_TRUE(playing);
    EXPECT_TRUE(StopSound("Music"));
    EXPECT_TRUE(StopAllSounds());
    gSoundInstances[0].channel.IsPlaying(&playing);
    EXPECT_FALSE(playing);
    ReleaseAudio();
}

// Peak sample of each burst of sound in a 16-bit mono WAV file, bursts split by silence.
std::vector<int> BurstPeaks(const std::string& bytes) {
    std::vector<int> peaks;
    // The samples start 8 bytes after this match: 4 for the chunk name and 4 for its size.
    size_t data = bytes.find("data");
    if (data == std::string::npos) return peaks;
    // Starts far above the 2000 limit so that the first loud sample opens a burst. Without that,
    // peaks.back() would be called on an empty vector.
    int quietRun = 1 << 30;
    for (size_t at = data + 8; at + 1 < bytes.size(); at += 2) {
        // Joins two little-endian bytes, unsigned so that a high low byte does not spread its
        // sign: B8 0B gives 0x0BB8, which is 3000.
        int16_t sample = static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) | (static_cast<uint8_t>(bytes[at + 1]) << 8));
        int level = sample < 0 ? -sample : sample;
        if (level > 50) {
            // The 440 Hz tone passes through zero about every 25 samples at 22050 Hz, far too
            // short a quiet run to split it. A 200 ms gap is about 4410 samples and does split.
            if (quietRun > 2000) peaks.push_back(0);
            peaks.back() = std::max(peaks.back(), level);
            quietRun = 0;
        } else {
            ++quietRun;
        }
    }
    return peaks;
}

// OpenAL Soft's wave writer records what the layer mixes: the tone comes out, and a
// master volume of 1.5 makes it louder by half.
TEST(WaveWriterDeathTest, TheMixedOutputCarriesTheSoundAndTheMasterVolume) {
    // The threadsafe style starts the test binary again for the child, so OpenAL reads its
    // settings anew.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Each step that fails has its own exit code from 2 to 7, and 0 means the ratio was right. The
    // peaks go to stderr, where the parent also looks for exactly two bursts. The recording is
    // read after ReleaseAudio, once the output is closed.
    EXPECT_EXIT(
        {
            QuilloTest::DataSandbox sandbox;
            const std::string recording = sandbox.Root() + "/out.wav";
            sandbox.Write("alsoft.conf", "[general]\ndrivers = wave\nchannels = mono\nsample-type = int16\n"
                                         "frequency = 22050\n[wave]\nfile = " + recording + "\n");
            setenv("ALSOFT_CONF", sandbox.DataPath("alsoft.conf").c_str(), 1);
            unsetenv("ALSOFT_DRIVERS");
            AudioLayer::SelectBackend(nullptr);
            sandbox.Write("Audio/tone.wav", AudioTest::MakeWav(0.3, 22050));
            if (!InitAudio() || std::string(gAudioSystem->BackendName()) != "sfml") std::exit(2);
            if (!AddSound("tone.wav", "Tone", "T", "Default")) std::exit(3);
            for (float master : {100.0f, 150.0f}) {
                // The tone peaks near 3000, so 150 should give about 4500, far from the 16-bit
                // limit, and a ratio near 1.5. StartSound refuses a sound that still plays, so the
                // first round must have ended.
                if (!SetMasterVolume(master) || !StartSound("Tone", "T", "Default")) std::exit(4);
                if (PlayedSeconds(*gAudioSystem, gSoundInstances[0].channel, 2.0) >= 2.0) std::exit(5);
                // Leaves a silence long enough for BurstPeaks to tell the two rounds apart.
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
            ReleaseAudio();
            std::ifstream in(recording, std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            std::vector<int> peaks = BurstPeaks(bytes);
            std::fprintf(stderr, "bursts %zu", peaks.size());
            for (int peak : peaks) std::fprintf(stderr, " %d", peak);
            std::fprintf(stderr, "\n");
            if (peaks.size() != 2 || peaks[0] < 500) std::exit(6);
            const double ratio = static_cast<double>(peaks[1]) / peaks[0];
            std::exit(ratio > 1.35 && ratio < 1.65 ? 0 : 7);
        },
        ::testing::ExitedWithCode(0), "bursts 2 ");
}

// Runs in a fresh process so that OpenAL reads its driver list anew: the wave writer
// without a file cannot open, which is a machine without an audio device.
TEST(NoAudioDeviceDeathTest, InitAudioStartsOnASilentOutputThatKeepsTiming) {
    // Needed for the fresh process described above, as the default style may fork this one with
    // OpenAL already loaded.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Exit codes 2 to 9 name the step that failed. The 0.25 s beep must take between 0.2 and 2.0
    // s, which shows that the silent output neither ends at once nor plays forever. Stopping a
    // second time must return false.
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "wave", 1);
            unsetenv("ALSOFT_CONF");
            AudioLayer::SelectBackend(nullptr);
            QuilloTest::DataSandbox sandbox;
            sandbox.Write("Audio/beep.wav", AudioTest::MakeWav(0.25));
            std::string said;
            bool started = false;
            {
                QuilloTest::CaptureStdout out;
                started = InitAudio();
                said = out.Text();
            }
            if (!started) std::exit(2);
            if (said != "No audio device found: sound plays on a silent output.\n") std::exit(3);
            if (std::string(gAudioSystem->BackendName()) != "silent") std::exit(4);
            if (!AddSound("beep.wav", "Beep", "T", "Default")) std::exit(5);
            if (!StartSound("Beep", "T", "Default")) std::exit(6);
            AudioLayer::Channel& channel = gSoundInstances[0].channel;
            const double played = PlayedSeconds(*gAudioSystem, channel, 2.0);
            if (played < 0.2 || played >= 2.0) std::exit(7);
            if (!StartSound("Beep", "T", "Default") || !StopSound("Beep")) std::exit(8);
            if (StopSound("Beep")) std::exit(9);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
