/*
 * Shows queued lines of speech in a fixed set of boxes that Initialize builds once, each made of a
 * text object and a portrait frame. AddText only queues; Update lays out the slots, moves at most
 * one waiting line into a free slot, then ages, animates, sizes and steps the active ones.
 * activeSlots holds indices into slots, oldest first, and its order decides both the stacking and
 * which box counts as the newest. A slot runs from kAppear through kRise, kType, kHold and kFade
 * back to kFree, and can be taken again once Update has dropped it from that list.
 */
#include "Game/Logic/GameText/GameText.h"

#include <imgui.h>

#include <algorithm>

#include "Game/Shared/ObjectParts.h"

namespace Engine {

namespace {

constexpr float kOlderSize = 0.8f;
constexpr float kOlderTextDrop = 12.0f;
constexpr float kPortraitDelay = 0.2f;
constexpr const char* kFrameSource = "Level1Art/santauianim_15.png";

SpriteText* TextOf(GameObject* object) { return object ? object->GetComponent<SpriteText>() : nullptr; }

}  // namespace

bool GameText::AddText(GameText* component, const std::string& text, float delay, int speaker) {
    if (!component) return false;
    component->pendingLines.push_back(GameTextLine{text, delay, speaker});
    return true;
}

void GameText::ShowInEditor() {
    if (!ImGui::GetCurrentContext()) return;
    ImGui::InputFloat("Time used to dissapear", &fadingTime, 0.0f, 0.0f, "%f");
    ImGui::InputInt("max text show", &maxTextShow, 1, 100);
    ImGui::InputInt("max text count", &maxTextCount, 1, 100);
    ImGui::InputFloat("Time Per Text Character", &perCharacter, 0.0f, 0.0f, "%f");
}

bool GameText::Initialize() {
    int width = 0, height = 0;
    WindowSize(width, height);
    const Vec2 centre = CameraCentre();
    // With a 1280 by 720 window this is 320 left of and 360 below the camera centre. It is the
    // resting place to which StepSlot returns a finished box; PlaceSlots works out the shown
    // position afresh each frame.
    translationX = centre.x - static_cast<float>(width / 4);
    translationY = centre.y - static_cast<float>(height / 2);

    santaTalk = LoadAtlasAnimation("santauianim_", owner);
    LoadAtlasAnimation("santauiopen_", owner);
    vurorazTalk = LoadAtlasAnimation("vurorazUIanim_", owner);
    LoadAtlasAnimation("vurorazUIopen_", owner);

    // The registered scale properties are overwritten with the fixed box size, so a scale set
    // before Initialize has no effect.
    scaleX = kBoxWidth;
    scaleY = kBoxHeight;
    scaleZ = 0.0f;
    boxSize = Vec3(kBoxWidth, kBoxHeight, 0.0f);

    // Lines already waiting in pendingLines are kept, so text queued before Initialize still gets
    // shown.
    slots.clear();
    activeSlots.clear();
    const Vec3 position(translationX, translationY, translationZ);
    const Vec3 scale(scaleX, scaleY, scaleZ);
    for (int32_t i = 0; i < maxTextCount; ++i) {
        GameTextSlot slot;
        slot.text = defaultText;
        if (GameObject* text = CreateObject("GameText" + std::to_string(i))) {
            SpriteText* words = text->AddComponent<SpriteText>();
            words->colorR = colorR;
            words->colorG = colorG;
            words->colorB = colorB;
            words->text = defaultText;
            Transform* at = text->AddComponent<Transform>();
            at->translation = position;
            at->scale = scale;
            slot.textObject = text;
        }
        if (GameObject* frame = CreateObject("GameTextFrame" + std::to_string(i))) {
            Transform* at = frame->AddComponent<Transform>();
            // The frame sits 5 below its words in z; StepSlot restores the same gap when the box
            // is put back.
            at->translation = Vec3(position.x, position.y, position.z - 5.0f);
            at->scale = scale;
            Sprite* sprite = frame->AddComponent<Sprite>();
            SetSpriteSource(sprite, kFrameSource);
            // Hidden until StepSlot moves the slot from kAppear to kRise.
            sprite->enabled = false;
            sprite->frameTimer = kPortraitDelay;
            sprite->frameDelay = kPortraitDelay;
            slot.frameObject = frame;
        }
        // The slot is added even if one of its objects could not be created, which is why the
        // other methods test each part before using it.
        slots.push_back(slot);
    }
    return true;
}

// Places every slot, free or active, relative to the lower left corner of the view and at full
// size. It has to run before SizeActive, which then shrinks the older boxes.
void GameText::PlaceSlots(float left, float bottom, float zoom) {
    for (GameTextSlot& slot : slots) {
        Transform* frame = TransformOf(slot.frameObject);
        if (!frame) continue;
        // The width shown last frame is used here, because an older box was shrunk by SizeActive.
        // At zoom 1 it is 336 wide, so its centre goes 168 from the left and its left edge stays
        // flush with the view; a full box of 420 goes to 210.
        const float oldWidth = frame->scale.x;
        frame->translation.x = left + slot.offsetX + oldWidth / 2.0f;
        frame->translation.y = bottom + slot.offsetY;
        frame->scale.x = scaleX * zoom;
        frame->scale.y = scaleY * zoom;
        const float w = frame->scale.x;
        const float h = frame->scale.y;
        if (Transform* text = TransformOf(slot.textObject)) {
            // At zoom 1 the words start 210 - 79.2, about 131 units from the left edge, and 115 /
            // 4.5, about 26 units above the middle of the frame.
            text->translation.x = left + slot.offsetX + w / 2.0f - w / 5.3f;
            text->translation.y = bottom + slot.offsetY + h / 4.5f;
        }
        if (SpriteText* words = TextOf(slot.textObject)) words->scale = zoom;
    }
}

void GameText::TakeLine() {
    // maxTextShow limits the boxes on screen at once, while maxTextCount is the number built. With
    // maxTextShow at 0 the lines stay queued.
    if (pendingLines.empty() || static_cast<int64_t>(activeSlots.size()) >= maxTextShow) return;
    for (size_t i = 0; i < slots.size(); ++i) {
        GameTextSlot& slot = slots[i];
        if (slot.state != GameTextSlot::kFree) continue;
        // A faded box that has not yet left the active list is not free to take again.
        if (std::find(activeSlots.begin(), activeSlots.end(), i) != activeSlots.end()) continue;
        const GameTextLine& line = pendingLines.front();
        slot.speaker = line.speaker;
        slot.text = line.text;
        slot.shownCount = 0;
        slot.elapsed = 0.0f;
        slot.charDelay = line.delay;
        // A line of 20 characters at 0.05 each gives 1.5 seconds. StepSlot waits this long twice,
        // once at the end of kType and once in kHold, so the finished line stands for about 3
        // seconds.
        slot.showDuration = static_cast<float>(line.text.size()) * perCharacter + 0.5f;
        slot.state = GameTextSlot::kAppear;
        activeSlots.push_back(i);
        // The pop comes last because line refers to the front element and would dangle after it.
        pendingLines.pop_front();
        return;
    }
}

// Any other speaker gets null, and Update then leaves the frame's picture as it is.
Animation* GameText::TalkFor(int32_t speaker) {
    if (speaker == 0) return &santaTalk;
    if (speaker == 1) return &vurorazTalk;
    return nullptr;
}

// Walks the active list backwards, so the first box met is the newest and keeps full size; each
// one after it is drawn at 0.8 of that.
void GameText::SizeActive(float zoom) {
    bool newest = true;
    for (auto it = activeSlots.rbegin(); it != activeSlots.rend(); ++it) {
        GameTextSlot& slot = slots[*it];
        Sprite* sprite = SpriteOf(slot.frameObject);
        Transform* frame = TransformOf(slot.frameObject);
        Transform* text = TransformOf(slot.textObject);
        SpriteText* words = TextOf(slot.textObject);
        if (newest) {
            // A fading box is left out because StepSlot is lowering its transparency, and setting
            // it back to 1 would undo the fade.
            if (sprite && slot.state != GameTextSlot::kFade) sprite->transparency = 1.0f;
            if (frame) frame->scale = Vec3(zoom * boxSize.x, zoom * boxSize.y, 0.0f);
            if (words) words->scale = zoom;
            newest = false;
            continue;
        }
        // Here 1 is opaque. The dimming stops by itself once the value has fallen below 0.8.
        if (sprite && sprite->transparency >= kOlderSize) sprite->transparency -= 1.0f / 60.0f;
        if (frame) frame->scale = Vec3(kOlderSize * zoom * boxSize.x, kOlderSize * zoom * boxSize.y, 0.0f);
        if (words) words->scale = kOlderSize * zoom;
        // PlaceSlots sets the height again each frame, so this drop does not build up from frame
        // to frame.
        if (text) text->translation.y -= kOlderTextDrop;
    }
}

bool GameText::NewestIsTyping() const {
    // The empty test must come first, since back() on an empty list is undefined.
    return !activeSlots.empty() && slots[activeSlots.back()].state == GameTextSlot::kType;
}

void GameText::StepSlot(GameTextSlot& slot) {
    Sprite* sprite = SpriteOf(slot.frameObject);
    SpriteText* words = TextOf(slot.textObject);
    switch (slot.state) {
        case GameTextSlot::kAppear:
            if (NewestIsTyping()) {
                slot.elapsed = 0.0f;
                break;
            }
            slot.state = GameTextSlot::kRise;
            if (sprite) sprite->enabled = true;
            break;
        // Lifts the whole stack, not just this slot: the newest box heads for one box height, the
        // next for two, and so on. With h at 115 the newest gains about 7.7 a call and gets there
        // in about 15 calls.
        case GameTextSlot::kRise: {
            const Transform* frame = TransformOf(slot.frameObject);
            const float h = frame ? frame->scale.y : 0.0f;
            float n = 1.0f;
            for (auto it = activeSlots.rbegin(); it != activeSlots.rend(); ++it, n += 1.0f) {
                GameTextSlot& other = slots[*it];
                if (other.offsetY < n * h) other.offsetY += n * h / 60.0f * 4.0f;
            }
            // elapsed is not reset here, so the time spent rising already counts toward the delay
            // of the first character.
            if (slot.elapsed > fadingTime) slot.state = GameTextSlot::kType;
            break;
        }
        case GameTextSlot::kType:
            // Adds at most one character per frame, however small the delay is. Once the full text
            // stands, the other branch waits out showDuration.
            if (slot.elapsed > slot.charDelay && slot.shownCount < static_cast<int32_t>(slot.text.size())) {
                ++slot.shownCount;
                if (words) words->text = slot.text.substr(0, static_cast<size_t>(slot.shownCount));
                slot.elapsed = 0.0f;
            } else if (slot.elapsed > slot.showDuration) {
                slot.state = GameTextSlot::kHold;
                slot.elapsed = 0.0f;
            }
            break;
        case GameTextSlot::kHold:
            if (slot.elapsed > slot.showDuration) {
                slot.state = GameTextSlot::kFade;
                slot.elapsed = 0.0f;
            }
            break;
        case GameTextSlot::kFade:
            // The phase ends by time, but the steps inside it are per frame: from 1 the box is
            // gone after 30 frames, whatever fadingTime is.
            if (slot.elapsed <= fadingTime) {
                if (sprite) sprite->transparency -= 1.0f / 30.0f;
                if (words) words->alpha -= 1.0f / 30.0f;
                slot.offsetY += 3.0f * fadingSpeed;
                break;
            }
            if (words) words->text = defaultText;
            slot.text = defaultText;
            slot.offsetX += fadingSpeed;
            if (Transform* text = TransformOf(slot.textObject))
                text->translation = Vec3(translationX, translationY, translationZ);
            if (Transform* frame = TransformOf(slot.frameObject))
                frame->translation = Vec3(translationX, translationY, translationZ - 5.0f);
            if (words) words->alpha = 1.0f;
            if (sprite) {
                sprite->enabled = false;
                sprite->transparency = 1.0f;
            }
            // The slot is still in activeSlots at this point; Update removes it when it is at the
            // front.
            slot.state = GameTextSlot::kFree;
            slot.elapsed = 0.0f;
            break;
        default:
            break;
    }
}

bool GameText::Update() {
    const float zoom = Zoom();
    int width = 0, height = 0;
    WindowSize(width, height);
    const Vec2 centre = CameraCentre();
    // Window pixels times zoom give the size of the view in world units: a window 1280 wide at
    // zoom 2 reaches 1280 to each side of the centre.
    const float left = centre.x - static_cast<float>(width) * zoom / 2.0f;
    const float bottom = centre.y - static_cast<float>(height) * zoom / 2.0f;

    PlaceSlots(left, bottom, zoom);
    // Taken before the loop, so a new line is already stepped in the same frame.
    TakeLine();

    for (size_t index : activeSlots) {
        GameTextSlot& slot = slots[index];
        slot.elapsed += static_cast<float>(FrameTime());
        Animation* talk = TalkFor(slot.speaker);
        if (talk && !talk->frames.empty()) {
            if (Sprite* sprite = SpriteOf(slot.frameObject))
                PlayAnimationForward(slot.frameObject, sprite->frameTimer, sprite->frameDelay, *talk);
        }
        SizeActive(zoom);
        StepSlot(slot);
    }

    // Done after the loop, since removing an element while iterating would invalidate the
    // iterator. Only the front is looked at, so a box that finishes before an older one waits its
    // turn.
    if (!activeSlots.empty() && slots[activeSlots.front()].state == GameTextSlot::kFree) {
        GameTextSlot& oldest = slots[activeSlots.front()];
        oldest.offsetX = 0.0f;
        oldest.offsetY = 0.0f;
        activeSlots.pop_front();
    }
    return true;
}

}  // namespace Engine
