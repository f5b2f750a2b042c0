// Sprite-sheet descriptions.
#include <cmath>

#include "FuzzSupport.h"
#include "Graphics/TextureAtlas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuilloFuzz::EnterSandbox();
    QuilloFuzz::WriteDataFile("Art/Spritesheet/Fuzz.xml", data, size);
    Engine::TextureAtlas atlas;
    if (!Engine::ReadTextureAtlas("../Data/Art/Spritesheet/Fuzz.xml", atlas)) {
        // Entries parsed before a refusal must not stay behind in the atlas.
        QuilloFuzz::Require(atlas.entries.empty(), "a refused atlas has no entries");
        return 0;
    }
    // Checked ahead of the loop, which passes the atlas size on to the offset and span
    // calculations.
    QuilloFuzz::Require(atlas.width > 0 && atlas.height > 0, "an atlas has a size");
    for (const Engine::AtlasEntry& entry : atlas.entries) {
        QuilloFuzz::Require(!entry.name.empty(), "every entry has a name");
        // Zero is allowed here, so an entry may have an empty rectangle and must still give finite
        // coordinates below.
        QuilloFuzz::Require(entry.x >= 0 && entry.y >= 0 && entry.w >= 0 && entry.h >= 0, "no negative numbers");
        Engine::Vec2 offset = Engine::AtlasEntryOffset(atlas, entry);
        Engine::Vec2 span = Engine::AtlasEntrySpan(atlas, entry);
        // isfinite rejects both NaN and infinity.
        QuilloFuzz::Require(std::isfinite(offset.x) && std::isfinite(offset.y) && std::isfinite(span.x) &&
                                std::isfinite(span.y),
                            "texture coordinates are finite");
    }
    return 0;
}
