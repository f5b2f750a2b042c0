#pragma once
// The level's HUD: the countdown and the sabotage and evidence counters, kept fixed in the top-left
// corner of the view, and the speech bubble that shows queued lines one at a time with a portrait,
// the speaker's name and the line's voice.

#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "Script/Script.h"

namespace Engine {

enum class HudElementKind : int32_t {
    TimerIcon = 0,
    TimerText = 1,
    SabotageIcon = 2,
    SabotageText = 3,
    EvidenceIcon = 4,
    EvidenceText = 5,
    SpeechBubble = 6,
    Portrait = 7,
    SpeakerName = 8,
    LineText = 9,
};

// One HUD object found at Initialize.
struct HudElement {
    HudElementKind kind = HudElementKind::TimerIcon;
    GameObject* object = nullptr;
    // Icons, bubble and portrait: window pixels at a 1280 by 720 reference; texts: the text's scale.
    float baseWidth = 0.0f;
    float baseHeight = 0.0f;
    uint8_t isShadow = 0;
    uint8_t wobbleReturning = 0;  // portrait tilt direction
    float slideOffset = 0.0f;     // bubble slide distance
    int32_t state = 0;            // bubble state (AllUIScript::kBubble...)
    float holdTime = 6.0f;
    float holdTimer = 2.0f;
    float holdTimerReset = 2.0f;
};

// A queued speech-bubble line: speaker 0 the overseer, 1 the informant.
struct SpeechLine {
    std::string text;
    int32_t speaker = 0;
    std::string soundName;  // the voice, registered by the caller; may be empty
};

class AllUIScript : public Component {
    QUILLO_COMPONENT(AllUIScript, 46)
public:
    static constexpr int32_t kBubbleHidden = 0, kBubbleSlidingIn = 1, kBubbleShown = 2, kBubbleSlidingOut = 3;
    static constexpr int32_t kOverseer = 0, kInformant = 1;
    // A voiced line that no end action sends out leaves this long after its voice is over, once
    // another line waits behind it; a lone line stays.
    static constexpr float kLingerSeconds = 2.0f;

    // The elements the layout passes met last, kept as places in hudElements (a copy refers to its
    // own elements); Met answers none before the first meeting.
    enum Slot {
        kTimerIcon, kTimerText, kTimerShadow, kSabotageIcon, kSabotageText, kEvidenceIcon, kEvidenceText,
        kSpeechBubble, kPortrait, kSpeakerName, kLineText, kSlotCount
    };

    std::list<SpeechLine> speechQueue;  // front: the line on show
    std::array<int32_t, kSlotCount> met;
    int32_t timerMinutes = 6;
    float timerSeconds = 0.0f;
    bool timerRunning = false;  // set by the sabotages; never cleared
    std::vector<HudElement> hudElements;
    float portraitTimer = 0.0f;
    Animation santaPortrait;
    Animation vurorazPortrait;
    bool autoLayout = true;  // lay out the timer icon and texts every frame
    bool hudHidden = false;  // set by HideHud; never cleared
    float blinkTimer = 0.0f;
    std::string currentSoundName;
    GameObject* endGameObject = nullptr;  // the object whose EndGameLogic takes the loss (at Initialize)
    int32_t currentSpeaker = kOverseer;
    bool lineOnShow = false;  // the front line was picked by the bubble and has not left yet
    float lingerTime = 0.0f;  // seconds the shown line's voice has been over

    explicit AllUIScript(GameObject* owner = nullptr);
    ~AllUIScript() override;

    bool Initialize() override;
    bool Update() override;

    // Hides every HUD object; the countdown then only finishes a loss that has begun.
    void HideHud();
    // The timer icon and timer texts placed from the camera, zoom and window.
    void LayoutHud();
    // Queues a line; always true.
    bool Speak(const std::string& text, int32_t speaker, const std::string& soundName);
    // Sends the line on show out; nothing while the bubble is hidden.
    void SlideOutBubble();

    HudElement* Met(Slot slot);
    // gAllUIScript; when there is none, says so on standard output.
    static AllUIScript* GetInstance();

private:
    struct View {
        float left, top, zoom, centreY;
    };
    View CurrentView() const;
    void Collect();
    void ReportMissing() const;
    void Countdown();
    void LayoutCounter(HudElementKind iconKind, HudElementKind textKind, Slot iconSlot, Slot textSlot, float rows);
    void SpeechStep();
    void QueueCheck();
    void WriteTexts();
    void DeveloperKeys();
    void PlacePortrait(HudElement& element, const View& view);
    std::string TimerText() const;
};

// The running level's HUD: the instance constructed last that still lives; none outside levels
// with a "UILevel" file once a level's objects are gone.
extern AllUIScript* gAllUIScript;

// The voice end action: sends the bubble's line out when the level has a HUD.
void OnSpeechSoundEnd();

}  // namespace Engine
