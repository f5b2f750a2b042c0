/*
 * Holds what is needed to draw an object's image, either as an atlas frame or as one cell of a
 * grid sheet. Source, grid size, tint and similar settings are registered properties; texture,
 * mesh, offsets and timers are working state outside the property table.
 */
#pragma once

#include <string>

#include "Core/Component.h"
#include "Core/Math.h"
#include "Graphics/Mesh.h"

namespace Engine {

class Sprite : public Component {
    QUILLO_COMPONENT(Sprite, 5)
public:
    float tintRed = 0.0f;
    float tintGreen = 0.0f;
    float tintBlue = 0.0f;
    float transparency = 1.0f;
    Mesh mesh;
    unsigned int textureId = 0;
    std::string atlasImage;
    // Offset of the current atlas frame; grid sheets use sheetOffset instead.
    Vec2 frameOffset;
    std::string spriteSource;
    int32_t animationFramesX = 0;
    int32_t animationFramesY = 0;
    float animationDelay = 0.0f;
    bool enabled = true;
    bool atlasFrame = false;
    // True in grid mode: SetupSpriteSheet sets it and SetSpriteSource clears it.
    bool animationSet = false;
    float frameTimer = 1.0f / 60.0f;
    float frameDelay = 0.0f;
    bool selected = false;
    Vec2 sheetOffset;
    Vec2 sheetStep;
    // Origin that SetSheetFrame adds to cell number times sheetStep.
    Vec2 sheetBase;
    float sheetTimer = 0.0f;
    bool sheetStarted = false;

    explicit Sprite(GameObject* owner = nullptr) : Component(owner) { Register(); }

private:
    void Register() {
        RegisterProperty("spriteSource", spriteSource);
        RegisterProperty("animationDelay", animationDelay);
        RegisterProperty("animationFramesX", animationFramesX);
        RegisterProperty("animationFramesY", animationFramesY);
        RegisterProperty("animationSet", animationSet);
        RegisterProperty("enabled", enabled);
        RegisterProperty("transparency", transparency);
        RegisterProperty("tintRed", tintRed);
        RegisterProperty("tintGreen", tintGreen);
        RegisterProperty("tintBlue", tintBlue);
    }
};

// Sets the source and leaves grid mode; the renderer resolves it at its next binding.
bool SetSpriteSource(Sprite* sprite, const std::string& name);

}  // namespace Engine
