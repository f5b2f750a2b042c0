#include "AudioLayer/SfmlBackend.h"

#include <SFML/Audio/Listener.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

namespace Engine {
namespace AudioLayer {

namespace {

struct BufferedSound : BackendSound {
    sf::SoundBuffer buffer;
};

}  // namespace

SfmlBackend::SfmlBackend() = default;

SfmlBackend::~SfmlBackend() {
    for (Voice& voice : voices) {
        if (voice.sound) voice.sound->stop();
    }
    voices.clear();
}

Result SfmlBackend::Open(int voiceCount) {
    voices.clear();
    voices.resize(static_cast<size_t>(voiceCount));
    return Result::Ok;
}

Result SfmlBackend::LoadSound(const std::string& path, std::shared_ptr<BackendSound>& sound,
                              unsigned& lengthMs) {
    auto buffered = std::make_shared<BufferedSound>();
    if (!buffered->buffer.loadFromFile(path)) return Result::BadFormat;
    const unsigned channels = buffered->buffer.getChannelCount();
    const unsigned rate = buffered->buffer.getSampleRate();
    if (channels == 0 || rate == 0) return Result::BadFormat;
    const unsigned long long frames = buffered->buffer.getSampleCount() / channels;
    lengthMs = static_cast<unsigned>(frames * 1000ULL / rate);
    sound = buffered;
    return Result::Ok;
}

sf::Sound* SfmlBackend::Find(int voice) {
    if (voice < 0 || voice >= static_cast<int>(voices.size())) return nullptr;
    return voices[voice].sound.get();
}

void SfmlBackend::StartVoice(int index, const std::shared_ptr<BackendSound>& sound, bool loop, float gain,
                             bool paused) {
    if (index < 0 || index >= static_cast<int>(voices.size())) return;
    auto buffered = std::dynamic_pointer_cast<BufferedSound>(sound);
    if (!buffered) return;
    Voice& voice = voices[index];
    if (!voice.sound) voice.sound = std::make_unique<sf::Sound>();
    voice.sound->stop();
    voice.sound->setBuffer(buffered->buffer);
    voice.data = buffered;
    voice.sound->setLoop(loop);
    voice.sound->setVolume(gain * 100.0f);
    voice.sound->play();
    if (paused) voice.sound->pause();
}

void SfmlBackend::StopVoice(int index) {
    if (sf::Sound* sound = Find(index)) sound->stop();
}

bool SfmlBackend::VoiceActive(int index) {
    sf::Sound* sound = Find(index);
    return sound && sound->getStatus() != sf::SoundSource::Stopped;
}

void SfmlBackend::SetVoiceGain(int index, float gain) {
    if (sf::Sound* sound = Find(index)) sound->setVolume(gain * 100.0f);
}

void SfmlBackend::SetVoicePaused(int index, bool paused) {
    sf::Sound* sound = Find(index);
    if (!sound) return;
    const sf::SoundSource::Status status = sound->getStatus();
    if (paused && status == sf::SoundSource::Playing) sound->pause();
    if (!paused && status == sf::SoundSource::Paused) sound->play();
}

// The listener's gain is not capped at 1, so a master volume above 1 amplifies.
void SfmlBackend::SetMasterGain(float gain) { sf::Listener::setGlobalVolume(gain * 100.0f); }

}  // namespace AudioLayer
}  // namespace Engine
