/*
 * Plays a lesson as a chain of timers whose events all meet in one flag, trigger, which flips the
 * pop-up between open and closed instead of naming a state. Update first lets the clock, the first
 * grab, the furnace and the closing sequence set lineIndex and trigger; Toggle then consumes the
 * flag, and StepPopup moves the picture and passes the line to SantaUIText. The stages unlock in
 * order: grab, furnace, then the end, which opens the doors. Since events only flip, their order
 * and number decide whether the pop-up is left open.
 */
#include "Game/Logic/SantaUI/SantaUI.h"

#include "Game/Logic/Door/Door.h"
#include "Game/Logic/FurnaceLogic/FurnaceLogic.h"
#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Game/Logic/SantaUIText/SantaUIText.h"

namespace Engine {

namespace {

constexpr float kTalkVolume = 5.0f;
constexpr double kToggleFrames = 22.0;
constexpr double kBusySeconds = 0.5;

bool Holds(const PlayerLogic* player) { return player && player->holding; }

}  // namespace

bool SantaUI::Initialize() {
    RegisterSound("levelSounds/talking.ogg", "Talking");
    santaText = FindObject("SantaText")->GetComponent<SantaUIText>();
    doors.clear();
    for (const auto& object : Objects()) {
        if (!object) continue;
        for (const auto& component : object->components)
            if (component && component->GetTypeId() == Door::kTypeId) doors.push_back(object.get());
    }
    RegisterSound("voiceOvers/doorOpen.ogg", "dOpen");
    popupFrames = LoadAtlasAnimation("santauianim", owner).frames;
    popupFrame = 0;
    ShowPopupFrame(0);
    for (GameObject* door : doors)
        if (Door* logic = door->GetComponent<Door>()) logic->locked = true;
    player1 = FindObject("Player1")->GetComponent<PlayerLogic>();
    player2 = FindObject("Player2")->GetComponent<PlayerLogic>();
    furnace = FindObject("Furnace")->GetComponent<FurnaceLogic>();
    sprite = owner ? owner->GetComponent<Sprite>() : nullptr;
    if (sprite) {
        sprite->sheetOffset = Vec2(0.0f, 0.0f);
        sprite->enabled = false;
    }
    clock = 0.0;
    // Place overwrites the scale every frame, so the original is kept here; multiplying the
    // current one by the zoom would compound.
    if (Transform* at = owner ? owner->GetComponent<Transform>() : nullptr) baseScale = at->scale;
    talkStarted = false;
    return true;
}

void SantaUI::StartTalking() {
    if (talkStarted) return;
    PlaySound("Talking");
    SetSoundVolume("Talking", kTalkVolume);
    talkStarted = true;
}

void SantaUI::StopTalking() {
    StopSound("Talking");
    talkStarted = false;
}

void SantaUI::ShowPopupFrame(unsigned int frame) {
    // A shorter frame list leaves the picture as it is.
    Sprite* picture = owner ? owner->GetComponent<Sprite>() : nullptr;
    if (picture && frame < popupFrames.size()) picture->frameOffset = popupFrames[frame];
}

void SantaUI::TimedLines(double before) {
    if (Crossed(before, clock, 1.0)) {
        lineIndex = 0;
        trigger = true;
        StartTalking();
    } else if (Crossed(before, clock, 8.0)) {
        trigger = true;
        StopTalking();
    } else if (Crossed(before, clock, 9.0)) {
        lineIndex = 1;
        trigger = true;
        StartTalking();
    } else if ((Holds(player1) || Holds(player2)) && !grabbed) {
        lineIndex = 2;
        trigger = true;
        grabbed = true;
        StopTalking();
    }
}

// Each event fires twice: at once, closing an open pop-up, and again when its timer reaches 1 s,
// opening it with the new line. The wrong-brick timer runs only while the brick is wrong and
// nothing is crafted. Neither timer is reset, so each pair comes once.
void SantaUI::FurnaceStage(double dt) {
    if (!furnace) return;
    const bool wrong = furnace->wrongBrick && !furnace->crafted;
    const double wrongBefore = wrongTimer;
    if (wrong && !wrongShown) {
        lineIndex = 3;
        wrongTimer += dt;
        wrongShown = true;
        trigger = true;
    }
    if (wrong) {
        wrongTimer += dt;
        if (Crossed(wrongBefore, wrongTimer, 1.0)) {
            lineIndex = 3;
            trigger = true;
        }
    }
    const double craftBefore = craftTimer;
    if (furnace->crafted && !craftShown) {
        lineIndex = 4;
        craftTimer += dt;
        craftShown = true;
        trigger = true;
    }
    if (furnace->crafted) {
        craftTimer += dt;
        if (Crossed(craftBefore, craftTimer, 1.0)) {
            lineIndex = 4;
            trigger = true;
            finalStage = true;
        }
    }
}

void SantaUI::ClosingSequence(double dt) {
    const double before = finalClock;
    finalClock += dt;
    if (Crossed(before, finalClock, 5.0)) trigger = true;
    if (Crossed(before, finalClock, 6.0)) {
        lineIndex = 5;
        PlaySound("dOpen");
        trigger = true;
    }
    if (Crossed(before, finalClock, 11.0)) {
        trigger = true;
        for (GameObject* door : doors) {
            if (Door* logic = door->GetComponent<Door>()) {
                logic->locked = false;
                logic->toggleRequest = true;
            }
        }
        doorsOpened = true;
    }
    if (Crossed(before, finalClock, 12.0)) {
        lineIndex = 6;
        trigger = true;
    }
    if (Crossed(before, finalClock, 17.0)) trigger = true;
}

void SantaUI::Place() {
    Transform* at = owner ? owner->GetComponent<Transform>() : nullptr;
    if (!at) return;
    const float zoom = Zoom();
    int width = 0, height = 0;
    WindowSize(width, height);
    const Vec2 centre = CameraCentre();
    at->scale = Vec3(zoom * baseScale.x, zoom * baseScale.y, baseScale.z);
    // Lines up the low-x and high-y edges with those of the view: with zoom 1, a width of 1600 and
    // a scale of 200, x is centre - 800 + 100.
    at->translation = Vec3(centre.x - static_cast<float>(width / 2) * zoom + at->scale.x / 2.0f,
                           centre.y + static_cast<float>(height / 2) * zoom - at->scale.y / 2.0f, 100.0f);
}

void SantaUI::DeveloperKeys() {
    const int lines[] = {3, 4, 5, 6, 6};
    for (int key = 0; key < 5; ++key) {
        if (!KeyDown(Vk::Key0 + 1 + key)) continue;
        lineIndex = lines[key];
        trigger = true;
    }
}

void SantaUI::Toggle(double dt) {
    if (!trigger) return;
    trigger = false;
    // The flag is already cleared, so requests during the lock are dropped, not queued.
    if (busy) return;
    if (!popupOpen) {
        popupOpen = true;
        popupFrame = 0;
        ShowPopupFrame(popupFrame);
    } else {
        popupFrame = kClosingFrame;
        ShowPopupFrame(popupFrame);
        popupOpen = false;
    }
    // Twenty-two frames at the present frame length. The picture steps every other frame, so that
    // covers the ten steps from kClosingFrame back to 0.
    openTimer = closeTimer = kToggleFrames * dt;
    busy = true;
}

void SantaUI::StepPopup(double dt) {
    popupStepFrame = !popupStepFrame;
    if (popupOpen) {
        hasOpened = true;
        openTimer -= dt;
        if (openTimer > 0.0) {
            if (popupStepFrame && popupFrame + 1 < popupFrames.size()) ++popupFrame;
            ShowPopupFrame(popupFrame);
        } else if (santaText) {
            // Copied every frame, so a line set while its toggle was dropped still reaches the
            // text.
            santaText->lineIndex = lineIndex;
            santaText->show = true;
        }
        return;
    }
    // The text goes at once, before the picture runs back.
    if (santaText) santaText->show = false;
    if (!hasOpened) {
        ShowPopupFrame(0);
        return;
    }
    closeTimer -= dt;
    if (closeTimer > 0.0) {
        if (popupStepFrame && popupFrame > 0) --popupFrame;
        ShowPopupFrame(popupFrame);
    } else {
        hasOpened = false;
    }
}

bool SantaUI::Update() {
    const double dt = FrameTime();
    const double before = clock;
    clock += dt;
    TimedLines(before);
    if (grabbed) {
        grabTimer += dt;
        if (grabTimer >= 1.0 && !furnaceStage) {
            trigger = true;
            furnaceStage = true;
        }
    }
    if (furnaceStage) FurnaceStage(dt);
    if (finalStage) ClosingSequence(dt);
    Place();
    DeveloperKeys();
    Toggle(dt);
    if (busy) {
        busyTimer -= dt;
        if (busyTimer <= 0.0) {
            // The first lock lasts 0.75 s, from the member's initial value; later ones last
            // kBusySeconds.
            busyTimer = kBusySeconds;
            busy = false;
        }
    }
    StepPopup(dt);
    return true;
}

}  // namespace Engine
