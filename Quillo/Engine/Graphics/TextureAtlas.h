#pragma once

#include <string>
#include <vector>

#include "Core/Math.h"
#include "Graphics/Mesh.h"

namespace Engine {

// One named frame of a sprite sheet.
struct AtlasEntry {
    std::string name;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    Mesh mesh;      // quad spanning (w / width, h / height) of the sheet
    Vec2 uvOffset;  // (x / width, y / height)
};

// One description file of "../Data/Art/Spritesheet/".
struct TextureAtlas {
    unsigned int texture = 0;
    std::string imagePath;  // relative to "../Data/Art/Spritesheet/"
    int width = 0;
    int height = 0;
    std::vector<AtlasEntry> entries;
};

// Parses one description; texture 0, meshes and offsets not built.
TextureAtlas LoadTextureAtlas(const std::string& path);
// As above; false with a message when the file does not parse, lacks "TextureAtlas" or has a zero size.
bool ReadTextureAtlas(const std::string& path, TextureAtlas& atlas);
// Names read as descriptions: any text, one character, then "xml" at the end.
bool IsAtlasDescriptionName(const std::string& name);
// The texture offset of an entry in its sheet.
Vec2 AtlasEntryOffset(const TextureAtlas& atlas, const AtlasEntry& entry);
// The texture span of an entry (w / width, h / height).
Vec2 AtlasEntrySpan(const TextureAtlas& atlas, const AtlasEntry& entry);

}  // namespace Engine
