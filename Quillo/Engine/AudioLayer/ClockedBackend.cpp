#include "AudioLayer/ClockedBackend.h"

#include <SFML/Audio/InputSoundFile.hpp>

#include <chrono>

namespace Engine {
namespace AudioLayer {

namespace {

struct TimedSound : BackendSound {
    double seconds = 0.0;
};

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

ClockedBackend::ClockedBackend(std::function<double()> clockSource) : clock(std::move(clockSource)) {}

Result ClockedBackend::Open(int voiceCount) {
    voices.assign(static_cast<size_t>(voiceCount), Voice{});
    return Result::Ok;
}

Result ClockedBackend::LoadSound(const std::string& path, std::shared_ptr<BackendSound>& sound,
                                 unsigned& lengthMs) {
    sf::InputSoundFile file;
    if (!file.openFromFile(path)) return Result::BadFormat;
    const unsigned channels = file.getChannelCount();
    const unsigned rate = file.getSampleRate();
    if (channels == 0 || rate == 0) return Result::BadFormat;
    const unsigned long long frames = file.getSampleCount() / channels;
    auto timed = std::make_shared<TimedSound>();
    timed->seconds = static_cast<double>(frames) / rate;
    lengthMs = static_cast<unsigned>(frames * 1000ULL / rate);
    sound = timed;
    return Result::Ok;
}

ClockedBackend::Voice* ClockedBackend::Find(int voice) {
    if (voice < 0 || voice >= static_cast<int>(voices.size())) return nullptr;
    return &voices[voice];
}

void ClockedBackend::Advance(Voice& voice) {
    const double current = clock();
    if (voice.active && !voice.paused) voice.position += current - voice.lastClock;
    voice.lastClock = current;
    if (voice.active && !voice.loop && voice.position >= voice.length) voice.active = false;
}

void ClockedBackend::StartVoice(int index, const std::shared_ptr<BackendSound>& sound, bool loop, float gain,
                                bool paused) {
    Voice* voice = Find(index);
    auto timed = std::dynamic_pointer_cast<TimedSound>(sound);
    if (!voice || !timed) return;
    *voice = Voice{};
    voice->active = true;
    voice->loop = loop;
    voice->paused = paused;
    voice->gain = gain;
    voice->length = timed->seconds;
    voice->lastClock = clock();
    ++starts;
    Advance(*voice);
}

void ClockedBackend::StopVoice(int index) {
    if (Voice* voice = Find(index)) voice->active = false;
}

bool ClockedBackend::VoiceActive(int index) {
    Voice* voice = Find(index);
    if (!voice) return false;
    Advance(*voice);
    return voice->active;
}

void ClockedBackend::SetVoiceGain(int index, float gain) {
    if (Voice* voice = Find(index)) voice->gain = gain;
}

void ClockedBackend::SetVoicePaused(int index, bool paused) {
    Voice* voice = Find(index);
    if (!voice) return;
    Advance(*voice);
    voice->paused = paused;
}

void ClockedBackend::SetMasterGain(float gain) { masterGain = gain; }

SilentBackend::SilentBackend() : ClockedBackend(&SteadySeconds) {}

FakeBackend::FakeBackend() : ClockedBackend([this] { return now; }) {}

int FakeBackend::ActiveVoiceCount() {
    int count = 0;
    for (size_t i = 0; i < voices.size(); ++i) {
        if (VoiceActive(static_cast<int>(i))) ++count;
    }
    return count;
}

float FakeBackend::VoiceGain(int index) { return VoiceActive(index) ? voices[index].gain : 0.0f; }

bool FakeBackend::VoicePaused(int index) { return VoiceActive(index) && voices[index].paused; }

double FakeBackend::VoicePosition(int index) { return VoiceActive(index) ? voices[index].position : 0.0; }

}  // namespace AudioLayer
}  // namespace Engine
