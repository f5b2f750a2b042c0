/*
 * Runs a menu by keyboard and pad: the selected button reads the input and acts on it, while the
 * others just keep their look up to date. Update passes the input to Move, Confirm or Escape, or
 * to WaitToCloseHowToPlay while the how-to-play picture is up. The buttons share the list
 * gNavigableButtons, whose order is the up and down order, and one input lock that spaces the
 * presses out. Confirm empties the list before it opens another set of buttons, and Enable then
 * lists them again in the order of the calls.
 */
#include "Game/Logic/NaviButton/NaviButton.h"

#include <algorithm>

#include "Game/Logic/NaviBanner/NaviBanner.h"
#include "Game/Logic/PauseScript/PauseScript.h"
#include "Game/Shared/LevelIds.h"
#include "Game/Shared/Navigation.h"
#include "Game/Shared/ObjectParts.h"
#include "Game/Shared/Sight.h"

namespace Engine {

namespace {

constexpr float kLockSeconds = 0.75f;
constexpr int kPauseButton = 7;

NaviButton* ButtonOf(GameObject* object) { return object ? object->GetComponent<NaviButton>() : nullptr; }

bool MenuSystemsPresent() {
    return gCoreEngine && gCoreEngine->GetSystemById(kSystemGraphic) && gCoreEngine->GetSystemById(kSystemWindow);
}

bool HowToPlayShown(const std::weak_ptr<GameObject>& howToPlay) {
    Sprite* screen = SpriteOf(howToPlay.lock().get());
    return screen && screen->enabled;
}

// Either player's key or pad code; the keys are asked first, in player order.
bool MenuInput(int MenuControl::*code, int32_t KeyBindingTable::*key) {
    for (const MenuControl& control : gMenuControls)
        if (KeyPressed(control.keys.*key)) return true;
    for (const MenuControl& control : gMenuControls)
        if (ControllerInput(control.pad, control.*code)) return true;
    return false;
}

// Zeroes the timer as well, so a lock set while another is running starts its wait from the
// beginning.
void SetLock() {
    gNaviInputLock = true;
    gNaviInputLockTimer = 0.0f;
}

PauseScript* ThePauseScript() { return FindObject("PauseScript")->GetComponent<PauseScript>(); }

void SetScale(Transform* transform, float x, float y) {
    transform->scale.x = x;
    transform->scale.y = y;
}

}  // namespace

// Multiplies in place, so calls must come in pairs: ShowHowToPlay halves a scale of 40 to 20 and
// WaitToCloseHowToPlay doubles it back to 40.
void ScaleSnowflakes(float factor) {
    for (const auto& object : Objects()) {
        if (!object || !object->GetComponent("Snowflake")) continue;
        if (Transform* transform = object->GetComponent<Transform>()) {
            transform->scale.x *= factor;
            transform->scale.y *= factor;
        }
    }
}

// Appends without looking for an earlier entry, which is why Confirm clears the list before
// rebuilding a menu. isActive is left as it was; clearing lookShown makes the next Update put the
// right look on the sprite.
void NaviButton::Enable(GameObject* object) {
    if (!object) return;
    if (NaviButton* button = ButtonOf(object)) {
        button->isDisabled = false;
        button->lookShown = false;
        gNavigableButtons.push_back(object);
    }
    if (Sprite* sprite = SpriteOf(object)) sprite->enabled = true;
}

// Does not deselect another button. The caller has to switch off the one that was active, or two
// buttons would answer the same input.
void NaviButton::EnableActive(GameObject* object) {
    Enable(object);
    if (NaviButton* button = ButtonOf(object)) button->isActive = true;
}

void NaviButton::Disable(GameObject* object) {
    if (!object) return;
    if (NaviButton* button = ButtonOf(object)) {
        button->isDisabled = true;
        button->isActive = false;
        button->lookShown = false;
    }
    if (Sprite* sprite = SpriteOf(object)) sprite->enabled = false;
    if (NaviBanner* banner = object->GetComponent<NaviBanner>()) banner->RollUp();
}

// The erase takes out each entry of this object, since Enable may have listed it more than once.
NaviButton::~NaviButton() {
    if (!owner) return;
    gNavigableButtons.erase(std::remove(gNavigableButtons.begin(), gNavigableButtons.end(), owner),
                            gNavigableButtons.end());
}

bool NaviButton::Initialize() {
    LoadMenuControls();
    RegisterSound("menuSounds/button_select.ogg", "BtnHov");
    RegisterSound("menuSounds/button_confirm.ogg", "BtnCfm");
    // Buttons enabled from the start are listed in the order their Initialize runs, and that
    // becomes the order Move follows.
    if (!isDisabled && owner) gNavigableButtons.push_back(owner);
    transform = TransformOf(owner);
    sprite = SpriteOf(owner);
    howToPlay = SharedObject(FindObject("HowToPlayScreen"));
    gNaviInputLock = false;
    gNaviInputLockTimer = 0.0f;
    lookShown = false;
    // An empty key would take every atlas entry.
    looks = activeSprite.empty() ? Animation() : LoadAtlasAnimation(activeSprite, owner);
    // Both translation axes use the width ratio and both scale axes the height ratio, so the
    // button keeps its proportions. A 2400 by 1800 window multiplies positions by 1.25 and sizes
    // by 1.5. The values are changed in place, so the transform must still hold its 1920 by 1200
    // layout here.
    if (isMenuButton && transform) {
        int width = 0, height = 0;
        WindowSize(width, height);
        transform->translation.x *= static_cast<float>(width) / 1920.0f;
        transform->translation.y *= static_cast<float>(width) / 1920.0f;
        transform->scale.x *= static_cast<float>(height) / 1200.0f;
        transform->scale.y *= static_cast<float>(height) / 1200.0f;
    }
    return true;
}

// Empties the list for all buttons, not just this one's entry.
bool NaviButton::Free() {
    gNavigableButtons.clear();
    return true;
}

// When the animation has too few frames the sprite keeps its picture, but the look still counts as
// shown, so Update does not try again each frame.
void NaviButton::ShowLook(int frame) {
    if (sprite && static_cast<int>(looks.frames.size()) > frame) sprite->frameOffset = looks.frames[frame];
    lookShown = true;
}

bool NaviButton::Update() {
    if (!MenuSystemsPresent()) return false;
    if (isDisabled) return true;

    // The timer is shared and each enabled button adds the frame time to it, so the lock's real
    // length depends on how many buttons are enabled.
    if (gNaviInputLock) {
        gNaviInputLockTimer += static_cast<float>(FrameTime());
        if (gNaviInputLockTimer > kLockSeconds) {
            gNaviInputLock = false;
            gNaviInputLockTimer = 0.0f;
        }
    }

    if (!isActive) {
        if (!lookShown) ShowLook(0);
        return true;
    }
    if (!lookShown) ShowLook(1);

    // The button that opened the screen stays active, so its own Update gets here and waits for
    // the closing press. Returning keeps that press from also moving or confirming.
    if (HowToPlayShown(howToPlay)) {
        WaitToCloseHowToPlay();
        return true;
    }

    const bool confirmation = owner && owner->name == "Confirmation";
    if (!confirmation) {
        if (MenuInput(&MenuControl::up, &KeyBindingTable::keyboardUp) && !gNaviInputLock) {
            Move(true);
            return true;
        }
        if (MenuInput(&MenuControl::down, &KeyBindingTable::keyboardDown)) {
            if (!gNaviInputLock) Move(false);
            return true;
        }
    }

    // The question's own switch with nothing to send would take the press from the Yes and No
    // buttons whenever it comes first in the level; it leaves the press to them.
    const bool confirms = !confirmation || !naviLevel.empty();
    if (confirms && !gNaviInputLock &&
        (MenuInput(&MenuControl::action, &KeyBindingTable::keyboardAction) || KeyPressed(Vk::Return))) {
        // The lock comes before Confirm because Confirm can activate another button, whose Update
        // may still run in this frame and would otherwise see the same press.
        SetLock();
        PlaySound("BtnCfm");
        Confirm();
        return true;
    }

    if (!gNaviInputLock &&
        (KeyDown(Vk::Escape) || ControllerInput(0, kPauseButton) || ControllerInput(1, kPauseButton)))
        Escape();
    return true;
}

// There is no wrap-around. With three buttons listed and this one at index 1, up picks 0 and down
// picks 2; from 2, down fails the test 3 < 3 and the selection stays. A button missing from the
// list can still go up, to the last entry.
bool NaviButton::Move(bool up) {
    GameObject* target = nullptr;
    int index = -1;
    for (size_t i = 0; i < gNavigableButtons.size(); ++i) {
        if (gNavigableButtons[i] == owner) {
            index = static_cast<int>(i);
            break;
        }
    }
    if (up) {
        if (index > 0)
            target = gNavigableButtons[index - 1];
        else if (index < 0 && !gNavigableButtons.empty())
            target = gNavigableButtons.back();
    } else if (index >= 0 && index + 1 < static_cast<int>(gNavigableButtons.size())) {
        target = gNavigableButtons[index + 1];
    }
    NaviButton* next = ButtonOf(target);
    if (next) {
        next->isActive = true;
        next->lookShown = false;
        isActive = false;
        lookShown = false;
        RestartSound("BtnHov");
    }
    // Locks even when nothing moved, so a held key steps at intervals. The timer needs no reset:
    // Update calls Move with the lock off, and whatever releases the lock here also zeroes the
    // timer.
    gNaviInputLock = true;
    return next != nullptr;
}

// The pause menu shows the picture at the camera centre, scaled by the zoom so that it fills the
// view: a 1920 by 1080 window at zoom 1.5 gives 2880 by 1620. The main menu uses the origin and a
// zoom of 1.
void NaviButton::ShowHowToPlay(bool atCamera) {
    GameObject* screen = FindObject("HowToPlayScreen");
    if (!screen) return;
    int width = 0, height = 0;
    WindowSize(width, height);
    const float zoom = atCamera ? Zoom() : 1.0f;
    const Vec2 centre = atCamera ? CameraCentre() : Vec2(0.0f, 0.0f);
    if (Transform* t = TransformOf(screen)) {
        t->translation.x = centre.x;
        t->translation.y = centre.y;
        SetScale(t, static_cast<float>(width) * zoom, static_cast<float>(height) * zoom);
    }
    Sprite* picture = SpriteOf(screen);
    // The snowflakes shrink just when the picture goes from hidden to shown; a second call while
    // it is up would halve them again.
    if (picture && !picture->enabled) {
        picture->enabled = true;
        ScaleSnowflakes(0.5f);
    }
}

// The object's name picks the action, so renaming a button in a level changes what it does. Names
// without a branch of their own send naviLevel.
void NaviButton::Confirm() {
    const std::string name = owner ? owner->name : std::string();
    int width = 0, height = 0;
    WindowSize(width, height);
    const float zoom = Zoom();
    const float h = static_cast<float>(height);

    if (name == "StartButton") {
        gNavigableButtons.clear();
        SendToEngine(naviLevel);
    } else if (name == "HowButton") {
        gNavigableButtons.clear();
        ShowHowToPlay(false);
    } else if (name == "QuitButton") {
        gNavigableButtons.clear();
        NaviBanner::Open(FindObject("PauseBanner"));
        NaviBanner::ShowFader(FindObject("Fater"));
        // The flags are set by hand because Disable would also hide the sprite, and this button
        // stays visible under the banner.
        isDisabled = true;
        isActive = false;
        lookShown = false;
    } else if (name == "PauseResumeButton") {
        gNavigableButtons.clear();
        Disable(FindObject("PauseBanner"));
        Disable(FindObject("GamePausedTxt"));
        Disable(FindObject("PauseHTPButton"));
        Disable(FindObject("PauseQuitButton"));
        Disable(owner);
        SetPlayActive(true);
        Disable(FindObject("Fater"));
        if (PauseScript* pause = ThePauseScript()) pause->paused = false;
    } else if (name == "PauseHTPButton") {
        gNavigableButtons.clear();
        ShowHowToPlay(true);
    } else if (name == "PauseQuitButton") {
        gNavigableButtons.clear();
        GameObject* yes = FindObject("YesButton");
        EnableActive(yes);
        Transform* yesPlace = TransformOf(yes);
        if (yesPlace) {
            // Yes takes the place of the resume button and No goes half a button height lower in
            // y. With a height of 1000 and zoom 1 both are 400 by 200, and No sits 100 units below
            // Yes.
            SetScale(yesPlace, h / 2.5f * zoom, h / 5.0f * zoom);
            if (Transform* resume = FindObject("PauseResumeButton")->GetComponent<Transform>()) {
                yesPlace->translation.x = resume->translation.x;
                yesPlace->translation.y = resume->translation.y;
            }
        }
        GameObject* no = FindObject("NoButton");
        Enable(no);
        if (Transform* noPlace = TransformOf(no); noPlace && yesPlace) {
            noPlace->translation.x = yesPlace->translation.x;
            noPlace->translation.y = yesPlace->translation.y - yesPlace->scale.y / 2.0f;
            SetScale(noPlace, yesPlace->scale.x, yesPlace->scale.y);
        }
        Disable(FindObject("PauseResumeButton"));
        Disable(FindObject("PauseHTPButton"));
        Disable(owner);
    } else if (name == "YesButton") {
        gNavigableButtons.clear();
        SetPlayActive(true);
        SendToEngine(naviLevel);
    } else if (name == "NoButton") {
        gNavigableButtons.clear();
        // Both the main menu and the pause menu ask this question. In the main menu a No also puts
        // the banner and the fader away; in a level they stay, since the pause menu is still open.
        const bool mainMenu = CurrentLevelId() == LevelIds::Menu;
        EnableActive(FindObject("PauseResumeButton"));
        Enable(FindObject("PauseHTPButton"));
        Enable(FindObject("PauseQuitButton"));
        if (mainMenu) {
            EnableActive(FindObject("StartButton"));
            Enable(FindObject("HowButton"));
            Enable(FindObject("QuitButton"));
        }
        Disable(FindObject("YesButton"));
        Disable(owner);
        // The confirmation's own button must not take the next press from the menu.
        Disable(FindObject("Confirmation"));
        if (mainMenu) {
            Disable(FindObject("PauseBanner"));
            Disable(FindObject("Fater"));
        }
    } else {
        SendToEngine(naviLevel);
    }
}

// With no pause menu open, or with its toggle locked, this marks the game as paused and brings up
// the three pause buttons with resume selected.
void NaviButton::Escape() {
    SetLock();
    PauseScript* pause = ThePauseScript();
    // Esc closes an open pause menu whichever of the pause script and this button runs first.
    if (pause && pause->paused && !pause->toggleLocked) {
        pause->Resume();
        return;
    }
    if (pause) {
        pause->paused = true;
        pause->LockToggle();
    }
    EnableActive(FindObject("PauseResumeButton"));
    Enable(FindObject("PauseHTPButton"));
    Enable(FindObject("PauseQuitButton"));
}

void NaviButton::WaitToCloseHowToPlay() {
    bool pressed = false;
    // A press of a key from 8 to 254, or of a code from 0 to 31 on either pad, closes the screen;
    // both scans stop at the first hit.
    for (int key = 8; key <= 254 && !pressed; ++key) pressed = KeyPressed(key);
    for (int code = 0; code <= 31 && !pressed; ++code) {
        for (int pad = 0; pad <= 1 && !pressed; ++pad) pressed = ControllerButtonTriggered(pad, code);
    }
    if (!pressed) return;
    Sprite* screen = FindObject("HowToPlayScreen")->GetComponent<Sprite>();
    if (!screen || !screen->enabled) return;
    screen->enabled = false;
    ScaleSnowflakes(2.0f);
    // This button gives up the selection before the menu comes back, because Enable would leave it
    // active beside the newly selected one.
    isActive = false;
    lookShown = false;
    // The main menu's and the pause menu's buttons are both asked for, so the screen need not know
    // which menu opened it; Enable skips an object that is not there.
    EnableActive(FindObject("StartButton"));
    Enable(FindObject("HowButton"));
    Enable(FindObject("QuitButton"));
    EnableActive(FindObject("PauseResumeButton"));
    Enable(FindObject("PauseHTPButton"));
    Enable(FindObject("PauseQuitButton"));
    // The press that closed the screen is not also a confirm or a pause toggle: a held pad
    // button would confirm the button under it, a held Esc would resume the game.
    SetLock();
    if (PauseScript* pause = ThePauseScript()) pause->LockToggle();
}

}  // namespace Engine
