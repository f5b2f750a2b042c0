/*
 * Keeps the lesson text placed by the pop-up and hands the current line to the text boxes once per
 * opening. Initialize finds the objects involved; Update then works from show and lineIndex, with
 * sent as the latch between frames. While show is set, Update returns early, so the greeting and
 * the arrow only move on while the pop-up is closed.
 */
#include "Game/Logic/SantaUIText/SantaUIText.h"

#include "Game/Logic/Arrow/Arrow.h"
#include "Game/Logic/FurnaceLogic/FurnaceLogic.h"
#include "Game/Logic/GameText/GameText.h"
#include "Game/Logic/SantaUI/SantaUI.h"
#include "Game/Shared/Decorations.h"

namespace Engine {

int gLastIntroLine = -1;

namespace {

constexpr int kGreetingLine = 0;
constexpr int kFurnaceLine = 2;

// Accepts null and objects without a sprite, so callers need no check of their own.
void ShowSprite(GameObject* object, bool shown) {
    if (Sprite* sprite = object ? object->GetComponent<Sprite>() : nullptr) sprite->enabled = shown;
}

}  // namespace

bool SantaUIText::Initialize() {
    gLastIntroLine = -1;
    RegisterSound("voiceOvers/timeToWork.ogg", "sIntro");
    RegisterSound("voiceOvers/doorOpen.ogg", "dOpen");
    furnaceObject = nullptr;
    arrowObject = nullptr;
    santaUIObject = nullptr;
    // These are plain pointers that own nothing. If several objects carry the same component, the
    // last one in the list wins.
    for (const auto& object : Objects()) {
        if (!object) continue;
        if (object->GetComponent<FurnaceLogic>()) furnaceObject = object.get();
        if (object->GetComponent<Arrow>()) arrowObject = object.get();
        if (object->GetComponent<SantaUI>()) santaUIObject = object.get();
    }
    // PointArrow leaves the arrow alone during the greeting line, so it has to be hidden here.
    ShowSprite(arrowObject, false);
    return true;
}

// Needs santaUIObject to be set; Update checks that before the call.
void SantaUIText::Place() {
    const Transform* popup = santaUIObject->GetComponent<Transform>();
    const float zoom = Zoom();
    if (SpriteText* words = owner ? owner->GetComponent<SpriteText>() : nullptr) {
        words->scale = zoom;
        words->visible = false;
    }
    Transform* at = owner ? owner->GetComponent<Transform>() : nullptr;
    if (!at || !popup) return;
    int width = 0, height = 0;
    WindowSize(width, height);
    const Vec2 centre = CameraCentre();
    const float s = popup->scale.x;
    const float h = popup->scale.y;
    // Measured from the view's upper left corner. With a pop-up of 530 by 119, zoom 1, an 800 by
    // 600 window and the camera at 0,0: x = -400 + 265 - 100 = -235 and y = 300 - 70 + 34 = 264.
    at->translation = Vec3(centre.x - static_cast<float>(width / 2) * zoom + s / 2.0f - s / 5.3f,
                           centre.y + static_cast<float>(height / 2) * zoom - h / 1.7f + h / 3.5f, 400.0f);
}

void SantaUIText::PointArrow() {
    Arrow* arrow = arrowObject ? arrowObject->GetComponent<Arrow>() : nullptr;
    Transform* arrowAt = arrowObject ? arrowObject->GetComponent<Transform>() : nullptr;
    if (!arrow || !arrowAt) return;
    if (lineIndex == kGreetingLine) return;
    if (lineIndex != kFurnaceLine || !furnaceObject) {
        ShowSprite(arrowObject, false);
        return;
    }
    const Transform* furnaceAt = furnaceObject->GetComponent<Transform>();
    ShowSprite(arrowObject, true);
    if (furnaceAt) {
        arrowAt->translation.x = furnaceAt->translation.x;
        // Half of each height puts the arrow's lower edge on the furnace's upper edge: furnace y
        // 100 and height 80 with arrow height 40 give 160.
        arrowAt->translation.y = furnaceAt->translation.y + furnaceAt->scale.y / 2.0f + arrowAt->scale.y / 2.0f;
    }
    // The global timers are set once per Arrow; doing it each frame would keep putting the
    // countdown back to its start.
    if (!arrow->speedSet) {
        gArrowFrameTimer = kArrowDelay;
        gArrowFrameDelay = kArrowDelay;
        arrow->speedSet = true;
    }
}

bool SantaUIText::Update() {
    if (santaUIObject) Place();
    if (show) {
        if (!sent && lineIndex >= 0 && lineIndex < kLineCount)
            GameText::AddText(FindObject("GameText")->GetComponent<GameText>(), lines[lineIndex], kTypeDelay, 0);
        // Set even when the index was out of range. A lineIndex that changes while the pop-up
        // stays open is not sent until it has closed and opened again.
        sent = true;
        return true;
    }
    // The greeting plays on the first frame of the level and not again.
    if (lineIndex == kGreetingLine && gLastIntroLine != kGreetingLine) {
        PlaySound("sIntro");
        gLastIntroLine = kGreetingLine;
    }
    PointArrow();
    sent = false;
    return true;
}

}  // namespace Engine
