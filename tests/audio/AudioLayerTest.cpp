/*
 * Checks the audio layer's System, Sound and Channel objects against a FakeBackend, whose playback
 * time the tests move by hand with Advance, so that ends and positions can be compared with exact
 * numbers. The fixture selects the backend, sets up a system with 90 voices and loads one
 * half-second file twice, as a one-shot and as a loop. Tests then advance the fake, call Update so
 * that the layer takes notice, and look at the result both through the channel handle and in the
 * fake. The last test goes without the fixture because it needs a system before Init.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AudioLayer/AudioLayer.h"
#include "AudioLayer/ClockedBackend.h"
#include "AudioTestSupport.h"
#include "TestSupport.h"

using namespace Engine::AudioLayer;

namespace {

class AudioLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The factory has to be in place before the system is set up. It notes the raw pointer
        // before ownership passes to the layer, so fake is valid only as long as the layer keeps
        // the backend.
        SelectBackend([this] {
            auto backend = std::make_unique<FakeBackend>();
            fake = backend.get();
            return backend;
        });
        ASSERT_EQ(System::Create(system), Result::Ok);
        ASSERT_EQ(system->Init(90), Result::Ok);
        ASSERT_EQ(system->GetMasterChannelGroup(&master), Result::Ok);
        sandbox.Write("Audio/half.wav", AudioTest::MakeWav(0.5));
        ASSERT_EQ(system->CreateSound(sandbox.DataPath("Audio/half.wav"), LoopMode::Off, &oneShot), Result::Ok);
        ASSERT_EQ(system->CreateSound(sandbox.DataPath("Audio/half.wav"), LoopMode::Normal, &loop), Result::Ok);
    }
    // The factory captures this fixture, which is gone after the test, so it must not stay
    // selected.
    void TearDown() override { SelectBackend(nullptr); }

    // The result code is dropped on purpose: an invalid handle leaves false here, which is the
    // answer wanted.
    static bool Playing(const Channel& channel) {
        bool playing = false;
        channel.IsPlaying(&playing);
        return playing;
    }

    // Declared before system, so it is destroyed after it and the files outlast the sounds made
    // from them.
    QuilloTest::DataSandbox sandbox;
    std::unique_ptr<System> system;
    FakeBackend* fake = nullptr;
    ChannelGroup* master = nullptr;
    Sound* oneShot = nullptr;
    Sound* loop = nullptr;
};

TEST_F(AudioLayerTest, ChannelsThatNeverPlayedOrEndedAnswerNotPlayingAndIgnoreStop) {
    Channel never;
    Channel ended;
    ASSERT_EQ(system->PlaySound(oneShot, nullptr, &ended), Result::Ok);
    EXPECT_TRUE(Playing(ended));
    // The file lasts 0.5 s, so this reaches its end exactly, and Update lets the layer see it.
    fake->Advance(0.5);
    system->Update();

    for (Channel* channel : {&never, &ended}) {
        // Starts as true to prove that the call writes false even though it returns an error.
        bool playing = true;
        EXPECT_EQ(channel->IsPlaying(&playing), Result::InvalidHandle);
        EXPECT_FALSE(playing);
        EXPECT_EQ(channel->Stop(), Result::InvalidHandle);
        EXPECT_EQ(channel->SetVolume(0.5f), Result::InvalidHandle);
        float volume = 0;
        EXPECT_EQ(channel->GetVolume(&volume), Result::InvalidHandle);
    }
}

TEST_F(AudioLayerTest, AStaleHandleDoesNotReachTheNewPlaybackOfItsVoice) {
    Channel first;
    ASSERT_EQ(system->PlaySound(oneShot, master, &first), Result::Ok);
    ASSERT_EQ(first.Stop(), Result::Ok);
    Channel second;
    ASSERT_EQ(system->PlaySound(loop, master, &second), Result::Ok);
    EXPECT_EQ(fake->StartCount(), 2);

    EXPECT_FALSE(Playing(first));
    EXPECT_EQ(first.Stop(), Result::InvalidHandle);
    EXPECT_EQ(first.SetVolume(0.0f), Result::InvalidHandle);
    EXPECT_TRUE(Playing(second));
    // The second playback took over voice 0. Had the stale SetVolume(0.0f) got through, the gain
    // would be 0 here.
    EXPECT_FLOAT_EQ(fake->VoiceGain(0), 1.0f);
}

TEST_F(AudioLayerTest, LoopsPlayOnAndOneShotsEndAfterTheirLength) {
    unsigned ms = 0;
    ASSERT_EQ(oneShot->GetLength(&ms), Result::Ok);
    // 0.5 s at the default 8000 Hz is 4000 frames, which is 500 ms.
    EXPECT_EQ(ms, 500u);
    Channel shot, looping;
    system->PlaySound(oneShot, nullptr, &shot);
    system->PlaySound(loop, nullptr, &looping);
    fake->Advance(0.49);
    system->Update();
    EXPECT_TRUE(Playing(shot));
    // Brings the total to 0.51 s, just past the 0.5 s length; at 0.49 s the sound still had to
    // play.
    fake->Advance(0.02);
    system->Update();
    EXPECT_FALSE(Playing(shot));
    // Two hundred rounds of the half-second loop.
    fake->Advance(100.0);
    system->Update();
    EXPECT_TRUE(Playing(looping));
    EXPECT_EQ(looping.Stop(), Result::Ok);
    EXPECT_FALSE(Playing(looping));
}

TEST_F(AudioLayerTest, WhenAllNinetyVoicesAreBusyTheOldestPlaybackGivesWay) {
    // One more than the 90 voices given to Init, so the last start must take the voice of
    // channels[0].
    Channel channels[91];
    for (Channel& channel : channels) ASSERT_EQ(system->PlaySound(loop, nullptr, &channel), Result::Ok);
    EXPECT_EQ(fake->ActiveVoiceCount(), 90);
    EXPECT_FALSE(Playing(channels[0]));
    for (int i = 1; i < 91; ++i) EXPECT_TRUE(Playing(channels[i])) << i;
}

TEST_F(AudioLayerTest, GroupPauseReachesTheOutputAtTheNextUpdate) {
    Channel channel;
    ASSERT_EQ(system->PlaySound(loop, nullptr, &channel), Result::Ok);

    // Paused and resumed between two updates: the output never stops.
    master->SetPaused(true);
    master->SetPaused(false);
    system->Update();
    EXPECT_FALSE(fake->VoicePaused(0));

    master->SetPaused(true);
    bool paused = false;
    master->GetPaused(&paused);
    EXPECT_TRUE(paused);
    system->Update();
    EXPECT_TRUE(fake->VoicePaused(0));
    EXPECT_TRUE(Playing(channel)) << "a paused channel still counts as playing";
    fake->Advance(1.0);
    // A paused voice does not move, although a whole second has gone by.
    EXPECT_DOUBLE_EQ(fake->VoicePosition(0), 0.0);

    Channel started;
    ASSERT_EQ(system->PlaySound(oneShot, nullptr, &started), Result::Ok);
    // Checked before any Update: the new voice starts out paused rather than sounding until the
    // next one.
    EXPECT_TRUE(fake->VoicePaused(1)) << "a playback started in a paused group waits";

    master->SetPaused(false);
    system->Update();
    fake->Advance(0.25);
    EXPECT_DOUBLE_EQ(fake->VoicePosition(0), 0.25);
    EXPECT_DOUBLE_EQ(fake->VoicePosition(1), 0.25);
}

TEST_F(AudioLayerTest, GroupVolumeAboveOneAmplifiesAndNegativeIsSilence) {
    master->SetVolume(1.5f);
    // No Update comes first: unlike a pause, the group volume reaches the output at once.
    EXPECT_FLOAT_EQ(fake->MasterGain(), 1.5f);
    float volume = 0;
    master->GetVolume(&volume);
    EXPECT_FLOAT_EQ(volume, 1.5f);
    master->SetVolume(-0.5f);
    EXPECT_FLOAT_EQ(fake->MasterGain(), 0.0f);
}

TEST_F(AudioLayerTest, FilesThatAreMissingOrNotSoundAreRefused) {
    sandbox.Write("Audio/text.wav", "RIFF but not really");
    // Starts non-null so that the check below shows a failed load clearing the caller's pointer.
    Sound* sound = oneShot;
    EXPECT_EQ(system->CreateSound(sandbox.DataPath("Audio/missing.wav"), LoopMode::Off, &sound),
              Result::FileNotFound);
    EXPECT_EQ(sound, nullptr);
    // A directory is reported as a missing file, not as a bad format.
    EXPECT_EQ(system->CreateSound(sandbox.DataPath("Audio"), LoopMode::Off, &sound), Result::FileNotFound);
    EXPECT_EQ(system->CreateSound(sandbox.DataPath("Audio/text.wav"), LoopMode::Off, &sound), Result::BadFormat);
    EXPECT_EQ(system->PlaySound(nullptr, nullptr, nullptr), Result::InvalidParameter);
}

TEST_F(AudioLayerTest, HandlesOutliveTheirSystemSafely) {
    Channel channel;
    ASSERT_EQ(system->PlaySound(loop, nullptr, &channel), Result::Ok);
    // The channel stays behind with no system, and must answer as any ended handle does.
    system.reset();
    EXPECT_FALSE(Playing(channel));
    EXPECT_EQ(channel.Stop(), Result::InvalidHandle);
}

TEST(AudioLayerBeforeInit, OperationsReportNotInitialized) {
    SelectBackend([] { return std::make_unique<FakeBackend>(); });
    std::unique_ptr<System> system;
    ASSERT_EQ(System::Create(system), Result::Ok);
    ChannelGroup* group = nullptr;
    Sound* sound = nullptr;
    Channel channel;
    EXPECT_EQ(system->GetMasterChannelGroup(&group), Result::NotInitialized);
    EXPECT_EQ(system->CreateSound("whatever.wav", LoopMode::Off, &sound), Result::NotInitialized);
    // The sound is null too, but the missing Init is reported ahead of the bad parameter.
    EXPECT_EQ(system->PlaySound(sound, nullptr, &channel), Result::NotInitialized);
    EXPECT_EQ(system->Update(), Result::NotInitialized);
    // A refused Init leaves the system uninitialised, so the valid call that follows still
    // succeeds.
    EXPECT_EQ(system->Init(0), Result::InvalidParameter);
    EXPECT_EQ(system->Init(90), Result::Ok);
    EXPECT_EQ(system->Init(90), Result::AlreadyInitialized);
    SelectBackend(nullptr);
}

}  // namespace
