#pragma once
// An invisible zone (the owner's collision box). A dialogue cue has its line spoken in the speech
// bubble the first time a player walks in; a sound area, once armed, plays its sound while a player
// stands in it.

#include <string>

#include "Script/Script.h"

namespace Engine {

class AreaAudioCues : public Component {
    QUILLO_COMPONENT(AreaAudioCues, 50)
public:
    int32_t character = 0;  // 0 the overseer, 1 the informant
    std::string speechText;
    std::string audio;      // the sound's name and the base of its file name
    bool isDialogue = true;

    bool armed = false;     // a sound area plays only once armed (by the machine sabotage)
    float volume = 100.0f;  // percent
    bool spoken = false;

    explicit AreaAudioCues(GameObject* owner = nullptr) : Component(owner) {
        RegisterProperty("Character", character);
        RegisterProperty("speechText", speechText);
        RegisterProperty("audio", audio);
        RegisterProperty("isDialogue", isDialogue);
    }

    void ShowInEditor() override;
    bool Initialize() override;
    bool Update() override;

    // Sound file of a dialogue cue: the dubbed folder first, then the spoken one.
    static std::string DubbedFile(const std::string& audio) { return "/hokkienVO/h_" + audio + ".ogg"; }
    static std::string VoiceFile(const std::string& audio) { return "/voiceOvers/" + audio + ".ogg"; }
    static std::string AreaFile(const std::string& audio) { return "/levelSounds/" + audio + ".ogg"; }
};

}  // namespace Engine
