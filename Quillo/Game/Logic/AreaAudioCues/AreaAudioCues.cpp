/*
 * Ties a zone's collision box either to the HUD's speech queue or to a plain sound. Initialize
 * registers the sound under the name in audio, and Update later asks for it by that same name, so
 * the registration has to come first. Dialogue zones fire once and remember it in spoken, while
 * sound areas wait for armed and then react on every frame of contact.
 */
#include "Game/Logic/AreaAudioCues/AreaAudioCues.h"

#include <imgui.h>

#include <cstring>
#include <iostream>

#include "Game/Logic/AllUIScript/AllUIScript.h"
#include "Game/Logic/PlayerLogic/PlayerLogic.h"

namespace Engine {

namespace {

// A text field of a fixed size over a string.
void TextField(const char* label, std::string& value, size_t size, bool multiline) {
    std::string buffer = value;
    // ImGui edits the buffer in place, so the string is padded with zeros to the full size to
    // leave room for typing.
    buffer.resize(size, '\0');
    const bool changed = multiline ? ImGui::InputTextMultiline(label, &buffer[0], size)
                                   : ImGui::InputText(label, &buffer[0], size);
    // Going through c_str() stops at the first zero, which keeps the padding out of the stored
    // string.
    if (changed) value = std::string(buffer.c_str());
}

}  // namespace

void AreaAudioCues::ShowInEditor() {
    if (!ImGui::GetCurrentContext()) return;
    ImGui::Text("Is this a dialogue?");
    ImGui::Checkbox("isDialogue", &isDialogue);
    if (isDialogue) {
        ImGui::Text("Character");
        const char* const speakers[] = {"Santa", "Vuroraz"};
        int choice = character;
        // The list positions double as the speaker numbers, so the order of the names must stay 0
        // overseer, 1 informant.
        if (ImGui::Combo("char", &choice, speakers, 2)) character = choice;
        ImGui::Text("The text to display");
        TextField("speech", speechText, 150, true);
    }
    ImGui::Text("Audio Name");
    TextField("audio", audio, 50, false);
}

bool AreaAudioCues::Initialize() {
    if (!isDialogue) {
        RegisterSound(AreaFile(audio), audio);
    } else {
        bool registered = RegisterSound(DubbedFile(audio), audio);
        if (!registered) {
            std::cout << "hokkien version not found!" << std::endl;
            registered = RegisterSound(VoiceFile(audio), audio);
        }
        // A name registered earlier keeps its own end action.
        if (registered) SetSoundCallback(audio, OnSpeechSoundEnd);
    }
    if (Sprite* sprite = owner ? owner->GetComponent<Sprite>() : nullptr) sprite->enabled = false;
    return true;
}

bool AreaAudioCues::Update() {
    if (isDialogue) {
        if (spoken) return true;
        for (GameObject* player : gPlayers) {
            // Testing spoken inside the loop keeps two players who enter in the same frame from
            // queueing the line twice.
            if (spoken || CollisionQuery(owner, player) == 0) continue;
            if (gAllUIScript)
                gAllUIScript->Speak(speechText, character, audio);
            else
                std::cout << "uiscript bo static ptr" << std::endl;
            // Set even when there is no HUD, so the cue is used up and the message is printed
            // once.
            spoken = true;
        }
        return true;
    }
    if (!armed) return true;
    for (GameObject* player : gPlayers) {
        if (CollisionQuery(owner, player) == 0) continue;
        PlaySound(audio);
        SetSoundVolume(audio, volume);
    }
    return true;
}

}  // namespace Engine
