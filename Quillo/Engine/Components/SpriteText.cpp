#include "Components/SpriteText.h"

#include "Core/CoreEngine.h"
#include "Graphics/Graphic.h"

namespace Engine {

void SetText(SpriteText* text, const std::string& value) {
    if (text) text->text = value;
}

void SetupText(SpriteText* text, const std::string& fontPath, int pixelSize, const std::string& value,
               const Vec3& colour) {
    if (!text) return;
    if (Graphic* graphic = gCoreEngine ? gCoreEngine->GetSystem<Graphic>() : nullptr)
        // A font already loaded at that size this level is shared rather than made again.
        text->fontIndex = graphic->fonts.FindOrLoadFont(fontPath, pixelSize);
    text->fontSize = pixelSize;
    text->text = value;
    text->colorR = colour.x;
    text->colorG = colour.y;
    text->colorB = colour.z;
}

}  // namespace Engine
