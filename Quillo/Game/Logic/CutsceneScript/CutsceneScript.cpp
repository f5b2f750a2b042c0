/*
 * Steps through the slides by changing the sprite's frame offset whenever a countdown runs out,
 * and tells the engine to go to the level menu at the end. Initialize shows the first slide and
 * starts the music and the countdown.
 */
#include "Game/Logic/CutsceneScript/CutsceneScript.h"

namespace Engine {

bool CutsceneScript::Initialize() {
    // Frames only: the owner's sprite already shows the slides' sheet.
    slides = LoadAtlasAnimation("cutscene", nullptr).frames;
    sprite = owner ? owner->GetComponent<Sprite>() : nullptr;
    current = 0;
    timer = slideSeconds;
    if (sprite && !slides.empty()) sprite->frameOffset = slides[0];
    RegisterSound("bgMusic/LevelEndCutscene.ogg", "endBg");
    PlaySound("endBg");
    return true;
}

bool CutsceneScript::Update() {
    // The window size is read again on each Update, so the picture follows a resize.
    if (Transform* transform = owner ? owner->GetComponent<Transform>() : nullptr) {
        int width = 0, height = 0;
        WindowSize(width, height);
        transform->scale.x = static_cast<float>(width);
        transform->scale.y = static_cast<float>(height);
    }
    // Nothing to show: the show is over.
    if (slides.empty()) {
        SendToEngine("LEVEL_MENU");
        return true;
    }
    // The Update that uses up the time still returns here; the slide changes on the one after it.
    if (timer > 0.0f) {
        timer -= static_cast<float>(FrameTime());
        return true;
    }
    const int last = static_cast<int>(slides.size()) - 1;
    if (current < last) {
        ++current;
        if (sprite) sprite->frameOffset = slides[current];
    }
    if (current >= last) SendToEngine("LEVEL_MENU");
    timer = slideSeconds;
    return true;
}

}  // namespace Engine
