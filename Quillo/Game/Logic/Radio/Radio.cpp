/*
 * Picks one group of screen frames from the state of the lesson and the furnace and loops it on
 * the owner. Initialize looks both up by name and cuts the atlas frames; Update reads their state
 * anew each frame.
 */
#include "Game/Logic/Radio/Radio.h"

#include "Game/Logic/FurnaceLogic/FurnaceLogic.h"
#include "Game/Logic/SantaUI/SantaUI.h"

namespace Engine {

bool Radio::Initialize() {
    santaUI = FindObject("SantaUI")->GetComponent<SantaUI>();
    furnace = FindObject("Furnace")->GetComponent<FurnaceLogic>();
    BuildScreens();
    frameTimer = 0.0f;
    return true;
}

void Radio::BuildScreens() {
    allScreens = LoadAtlasAnimation("screen (", owner);
    screens.clear();
    // Only full groups are cut: with seven frames the starts 0 and 3 pass, but 6 + 3 exceeds 7, so
    // the last frame is dropped.
    for (size_t first = 0; first + kFramesPerScreen <= allScreens.frames.size(); first += kFramesPerScreen) {
        Animation group;
        group.textureId = allScreens.textureId;
        group.mesh = allScreens.mesh;
        group.frames.assign(allScreens.frames.begin() + static_cast<std::ptrdiff_t>(first),
                            allScreens.frames.begin() + static_cast<std::ptrdiff_t>(first + kFramesPerScreen));
        screens.push_back(group);
    }
}

bool Radio::Update() {
    // Opened doors outrank the furnace's recipe state.
    if (santaUI && santaUI->doorsOpened)
        screen = 0;
    else if (furnace)
        screen = furnace->recipeState;
    // A screen with no group of frames leaves the picture as it is.
    if (screen >= 0 && static_cast<size_t>(screen) < screens.size())
        PlayAnimationForward(owner, frameTimer, kFrameDelay, screens[static_cast<size_t>(screen)]);
    return true;
}

}  // namespace Engine
