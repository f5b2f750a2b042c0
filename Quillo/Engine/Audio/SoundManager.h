#pragma once

// The sound manager: sounds registered by a unique name, each with one playing instance
// addressed by a tag, over the audio layer. A tag whose first character is 'T' stands for
// the sound's own name (callers pass "This part is defaulted to soundName"); the only
// group is "Default". Files are relative to "../Data/Audio/".

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AudioLayer/AudioLayer.h"

namespace Engine {

using SoundCallback = void (*)();

struct SoundInstance {
    std::string tag;
    AudioLayer::Channel channel;     // latest playback
    SoundCallback onNearEnd = nullptr;  // called when less than 0.2 s of a playback remains
    float remaining = 0.0f;          // seconds left of the current pass
    float length = 0.0f;             // seconds
};

extern std::unique_ptr<AudioLayer::System> gAudioSystem;
extern AudioLayer::ChannelGroup* gMasterChannelGroup;
// The master volume as SetMasterVolume last set it (1 = full); the focus mute restores it.
extern float gMasterVolume;
extern std::map<std::string, AudioLayer::Sound*> gSounds;
extern std::map<std::string, AudioLayer::ChannelGroup*> gChannelGroups;  // "Default" -> master (nullptr)
extern std::vector<SoundInstance> gSoundInstances;

// Starts the audio system with 90 voices; a second call keeps the running one.
bool InitAudio();
bool AddSound(const std::string& file, const std::string& name, const std::string& tag, const std::string& group);
bool AddLoopSound(const std::string& file, const std::string& name, const std::string& tag,
                  const std::string& group);
// Plays the instance unless it is already playing.
bool StartSound(const std::string& name, const std::string& tag, const std::string& group);
// Plays the instance even while it plays; a looping playback it replaces is stopped first.
bool ForceStartSound(const std::string& name, const std::string& tag, const std::string& group);
bool StopSound(const std::string& tag);
// 0 to 100, clamped; applies to the current playback only.
bool SetSoundVolume(const std::string& tag, float volume);
// volume / 100 on the master group, not clamped.
bool SetMasterVolume(float volume);
bool SetSoundCallback(const std::string& tag, SoundCallback callback);
bool UpdateAudio();
// Stops the channel of every sound instance.
bool StopAllSounds();
// The engine's inactive-window mute: pause the master group, set its volume to gMasterVolume or 0, unpause.
bool MuteMasterForFocus(bool windowActive);
// Releases the audio system and empties the registries (tests start afresh with it).
void ReleaseAudio();

}  // namespace Engine
