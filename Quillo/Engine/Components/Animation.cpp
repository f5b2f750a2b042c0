/*
 * Drives two kinds of sprite animation. Atlas animations keep their frame offsets in an Animation
 * record and are stepped by the play functions, with a timer owned by the caller. Sheet animations
 * keep all their state in the sprite: SetupSpriteSheet prepares the grid, then StepSheetFrame or
 * SetSheetFrame moves the offset within it. Both use the engine's frame time, so the play and step
 * functions are meant to be called once per frame.
 */
#include "Components/Animation.h"

#include "Components/Sprite.h"
#include "Core/CoreEngine.h"
#include "Core/GameObject.h"
#include "Graphics/Graphic.h"
#include "Time/FrameClock.h"

namespace Engine {

namespace {

Sprite* SpriteOf(GameObject* object) { return object ? object->GetComponent<Sprite>() : nullptr; }

// The texture and mesh are copied along with the frames, so two animations from different atlases
// can take turns on one sprite.
void CopyLook(Sprite* sprite, const Animation& animation) {
    if (!sprite) return;
    sprite->textureId = animation.textureId;
    sprite->mesh = animation.mesh;
}

Graphic* Renderer() { return gCoreEngine ? gCoreEngine->GetSystem<Graphic>() : nullptr; }

}  // namespace

// Collects the offset of each atlas entry whose name contains the key, in atlas and entry order,
// not sorted by name. There is a single texture and mesh for the whole animation, taken from the
// last match. With no renderer or no match the frame list stays empty.
Animation LoadAtlasAnimation(const std::string& key, GameObject* object) {
    Animation animation;
    Graphic* graphic = Renderer();
    if (!graphic) return animation;
    Sprite* sprite = SpriteOf(object);
    bool sourceSet = false;
    for (const TextureAtlas& atlas : graphic->atlases) {
        for (const AtlasEntry& entry : atlas.entries) {
            if (entry.name.find(key) == std::string::npos) continue;
            // Only the first match names the sprite's source, in step with frame 0 being shown
            // below.
            if (sprite && !sourceSet) {
                sprite->spriteSource = entry.name;
                sourceSet = true;
            }
            animation.frames.push_back(entry.uvOffset);
            animation.textureId = atlas.texture;
            animation.mesh = entry.mesh;
        }
    }
    if (sprite && !animation.frames.empty()) sprite->frameOffset = animation.frames[0];
    return animation;
}

// Shows the frame at index, then advances it, so index is the next frame to show. With three
// frames, successive steps show 0, 1 and 2, and the third returns true with index 3; the step
// after that shows frame 0 again and sets index to 1. Calls made while the timer runs return
// false.
bool PlayAnimationForward(GameObject* object, float& timer, float delay, Animation& animation) {
    if (timer > 0.0f) {
        timer -= static_cast<float>(gFrameTime);
        return false;
    }
    Sprite* sprite = SpriteOf(object);
    CopyLook(sprite, animation);
    const int count = static_cast<int>(animation.frames.size());
    bool result = false;
    if (animation.index >= 0 && animation.index < count) {
        if (sprite) sprite->frameOffset = animation.frames[animation.index];
        ++animation.index;
        result = animation.index == count;
    } else {
        if (count > 0 && sprite) sprite->frameOffset = animation.frames[0];
        animation.index = 1;
    }
    timer = delay;
    return result;
}

bool PlayAnimationBackward(GameObject* object, float& timer, float delay, Animation& animation) {
    if (timer > 0.0f) {
        timer -= static_cast<float>(gFrameTime);
        return false;
    }
    Sprite* sprite = SpriteOf(object);
    const int count = static_cast<int>(animation.frames.size());
    // An index past the end (a record changed by hand, or emptied) steps back from the last frame.
    if (animation.index > count) animation.index = count;
    // The index is lowered before it is used. After a full forward run of three frames it is 3, so
    // the steps show 2, 1 and 0, and the last returns true.
    if (animation.index > 0) {
        CopyLook(sprite, animation);
        --animation.index;
        if (sprite) sprite->frameOffset = animation.frames[animation.index];
        timer = delay;
        return animation.index == 0;
    }
    animation.index = count - 1;
    if (animation.index >= 0 && sprite) sprite->frameOffset = animation.frames[animation.index];
    --animation.index;
    timer = delay;
    return false;
}

// Shows frame 0 at once and leaves index at 0, so the next forward step, after the delay, shows
// frame 0 once more.
void ResetAnimation(GameObject* object, float& timer, float delay, Animation& animation) {
    Sprite* sprite = SpriteOf(object);
    CopyLook(sprite, animation);
    animation.index = 0;
    if (sprite && !animation.frames.empty()) sprite->frameOffset = animation.frames[0];
    timer = delay;
}

void SetAnimationFrame(GameObject* object, Animation& animation, unsigned int frame) {
    Sprite* sprite = SpriteOf(object);
    CopyLook(sprite, animation);
    // A frame past the end changes neither the offset nor the index, though the texture and mesh
    // are already set.
    if (frame < animation.frames.size()) {
        if (sprite) sprite->frameOffset = animation.frames[frame];
        animation.index = static_cast<int>(frame);
    }
}

void SetupSpriteSheet(Sprite* sprite, int columns, int rows, const std::string& name, float delay) {
    if (!sprite) return;
    sprite->animationFramesX = columns;
    sprite->animationFramesY = rows;
    sprite->spriteSource = name;
    // A grid of fewer than one cell is taken as one cell.
    const int c = columns < 1 ? 1 : columns;
    const int r = rows < 1 ? 1 : rows;
    // One cell's share of the texture: 4 columns and 2 rows give a step of 0.25 by 0.5.
    sprite->sheetStep = Vec2(1.0f / static_cast<float>(c), 1.0f / static_cast<float>(r));
    sprite->sheetOffset = Vec2(0.0f, 0.0f);
    sprite->sheetBase = Vec2(0.0f, 0.0f);
    sprite->animationDelay = delay;
    sprite->sheetTimer = 0.0f;
    if (Graphic* graphic = Renderer()) sprite->mesh = graphic->GetCellMesh(c, r);
    sprite->animationSet = true;
}

void StepSheetFrame(Sprite* sprite, float delay) {
    if (!sprite) return;
    // Runs once per sprite and starts the offset one cell past the last column and row: 4 columns
    // of 0.25 give x = 1.0.
    if (!sprite->sheetStarted) {
        sprite->sheetStarted = true;
        sprite->sheetOffset = Vec2(static_cast<float>(sprite->animationFramesX) * sprite->sheetStep.x,
                                   static_cast<float>(sprite->animationFramesY) * sprite->sheetStep.y);
    }
    // This timer counts up to the delay, while the atlas timers count down to zero.
    if (delay > sprite->sheetTimer) {
        sprite->sheetTimer += static_cast<float>(gFrameTime);
        return;
    }
    sprite->sheetTimer = 0.0f;
    if (sprite->sheetOffset.x < sprite->sheetBase.x)
        sprite->sheetOffset.x =
            static_cast<float>(sprite->animationFramesX - 1) * sprite->sheetStep.x + sprite->sheetBase.x;
    else
        sprite->sheetOffset.x -= sprite->sheetStep.x;
}

// Moves one axis and leaves the other alone: cell 2 of 4 columns gives x = 0.5 plus the base.
void SetSheetFrame(Sprite* sprite, int cell, bool vertical) {
    if (!sprite) return;
    if (vertical)
        sprite->sheetOffset.y = static_cast<float>(cell) * sprite->sheetStep.y + sprite->sheetBase.y;
    else
        sprite->sheetOffset.x = static_cast<float>(cell) * sprite->sheetStep.x + sprite->sheetBase.x;
}

}  // namespace Engine
