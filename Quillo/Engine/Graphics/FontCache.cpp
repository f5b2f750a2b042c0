/*
 * Rasterises font files into one texture per character and draws text from them. LoadFont stores
 * the glyphs and their metrics, LayoutText turns a string into positioned quads without touching
 * OpenGL, and RenderText draws those quads through the Graphic system. The index of a font is its
 * place in the list, so fonts and sources must grow and shrink together.
 */
#include "Graphics/FontCache.h"

#include <GL/glew.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <iostream>

#include "Core/CoreEngine.h"
#include "Graphics/Graphic.h"

namespace Engine {

int FontCache::LoadFont(const std::string& path, int size) {
    FT_Library library;
    // Each load opens its own FreeType library, so each exit below has to close it again.
    if (FT_Init_FreeType(&library)) {
        std::cout << "fail to init" << std::endl;
        // 0 is also the index of the first font, so a caller that uses the result after a failure
        // gets that font if one is loaded.
        return 0;
    }
    FT_Face face;
    FT_Error error = FT_New_Face(library, path.c_str(), 0, &face);
    if (error) {
        std::cout << "Font failed to load, error: " << error << " (" << path << ")" << std::endl;
        FT_Done_FreeType(library);
        return 0;
    }
    // Sizes below 1 are refused before the cast, which would turn a negative size into a huge
    // unsigned one.
    error = size > 0 ? FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(size), 0) : FT_Err_Invalid_Pixel_Size;
    if (error) {
        std::cout << "Font failed to load, error: " << error << " (" << path << " at size " << size << ")"
                  << std::endl;
        FT_Done_Face(face);
        FT_Done_FreeType(library);
        return 0;
    }
    Font font;
    // Glyph rows are one byte per pixel and tightly packed. With the default alignment of 4, a row
    // 5 pixels wide would be read as 8 bytes and the picture would shear.
    if (GlReady()) glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int code = 0; code < 128; ++code) {
        // A code the face has no glyph for (control characters) draws nothing rather than the
        // face's missing-glyph box; the line feed keeps that box's metrics for its line step.
        if (code != '\n' && FT_Get_Char_Index(face, static_cast<FT_ULong>(code)) == 0) {
            font[static_cast<signed char>(code)] = Glyph();
            continue;
        }
        if (FT_Load_Char(face, static_cast<FT_ULong>(code), FT_LOAD_RENDER)) {
            std::cout << "ERROR::FREETYPE: Failed to load Glyph" << std::endl;
            continue;
        }
        const FT_GlyphSlot slot = face->glyph;
        Glyph glyph;
        // Without OpenGL the texture stays 0 but the metrics below are still stored, so layout
        // works headless.
        if (GlReady()) {
            glGenTextures(1, &glyph.texture);
            glBindTexture(GL_TEXTURE_2D, glyph.texture);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, slot->bitmap.width, slot->bitmap.rows, 0, GL_RED,
                         GL_UNSIGNED_BYTE, slot->bitmap.buffer);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        }
        glyph.size = Vec2(static_cast<float>(slot->bitmap.width), static_cast<float>(slot->bitmap.rows));
        glyph.bearing = Vec2(static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top));
        glyph.advance = static_cast<unsigned int>(slot->advance.x);
        font[static_cast<signed char>(code)] = glyph;
    }
    // A font whose line feed has no height would stack its lines; give it the font's line height.
    Glyph& lineFeed = font[static_cast<signed char>('\n')];
    // FreeType gives the height in 1/64 pixel: 1088 >> 6 is 17 pixels.
    if (lineFeed.size.y + lineFeed.bearing.y <= 0.0f && face->size)
        lineFeed.bearing.y = static_cast<float>(face->size->metrics.height >> 6);
    fonts.push_back(std::move(font));
    sources.emplace_back(path, size);
    if (GlReady()) {
        glBindTexture(GL_TEXTURE_2D, 0);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    }
    // The glyph uploads bound textures without telling the renderers, so their records no longer
    // hold.
    ForgetBoundTextures();
    // The face belongs to the library and is released before it.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return static_cast<int>(fonts.size()) - 1;
}

int FontCache::FindOrLoadFont(const std::string& path, int size) {
    for (size_t i = 0; i < sources.size() && i < fonts.size(); ++i)
        if (sources[i].first == path && sources[i].second == size) return static_cast<int>(i);
    // A failed load leaves no entry in sources, so the next request tries the file again.
    return LoadFont(path, size);
}

void FontCache::Clear() {
    if (GlReady()) {
        for (Font& font : fonts)
            for (auto& entry : font)
                if (entry.second.texture) glDeleteTextures(1, &entry.second.texture);
    }
    fonts.clear();
    sources.clear();
    ForgetBoundTextures();
}

bool FontCache::Reset() {
    // The list must be empty here so that the default font lands at index 0.
    Clear();
    LoadFont(kDefaultFontPath, kDefaultFontSize);
    return !fonts.empty();
}

bool FontCache::LayoutText(const std::string& text, int index, float x, float y, float s,
                           std::vector<GlyphQuad>& out) {
    out.clear();
    if (index < 0 || index >= static_cast<int>(fonts.size())) {
        std::cout << "No such font bitmap exist, Did you create a font first?" << std::endl;
        return false;
    }
    Font& font = fonts[index];
    float penX = x, penY = y;
    for (char c : text) {
        // A character with no entry, such as a byte above 127, gets an empty glyph inserted by the
        // map: it draws nothing and does not move the pen. The cast gives the same key whether
        // char is signed or not.
        const Glyph& g = font[static_cast<signed char>(c)];
        if (c == '\n') {
            penX = x;
            // World y points up, so a new line lowers the pen.
            penY -= (g.bearing.y + g.size.y) * s;
            continue;
        }
        GlyphQuad quad;
        quad.texture = g.texture;
        quad.x = penX + g.bearing.x * s;
        // The bearing is the height above the baseline. A glyph 12 rows high with a bearing of 8
        // starts 4 units below the pen at scale 1.
        quad.y = penY - (g.size.y - g.bearing.y) * s;
        quad.w = g.size.x * s;
        quad.h = g.size.y * s;
        // A space has no bitmap and gives no quad, but its advance still moves the pen.
        if (quad.w != 0.0f && quad.h != 0.0f) out.push_back(quad);
        // The shift drops fractions of a pixel before scaling: an advance of 600 moves 9 pixels.
        penX += static_cast<float>(g.advance >> 6) * s;
    }
    return true;
}

void FontCache::RenderText(const std::string& text, int index, float x, float y, float r, float g, float b,
                           float scale, float alpha) {
    Graphic* graphic = gCoreEngine ? gCoreEngine->GetSystem<Graphic>() : nullptr;
    if (!graphic) {
        std::cout << "Graphics is nullptr?! HOW CAN THIS BE?" << std::endl;
        return;
    }
    std::vector<GlyphQuad> quads;
    if (!LayoutText(text, index, x, y, scale, quads)) return;
    if (!GlReady()) return;
    // The wanted uniform and shaderMode are changed as a pair and put back as a pair below, so the
    // caller's mode survives the text.
    const uint8_t saved = graphic->shaderMode;
    graphic->SetShaderMode(3);
    graphic->shaderMode = 3;
    // This quad runs from 0 to 1, so translating by the corner and scaling by the size covers the
    // glyph's rectangle exactly.
    const Mesh quadMesh = graphic->GetMesh("Bottom-Left");
    for (const GlyphQuad& q : quads) {
        Mat3 model = Mat3::Translation(q.x, q.y);
        model *= Mat3::Scale(q.w, q.h);
        graphic->SetShaderMatrices(model);
        graphic->SetColour(r, g, b, alpha);
        graphic->BindTexture(q.texture, 0.0f, 0.0f);
        graphic->DrawTriangles(quadMesh);
        graphic->SetColour(1, 1, 1, 1);
    }
    graphic->SetShaderMode(saved);
    graphic->shaderMode = saved;
}

}  // namespace Engine
