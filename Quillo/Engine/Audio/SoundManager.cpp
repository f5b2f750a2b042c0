#include "Audio/SoundManager.h"

#include <iostream>

#include "Core/Log.h"
#include "Time/FrameClock.h"

namespace Engine {

using AudioLayer::Result;

std::unique_ptr<AudioLayer::System> gAudioSystem;
AudioLayer::ChannelGroup* gMasterChannelGroup = nullptr;
float gMasterVolume = 1.0f;
std::map<std::string, AudioLayer::Sound*> gSounds;
std::map<std::string, AudioLayer::ChannelGroup*> gChannelGroups;
std::vector<SoundInstance> gSoundInstances;

namespace {

const int kVoiceCount = 90;
const float kNearEnd = 0.2f;
const char* kAudioFolder = "../Data/Audio/";

const std::string& KeyOf(const std::string& name, const std::string& tag) {
    return (!tag.empty() && tag[0] == 'T') ? name : tag;
}

SoundInstance* FindInstance(const std::string& tag) {
    for (SoundInstance& instance : gSoundInstances) {
        if (instance.tag == tag) return &instance;
    }
    return nullptr;
}

// Registers a sound; false when the name is taken or the file cannot be made into a sound.
bool Register(const std::string& file, const std::string& name, const std::string& tag, bool loop) {
    if (gSounds.count(name)) return false;
    AudioLayer::Sound* sound = nullptr;
    Result made = Result::NotInitialized;
    if (gAudioSystem) {
        made = gAudioSystem->CreateSound(kAudioFolder + file, loop ? AudioLayer::LoopMode::Normal
                                                                   : AudioLayer::LoopMode::Off,
                                         &sound);
    }
    if (made != Result::Ok || !sound) {
        if (loop) {
            CheckResult(false, "FMOD::SOUNDADD");
        } else {
            std::cout << "sound failed. sound path : " << kAudioFolder << file << "\n" << std::endl;
        }
        return false;
    }
    gSounds[name] = sound;
    unsigned lengthMs = 0;
    sound->GetLength(&lengthMs);
    SoundInstance instance;
    instance.tag = KeyOf(name, tag);
    instance.length = static_cast<float>(lengthMs) / 1000.0f;
    instance.remaining = instance.length;
    gSoundInstances.push_back(instance);
    return true;
}

bool Start(const std::string& name, const std::string& tag, const std::string& group, bool force) {
    if (!gAudioSystem) return false;
    auto sound = gSounds.find(name);
    auto channelGroup = gChannelGroups.find(group);
    SoundInstance* instance = FindInstance(KeyOf(name, tag));
    if (sound == gSounds.end() || channelGroup == gChannelGroups.end() || !instance) return false;

    bool playing = false;
    instance->channel.IsPlaying(&playing);
    if (playing && !force) return false;
    if (playing) {
        // A looping playback would otherwise run on with no handle left to stop it.
        AudioLayer::Sound* current = nullptr;
        AudioLayer::LoopMode mode = AudioLayer::LoopMode::Off;
        if (instance->channel.GetCurrentSound(&current) == Result::Ok && current &&
            current->GetLoopMode(&mode) == Result::Ok && mode == AudioLayer::LoopMode::Normal) {
            instance->channel.Stop();
        }
    }

    AudioLayer::Channel channel;
    if (gAudioSystem->PlaySound(sound->second, channelGroup->second, &channel) != Result::Ok) return false;
    instance->channel = channel;
    instance->remaining = instance->length;
    return true;
}

// Pause the master group, set its volume, unpause; nothing is set when the pause fails.
bool SetMasterGroupVolume(float volume) {
    if (!gMasterChannelGroup) return false;
    if (gMasterChannelGroup->SetPaused(true) != Result::Ok) return false;
    bool set = gMasterChannelGroup->SetVolume(volume) == Result::Ok;
    bool resumed = gMasterChannelGroup->SetPaused(false) == Result::Ok;
    return set && resumed;
}

}  // namespace

bool InitAudio() {
    if (gAudioSystem) return true;
    std::unique_ptr<AudioLayer::System> system;
    if (!CheckResult(AudioLayer::System::Create(system) == Result::Ok && system, "FMOD::ALLOCATE")) return false;
    if (!CheckResult(system->Init(kVoiceCount) == Result::Ok, "FMOD::INITIALIZE")) return false;
    AudioLayer::ChannelGroup* master = nullptr;
    if (!CheckResult(system->GetMasterChannelGroup(&master) == Result::Ok && master, "FMOD::MASTERCHANNEL::GET")) {
        return false;
    }
    gAudioSystem = std::move(system);
    gMasterChannelGroup = master;
    gChannelGroups["Default"] = nullptr;
    return true;
}

bool AddSound(const std::string& file, const std::string& name, const std::string& tag, const std::string&) {
    return Register(file, name, tag, false);
}

bool AddLoopSound(const std::string& file, const std::string& name, const std::string& tag, const std::string&) {
    return Register(file, name, tag, true);
}

bool StartSound(const std::string& name, const std::string& tag, const std::string& group) {
    return Start(name, tag, group, false);
}

bool ForceStartSound(const std::string& name, const std::string& tag, const std::string& group) {
    return Start(name, tag, group, true);
}

bool StopSound(const std::string& tag) {
    SoundInstance* instance = FindInstance(tag);
    return instance && instance->channel.Stop() == Result::Ok;
}

bool SetSoundVolume(const std::string& tag, float volume) {
    SoundInstance* instance = FindInstance(tag);
    if (!instance) return false;
    if (volume < 0.0f) volume = 0.0f;
    if (volume > 100.0f) volume = 100.0f;
    Result result = instance->channel.SetVolume(volume / 100.0f);
    if (result != Result::Ok) {
        std::cout << static_cast<int>(result) << std::endl;
        return false;
    }
    return true;
}

bool SetMasterVolume(float volume) {
    gMasterVolume = volume / 100.0f;
    return SetMasterGroupVolume(gMasterVolume);
}

bool SetSoundCallback(const std::string& tag, SoundCallback callback) {
    SoundInstance* instance = FindInstance(tag);
    if (!instance) return false;
    instance->onNearEnd = callback;
    return true;
}

bool UpdateAudio() {
    if (!gAudioSystem || gAudioSystem->Update() != Result::Ok) return false;
    // By index: a callback may register sounds, which grows the list.
    for (size_t i = 0; i < gSoundInstances.size(); ++i) {
        bool playing = false;
        gSoundInstances[i].channel.IsPlaying(&playing);
        if (playing) gSoundInstances[i].remaining -= static_cast<float>(gFrameTime);
        if (gSoundInstances[i].remaining < kNearEnd) {
            SoundCallback callback = gSoundInstances[i].onNearEnd;
            if (callback) callback();
            gSoundInstances[i].remaining = gSoundInstances[i].length;
        }
    }
    return true;
}

bool StopAllSounds() {
    if (!gAudioSystem) return false;
    for (SoundInstance& instance : gSoundInstances) instance.channel.Stop();
    return true;
}

// An active window gets the master volume back as last set, not full volume.
bool MuteMasterForFocus(bool windowActive) { return SetMasterGroupVolume(windowActive ? gMasterVolume : 0.0f); }

void ReleaseAudio() {
    gSoundInstances.clear();
    gSounds.clear();
    gChannelGroups.clear();
    gMasterChannelGroup = nullptr;
    gMasterVolume = 1.0f;
    gAudioSystem.reset();
}

}  // namespace Engine
