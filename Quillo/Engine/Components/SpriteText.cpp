#include "Components/SpriteText.h"

namespace Engine {

void SetText(SpriteText* text, const std::string& value) {
    if (text) text->text = value;
}

void SetupText(SpriteText* text, const std::string& fontPath, int pixelSize, const std::string& value,
               const Vec3& colour) {
    if (!text) return;
    text->fontSize = pixelSize;
    text->text = value;
    text->colorR = colour.x;
    text->colorG = colour.y;
    text->colorB = colour.z;
}

}  // namespace Engine
