/*
 * Finds the level's HUD objects by name, places them against the camera view, runs the level clock
 * and shows queued speech in a sliding bubble. Collect builds hudElements, and met keeps for each
 * slot the index of the element that fills it, so that one element can be positioned from another.
 * A line goes from Speak into speechQueue, is picked by QueueCheck once the bubble is hidden and
 * is moved by SpeechStep; SlideOutBubble sends it away, after which it leaves the queue. The order
 * of steps in Update matters, because later ones read or override what earlier ones set.
 */
#include "Game/Logic/AllUIScript/AllUIScript.h"

#include <cmath>
#include <iostream>
#include <sstream>

#include "Game/Logic/EndGameLogic/EndGameLogic.h"
#include "Game/Shared/EndGame.h"
#include "Game/Shared/LevelIds.h"
#include "Game/Shared/Objectives.h"

namespace Engine {

// The constructor sets this and the destructor of the instance it names clears it, so a newly
// built instance takes over from an older one.
AllUIScript* gAllUIScript = nullptr;

namespace {

const char* const kCounterFont = "../Data/Fonts/baveuse.ttf";
const char* const kNameFont = "../Data/Fonts/LithosPro-Regular.otf";
const char* const kLineFont = "../Data/Fonts/soos.ttf";
const char* const kSantaFrames = "santaPortrait";
const char* const kVurorazFrames = "rudolfUI_";

const float kHudDepth = 1900.0f;
const float kShadowDepth = 1899.0f;
const float kSpeechDepth = 1901.0f;
// The slide, hold and fade steps are amounts per SpeechStep call, not per second, and Update calls
// SpeechStep twice, so the bubble slides in by about 24 units a frame. kCountdownStep is taken
// once per Update: sixty updates take one second off the clock.
const float kSlideInStep = 12.000001f;
const float kSlideOutStep = 3.0000002f;
const float kHoldStep = 0.050000004f;
const float kFadeStep = 1.0f / 60.0f;
const float kCountdownStep = 1.0f / 60.0f;
const float kPortraitDelay = 0.4f;
const float kWobbleLimit = 0.31415927f;

struct HudName {
    const char* name;
    HudElementKind kind;
    bool shadow;
};

// Object names of the "UILevel" file, in collecting order: the counters, then the speech bubble.
const HudName kCounterNames[] = {
    {"TimerUIObj", HudElementKind::TimerIcon, false},
    {"TimerUITxt", HudElementKind::TimerText, false},
    {"TimerUITxtShadow", HudElementKind::TimerText, true},
    {"SabotageUIObj", HudElementKind::SabotageIcon, false},
    {"SabotageUITxt", HudElementKind::SabotageText, false},
    {"SabotageUITxtShadow", HudElementKind::SabotageText, true},
    {"EvidenceUIObj", HudElementKind::EvidenceIcon, false},
    {"EvidenceUITxt", HudElementKind::EvidenceText, false},
    {"EvidenceUITxtShadow", HudElementKind::EvidenceText, true},
};
const HudName kSpeechNames[] = {
    {"SpeechUIBG", HudElementKind::SpeechBubble, false},
    {"charPortrait", HudElementKind::Portrait, false},
    {"SpeechUIChar", HudElementKind::SpeakerName, false},
    {"SpeechUITxt", HudElementKind::LineText, false},
};

bool IsText(HudElementKind kind) {
    return kind == HudElementKind::TimerText || kind == HudElementKind::SabotageText ||
           kind == HudElementKind::EvidenceText || kind == HudElementKind::SpeakerName ||
           kind == HudElementKind::LineText;
}

Transform* TransformOf(const HudElement& element) {
    return element.object ? element.object->GetComponent<Transform>() : nullptr;
}
SpriteText* TextOf(const HudElement& element) {
    return element.object ? element.object->GetComponent<SpriteText>() : nullptr;
}
Sprite* SpriteOf(const HudElement& element) {
    return element.object ? element.object->GetComponent<Sprite>() : nullptr;
}

// A text element is placed only with its SpriteText and Transform, an icon only with its Transform.
bool Placeable(const HudElement& element) {
    if (!TransformOf(element)) return false;
    return !IsText(element.kind) || TextOf(element);
}

void SetColour(SpriteText* text, float r, float g, float b) {
    text->colorR = r;
    text->colorG = g;
    text->colorB = b;
}

// Sprite objects are switched by their sprite, text objects by their text.
void ShowElement(const HudElement& element, bool shown) {
    if (Sprite* sprite = SpriteOf(element))
        sprite->enabled = shown;
    else if (SpriteText* text = TextOf(element))
        text->visible = shown;
}

bool VoicePlaying(const std::string& name) {
    for (const SoundInstance& instance : gSoundInstances) {
        if (instance.tag != name) continue;
        bool playing = false;
        instance.channel.IsPlaying(&playing);
        return playing;
    }
    return false;
}

void FillMissing(std::array<int32_t, AllUIScript::kSlotCount>& met) { met.fill(-1); }

// A speech text takes the view's zoom and is seen while the bubble slides in or stays; false without a bubble.
bool FollowBubble(SpriteText& text, const HudElement* bubble, float zoom) {
    text.scale = zoom;
    if (!bubble) return false;
    // The texts vanish as soon as the slide-out begins, while the bubble and the portrait stay
    // visible until it ends.
    text.visible = bubble->state == AllUIScript::kBubbleSlidingIn || bubble->state == AllUIScript::kBubbleShown;
    return true;
}

}  // namespace

AllUIScript::AllUIScript(GameObject* owner) : Component(owner) {
    FillMissing(met);
    gAllUIScript = this;
}

AllUIScript::~AllUIScript() {
    // Only the instance the global names clears it: a copy's end leaves the level's HUD reachable.
    if (gAllUIScript == this) gAllUIScript = nullptr;
}

AllUIScript* AllUIScript::GetInstance() {
    if (!gAllUIScript) std::cout << "uiscript bo static ptr" << std::endl;
    return gAllUIScript;
}

HudElement* AllUIScript::Met(Slot slot) {
    // Slots hold indices because push_back may move the elements. The pointer returned here is
    // good until hudElements next changes, which happens in Initialize.
    const int32_t index = met[slot];
    if (index < 0 || static_cast<size_t>(index) >= hudElements.size()) return nullptr;
    return &hudElements[static_cast<size_t>(index)];
}

AllUIScript::View AllUIScript::CurrentView() const {
    int width = 0, height = 0;
    WindowSize(width, height);
    const float zoom = Zoom();
    const Vec2 centre = CameraCentre();
    // The view is the window size times the zoom around the camera centre, with y growing upwards:
    // a 1280 by 720 window at zoom 2, centred on (0, 0), gives left -1280 and top 720.
    return View{centre.x - static_cast<float>(width / 2) * zoom, centre.y + static_cast<float>(height / 2) * zoom,
                zoom, centre.y};
}

bool AllUIScript::Initialize() {
    santaPortrait = LoadAtlasAnimation(kSantaFrames, nullptr);
    vurorazPortrait = LoadAtlasAnimation(kVurorazFrames, nullptr);
    // The list and the slots are emptied together, since old indices could name different elements
    // after Collect. LayoutHud has to follow Collect and gives the timer slots their first values.
    hudElements.clear();
    FillMissing(met);
    Collect();
    ReportMissing();
    LayoutHud();
    endGameObject = nullptr;
    for (const auto& object : Objects())
        if (object && object->GetComponent<EndGameLogic>()) endGameObject = object.get();
    return true;
}

void AllUIScript::Collect() {
    int width = 0, height = 0;
    WindowSize(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // Each run appends in the order of Objects(), not of the name table. The counters therefore
    // precede the speech elements, but an icon may come after its own text; the layout methods
    // skip such a text until an earlier call has filled the icon's slot.
    auto collect = [&](const HudName* names, size_t count) {
        for (const auto& object : Objects()) {
            if (!object) continue;
            for (size_t i = 0; i < count; ++i) {
                if (object->name != names[i].name) continue;
                HudElement element;
                element.kind = names[i].kind;
                element.object = object.get();
                element.isShadow = names[i].shadow ? 1 : 0;
                if (IsText(element.kind)) {
                    if (SpriteText* text = object->GetComponent<SpriteText>()) {
                        const char* font = kCounterFont;
                        float size = 35.0f;
                        if (element.kind == HudElementKind::SpeakerName) font = kNameFont, size = 24.0f;
                        if (element.kind == HudElementKind::LineText) font = kLineFont, size = 19.2f;
                        // Font sizes refer to a window 1280 wide and are cut to whole numbers: at
                        // a width of 1920, 35 becomes 52, 24 becomes 36 and 19.2 becomes 28.
                        SetupText(text, font, static_cast<int>(w * size / 1280.0f), "", Vec3(0.0f, 0.0f, 0.0f));
                        element.baseWidth = element.baseHeight = text->scale;
                    }
                } else if (Transform* transform = object->GetComponent<Transform>()) {
                    // The size has to be read before the first layout, which overwrites the
                    // transform's scale with base size times zoom. In a 1920-wide window an icon
                    // 100 wide gets a base width of 150; the height follows the window's height
                    // separately.
                    element.baseWidth = w * transform->scale.x / 1280.0f;
                    element.baseHeight = h * transform->scale.y / 720.0f;
                }
                // Added even without the component it needs: Placeable keeps it out of the
                // layouts, and ReportMissing can name what it lacks.
                hudElements.push_back(element);
            }
        }
    };
    collect(kCounterNames, sizeof kCounterNames / sizeof kCounterNames[0]);
    collect(kSpeechNames, sizeof kSpeechNames / sizeof kSpeechNames[0]);
}

// One line per HUD object or portrait frame set the level lacks; that part of the HUD is left out.
void AllUIScript::ReportMissing() const {
    auto report = [&](const HudName& entry) {
        for (const HudElement& element : hudElements)
            if (element.object && element.object->name == entry.name) {
                if (!Placeable(element))
                    std::cout << "HUD object \"" << entry.name << "\" lacks its "
                              << (IsText(element.kind) && TransformOf(element) ? "SpriteText" : "Transform")
                              << "; that part of the HUD is left out" << std::endl;
                return;
            }
        std::cout << "HUD object \"" << entry.name << "\" is not in the level; that part of the HUD is left out"
                  << std::endl;
    };
    for (const HudName& entry : kCounterNames) report(entry);
    for (const HudName& entry : kSpeechNames) report(entry);
    if (santaPortrait.frames.empty())
        std::cout << "HUD: no atlas frames named \"" << kSantaFrames << "\"; the overseer's portrait stays still"
                  << std::endl;
    if (vurorazPortrait.frames.empty())
        std::cout << "HUD: no atlas frames named \"" << kVurorazFrames << "\"; the informant's portrait stays still"
                  << std::endl;
}

bool AllUIScript::Update() {
    // Runs before the hidden check, because a loss already under way has to go on after the HUD is
    // hidden.
    Countdown();
    if (hudHidden) return true;
    if (autoLayout) LayoutHud();
    LayoutCounter(HudElementKind::EvidenceIcon, HudElementKind::EvidenceText, kEvidenceIcon, kEvidenceText, 3.5f);
    // Comes after LayoutCounter, which makes a placed evidence text visible each time; in the
    // other order the text would show on the level where it is to be hidden.
    const bool hideEvidence = CurrentLevelId() == LevelIds::Four;
    for (const HudElement& element : hudElements)
        if (element.kind == HudElementKind::EvidenceIcon || element.kind == HudElementKind::EvidenceText)
            ShowElement(element, !hideEvidence);
    LayoutCounter(HudElementKind::SabotageIcon, HudElementKind::SabotageText, kSabotageIcon, kSabotageText, 2.0f);
    // Two speech steps surround the queue check. The first fills the bubble and text slots that
    // QueueCheck needs and can finish an outgoing line; QueueCheck may then pick the next one, and
    // the second step starts moving it in the same frame.
    SpeechStep();
    WriteTexts();
    QueueCheck();
    SpeechStep();
    DeveloperKeys();
    return true;
}

void AllUIScript::Countdown() {
    if (!timerRunning) return;
    if (timerMinutes < 0) {
        // Time is out: the loss goes on every frame until the level changes.
        EndLevelIfPresent(true);
        return;
    }
    // A hidden HUD means the level is ending already: the clock stops, so a won fade stays a win.
    if (hudHidden) return;
    // With 1 minute and 0 seconds left the clock goes to 0 minutes and 59 seconds. The same
    // rollover from 0 minutes gives -1, which the test at the top takes as time out on the next
    // Update.
    if (timerSeconds > 0.0f) {
        timerSeconds -= kCountdownStep;
    } else {
        timerSeconds = 59.0f;
        --timerMinutes;
    }
}

void AllUIScript::HideHud() {
    for (const HudElement& element : hudElements) ShowElement(element, false);
    // With this flag set Update stops after Countdown; otherwise the following layout and speech
    // steps could show elements again.
    hudHidden = true;
}

void AllUIScript::LayoutHud() {
    const View view = CurrentView();
    for (size_t i = 0; i < hudElements.size(); ++i) {
        HudElement& element = hudElements[i];
        if (!Placeable(element)) continue;
        Transform* transform = TransformOf(element);
        if (element.kind == HudElementKind::TimerIcon) {
            transform->scale = Vec3(view.zoom * element.baseWidth, view.zoom * element.baseHeight, 0.0f);
            transform->translation = Vec3(view.left + transform->scale.x / 2.0f,
                                          view.top - transform->scale.y / 2.0f, kHudDepth);
            met[kTimerIcon] = static_cast<int32_t>(i);
        } else if (element.kind == HudElementKind::TimerText) {
            SpriteText* text = TextOf(element);
            text->scale = view.zoom;
            HudElement* icon = Met(kTimerIcon);
            if (!icon || !Placeable(*icon)) continue;
            const Vec3& iconScale = TransformOf(*icon)->scale;
            if (!element.isShadow) {
                // One and a half icon widths from the view's edge is half a width past the icon's
                // right side: with left at -640 and an icon 100 wide, x is -490. The height is 12
                // units, times the zoom, below the icon's centre.
                transform->translation = Vec3(view.left + 1.5f * iconScale.x,
                                              view.top - (12.0f * view.zoom + iconScale.y / 2.0f), kHudDepth);
                met[kTimerText] = static_cast<int32_t>(i);
                continue;
            }
            // The shadow copies the main text's words and position, so it waits until that text
            // has a slot. text->scale equals the zoom here, which shifts the shadow by one zoomed
            // unit to the right and down.
            HudElement* main = Met(kTimerText);
            if (!main || !Placeable(*main)) continue;
            SetColour(text, 1.0f, 1.0f, 1.0f);
            text->text = TextOf(*main)->text;
            const Vec3& mainAt = TransformOf(*main)->translation;
            transform->translation = Vec3(mainAt.x + text->scale, mainAt.y - text->scale, kShadowDepth);
            met[kTimerShadow] = static_cast<int32_t>(i);
        }
    }
}

void AllUIScript::LayoutCounter(HudElementKind iconKind, HudElementKind textKind, Slot iconSlot, Slot textSlot,
                                float rows) {
    const View view = CurrentView();
    for (size_t i = 0; i < hudElements.size(); ++i) {
        HudElement& element = hudElements[i];
        if (!Placeable(element)) continue;
        Transform* transform = TransformOf(element);
        if (element.kind == iconKind) {
            transform->scale.x = view.zoom * element.baseWidth;
            transform->scale.y = view.zoom * element.baseHeight;
            // rows counts icon heights from the top of the view to the icon's centre: for icons 60
            // high, 2 rows put the sabotage icon 120 down and 3.5 rows put the evidence icon 210
            // down.
            transform->translation = Vec3(view.left + transform->scale.x / 2.0f, view.top - rows * transform->scale.y,
                                          kHudDepth);
            met[iconSlot] = static_cast<int32_t>(i);
        } else if (element.kind == textKind) {
            SpriteText* text = TextOf(element);
            text->scale = view.zoom;
            HudElement* icon = Met(iconSlot);
            // Both counters depend on the timer icon having a slot: without it their texts are
            // neither placed nor switched on below.
            if (!Met(kTimerIcon) || !icon || !Placeable(*icon)) continue;
            if (!element.isShadow) {
                const Transform* iconTransform = TransformOf(*icon);
                transform->translation = Vec3(iconTransform->translation.x + iconTransform->scale.x,
                                              iconTransform->translation.y - 12.0f * view.zoom, kHudDepth);
                met[textSlot] = static_cast<int32_t>(i);
            } else {
                HudElement* main = Met(textSlot);
                if (!main || !Placeable(*main)) continue;
                SetColour(text, 1.0f, 1.0f, 1.0f);
                text->text = TextOf(*main)->text;
                const Vec3& mainAt = TransformOf(*main)->translation;
                transform->translation = Vec3(mainAt.x + view.zoom, mainAt.y - view.zoom, kShadowDepth);
            }
            text->visible = true;
            text->alpha = 1.0f;
        }
    }
}

void AllUIScript::SpeechStep() {
    const View view = CurrentView();
    // Elements are visited in list order, so one that comes before the element it is placed from
    // uses that element's position from the previous call. The second call within an Update brings
    // it up to date.
    for (size_t i = 0; i < hudElements.size(); ++i) {
        HudElement& element = hudElements[i];
        if (!Placeable(element)) continue;
        Transform* transform = TransformOf(element);
        switch (element.kind) {
            case HudElementKind::SpeechBubble: {
                Sprite* sprite = SpriteOf(element);
                transform->scale.x = view.zoom * element.baseWidth;
                transform->scale.y = view.zoom * element.baseHeight;
                const float rest = view.left + transform->scale.x / 2.0f;
                transform->translation.y = view.centreY - 2.0f * transform->scale.y;
                transform->translation.z = kHudDepth;
                // The states are tested by separate ifs, so a change made in one block is acted on
                // by the later ones in the same call: a bubble that has just arrived is set
                // exactly to rest at once.
                if (element.state == kBubbleHidden) {
                    transform->translation.x = view.left - transform->scale.x;
                    if (sprite) {
                        sprite->enabled = false;
                        sprite->transparency = 0.0f;
                    }
                }
                if (element.state == kBubbleSlidingIn) {
                    if (sprite) sprite->enabled = true;
                    // The offset counts from the view's left edge. For a bubble 580 wide, rest
                    // lies 290 in: 24 steps reach about 288, the 25th about 300, and the call
                    // after that treats the bubble as arrived.
                    if (transform->translation.x < rest) {
                        element.slideOffset += kSlideInStep;
                        transform->translation.x = view.left + element.slideOffset;
                        if (sprite && sprite->transparency <= 1.0f) sprite->transparency += kFadeStep;
                    } else {
                        if (sprite) sprite->transparency = 1.0f;
                        // Cleared because the slide-out counts its own distance from rest in the
                        // same field.
                        element.slideOffset = 0.0f;
                        element.state = kBubbleShown;
                        element.holdTimer = element.holdTime;
                        lingerTime = 0.0f;
                        // The voice starts on arrival, not when the line is picked. A line without
                        // a sound name starts none, so QueueCheck's linger rule is what makes room
                        // for a line waiting behind it.
                        if (!currentSoundName.empty()) StartSound(currentSoundName, kSoundTag, kSoundGroup);
                    }
                }
                if (element.state == kBubbleShown) {
                    transform->translation.x = rest;
                    if (sprite) sprite->enabled = true;
                }
                if (element.state == kBubbleSlidingOut) {
                    element.slideOffset += kSlideOutStep;
                    transform->translation.x = rest - element.slideOffset;
                    if (sprite) sprite->transparency -= kFadeStep;
                    // holdTimer sets the length of the slide-out, not of the stay: a holdTime of 1
                    // drains by 0.05 a call, so the bubble drifts about 60 units to the left in
                    // about 20 calls before it is hidden.
                    if (element.holdTimer > 0.0f) {
                        element.holdTimer -= kHoldStep;
                    } else {
                        if (sprite) {
                            sprite->transparency = 1.0f;
                            sprite->enabled = false;
                        }
                        element.slideOffset = 0.0f;
                        element.state = kBubbleHidden;
                        element.holdTimer = element.holdTimerReset;
                        // Only a line the bubble picked leaves: one queued meanwhile waits its turn.
                        if (lineOnShow && !speechQueue.empty()) speechQueue.pop_front();
                        lineOnShow = false;
                    }
                }
                met[kSpeechBubble] = static_cast<int32_t>(i);
                break;
            }
            case HudElementKind::Portrait:
                PlacePortrait(element, view);
                break;
            case HudElementKind::SpeakerName: {
                SpriteText* text = TextOf(element);
                HudElement* portrait = Met(kPortrait);
                if (!FollowBubble(*text, Met(kSpeechBubble), view.zoom)) continue;
                if (Met(kTimerIcon) && portrait && Placeable(*portrait)) {
                    const Transform* at = TransformOf(*portrait);
                    transform->translation =
                        Vec3(at->translation.x + at->scale.x / 1.8f,
                             at->translation.y + at->scale.y / 2.0f - static_cast<float>(text->fontSize) * view.zoom,
                             kSpeechDepth);
                }
                met[kSpeakerName] = static_cast<int32_t>(i);
                break;
            }
            case HudElementKind::LineText: {
                met[kLineText] = static_cast<int32_t>(i);
                SpriteText* text = TextOf(element);
                HudElement* name = Met(kSpeakerName);
                if (!FollowBubble(*text, Met(kSpeechBubble), view.zoom)) continue;
                if (Met(kTimerIcon) && name && Placeable(*name)) {
                    const Vec3& nameAt = TransformOf(*name)->translation;
                    transform->translation =
                        Vec3(nameAt.x, nameAt.y - static_cast<float>(text->fontSize) * view.zoom, kSpeechDepth);
                }
                break;
            }
            default:
                break;
        }
    }
}

void AllUIScript::PlacePortrait(HudElement& element, const View& view) {
    HudElement* bubble = Met(kSpeechBubble);
    if (!bubble || !Placeable(*bubble)) return;
    GameObject* object = element.object;
    Transform* transform = TransformOf(element);
    // A portrait whose frames the atlases lack keeps the picture the level file gave it.
    if (currentSpeaker == kOverseer && !santaPortrait.frames.empty()) {
        PlayAnimationForward(object, portraitTimer, kPortraitDelay, santaPortrait);
    } else if (currentSpeaker == kInformant) {
        if (!vurorazPortrait.frames.empty())
            PlayAnimationForward(object, portraitTimer, kPortraitDelay, vurorazPortrait);
        const float step = static_cast<float>(FrameTime()) * 0.25f;
        // The angle swings between 0 and kWobbleLimit. The call that finds a bound reached flips
        // the direction without turning, so the overshoot is at most one step.
        if (!element.wobbleReturning) {
            if (transform->rotation < kWobbleLimit)
                transform->rotation += step;
            else
                element.wobbleReturning = 1;
        } else {
            if (transform->rotation > 0.0f)
                transform->rotation -= step;
            else
                element.wobbleReturning = 0;
        }
    }
    const Transform* at = TransformOf(*bubble);
    transform->scale.x = view.zoom * element.baseWidth;
    transform->scale.y = view.zoom * element.baseHeight;
    // Lines up the left edges of portrait and bubble: with a bubble 600 wide centred on 0 and a
    // portrait 100 wide, the portrait's centre is at -250.
    transform->translation = Vec3(at->translation.x - at->scale.x / 2.0f + transform->scale.x / 2.0f,
                                  at->translation.y, kSpeechDepth);
    if (Sprite* sprite = SpriteOf(element)) sprite->enabled = bubble->state != kBubbleHidden;
    // The index comes from the element's address, so the argument has to be a reference into
    // hudElements, as SpeechStep passes it; a copy would give a meaningless index.
    met[kPortrait] = static_cast<int32_t>(&element - hudElements.data());
}

void AllUIScript::QueueCheck() {
    HudElement* bubble = Met(kSpeechBubble);
    if (!bubble) return;
    // The line on show stays at the front of the queue, so a size above 1 means that another is
    // waiting. A lone line is not timed out here and stays until SlideOutBubble is called.
    if (bubble->state == kBubbleShown && speechQueue.size() > 1 && !VoicePlaying(currentSoundName)) {
        // Nothing sent this line out when its voice ended: it makes way for the next one.
        lingerTime += static_cast<float>(FrameTime());
        if (lingerTime >= kLingerSeconds) bubble->state = kBubbleSlidingOut;
    }
    if (speechQueue.empty() || bubble->state != kBubbleHidden) return;
    // The front line is read but not popped. That happens at the end of the slide-out, where
    // lineOnShow tells SpeechStep that there is a picked line to remove.
    bubble->state = kBubbleSlidingIn;
    lineOnShow = true;
    lingerTime = 0.0f;
    const SpeechLine& line = speechQueue.front();
    // A speaker other than the two keeps the previous name and portrait.
    const bool known = line.speaker == kOverseer || line.speaker == kInformant;
    if (known) currentSpeaker = line.speaker;
    HudElement* name = Met(kSpeakerName);
    if (SpriteText* text = name ? TextOf(*name) : nullptr)
        if (known) text->text = line.speaker == kOverseer ? "Santa" : "Vuroraz";
    HudElement* lineText = Met(kLineText);
    if (SpriteText* text = lineText ? TextOf(*lineText) : nullptr) text->text = line.text;
    currentSoundName = line.soundName;
}

std::string AllUIScript::TimerText() const {
    if (timerMinutes < 0) return "0:00";
    std::ostringstream out;
    if (timerSeconds >= 10.0f) {
        // Seconds are rounded from ten upwards and cut below ten: 10.4 reads as 10 and 9.9 as 09,
        // where rounding would put 10 behind the padding zero and give 010.
        out << timerMinutes << ":" << std::lround(timerSeconds);
    } else {
        // A developer key can take the seconds below zero until the next countdown step.
        const int seconds = timerSeconds > 0.0f ? static_cast<int>(timerSeconds) : 0;
        out << timerMinutes << ":0" << seconds;
    }
    return out.str();
}

void AllUIScript::WriteTexts() {
    const std::string timer = TimerText();
    std::ostringstream sabotages, evidence;
    sabotages << gSabotagesDone << " / " << gCompulsorySabotages.size();
    evidence << gRequiredEvidenceDelivered << "/" << gRequiredEvidence.size();
    for (HudElement& element : hudElements) {
        SpriteText* text = TextOf(element);
        if (!text) continue;
        switch (element.kind) {
            case HudElementKind::TimerText:
                text->text = timer;
                // Leaves the switch, so a shadow takes the text but not the blinking; otherwise it
                // would advance the shared blinkTimer as well and lose its white colour.
                if (element.isShadow) break;
                // The colour changes about once a second with two minutes or more on the clock,
                // and about every tenth of a second below that.
                if (blinkTimer < (timerMinutes >= 2 ? 1.0f : 0.1f)) {
                    blinkTimer += static_cast<float>(FrameTime());
                } else {
                    // Black and red in turn.
                    text->colorB = 0.0f;
                    text->colorG = 0.0f;
                    text->colorR = text->colorR <= 0.0f ? 1.0f : 0.0f;
                    blinkTimer = 0.0f;
                }
                break;
            case HudElementKind::SabotageText: text->text = sabotages.str(); break;
            case HudElementKind::EvidenceText: text->text = evidence.str(); break;
            default: break;
        }
    }
}

void AllUIScript::DeveloperKeys() {
    if (KeyPressed(Vk::F9)) {
        // At 1:05 this leaves 0 minutes and -5 seconds. A running clock then rolls over to -1
        // minutes on the next Countdown, which counts as time out.
        if (timerMinutes > 0) --timerMinutes;
        if (timerSeconds > 0.0f) timerSeconds -= 10.0f;
    }
    if (KeyPressed(Vk::F10)) ++timerMinutes;
}

bool AllUIScript::Speak(const std::string& text, int32_t speaker, const std::string& soundName) {
    speechQueue.push_back(SpeechLine{text, speaker, soundName});
    return true;
}

void AllUIScript::SlideOutBubble() {
    HudElement* bubble = Met(kSpeechBubble);
    // A repeated or late call has no effect: with no line on show, or with the bubble already on
    // its way out, the state is left as it is.
    if (!bubble || !lineOnShow) return;
    if (bubble->state == kBubbleSlidingIn || bubble->state == kBubbleShown) bubble->state = kBubbleSlidingOut;
}

void OnSpeechSoundEnd() {
    // A sound may end after the HUD has been destroyed, hence the null test.
    if (gAllUIScript) gAllUIScript->SlideOutBubble();
}

}  // namespace Engine
