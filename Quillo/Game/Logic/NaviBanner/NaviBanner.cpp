/*
 * Slides a banner down into view and, when its centre passes below the camera's, places the
 * caption and buttons on it. Open puts the banner above the view and sets it moving; Update then
 * lowers it, darkens the fader and unrolls the scroll until LayOut ends the slide. Sizes and
 * offsets in the layout are window pixels times the zoom, so the menu keeps its size on screen at
 * any zoom. Buttons go into the shared gNavigableButtons list in the order they are laid out.
 */
#include "Game/Logic/NaviBanner/NaviBanner.h"

#include <iostream>

#include "Game/Logic/NaviButton/NaviButton.h"
#include "Game/Shared/LevelIds.h"
#include "Game/Shared/Navigation.h"
#include "Game/Shared/ObjectParts.h"

namespace Engine {

namespace {

constexpr float kSlidePerFrame = 12.5f;
constexpr float kOpenHeight = 700.0f;
constexpr float kScrollDelay = 0.06f;
constexpr float kCaptionTilt = -0.17453294f;  // -10 degrees

// The window in pixels, the zoom and the camera centre the banner lays itself out by.
struct View {
    float w = 0.0f, h = 0.0f, zoom = 1.0f;
    Vec2 centre;
};

View CurrentView() {
    int width = 0, height = 0;
    WindowSize(width, height);
    View view;
    view.w = static_cast<float>(width);
    view.h = static_cast<float>(height);
    view.zoom = Zoom();
    view.centre = CameraCentre();
    return view;
}

// Switches a laid-out button on; its look is put on afresh.
NaviButton* ShowButton(GameObject* object, bool active) {
    NaviButton* button = object ? object->GetComponent<NaviButton>() : nullptr;
    if (button) {
        button->isDisabled = false;
        button->isActive = active;
        button->lookShown = false;
    }
    if (Sprite* sprite = SpriteOf(object)) sprite->enabled = true;
    return button;
}

// Objects that are missing or have no NaviButton are left out, so entries added here can be relied
// on to have one.
void List(GameObject* object) {
    if (object && object->GetComponent<NaviButton>()) gNavigableButtons.push_back(object);
}

}  // namespace

bool NaviBanner::Initialize() {
    scroll = LoadAtlasAnimation("emptyScroll", owner);
    if (CurrentLevelId() == LevelIds::One) std::cout << "pause menu scroll init" << std::endl;
    // The caption stays hidden during the slide; LayOut shows it again.
    if (Sprite* caption = SpriteOf(FindObject("GamePausedTxt"))) caption->enabled = false;
    laidOut = false;
    return true;
}

bool NaviBanner::Update() {
    Transform* transform = TransformOf(owner);
    if (!transform) return true;
    if (opening) {
        // Cleared during each slide so that a banner opened a second time is laid out again.
        laidOut = false;
        transform->translation.y -= kSlidePerFrame;
        // Adds about 0.29 per second to the fader, starting from the zero that ShowFader sets.
        if (Sprite* fader = SpriteOf(FindObject("Fater")))
            fader->transparency += static_cast<float>(FrameTime()) / 3.5f;
        // Once the scroll has played through, unrolled stops it from being advanced further, even
        // if the banner is still sliding.
        if (!unrolled && PlayAnimationForward(owner, scrollTimer, kScrollDelay, scroll)) unrolled = true;
    }
    // The slide moves by frames, not by time: from 700 above a still camera at 12.5 a frame, the
    // banner is level after 56 updates and laid out on the 57th, because the test needs it
    // strictly below.
    if (CameraCentre().y > transform->translation.y && !laidOut) LayOut();
    return true;
}

// Open does not reset unrolled, so this has to run between two openings for the scroll to unroll
// again.
void NaviBanner::RollUp() {
    unrolled = false;
    ResetAnimation(owner, scrollTimer, 0.01f, scroll);
}

// False means a null object and nothing else; an object without a NaviBanner is still shown and
// placed. In a window 900 high at zoom 1 the banner becomes 900 by 600.
bool NaviBanner::Open(GameObject* object) {
    if (!object) return false;
    if (NaviBanner* banner = object->GetComponent<NaviBanner>()) {
        banner->opening = true;
        banner->eventFlag = true;
    }
    if (Sprite* sprite = SpriteOf(object)) sprite->enabled = true;
    if (Transform* transform = TransformOf(object)) {
        const View view = CurrentView();
        transform->translation.x = view.centre.x;
        transform->translation.y = view.centre.y + kOpenHeight;
        transform->scale.x = view.h * view.zoom;
        transform->scale.y = view.h / 1.5f * view.zoom;
    }
    return true;
}

void NaviBanner::ShowFader(GameObject* object) {
    if (!object) return;
    if (Sprite* sprite = SpriteOf(object)) {
        sprite->enabled = true;
        // Starts fully clear, so the darkening in Update builds up from nothing.
        sprite->transparency = 0.0f;
    }
    if (Transform* transform = TransformOf(object)) {
        const View view = CurrentView();
        transform->translation.x = view.centre.x;
        transform->translation.y = view.centre.y;
        transform->scale.x = view.w * view.zoom;
        transform->scale.y = view.h * view.zoom;
    }
}

void NaviBanner::LayOut() {
    opening = false;
    laidOut = true;
    const View view = CurrentView();
    const float w = view.w, h = view.h;
    const float zoom = view.zoom;
    const Vec2 centre = view.centre;
    const bool mainMenu = CurrentLevelId() == LevelIds::Menu;

    // In the main menu the entries already listed are kept, and the buttons below are added after
    // them.
    if (!mainMenu) gNavigableButtons.clear();

    if (mainMenu) {
        if (NaviButton* confirmation = FindObject("Confirmation")->GetComponent<NaviButton>()) {
            confirmation->isDisabled = false;
            confirmation->isActive = true;
        }
        GameObject* yes = FindObject("YesButton");
        ShowButton(yes, true);
        Transform* yesPlace = TransformOf(yes);
        if (yesPlace) {
            yesPlace->translation.x = centre.x - w / 10.0f * zoom;
            yesPlace->translation.y = centre.y + h / 25.0f * zoom;
            yesPlace->scale.x = h / 2.5f * zoom;
            yesPlace->scale.y = h / 5.0f * zoom;
        }
        List(yes);
        GameObject* no = FindObject("NoButton");
        ShowButton(no, false);
        if (Transform* noPlace = TransformOf(no); noPlace && yesPlace) {
            noPlace->translation.x = yesPlace->translation.x;
            // Half a button's scale apart: at a window height of 900 and zoom 1 the scale is 180,
            // so this one sits 90 lower.
            noPlace->translation.y = yesPlace->translation.y - yesPlace->scale.y / 2.0f;
            noPlace->scale.x = yesPlace->scale.x;
            noPlace->scale.y = yesPlace->scale.y;
        }
        List(no);
    }

    Transform* own = TransformOf(owner);
    GameObject* caption = FindObject("GamePausedTxt");
    if (Sprite* sprite = SpriteOf(caption)) sprite->enabled = true;
    // Sized and placed from the banner itself: one of 900 by 600 gets a caption of 450 by 150,
    // centred 150 above the banner's middle.
    if (Transform* place = TransformOf(caption); place && own) {
        place->scale.x = own->scale.x * 0.5f;
        place->scale.y = own->scale.y * 0.25f;
        place->translation.x = own->translation.x;
        place->translation.y = own->translation.y + own->scale.y * 0.25f;
        place->rotation = kCaptionTilt;
    }

    GameObject* resume = FindObject("PauseResumeButton");
    ShowButton(resume, true);
    Transform* resumePlace = TransformOf(resume);
    if (resumePlace) {
        resumePlace->scale.x = h / 2.5f * zoom;
        resumePlace->scale.y = h / 5.0f * zoom;
        resumePlace->translation.x = centre.x;
        resumePlace->translation.y = centre.y + h / 30.0f * zoom;
    }
    List(resume);
    const char* const below[] = {"PauseHTPButton", "PauseQuitButton"};
    for (int i = 0; i < 2; ++i) {
        GameObject* button = FindObject(below[i]);
        ShowButton(button, false);
        // These two copy the resume button's size and column, so it has to be placed first;
        // without it they stay where they were.
        if (Transform* place = TransformOf(button); place && resumePlace) {
            place->scale.x = resumePlace->scale.x;
            place->scale.y = resumePlace->scale.y;
            place->translation.x = resumePlace->translation.x;
            // At a window height of 900 and zoom 1, resume sits 30 above the centre with a scale
            // of 180, which puts these two 60 and 150 below the centre.
            place->translation.y = resumePlace->translation.y - resumePlace->scale.y * 0.5f * static_cast<float>(i + 1);
        }
        List(button);
    }
}

}  // namespace Engine
