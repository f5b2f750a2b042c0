#include "AudioLayer/AudioLayer.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "AudioLayer/ClockedBackend.h"
#include "AudioLayer/SfmlBackend.h"

namespace Engine {
namespace AudioLayer {

namespace {

BackendFactory& SelectedFactory() {
    static BackendFactory factory;
    return factory;
}

// Opens and closes the default OpenAL device, looked up at run time so that nothing
// links against OpenAL directly. SFML's audio module is never touched without a device.
bool AudioDeviceOpens() {
    void* library = dlopen("libopenal.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!library) return false;
    using OpenDevice = void* (*)(const char*);
    using CloseDevice = char (*)(void*);
    auto openDevice = reinterpret_cast<OpenDevice>(dlsym(library, "alcOpenDevice"));
    auto closeDevice = reinterpret_cast<CloseDevice>(dlsym(library, "alcCloseDevice"));
    bool opened = false;
    if (openDevice && closeDevice) {
        void* device = openDevice(nullptr);
        if (device) {
            opened = true;
            closeDevice(device);
        }
    }
    return opened;
}

float Audible(float volume) { return volume > 0.0f ? volume : 0.0f; }

}  // namespace

const char* ResultText(Result result) {
    switch (result) {
        case Result::Ok: return "ok";
        case Result::NotInitialized: return "audio system not initialized";
        case Result::InvalidHandle: return "invalid or ended channel";
        case Result::InvalidParameter: return "invalid parameter";
        case Result::FileNotFound: return "file not found";
        case Result::BadFormat: return "unsupported or corrupt sound file";
        case Result::OutputFailed: return "audio output failed";
        case Result::AlreadyInitialized: return "audio system already initialized";
    }
    return "unknown";
}

void SelectBackend(BackendFactory factory) { SelectedFactory() = std::move(factory); }

std::unique_ptr<Backend> CreateDefaultBackend() {
    if (AudioDeviceOpens()) return std::make_unique<SfmlBackend>();
    static bool said = false;
    if (!said) {
        std::cout << "No audio device found: sound plays on a silent output." << std::endl;
        said = true;
    }
    return std::make_unique<SilentBackend>();
}

struct SystemCore {
    struct Voice {
        bool inUse = false;
        uint32_t generation = 0;
        Sound* sound = nullptr;
        float volume = 1.0f;
        uint64_t order = 0;
    };

    std::unique_ptr<Backend> backend;
    bool initialized = false;
    ChannelGroup master;
    std::vector<Voice> voices;
    std::vector<std::unique_ptr<Sound>> sounds;
    uint64_t playCount = 0;

    // The voice of a live playback, or nullptr; notices playbacks that have ended.
    Voice* Resolve(int index, uint32_t generation) {
        if (!initialized || index < 0 || index >= static_cast<int>(voices.size())) return nullptr;
        Voice& voice = voices[index];
        if (!voice.inUse || voice.generation != generation) return nullptr;
        if (!backend->VoiceActive(index)) {
            voice.inUse = false;
            return nullptr;
        }
        return &voice;
    }
};

// ---- Sound ----

Result Sound::GetLength(unsigned* length) const {
    if (!length) return Result::InvalidParameter;
    *length = lengthMs;
    return Result::Ok;
}

Result Sound::GetLoopMode(LoopMode* loopMode) const {
    if (!loopMode) return Result::InvalidParameter;
    *loopMode = mode;
    return Result::Ok;
}

// ---- ChannelGroup ----

Result ChannelGroup::SetPaused(bool value) {
    if (!core || !core->initialized) return Result::NotInitialized;
    paused = value;
    return Result::Ok;
}

Result ChannelGroup::GetPaused(bool* value) const {
    if (!value) return Result::InvalidParameter;
    if (!core || !core->initialized) return Result::NotInitialized;
    *value = paused;
    return Result::Ok;
}

Result ChannelGroup::SetVolume(float value) {
    if (!core || !core->initialized) return Result::NotInitialized;
    if (value != volume) core->backend->SetMasterGain(Audible(value));
    volume = value;
    return Result::Ok;
}

Result ChannelGroup::GetVolume(float* value) const {
    if (!value) return Result::InvalidParameter;
    if (!core || !core->initialized) return Result::NotInitialized;
    *value = volume;
    return Result::Ok;
}

// ---- Channel ----

Result Channel::IsPlaying(bool* playing) const {
    if (!playing) return Result::InvalidParameter;
    auto owner = core.lock();
    *playing = owner && owner->Resolve(voice, generation) != nullptr;
    return *playing ? Result::Ok : Result::InvalidHandle;
}

Result Channel::Stop() {
    auto owner = core.lock();
    SystemCore::Voice* live = owner ? owner->Resolve(voice, generation) : nullptr;
    if (!live) return Result::InvalidHandle;
    owner->backend->StopVoice(voice);
    live->inUse = false;
    return Result::Ok;
}

Result Channel::SetVolume(float value) {
    auto owner = core.lock();
    SystemCore::Voice* live = owner ? owner->Resolve(voice, generation) : nullptr;
    if (!live) return Result::InvalidHandle;
    live->volume = value;
    owner->backend->SetVoiceGain(voice, Audible(value));
    return Result::Ok;
}

Result Channel::GetVolume(float* value) const {
    if (!value) return Result::InvalidParameter;
    auto owner = core.lock();
    SystemCore::Voice* live = owner ? owner->Resolve(voice, generation) : nullptr;
    if (!live) return Result::InvalidHandle;
    *value = live->volume;
    return Result::Ok;
}

Result Channel::GetCurrentSound(Sound** sound) const {
    if (!sound) return Result::InvalidParameter;
    auto owner = core.lock();
    SystemCore::Voice* live = owner ? owner->Resolve(voice, generation) : nullptr;
    if (!live) return Result::InvalidHandle;
    *sound = live->sound;
    return Result::Ok;
}

// ---- System ----

System::System(std::unique_ptr<Backend> backend) : core(std::make_shared<SystemCore>()) {
    core->backend = std::move(backend);
    core->master.core = core.get();
}

System::~System() {
    if (core->initialized) {
        for (size_t i = 0; i < core->voices.size(); ++i) {
            if (core->voices[i].inUse) core->backend->StopVoice(static_cast<int>(i));
        }
    }
    core->initialized = false;
    core->backend.reset();
}

Result System::Create(std::unique_ptr<System>& out) {
    BackendFactory& factory = SelectedFactory();
    std::unique_ptr<Backend> backend = factory ? factory() : CreateDefaultBackend();
    if (!backend) return Result::OutputFailed;
    out.reset(new System(std::move(backend)));
    return Result::Ok;
}

Result System::Init(int maxChannels) {
    if (core->initialized) return Result::AlreadyInitialized;
    if (maxChannels <= 0) return Result::InvalidParameter;
    Result opened = core->backend->Open(maxChannels);
    if (opened != Result::Ok) return opened;
    core->voices.assign(static_cast<size_t>(maxChannels), SystemCore::Voice{});
    core->initialized = true;
    core->backend->SetMasterGain(Audible(core->master.volume));
    return Result::Ok;
}

const char* System::BackendName() const { return core->backend ? core->backend->Name() : ""; }

Backend* System::GetBackend() const { return core->backend.get(); }

Result System::GetMasterChannelGroup(ChannelGroup** group) {
    if (!group) return Result::InvalidParameter;
    if (!core->initialized) return Result::NotInitialized;
    *group = &core->master;
    return Result::Ok;
}

Result System::CreateSound(const std::string& path, LoopMode mode, Sound** sound) {
    if (!sound) return Result::InvalidParameter;
    *sound = nullptr;
    if (!core->initialized) return Result::NotInitialized;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return Result::FileNotFound;
    auto made = std::make_unique<Sound>();
    made->mode = mode;
    Result loaded = core->backend->LoadSound(path, made->data, made->lengthMs);
    if (loaded != Result::Ok) return loaded;
    if (!made->data) return Result::BadFormat;
    *sound = made.get();
    core->sounds.push_back(std::move(made));
    return Result::Ok;
}

Result System::PlaySound(Sound* sound, ChannelGroup* group, Channel* channel) {
    if (!core->initialized) return Result::NotInitialized;
    if (!sound || !sound->data || (group && group != &core->master)) return Result::InvalidParameter;

    int chosen = -1;
    for (size_t i = 0; i < core->voices.size() && chosen < 0; ++i) {
        SystemCore::Voice& voice = core->voices[i];
        if (!voice.inUse || !core->backend->VoiceActive(static_cast<int>(i))) chosen = static_cast<int>(i);
    }
    if (chosen < 0) {
        // Every voice is busy: the oldest playback gives its voice up.
        auto oldest = std::min_element(core->voices.begin(), core->voices.end(),
                                       [](const SystemCore::Voice& a, const SystemCore::Voice& b) {
                                           return a.order < b.order;
                                       });
        chosen = static_cast<int>(oldest - core->voices.begin());
        core->backend->StopVoice(chosen);
    }

    SystemCore::Voice& voice = core->voices[chosen];
    voice.inUse = true;
    voice.generation += 1;
    voice.sound = sound;
    voice.volume = 1.0f;
    voice.order = ++core->playCount;
    core->backend->StartVoice(chosen, sound->data, sound->mode == LoopMode::Normal, 1.0f, core->master.paused);

    if (channel) {
        channel->core = core;
        channel->voice = chosen;
        channel->generation = voice.generation;
    }
    return Result::Ok;
}

Result System::Update() {
    if (!core->initialized) return Result::NotInitialized;
    core->backend->Update();
    for (size_t i = 0; i < core->voices.size(); ++i) {
        SystemCore::Voice& voice = core->voices[i];
        if (!voice.inUse) continue;
        int index = static_cast<int>(i);
        if (!core->backend->VoiceActive(index)) {
            voice.inUse = false;
            continue;
        }
        core->backend->SetVoicePaused(index, core->master.paused);
    }
    return Result::Ok;
}

}  // namespace AudioLayer
}  // namespace Engine
