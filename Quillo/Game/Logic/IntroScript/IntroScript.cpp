/*
 * Steps through the start-up screens as a small state machine: Update handles the current phase
 * once per frame, and the phase moves on when the helper showing that screen has finished.
 * Initialize finds the four splash objects by name, remembers their sizes and hides them, so each
 * phase reveals only its own. Leaving is done by sending LEVEL_MENU to the engine, either after
 * the last phase or on a press, and Free then silences the sounds.
 */
#include "Game/Logic/IntroScript/IntroScript.h"

#include "Game/Shared/ObjectParts.h"

namespace Engine {

namespace {

// The order matters: 0 and 1 are the logos for ShowLogo, 2 is the picture and 3 the text line for
// ShowControllerScreen.
const char* const kSplashNames[4] = {"schoolLogo", "groupLogo", "Controller", "ControllerTxt"};
const char* const kFont = "../Data/Fonts/baveuse.ttf";
const char* const kControllerLine = "This Game is best played with a controller";
constexpr int kFontSize = 25;
constexpr int kPads = 8;
constexpr int kPadButtons = 32;

// Shows the splash at the camera centre at its remembered size times the factor.
void Place(const IntroScript::Splash& splash, Transform* transform, float factor) {
    const Vec2 centre = CameraCentre();
    transform->scale.x = splash.scale.x * factor;
    transform->scale.y = splash.scale.y * factor;
    transform->scale.z = 0.0f;
    transform->translation.x = centre.x;
    transform->translation.y = centre.y;
}

}  // namespace

bool IntroScript::Initialize() {
    for (int i = 0; i < 4; ++i) {
        Splash& splash = splashes[i];
        splash = Splash();
        splash.object = FindObject(kSplashNames[i]);
        // The size is remembered because Place overwrites the transform each frame; multiplying
        // the current scale instead would compound the zoom.
        if (Transform* transform = TransformOf(splash.object)) splash.scale = transform->scale;
        // The fourth splash is a text and not a sprite, so it is hidden separately below.
        if (i < 3) {
            if (Sprite* sprite = SpriteOf(splash.object)) sprite->enabled = false;
        }
    }
    if (SpriteText* text = splashes[3].object ? splashes[3].object->GetComponent<SpriteText>() : nullptr) {
        text->visible = false;
        SetupText(text, kFont, kFontSize, kControllerLine, Vec3(0.0f, 0.0f, 0.0f));
    }
    RegisterSound("/voiceOvers/groupLogo.ogg", "group");
    return true;
}

bool IntroScript::ShowLogo(Splash& splash, float zoom) {
    Transform* transform = TransformOf(splash.object);
    Sprite* sprite = SpriteOf(splash.object);
    // A missing splash is skipped rather than waited for.
    if (!transform || !sprite) return true;
    sprite->enabled = true;
    Place(splash, transform, zoom);
    const float dt = static_cast<float>(FrameTime());
    // The fade begins only after showSeconds. With the default 2 seconds and a sprite starting at
    // transparency 1, which then loses 1 per second, a logo takes about 3 seconds.
    if (splash.elapsed < splash.showSeconds) {
        splash.elapsed += dt;
        return false;
    }
    sprite->transparency -= dt;
    return sprite->transparency <= 0.0f;
}

void IntroScript::ShowControllerScreen(float zoom) {
    Splash& picture = splashes[2];
    Transform* transform = TransformOf(picture.object);
    Sprite* sprite = SpriteOf(picture.object);
    // Without its picture the screen is given up at once, so the sequence cannot get stuck here.
    if (!transform || !sprite) {
        phase = kDone;
        return;
    }
    sprite->enabled = true;
    Place(picture, transform, zoom);
    if (GameObject* line = splashes[3].object) {
        if (SpriteText* text = line->GetComponent<SpriteText>()) text->visible = true;
        if (Transform* place = line->GetComponent<Transform>()) {
            place->translation.x = transform->translation.x - 320.0f;
            place->translation.y = transform->translation.y + transform->scale.y * 0.5f;
        }
    }
    // This screen has no fade: when its time is up, the next Update goes to the menu.
    if (picture.elapsed < picture.showSeconds)
        picture.elapsed += static_cast<float>(FrameTime());
    else
        phase = kDone;
}

bool IntroScript::SkipPressed() {
    bool pressed = false;
    // Every key is asked each frame, so none keeps an old press for later.
    for (int key = 0; key <= 254; ++key) pressed = KeyPressed(key) || pressed;
    int connected = 0;
    for (int pad = 0; pad < kPads; ++pad) connected += ControllerConnected(pad) ? 1 : 0;
    for (int pad = 0; pad < connected; ++pad) {
        for (int code = 0; code < kPadButtons; ++code) {
            // A button that counted is locked, and locked ones are passed over, so holding it does
            // not count again on every frame.
            if (!ControllerCodeLocked(pad, code) && ControllerInput(pad, code)) {
                LockControllerCode(pad, code, 0.5f);
                pressed = true;
            }
        }
    }
    return pressed;
}

bool IntroScript::Update() {
    const float zoom = Zoom();
    switch (phase) {
        case kFirstLogo:
            if (ShowLogo(splashes[0], 1.0f)) phase = kSecondLogo;
            // Returns before SkipPressed, so presses are not even read during the first logo.
            return true;
        case kSecondLogo:
            // The phase runs for many frames; the flag starts the sound on the first of them only.
            if (!voicePlayed) {
                PlaySound("group");
                voicePlayed = true;
            }
            if (ShowLogo(splashes[1], zoom)) phase = kControllerScreen;
            break;
        case kControllerScreen:
            ShowControllerScreen(zoom);
            break;
        default:
            SendToEngine("LEVEL_MENU");
            return true;
    }
    if (SkipPressed()) SendToEngine("LEVEL_MENU");
    return true;
}

bool IntroScript::Free() {
    // The spoken jingle may still be playing after a skip and would otherwise run on past this
    // screen. Every sound is stopped, not just this one.
    StopAllSounds();
    return true;
}

}  // namespace Engine
