#pragma once

// A small audio layer: a system with a fixed number of voices, one master group,
// sounds made from files and channels that play them. The output is a backend chosen
// when the system is created: SFML on an audio device, a silent clocked output when
// there is no device, or the fake twin that tests drive with their own clock.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
namespace AudioLayer {

enum class Result : int {
    Ok = 0,
    NotInitialized = 1,
    InvalidHandle = 2,
    InvalidParameter = 3,
    FileNotFound = 4,
    BadFormat = 5,
    OutputFailed = 6,
    AlreadyInitialized = 7,
};

const char* ResultText(Result result);

enum class LoopMode { Off, Normal };

// Decoded or described sound data a backend keeps for a sound.
class BackendSound {
public:
    virtual ~BackendSound() = default;
};

// The output under a system. Voices are numbered 0 .. voiceCount-1 by the system.
class Backend {
public:
    virtual ~Backend() = default;
    virtual const char* Name() const = 0;
    virtual Result Open(int voiceCount) = 0;
    virtual Result LoadSound(const std::string& path, std::shared_ptr<BackendSound>& sound,
                             unsigned& lengthMs) = 0;
    virtual void StartVoice(int voice, const std::shared_ptr<BackendSound>& sound, bool loop, float gain,
                            bool paused) = 0;
    virtual void StopVoice(int voice) = 0;
    // Playing or paused: started and not yet at its end.
    virtual bool VoiceActive(int voice) = 0;
    virtual void SetVoiceGain(int voice, float gain) = 0;
    virtual void SetVoicePaused(int voice, bool paused) = 0;
    virtual void SetMasterGain(float gain) = 0;
    virtual void Update() {}
};

using BackendFactory = std::function<std::unique_ptr<Backend>()>;

// Chooses the backend of systems created from now on; an empty factory restores the default.
void SelectBackend(BackendFactory factory);
// SFML when an audio device opens, otherwise the silent output (said once on standard output).
std::unique_ptr<Backend> CreateDefaultBackend();

class System;
struct SystemCore;

class Sound {
public:
    Result GetLength(unsigned* lengthMs) const;
    Result GetLoopMode(LoopMode* mode) const;

private:
    friend class System;
    friend struct SystemCore;
    std::shared_ptr<BackendSound> data;
    unsigned lengthMs = 0;
    LoopMode mode = LoopMode::Off;
};

class ChannelGroup {
public:
    // Pausing takes effect on the output at the next System::Update.
    Result SetPaused(bool paused);
    Result GetPaused(bool* paused) const;
    // Linear; above 1 amplifies, below 0 counts as silence.
    Result SetVolume(float volume);
    Result GetVolume(float* volume) const;

private:
    friend class System;
    friend struct SystemCore;
    SystemCore* core = nullptr;
    bool paused = false;
    float volume = 1.0f;
};

// A handle to one playback. A handle that never played, has ended or whose voice was
// taken by a newer playback answers "not playing" and InvalidHandle.
class Channel {
public:
    Channel() = default;
    Result IsPlaying(bool* playing) const;
    Result Stop();
    Result SetVolume(float volume);
    Result GetVolume(float* volume) const;
    Result GetCurrentSound(Sound** sound) const;

private:
    friend class System;
    friend struct SystemCore;
    std::weak_ptr<SystemCore> core;
    int voice = -1;
    uint32_t generation = 0;
};

class System {
public:
    // Makes a system over the selected backend; Init opens its output.
    static Result Create(std::unique_ptr<System>& out);
    ~System();
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    Result Init(int maxChannels);
    const char* BackendName() const;
    Backend* GetBackend() const;
    Result GetMasterChannelGroup(ChannelGroup** group);
    Result CreateSound(const std::string& path, LoopMode mode, Sound** sound);
    // group: nullptr or the master group. When every voice is busy the oldest playback is taken.
    Result PlaySound(Sound* sound, ChannelGroup* group, Channel* channel);
    Result Update();

private:
    explicit System(std::unique_ptr<Backend> backend);
    std::shared_ptr<SystemCore> core;
};

}  // namespace AudioLayer
}  // namespace Engine
