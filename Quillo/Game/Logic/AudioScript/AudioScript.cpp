/*
 * Polls the eventFlag of every component once a frame and answers with sounds registered in
 * Initialize. The object carrying the component decides the sound, not the component that raised
 * the flag. A NaviBanner under any name but "PauseBanner" stays silent.
 */
#include "Game/Logic/AudioScript/AudioScript.h"

#include "Game/Logic/NaviBanner/NaviBanner.h"

namespace Engine {

bool AudioScript::Initialize() {
    RegisterSound("menuSounds/Clause.ogg", "PBanner");
    RegisterLoopSound("bgMusic/Claus2.ogg", "MBanner");
    RegisterLoopSound("bgMusic/SantaMainBGM.ogg", "Room1End");
    RegisterSound("levelSounds/door.ogg", "Door");
    return true;
}

bool AudioScript::Update() {
    for (const auto& object : Objects()) {
        if (!object) continue;
        for (const auto& component : object->components) {
            if (!component || !component->eventFlag) continue;
            if (object->GetComponent<NaviBanner>()) {
                if (object->name == "PauseBanner") PlaySound("PBanner");
            } else if (object->GetComponentById(kDoorTypeId)) {
                PlaySound("Room1End");
                PlaySound("Door");
            }
            // Cleared after the sounds, so one raise is answered once instead of every frame.
            component->eventFlag = false;
        }
    }
    return true;
}

}  // namespace Engine
