#pragma once
// The story between the game levels: five cutscenes in which an illustrated panorama slides across
// the window under fading captions, the game-over screen and the credits.

#include <string>
#include <vector>

#include "Core/Level.h"
#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Game/Shared/LevelIds.h"
#include "Game/Shared/PadPress.h"

namespace Engine {

// What a cutscene shows: its panorama of `panels` window widths and its caption pictures.
struct CutsceneArt {
    const char* panorama;
    int panels;
    const char* captionFolder;  // caption i is captionFolder + "text" + i + ".png"
    int captions;
};

// The steps the five scenes share: the scroll, the captions, fast-forward and skip.
class CutsceneLevel : public Level {
public:
    std::vector<GameObject*> panorama;  // not owning; the engine's object list owns them
    std::vector<GameObject*> captions;
    float captionPosition = 0.5f;  // the panorama's progress in window widths, plus 0.5
    float timer = 0.0f;            // scene seconds, faster while fast-forwarding
    int stage = 0;
    float speed = 0.0f;       // scroll speed for this frame, in units per second
    float baseSpeed = 0.0f;   // 300 units a second at a 1280-pixel window
    KeyBindingTable player1Keys, player2Keys;
    PadPress skipPress[2];    // pad 1 for player 1, pad 0 for player 2

    void Initialize() override;
    void Update() override;
    void Free() override;

    static constexpr int kStageScroll = 0, kStagePause = 1, kStageEnd = 2;

protected:
    virtual CutsceneArt Art() const = 0;
    // The scene's own objects and its music, after the panorama and the captions are made.
    virtual void BuildExtras(float width, float height) = 0;
    // The scene's ending, once per frame, with whether the skip input fired.
    virtual void PlayEnding(bool skip) = 0;
    // Whether Initialize first puts the view back to its start.
    virtual bool ResetsView() const { return true; }

    bool SkipFired();
    bool FastForwardHeld();
    // Stage 1 becomes stage 2 after a second's pause.
    void PauseThenEnd();
    // "2_Cutscene" or the endings' own names, with 0 or 1 drawn after it.
    static void PlayDrawnTune(const std::string& prefix);
};

class LevelCutScene1 : public CutsceneLevel {
    QUILLO_LEVEL(LevelCutScene1, LevelIds::Cutscene1, "LEVEL_CUTSCENE1")
public:
    GameObject* fader = nullptr;
    GameObject* banner = nullptr;
    GameObject* contract = nullptr;
    Animation scrollAnimation;
    Animation contractAnimation;
    float contractTimer = 0.0f;
    float endDelay = 4.0f;

    static constexpr int kStageContract = 3, kStageSigning = 4, kStageSigned = 5;

protected:
    CutsceneArt Art() const override;
    void BuildExtras(float width, float height) override;
    void PlayEnding(bool skip) override;
    bool ResetsView() const override { return false; }
};

class LevelCutScene2 : public CutsceneLevel {
    QUILLO_LEVEL(LevelCutScene2, LevelIds::Cutscene2, "LEVEL_CUTSCENE2")
protected:
    CutsceneArt Art() const override;
    void BuildExtras(float width, float height) override;
    void PlayEnding(bool skip) override;
};

class LevelCutScene7 : public CutsceneLevel {
    QUILLO_LEVEL(LevelCutScene7, LevelIds::Cutscene7, "LEVEL_CUTSCENE7")
public:
    LevelId GetNextLevelId() const override { return LevelIds::Four; }

protected:
    CutsceneArt Art() const override;
    void BuildExtras(float width, float height) override;
    void PlayEnding(bool skip) override;
};

class LevelCutSceneGood : public CutsceneLevel {
    QUILLO_LEVEL(LevelCutSceneGood, LevelIds::CutsceneGood, "LEVEL_CUTSCENEGOOD")
protected:
    CutsceneArt Art() const override;
    void BuildExtras(float width, float height) override;
    void PlayEnding(bool skip) override;
};

class LevelCutSceneBetter : public CutsceneLevel {
    QUILLO_LEVEL(LevelCutSceneBetter, LevelIds::CutsceneBetter, "LEVEL_CUTSCENEBETTER")
public:
    static constexpr int kStageFalling = 2, kStageRest = 3, kStageDone = 4;

protected:
    CutsceneArt Art() const override;
    void BuildExtras(float width, float height) override;
    void PlayEnding(bool skip) override;
};

// A full-window picture shown by two objects that trade places, until the player moves on.
class BlinkingLevel : public Level {
public:
    GameObject* first = nullptr;
    GameObject* second = nullptr;
    float blinkTimer = 0.0f;  // 1/60 a frame

protected:
    void MakePictures(const std::string& firstPicture, const std::string& secondPicture);
    // One step of the blink with the given period.
    void Blink(float period);
    // Any key that went down, or a pad code 0 to 31 on pad 0 or 1 whose lock was free (it is locked).
    static bool AnyInput();
};

class GameOver : public BlinkingLevel {
    QUILLO_LEVEL(GameOver, LevelIds::GameOver, "LEVEL_GAMEOVER")
public:
    void Load() override;
    void Initialize() override;
    void Update() override;
    void Free() override;
};

class LevelCredit : public BlinkingLevel {
    QUILLO_LEVEL(LevelCredit, LevelIds::Credit, "LEVEL_CREDIT")
public:
    float shownTime = 0.0f;  // 1/60 a frame

    void Load() override;
    void Initialize() override;
    void Update() override;
};

}  // namespace Engine
