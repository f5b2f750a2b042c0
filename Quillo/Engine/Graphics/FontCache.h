#pragma once

#include <map>
#include <string>
#include <vector>

#include "Core/Math.h"

namespace Engine {

struct Glyph {
    unsigned int texture = 0;  // coverage in the red channel, rows top first
    Vec2 size;                 // bitmap width and rows
    Vec2 bearing;              // bitmap left and top
    unsigned int advance = 0;  // 1/64 pixel
};

using Font = std::map<signed char, Glyph>;

// One glyph placed by the text layout, in world units (bottom-left corner and size).
struct GlyphQuad {
    unsigned int texture = 0;
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
};

constexpr const char* kDefaultFontPath = "../Data/Fonts/arial.ttf";
constexpr int kDefaultFontSize = 15;

class FontCache {
public:
    std::vector<Font> fonts;
    // Index of the new font, or 0 when it could not be made.
    int LoadFont(const std::string& path, int size);
    // The font of that file and size loaded since the last Reset, else a newly loaded one.
    int FindOrLoadFont(const std::string& path, int size);
    // Drops every font and loads the default font again as font 0; false when that fails.
    bool Reset();
    void RenderText(const std::string& text, int font, float x, float y, float r, float g, float b, float scale,
                    float alpha);
    // Places the glyphs of a text; false (with a message) for an index the cache does not hold.
    bool LayoutText(const std::string& text, int font, float x, float y, float scale, std::vector<GlyphQuad>& out);
    // Deletes every glyph texture and drops the fonts.
    void Clear();

private:
    std::vector<std::pair<std::string, int>> sources;  // file and size of each font
};

}  // namespace Engine
