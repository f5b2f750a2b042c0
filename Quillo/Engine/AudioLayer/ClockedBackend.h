#pragma once

// Outputs that play nothing but keep the timing of real playback: a voice is active
// for its sound's length (for ever when it loops), and stands still while paused.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AudioLayer/AudioLayer.h"

namespace Engine {
namespace AudioLayer {

class ClockedBackend : public Backend {
public:
    // clock: seconds of a monotonic clock.
    explicit ClockedBackend(std::function<double()> clock);

    Result Open(int voiceCount) override;
    // Reads the file's header for its length; decodes no samples.
    Result LoadSound(const std::string& path, std::shared_ptr<BackendSound>& sound, unsigned& lengthMs) override;
    void StartVoice(int voice, const std::shared_ptr<BackendSound>& sound, bool loop, float gain,
                    bool paused) override;
    void StopVoice(int voice) override;
    bool VoiceActive(int voice) override;
    void SetVoiceGain(int voice, float gain) override;
    void SetVoicePaused(int voice, bool paused) override;
    void SetMasterGain(float gain) override;

protected:
    struct Voice {
        bool active = false;
        bool loop = false;
        bool paused = false;
        float gain = 1.0f;
        double length = 0.0;
        double position = 0.0;
        double lastClock = 0.0;
    };
    Voice* Find(int voice);
    void Advance(Voice& voice);

    std::function<double()> clock;
    std::vector<Voice> voices;
    float masterGain = 1.0f;
    int starts = 0;
};

// The output used when no audio device opens: timed by the steady clock.
class SilentBackend : public ClockedBackend {
public:
    SilentBackend();
    const char* Name() const override { return "silent"; }
};

// The tests' twin: timed by a clock the test sets, and open to inspection.
class FakeBackend : public ClockedBackend {
public:
    FakeBackend();
    const char* Name() const override { return "fake"; }

    void SetTime(double seconds) { now = seconds; }
    void Advance(double seconds) { now += seconds; }
    double Now() const { return now; }

    int StartCount() const { return starts; }
    int ActiveVoiceCount();
    float MasterGain() const { return masterGain; }
    // Gain, pause state and position in seconds of a voice; zero when it is not active.
    float VoiceGain(int voice);
    bool VoicePaused(int voice);
    double VoicePosition(int voice);

private:
    double now = 0.0;
};

}  // namespace AudioLayer
}  // namespace Engine
