/*
 * Plays the story scenes and the two blinking end screens. A cutscene builds its panorama and
 * hidden captions in Initialize, then Update scrolls, fades the captions and calls the scene's
 * PlayEnding, which decides when to leave. The stage number and the timer tie these together: the
 * shared code moves from scroll to pause, and the scene takes it from there. Cutscene time follows
 * the scroll speed, so fast-forward shortens it, while the end screens count fixed frames of 1/60
 * second.
 */
#include "Game/Level/StoryLevels.h"

#include <string>

#include "Game/Logic/NaviBanner/NaviBanner.h"
#include "Game/Shared/ObjectParts.h"
#include "Game/Shared/StageProgress.h"
#include "Script/Script.h"
#include "Serialization/DataFiles.h"

namespace Engine {

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kReferenceWidth = 1280.0f;
constexpr float kScrollSpeed = 300.0f;  // units a second at the reference width
constexpr float kFastForward = 6.0f;
constexpr float kCaptionHeight = 225.0f;
constexpr float kCaptionDrop = -2.75f;  // captions sit at H / -2.75
constexpr int kFastForwardCode = 11;   // left stick right

// Scene music. The endings keep names of their own: a name keeps the file it was first registered
// with for the whole run, and scene 2 registers "2_Cutscene0" and "2_Cutscene1" first.
const char* const kSceneOneTune = "Cutscenes/LevelCutScene1.ogg";
const char* const kContractTune = "Cutscenes/URBAN DELIVERY - EasyListeningUpT MSCEZL1_21.ogg";
const char* const kSignSound = "/bgMusic/loadEnd.ogg";
const char* const kSceneTwoTune = "cutscenes/cutscene2.ogg";
const char* const kSceneSevenTune = "Cutscenes/cutscene3.ogg";
const char* const kEndingTune = "cutscenes/cutscene2_2.ogg";
const char* const kEndingNames = "Ending_Cutscene";

// Returns null when the object cannot be created, so callers test the result before keeping or
// using it.
GameObject* MakePicture(const std::string& name, const std::string& picture, const Vec3& at, float scaleX,
                        float scaleY, float transparency = 1.0f, bool enabled = true) {
    GameObject* object = CreateObject(name);
    if (!object) return nullptr;
    Transform* transform = object->AddComponent<Transform>();
    transform->translation = at;
    transform->scale = Vec3(scaleX, scaleY, 0.0f);
    Sprite* sprite = object->AddComponent<Sprite>();
    SetSpriteSource(sprite, picture);
    sprite->transparency = transparency;
    sprite->enabled = enabled;
    return object;
}

void WindowFloats(float& width, float& height) {
    int w = 0, h = 0;
    WindowSize(w, h);
    width = static_cast<float>(w);
    height = static_cast<float>(h);
}

}  // namespace

// ---------------------------------------------------------------- the scenes' shared steps

void CutsceneLevel::Initialize() {
    if (ResetsView()) ResetViewState();
    player1Keys = KeyBindingTable();
    player2Keys = KeyBindingTable();
    LoadControls(1, player1Keys);
    LoadControls(2, player2Keys);
    captionPosition = 0.0f;
    timer = 0.0f;
    stage = kStageScroll;
    // Every visit starts at rest, so it lasts as many frames as the first.
    speed = 0.0f;
    panorama.clear();
    captions.clear();

    float w = 0.0f, h = 0.0f;
    WindowFloats(w, h);
    const CutsceneArt art = Art();
    const float panels = static_cast<float>(art.panels);
    // The picture is centred so that its first panel fills the window. With 5 panels and a width
    // of 1280 the centre is at 2560 and the left edge at -640, the window's own left edge.
    if (GameObject* picture = MakePicture("cutscene", art.panorama, Vec3((panels - 1.0f) / 2.0f * w, 0.0f, 0.0f),
                                          panels * w, h))
        panorama.push_back(picture);
    // The picture files count from 1 but the list from 0, so text1 is captions[0]. They start at
    // transparency 0, and Update brings them in one at a time.
    for (int i = 1; i <= art.captions; ++i) {
        const std::string picture = std::string(art.captionFolder) + "text" + std::to_string(i) + ".png";
        if (GameObject* caption = MakePicture("text" + std::to_string(i), picture, Vec3(0.0f, h / kCaptionDrop, 1.0f),
                                              w, kCaptionHeight, 0.0f))
            captions.push_back(caption);
    }
    // Starting at a half makes the caption change midway between two panels: after half a window
    // of scrolling the position is 1.0 and the index becomes 1.
    captionPosition = 0.5f;
    // A key or button held when the scene starts is not a skip until it is let go.
    skipPress[0].Arm(1, 0);
    skipPress[1].Arm(0, 0);
    BuildExtras(w, h);
    // Scaling by the width makes a panel take the same time in any window: 450 units a second at
    // 1920 pixels, or about 4.3 seconds a panel, as at 1280.
    baseSpeed = kScrollSpeed * w / kReferenceWidth;
}

bool CutsceneLevel::SkipFired() {
    // Both pads are read every frame so that a press is a change from the frame before.
    const bool pad = skipPress[0].Pressed(1, 0) | skipPress[1].Pressed(0, 0);
    return KeyPressed(player1Keys.keyboardAction) || KeyPressed(player2Keys.keyboardAction) || pad;
}

bool CutsceneLevel::FastForwardHeld() {
    return KeyDown(player1Keys.keyboardRight) || KeyDown(player2Keys.keyboardRight) ||
           ControllerInput(0, kFastForwardCode) || ControllerInput(1, kFastForwardCode);
}

// Uses the speed chosen at the end of the frame before, so the first frame moves nothing.
// PlayEnding runs after the scroll and therefore sees a stage change made in the same frame.
void CutsceneLevel::Update() {
    // 1 at normal speed and 6 when fast-forwarding, so the timer and the caption fades keep pace
    // with the scroll. A window of zero width leaves baseSpeed at 0, and the test avoids dividing
    // by it.
    const float rate = baseSpeed > 0.0f ? speed / baseSpeed : 0.0f;
    timer += rate / 60.0f;

    // The panorama stands still for the first second of scene time.
    if (timer > 1.0f && stage == kStageScroll) {
        float w = 0.0f, h = 0.0f;
        WindowFloats(w, h);
        // The mirror image of the starting centre, where the last panel fills the window. With 5
        // panels at 1280 the picture goes from 2560 to -2560, four window widths in about 17
        // seconds.
        const float end = -(static_cast<float>(Art().panels) - 1.0f) / 2.0f * w;
        const float step = speed / 60.0f;
        for (GameObject* picture : panorama) {
            Transform* transform = TransformOf(picture);
            if (!transform) continue;
            // A step that would pass the end is not taken, so the picture stops less than one step
            // short and the pause begins. By then captionPosition is just under 4.5 for 5 panels,
            // which still selects the last caption.
            if (transform->translation.x - step >= end) {
                transform->translation.x -= step;
                if (w > 0.0f) captionPosition += step / w;
            } else {
                stage = kStagePause;
                timer = 0.0f;
            }
        }
    }

    // Truncation picks the caption: positions 0.5 to 0.99 give the first, 1.0 to 1.99 the second.
    // At normal speed it gains 1/180 a frame, three seconds from 0 to 1, and the one before it
    // fades three times as fast. The range tests cover a scene with fewer captions than panels.
    const int shown = static_cast<int>(captionPosition);
    if (shown >= 0 && shown < static_cast<int>(captions.size()))
        if (Sprite* sprite = SpriteOf(captions[shown])) sprite->transparency += rate / 180.0f;
    if (captionPosition > 1.0f) {
        const int previous = static_cast<int>(captionPosition - 1.0f);
        if (previous >= 0 && previous < static_cast<int>(captions.size()))
            if (Sprite* sprite = SpriteOf(captions[previous])) sprite->transparency -= rate / 60.0f;
    }

    PlayEnding(SkipFired());

    speed = FastForwardHeld() ? baseSpeed * kFastForward : baseSpeed;
}

void CutsceneLevel::Free() {
    StopAllSounds();
    panorama.clear();
    captions.clear();
}

// The timer restarts when the scroll ends, so this measures the pause alone; with fast-forward
// held it lasts a sixth of a second.
void CutsceneLevel::PauseThenEnd() {
    if (stage == kStagePause && timer > 1.0f) {
        stage = kStageEnd;
        timer = 0.0f;
    }
}

// Draws up to 0.52 give 0 and higher ones give 1, so both names must be registered before this is
// called.
void CutsceneLevel::PlayDrawnTune(const std::string& prefix) {
    PlaySound(prefix + std::to_string(static_cast<int>(RandomPercent() * 1.9f)));
}

// ---------------------------------------------------------------- before level one: the contract

CutsceneArt LevelCutScene1::Art() const {
    return {"../Art/cutscenes/BeforeLevel1/cutscenes.jpg", 5, "../Art/cutscenes/BeforeLevel1/", 5};
}

void LevelCutScene1::BuildExtras(float w, float h) {
    contractTimer = 0.0f;
    endDelay = 4.0f;
    RegisterSound(kSignSound, "sign");

    fader = MakePicture("Fater", "../Art/Level1Art/black.png", Vec3(0.0f, 0.0f, 1.0f), w, h, 0.0f);
    banner = MakePicture("Banner", "../Art/GameObjects/clause.png", Vec3(0.0f, 700.0f, 1.0f), w, h / 1.5f, 1.0f,
                         false);
    if (banner) banner->AddComponent(NaviBanner::kTypeId);
    scrollAnimation = LoadAtlasAnimation("emptyScroll", banner);
    // Starts disabled and at transparency 0; PlayEnding shows it only once the banner has
    // unrolled.
    contract = MakePicture("Contract", "../Art/GameObjects/clause.png", Vec3(0.0f, 700.0f, 1.0f), w, h / 1.5f, 0.0f,
                           false);
    contractAnimation = LoadAtlasAnimation("contract", contract);

    RegisterLoopSound(kSceneOneTune, "Cutscene0");
    RegisterLoopSound(kContractTune, "Cutscene1");
    PlaySound("Cutscene0");
}

// Walks through scroll, pause, contract, signing and signed. Every stage but the last returns
// after its work, so one skip press moves the scene on by at most one stage and never jumps
// straight to the level. The fades here use the real frame time and are not sped up by
// fast-forward.
void LevelCutScene1::PlayEnding(bool skip) {
    Transform* bannerPlace = TransformOf(banner);
    Transform* contractPlace = TransformOf(contract);
    Sprite* contractSprite = SpriteOf(contract);
    NaviBanner* scroll = banner ? banner->GetComponent<NaviBanner>() : nullptr;
    const float dt = static_cast<float>(FrameTime());

    if (stage == kStageScroll && skip) {
        stage = kStagePause;
        // Just over the 1.25 that the next stage waits for, so a skipped scroll opens the banner
        // on the following frame.
        timer = 1.26f;
        return;
    }
    if (stage == kStagePause && timer > 1.25f) {
        StopSound("Cutscene0");
        PlaySound("Cutscene1");
        if (scroll) scroll->opening = true;
        if (Sprite* sprite = SpriteOf(banner)) sprite->enabled = true;
        stage = kStageContract;
        return;
    }
    if (stage == kStageContract) {
        Sprite* faderSprite = SpriteOf(fader);
        if (faderSprite && faderSprite->transparency < 0.5f) faderSprite->transparency += dt;
        // A missing fader counts as dimmed, so the scene does not wait for a fade that cannot
        // happen.
        const bool dimmed = !faderSprite || faderSprite->transparency >= 0.5f;
        // A scroll without frames (its sheet missing) has nothing to unroll.
        const bool unrolled = !scroll || scroll->unrolled || scroll->scroll.frames.empty();
        // Until the dimming and the unrolling are both finished, a skip press has no effect in
        // this stage.
        if (!dimmed || !unrolled || !bannerPlace || !contractPlace || !contractSprite) return;
        contractSprite->enabled = true;
        // Copied from the banner every frame so that the contract follows its movement, one unit
        // apart in depth.
        contractPlace->translation =
            Vec3(bannerPlace->translation.x, bannerPlace->translation.y, bannerPlace->translation.z + 1.0f);
        if (skip) {
            contractPlace->translation.y = CameraCentre().y;
            contractSprite->transparency = 1.0f;
            stage = kStageSigning;
            return;
        }
        contractSprite->transparency += dt;
        if (contractSprite->transparency >= 1.0f) {
            contractSprite->transparency = 1.0f;
            stage = kStageSigning;
        }
        return;
    }
    // Has no time limit: the contract stays up until the skip input, which here acts as the
    // signature.
    if (stage == kStageSigning) {
        if (!bannerPlace || !contractPlace || !contractSprite) return;
        contractSprite->enabled = true;
        contractSprite->transparency = 1.0f;
        // The banner moves before its place is copied below, so both land at the camera's height
        // together.
        if (skip) bannerPlace->translation.y = CameraCentre().y;
        contractPlace->translation =
            Vec3(bannerPlace->translation.x, bannerPlace->translation.y, bannerPlace->translation.z + 1.0f);
        if (skip) {
            StopAllSounds();
            PlaySound("sign");
            stage = kStageSigned;
        }
        return;
    }
    if (stage == kStageSigned) {
        const int frames = static_cast<int>(contractAnimation.frames.size());
        // The signing animation plays until its index reaches the frame count. An animation
        // without frames goes straight to the closing delay of four seconds.
        if (frames > 0 && contractAnimation.index < frames) {
            PlayAnimationForward(contract, contractTimer, 0.5f, contractAnimation);
            return;
        }
        endDelay -= dt;
        if (endDelay < 0.0f) SendToEngine("LEVEL_ONE");
    }
}

// ---------------------------------------------------------------- after level one

CutsceneArt LevelCutScene2::Art() const {
    return {"../Art/cutscenes/AfterLevel1/cutscenes_v2.jpg", 2, "../Art/cutscenes/AfterLevel1/", 2};
}

void LevelCutScene2::BuildExtras(float, float) {
    // Both names play the same file, so the draw changes only the name that is started.
    RegisterLoopSound(kSceneTwoTune, "2_Cutscene0");
    RegisterLoopSound(kSceneTwoTune, "2_Cutscene1");
    PlayDrawnTune("2_Cutscene");
}

void LevelCutScene2::PlayEnding(bool skip) {
    PauseThenEnd();
    if (stage == kStageEnd || skip) SendToEngine("LEVEL_SELECTION");
}

// ---------------------------------------------------------------- before level four

CutsceneArt LevelCutScene7::Art() const {
    return {"../Art/cutscenes/BeforeLevel4/cutscenes.jpg", 2, "../Art/cutscenes/BeforeLevel4/", 2};
}

void LevelCutScene7::BuildExtras(float, float) {
    RegisterLoopSound(kSceneSevenTune, "3_Cutscene0");
    PlaySound("3_Cutscene0");
}

void LevelCutScene7::PlayEnding(bool skip) {
    PauseThenEnd();
    if ((stage == kStageEnd || skip) && GetNextLevelId() != kNoLevel) SetNextLevel(GetNextLevelId());
}

// ---------------------------------------------------------------- the endings

CutsceneArt LevelCutSceneGood::Art() const {
    return {"../Art/cutscenes/Endgame(Good)/cutscenes.jpg", 4, "../Art/cutscenes/Endgame(Good)/", 4};
}

void LevelCutSceneGood::BuildExtras(float, float) {
    RegisterLoopSound(kEndingTune, std::string(kEndingNames) + "0");
    RegisterLoopSound(kEndingTune, std::string(kEndingNames) + "1");
    PlayDrawnTune(kEndingNames);
}

void LevelCutSceneGood::PlayEnding(bool skip) {
    PauseThenEnd();
    if (stage == kStageEnd || skip) SetNextLevel(LevelIds::Credit);
}

CutsceneArt LevelCutSceneBetter::Art() const {
    return {"../Art/cutscenes/Endgame(Better)/cutscenes.jpg", 4, "../Art/cutscenes/Endgame(Better)/", 4};
}

void LevelCutSceneBetter::BuildExtras(float w, float h) {
    // Waits two window widths up, out of sight, until the fall begins. The height is a fixed share
    // of the window's, 255.71 units at a height of 720.
    MakePicture("NoMoney", "../Art/cutscenes/Endgame(Better)/nomoney.png", Vec3(0.0f, 2.0f * w, 0.0f), w,
                h * 255.71f / 720.0f);
    RegisterLoopSound(kEndingTune, std::string(kEndingNames) + "0");
    RegisterLoopSound(kEndingTune, std::string(kEndingNames) + "1");
    PlayDrawnTune(kEndingNames);
}

void LevelCutSceneBetter::PlayEnding(bool skip) {
    // kStageFalling has the same value as kStageEnd, so the end of the shared pause is what starts
    // the fall.
    PauseThenEnd();
    if (stage == kStageFalling) {
        Transform* picture = TransformOf(FindObject("NoMoney"));
        // A fixed step per frame, not affected by fast-forward. From 2560, in a 1280-pixel window,
        // the picture lands after 205 frames.
        if (picture) picture->translation.y -= 12.5f;
        // A missing picture counts as landed, so the scene still reaches its end.
        if (!picture || picture->translation.y <= 0.0f) {
            stage = kStageRest;
            timer = 0.0f;
        }
    } else if (stage == kStageRest && timer > 2.0f) {
        stage = kStageDone;
    }
    // Tested after the stage changes, so the scene leaves in the frame the rest ends; a skip
    // leaves from any stage.
    if (stage == kStageDone || skip) SetNextLevel(LevelIds::Credit);
}

// ---------------------------------------------------------------- game over and credits

void BlinkingLevel::MakePictures(const std::string& firstPicture, const std::string& secondPicture) {
    float w = 0.0f, h = 0.0f;
    WindowFloats(w, h);
    first = MakePicture("First", firstPicture, Vec3(0.0f, 0.0f, 0.0f), w, h, 1.0f, true);
    // Starts hidden while the first is shown. Blink flips both at once, so they must begin in
    // opposite states for exactly one to be visible.
    second = MakePicture("Second", secondPicture, Vec3(0.0f, 0.0f, 0.0f), w, h, 1.0f, false);
    blinkTimer = 0.0f;
}

void BlinkingLevel::Blink(float period) {
    blinkTimer += kFrame;
    // Counted in frames: a period of 30 frames ends on the 30th, whatever the float sum rounds to.
    if (blinkTimer + 1e-4f < period) return;
    for (GameObject* picture : {first, second})
        if (Sprite* sprite = SpriteOf(picture)) sprite->enabled = !sprite->enabled;
    blinkTimer = 0.0f;
}

bool BlinkingLevel::AnyInput() {
    bool pressed = false;
    // Every key is asked each frame, so none keeps an old press for a later frame.
    for (int key = 8; key <= 254; ++key) pressed = KeyPressed(key) || pressed;
    if (pressed) return true;
    for (int code = 0; code < 32; ++code) {
        for (int pad = 0; pad < 2; ++pad) {
            if (!ControllerCodeLocked(pad, code) && ControllerInput(pad, code)) {
                // The half-second lock keeps a button that stays down from counting again on the
                // next frame.
                LockControllerCode(pad, code, 0.5f);
                pressed = true;
            }
        }
    }
    return pressed;
}

void GameOver::Load() { MakePictures("GameOver/gameover1.png", "GameOver/gameover2.png"); }

void GameOver::Initialize() {
    RegisterSound("voiceOvers/ggurselves.ogg", "ggurself");
    RegisterLoopSound("Cutscenes/WAITING FOR YOU - EasyListeningDow MSCEZL3_41.ogg", "ggwp");
    PlaySound("ggurself");
    blinkTimer = 0.0f;
}

void GameOver::Update() {
    PlaySound("ggwp");
    Blink(0.5f);
    if (!AnyInput()) return;
    SetNextLevel(LevelIds::Selection);
    gLevelJustCompleted = false;
    StopAllSounds();
}

void GameOver::Free() { StopAllSounds(); }

void LevelCredit::Load() {
    // Both objects use the same picture, so the blink makes no visible change on this screen.
    MakePictures("credits/credits1.png", "credits/credits1.png");
    shownTime = 0.0f;
}

void LevelCredit::Initialize() {
    blinkTimer = 0.0f;
    shownTime = 0.0f;
}

void LevelCredit::Update() {
    Blink(1.0f);
    shownTime += kFrame;
    // AnyInput stands first so that the keys are polled every frame. Without input the credits
    // leave on the 300th frame, and the small margin absorbs rounding in the sum of 1/60 steps.
    if (!AnyInput() && shownTime + 1e-4f < 5.0f) return;
    SetNextLevel(LevelIds::Menu);
    StopAllSounds();
}

}  // namespace Engine
