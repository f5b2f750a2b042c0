/*
 * Reads sprite sheet descriptions from XML and turns pixel rectangles into texture coordinates.
 * ReadTextureAtlas finds the TextureAtlas element, takes its image path and size, then makes an
 * AtlasEntry of each usable child, whatever the child's element name. A bad sheet size rejects the
 * whole file, while a bad entry is dropped alone. AtlasEntryOffset and AtlasEntrySpan divide by
 * the sheet size, so they need an atlas that was read successfully.
 */
#include "Graphics/TextureAtlas.h"

#include <tinyxml2.h>

#include <iostream>
#include <limits>
#include <regex>

#include "Serialization/PropertyText.h"
#include "Serialization/XmlFile.h"

namespace Engine {

namespace {

// Reads a size or position attribute like atoi (no number gives 0); false for a negative number or one
// beyond int, which is never wrapped.
bool ReadCount(const tinyxml2::XMLElement* e, const char* name, int& value) {
    const char* text = e->Attribute(name);
    int64_t read = 0;
    if (!ReadIntegerTextInRange(text, 0, std::numeric_limits<int>::max(), read)) return false;
    value = static_cast<int>(read);
    return true;
}

// Gives the messages printable text for a missing attribute, as a null char pointer must not be
// streamed.
const char* AttributeText(const tinyxml2::XMLElement* e, const char* name) {
    const char* text = e->Attribute(name);
    return text ? text : "";
}

// The first element of that name in document order.
const tinyxml2::XMLElement* FindElement(const tinyxml2::XMLElement* e, const char* name) {
    // Searches depth first: an element, then its children, then its next sibling, so the wanted
    // element may sit at any depth.
    for (; e; e = e->NextSiblingElement()) {
        if (std::string(e->Name()) == name) return e;
        if (const tinyxml2::XMLElement* inner = FindElement(e->FirstChildElement(), name)) return inner;
    }
    return nullptr;
}

}  // namespace

bool ReadTextureAtlas(const std::string& path, TextureAtlas& atlas) {
    // Clears what the caller's atlas held, so a failed read leaves an empty atlas.
    atlas = TextureAtlas();
    tinyxml2::XMLDocument doc;
    std::string problem;
    if (LoadXmlFile(path, doc, problem) != XmlLoad::Ok) {
        std::cout << "Texture atlas " << path << " " << problem << ", skipped\n";
        return false;
    }
    const tinyxml2::XMLElement* root = FindElement(doc.FirstChildElement(), "TextureAtlas");
    if (!root) {
        std::cout << "Texture atlas " << path << " has no TextureAtlas element, skipped\n";
        return false;
    }
    const char* image = root->Attribute("imagePath");
    atlas.imagePath = image ? image : "";
    struct Size {
        const char* key;
        int* value;
    } sizes[] = {{"width", &atlas.width}, {"height", &atlas.height}};
    for (const Size& size : sizes) {
        if (!ReadCount(root, size.key, *size.value)) {
            std::cout << "Texture atlas " << path << " has the " << size.key << " \"" << AttributeText(root, size.key)
                      << "\" (negative or too large), skipped\n";
            // The image path, and perhaps the width, are already set by now and must not outlast
            // the failure.
            atlas = TextureAtlas();
            return false;
        }
    }
    // Zero would become a divisor in AtlasEntryOffset and AtlasEntrySpan.
    if (atlas.width == 0 || atlas.height == 0) {
        std::cout << "Texture atlas " << path << " has a width or height of 0, skipped\n";
        atlas = TextureAtlas();
        return false;
    }
    int index = 0;
    // index counts skipped children too, so a message gives the child's place under the root, from
    // 0.
    for (const tinyxml2::XMLElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement(), ++index) {
        AtlasEntry entry;
        const char* n = e->Attribute("n");
        entry.name = n ? n : "";
        // An empty name would lie inside every sprite source and bind them all to this frame.
        if (entry.name.empty()) {
            std::cout << "Texture atlas " << path << ": entry " << index << " has no name, skipped\n";
            continue;
        }
        bool usable = true;
        struct Field {
            const char* key;
            int* value;
        } fields[] = {{"x", &entry.x}, {"y", &entry.y}, {"w", &entry.w}, {"h", &entry.h}};
        for (const Field& field : fields) {
            if (ReadCount(e, field.key, *field.value)) continue;
            std::cout << "Texture atlas " << path << ": entry \"" << entry.name << "\" has " << field.key << " \""
                      << AttributeText(e, field.key) << "\" (negative or too large), skipped\n";
            usable = false;
            break;
        }
        if (usable) atlas.entries.push_back(std::move(entry));
    }
    return true;
}

TextureAtlas LoadTextureAtlas(const std::string& path) {
    TextureAtlas atlas;
    ReadTextureAtlas(path, atlas);
    return atlas;
}

bool IsAtlasDescriptionName(const std::string& name) {
    // Compiled once, on the first call. The match covers the whole name and is case-sensitive:
    // "hero.xml" passes, "hero.XML" and "hero.xml.bak" do not.
    static const std::regex pattern("(.*?)(.xml)");
    return std::regex_match(name, pattern);
}

Vec2 AtlasEntryOffset(const TextureAtlas& atlas, const AtlasEntry& entry) {
    // Converted to float before dividing, as integer division would give 0 for positions inside
    // the sheet. x = 64, y = 32 in a 256 by 128 sheet gives (0.25, 0.25).
    return Vec2(static_cast<float>(entry.x) / static_cast<float>(atlas.width),
                static_cast<float>(entry.y) / static_cast<float>(atlas.height));
}

Vec2 AtlasEntrySpan(const TextureAtlas& atlas, const AtlasEntry& entry) {
    return Vec2(static_cast<float>(entry.w) / static_cast<float>(atlas.width),
                static_cast<float>(entry.h) / static_cast<float>(atlas.height));
}

}  // namespace Engine
