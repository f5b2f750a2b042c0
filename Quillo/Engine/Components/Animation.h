/*
 * Declares the atlas animation record, the functions that play it and those for grid sheets. The
 * caller keeps both the record and the timer between calls, since the play functions store their
 * progress in them.
 */
#pragma once

#include <string>
#include <vector>

#include "Core/Math.h"
#include "Graphics/Mesh.h"

namespace Engine {

class GameObject;
class Sprite;

// Frames of the atlas entries whose names contain a key, played on an object's sprite.
struct Animation {
    unsigned int textureId = 0;
    Mesh mesh;
    std::vector<Vec2> frames;
    // Next frame for forward play; it equals the frame count once the last frame has been shown.
    int index = 0;
};

Animation LoadAtlasAnimation(const std::string& key, GameObject* object);
bool PlayAnimationForward(GameObject* object, float& timer, float delay, Animation& animation);
bool PlayAnimationBackward(GameObject* object, float& timer, float delay, Animation& animation);
void ResetAnimation(GameObject* object, float& timer, float delay, Animation& animation);
void SetAnimationFrame(GameObject* object, Animation& animation, unsigned int frame);

void SetupSpriteSheet(Sprite* sprite, int columns, int rows, const std::string& name, float delay);
void StepSheetFrame(Sprite* sprite, float delay);
void SetSheetFrame(Sprite* sprite, int cell, bool vertical);

}  // namespace Engine
