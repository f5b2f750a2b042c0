#pragma once
// Typewriter boxes at the bottom-left of the view: each queued line gets a box with the speaker's
// talking portrait, rises into place, types out, stays a while and fades; newer boxes push older ones
// up, where they are drawn smaller and dimmer. Lines come in through AddText.

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "Script/Script.h"

namespace Engine {

struct GameTextLine {
    std::string text;
    float delay = 0.0f;  // seconds per typed character
    int32_t speaker = 0;  // 0 the overseer, 1 the informant
};

struct GameTextSlot {
    static constexpr uint8_t kFree = 0, kAppear = 1, kRise = 2, kType = 3, kHold = 4, kFade = 5;

    std::string text;
    int32_t shownCount = 0;
    GameObject* textObject = nullptr;
    GameObject* frameObject = nullptr;
    float elapsed = 0.0f;
    float showDuration = 0.0f;
    float charDelay = 0.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    int32_t speaker = 0;
    uint8_t state = kFree;
};

class GameText : public Component {
    QUILLO_COMPONENT(GameText, 38)
public:
    static constexpr float kBoxWidth = 420.0f;
    static constexpr float kBoxHeight = 115.0f;

    float colorR = 0.0f, colorG = 0.0f, colorB = 0.0f;
    float scaleX = 0.0f, scaleY = 0.0f, scaleZ = 0.0f;
    float translationX = 0.0f, translationY = 0.0f, translationZ = 0.0f;
    int32_t maxTextShow = 0;
    int32_t maxTextCount = 0;
    float fadingTime = 0.0f;
    float perCharacter = 0.0f;
    float speed = 0.0f;  // kept in the level file only
    float fadingSpeed = 0.0f;
    std::string defaultText;

    Animation santaTalk;
    Animation vurorazTalk;
    Vec3 boxSize;
    std::vector<GameTextSlot> slots;
    std::list<size_t> activeSlots;  // places in slots, oldest first
    std::list<GameTextLine> pendingLines;

    explicit GameText(GameObject* owner = nullptr) : Component(owner) {
        RegisterProperty("colorR", colorR);
        RegisterProperty("colorG", colorG);
        RegisterProperty("colorB", colorB);
        RegisterProperty("scaleX", scaleX);
        RegisterProperty("scaleY", scaleY);
        RegisterProperty("scaleZ", scaleZ);
        RegisterProperty("translationX", translationX);
        RegisterProperty("translationY", translationY);
        RegisterProperty("translationZ", translationZ);
        RegisterProperty("maxTextShow", maxTextShow);
        RegisterProperty("maxTextCount", maxTextCount);
        RegisterProperty("fadingTime", fadingTime);
        RegisterProperty("perCharacter", perCharacter);
        RegisterProperty("speed", speed);
        RegisterProperty("fadingSpeed", fadingSpeed);
        RegisterProperty("defaultText", defaultText);
    }

    void ShowInEditor() override;
    bool Initialize() override;
    bool Update() override;

    // Queues a line; false (and nothing queued) without a component.
    static bool AddText(GameText* component, const std::string& text, float delay, int speaker);

private:
    void PlaceSlots(float left, float bottom, float zoom);
    void TakeLine();
    void SizeActive(float zoom);
    void StepSlot(GameTextSlot& slot);
    bool NewestIsTyping() const;
    Animation* TalkFor(int32_t speaker);
};

}  // namespace Engine
