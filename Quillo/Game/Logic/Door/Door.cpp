/*
 * Moves a door on a time budget: a request starts the movement, the atlas frames step while time
 * remains, and open flips only when it runs out. The body follows open, so an opening door stays
 * solid until the movement is over and a closing one stays passable until then. Without frames the
 * timing is the same and only the picture stands still.
 */
#include "Game/Logic/Door/Door.h"

#include <iostream>

#include "Game/Shared/ObjectParts.h"

namespace Engine {

bool Door::Initialize() {
    sprite = owner ? owner->GetComponent<Sprite>() : nullptr;
    body = owner ? owner->GetComponent<RigidBody>() : nullptr;
    animationTime = 1.0;
    LoadFrames();
    if (frames.empty())
        std::cout << "Door \"" << (owner ? owner->name : std::string()) << "\" has no frames: it keeps its look"
                  << std::endl;
    return true;
}

void Door::LoadFrames() {
    const bool horizontal = owner && owner->name.find("DoorHorizontal") != std::string::npos;
    frames = LoadAtlasAnimation(horizontal ? "doorH" : "doorvertical", nullptr).frames;
    sprite = owner ? owner->GetComponent<Sprite>() : nullptr;
    if (frames.empty()) return;
    frameIndex = 0;
    if (sprite) sprite->frameOffset = frames[0];
    // Half a frame time makes the timed steps act on every second call: at a steady 0.016 the
    // timer goes from 0.008 to -0.008, and the next call steps and resets it.
    framePeriod = frameTimer = static_cast<float>(FrameTime()) * 0.5f;
}

void Door::Show(unsigned int index) {
    ShowFrame(sprite, frames, index);
}

void Door::SetFrame(unsigned int index) {
    if (frames.empty()) return;
    if (index > LastFrame()) index = LastFrame();
    frameIndex = index;
    Show(index);
}

void Door::StepFrameForward() {
    if (frames.empty()) return;
    // The index is raised after showing, so it can stand one past the end: with 4 frames it
    // reaches 4, and the next call brings it back to 3.
    if (frameIndex > LastFrame()) {
        frameIndex = LastFrame();
        Show(frameIndex);
        return;
    }
    Show(frameIndex);
    ++frameIndex;
}

void Door::StepFrameForwardTimed() {
    if (frames.empty()) return;
    if (frameTimer > 0.0f) {
        frameTimer -= static_cast<float>(FrameTime());
        return;
    }
    StepFrameForward();
    frameTimer = framePeriod;
}

void Door::StepFrameBackward() {
    if (frames.empty()) return;
    if (frameTimer > 0.0f) {
        frameTimer -= static_cast<float>(FrameTime());
        return;
    }
    if (frameIndex > LastFrame()) frameIndex = LastFrame();
    Show(frameIndex);
    if (frameIndex > 0) --frameIndex;
    frameTimer = framePeriod;
}

bool Door::Update() {
    if (!body && owner) body = owner->GetComponent<RigidBody>();
    if (!body) return false;

    if (KeyDown('O')) toggleRequest = true;
    if (toggleRequest) {
        if (!animating) {
            eventFlag = true;
            moving = true;
        }
        // Cleared during a movement too, so a request made while animating is dropped, not queued.
        toggleRequest = false;
    }
    if (locked) moving = false;
    if (moving) {
        animationTime -= FrameTime();
        if (!animating) {
            if (open) {
                // Closing runs from the last frame down, wherever the opening left the index.
                frameIndex = LastFrame();
            } else {
                SetFrame(0);
            }
        }
        if (animationTime > 0.0) {
            animating = true;
            if (open)
                StepFrameBackward();
            else
                StepFrameForwardTimed();
        } else {
            moving = false;
            animating = false;
            open = !open;
            // Sets the budget of the next movement; the first one runs on the 1.0 from Initialize.
            animationTime = 40.0 * FrameTime();
        }
    }
    body->dynamicState = open ? RigidBody::kGhost : RigidBody::kStatic;
    return true;
}

}  // namespace Engine
