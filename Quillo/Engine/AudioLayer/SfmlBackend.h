#pragma once

// The output on an audio device: SFML's audio module over OpenAL. Sounds are decoded
// into memory when created; each voice is one SFML sound on its own OpenAL source.

#include <memory>
#include <string>
#include <vector>

#include "AudioLayer/AudioLayer.h"

namespace sf {
class Sound;
}

namespace Engine {
namespace AudioLayer {

class SfmlBackend : public Backend {
public:
    SfmlBackend();
    ~SfmlBackend() override;
    const char* Name() const override { return "sfml"; }

    Result Open(int voiceCount) override;
    Result LoadSound(const std::string& path, std::shared_ptr<BackendSound>& sound, unsigned& lengthMs) override;
    void StartVoice(int voice, const std::shared_ptr<BackendSound>& sound, bool loop, float gain,
                    bool paused) override;
    void StopVoice(int voice) override;
    bool VoiceActive(int voice) override;
    void SetVoiceGain(int voice, float gain) override;
    void SetVoicePaused(int voice, bool paused) override;
    void SetMasterGain(float gain) override;

private:
    struct Voice {
        std::unique_ptr<sf::Sound> sound;
        std::shared_ptr<BackendSound> data;  // keeps the buffer alive while it plays
    };
    sf::Sound* Find(int voice);
    std::vector<Voice> voices;
};

}  // namespace AudioLayer
}  // namespace Engine
