/*
 * Holds a text, its font and its look for one object. Only the string and colour are registered
 * properties, so the font has to be chosen in code through SetupText.
 */
#pragma once

#include <string>

#include "Core/Component.h"
#include "Core/Math.h"

namespace Engine {

class SpriteText : public Component {
    QUILLO_COMPONENT(SpriteText, 6)
public:
    bool visible = true;
    float scale = 1.0f;
    int32_t fontSize = 24;
    float alpha = 1.0f;
    std::string text;
    // Index from the renderer's font cache; SetupText leaves it unchanged when there is no
    // renderer.
    int32_t fontIndex = 0;
    Vec3 position;
    float colorR = 1.0f;
    float colorG = 1.0f;
    float colorB = 1.0f;

    explicit SpriteText(GameObject* owner = nullptr) : Component(owner) { Register(); }

private:
    void Register() {
        RegisterProperty("text", text);
        RegisterProperty("colorR", colorR);
        RegisterProperty("colorG", colorG);
        RegisterProperty("colorB", colorB);
    }
};

// Replaces only the string, so font and colour stay; null is ignored.
void SetText(SpriteText* text, const std::string& value);
// Loads the font into the renderer's font cache and sets size, text and colour.
void SetupText(SpriteText* text, const std::string& fontPath, int pixelSize, const std::string& value,
               const Vec3& colour);

}  // namespace Engine
