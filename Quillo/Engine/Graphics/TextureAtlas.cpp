#include "Graphics/TextureAtlas.h"

#include <tinyxml2.h>

#include <cstdlib>
#include <iostream>
#include <regex>

namespace Engine {

namespace {

int IntAttribute(const tinyxml2::XMLElement* e, const char* name) {
    const char* text = e->Attribute(name);
    return text ? std::atoi(text) : 0;
}

// The first element of that name in document order.
const tinyxml2::XMLElement* FindElement(const tinyxml2::XMLElement* e, const char* name) {
    for (; e; e = e->NextSiblingElement()) {
        if (std::string(e->Name()) == name) return e;
        if (const tinyxml2::XMLElement* inner = FindElement(e->FirstChildElement(), name)) return inner;
    }
    return nullptr;
}

}  // namespace

bool ReadTextureAtlas(const std::string& path, TextureAtlas& atlas) {
    atlas = TextureAtlas();
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS) {
        std::cout << "Texture atlas " << path << " does not parse: " << doc.ErrorStr() << ", skipped\n";
        return false;
    }
    const tinyxml2::XMLElement* root = FindElement(doc.FirstChildElement(), "TextureAtlas");
    if (!root) {
        std::cout << "Texture atlas " << path << " has no TextureAtlas element, skipped\n";
        return false;
    }
    const char* image = root->Attribute("imagePath");
    atlas.imagePath = image ? image : "";
    atlas.width = IntAttribute(root, "width");
    atlas.height = IntAttribute(root, "height");
    if (atlas.width == 0 || atlas.height == 0) {
        std::cout << "Texture atlas " << path << " has a width or height of 0, skipped\n";
        atlas = TextureAtlas();
        return false;
    }
    for (const tinyxml2::XMLElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        AtlasEntry entry;
        const char* n = e->Attribute("n");
        entry.name = n ? n : "";
        entry.x = IntAttribute(e, "x");
        entry.y = IntAttribute(e, "y");
        entry.w = IntAttribute(e, "w");
        entry.h = IntAttribute(e, "h");
        atlas.entries.push_back(entry);
    }
    return true;
}

TextureAtlas LoadTextureAtlas(const std::string& path) {
    TextureAtlas atlas;
    ReadTextureAtlas(path, atlas);
    return atlas;
}

bool IsAtlasDescriptionName(const std::string& name) {
    static const std::regex pattern("(.*?)(.xml)");
    return std::regex_match(name, pattern);
}

Vec2 AtlasEntryOffset(const TextureAtlas& atlas, const AtlasEntry& entry) {
    return Vec2(static_cast<float>(entry.x) / static_cast<float>(atlas.width),
                static_cast<float>(entry.y) / static_cast<float>(atlas.height));
}

Vec2 AtlasEntrySpan(const TextureAtlas& atlas, const AtlasEntry& entry) {
    return Vec2(static_cast<float>(entry.w) / static_cast<float>(atlas.width),
                static_cast<float>(entry.h) / static_cast<float>(atlas.height));
}

}  // namespace Engine
