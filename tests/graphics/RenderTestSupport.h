/*
 * Gives the rendering tests a real engine on a small window and reads the drawn pixels back. The
 * scene's constructor fills a sandbox with shaders, a font and startup files and then creates the
 * engine. A test next writes its own images and sheets, calls Start to load the window and the
 * graphic system, and adds objects. Draw then renders into the back buffer, from which PixelAt and
 * ReadAll take their colours, so they must follow a Draw. The helpers outside the class write
 * images and compare colours.
 */
#pragma once

#include <GL/glew.h>
#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Components/Animation.h"
#include "Components/BoxCollision.h"
#include "Components/Sprite.h"
#include "Components/SpriteText.h"
#include "Components/Transform.h"
#include "Core/CoreEngine.h"
#include "Graphics/Graphic.h"
#include "Platform/Platform.h"
#include "TestSupport.h"
#include "Window/Window.h"

namespace QuilloTest {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

// Alpha is left out of the comparison. The limit is inclusive for each channel: with the default
// of 12, a red of 243 still matches 255 and 242 does not.
inline bool Near(const Rgba& p, int r, int g, int b, int tolerance = 12) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

inline ::testing::AssertionResult PixelNear(const Rgba& p, int r, int g, int b, int tolerance = 12) {
    if (Near(p, r, g, b, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << p.r << ", " << p.g << ", " << p.b << ") expected (" << r
                                         << ", " << g << ", " << b << ")";
}

// Writes an image of w x h pixels whose colour comes from a function of (x, y), y counted from the top.
template <typename F>
void WriteImage(const std::string& path, unsigned w, unsigned h, F colour) {
    sf::Image image;
    image.create(w, h);
    for (unsigned y = 0; y < h; ++y)
        for (unsigned x = 0; x < w; ++x) image.setPixel(x, y, colour(x, y));
    // saveToFile does not create folders, so the parent folders must exist first.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    image.saveToFile(path);
}

inline void InstallTestFonts(const DataSandbox& sandbox) {
    std::filesystem::create_directories(sandbox.DataPath("Fonts"));
    // The font is stored under the name arial.ttf, whatever its real face. copy_file throws when
    // the source font is not installed, which ends the test that builds the scene.
    std::filesystem::copy_file("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
                               sandbox.DataPath("Fonts/arial.ttf"),
                               std::filesystem::copy_options::overwrite_existing);
}

// A renderer on an offscreen window of 160 x 120 pixels, the data tree in a sandbox.
class RenderScene {
public:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    // Members are destroyed in reverse order, so the sandbox is declared first to outlive the
    // engine and its systems.
    DataSandbox sandbox;
    std::unique_ptr<Engine::CoreEngine> engine;
    std::shared_ptr<Engine::Window> window;
    std::shared_ptr<Engine::Graphic> graphic;

    // Files the scene needs beyond shaders and fonts are written by the caller before Start.
    explicit RenderScene(bool withFonts = true) {
        sandbox.CopyFromRepo("Shader");
        if (withFonts) InstallTestFonts(sandbox);
        // The 160 and 120 repeat kWidth and kHeight as text. Change them together, because the
        // pixel arithmetic below uses the constants.
        sandbox.Write("Startup/Windows.txt", "Render test\n160\n120\nfalse\n");
        sandbox.Write("Startup/Camera.txt", "0\n0\n10\n");
        sandbox.Write("Startup/BackgroundColor.txt", "0\n0\n0\n255\n");
        std::filesystem::create_directories(sandbox.DataPath("Art/Spritesheet"));
        // Created last, so the startup files are in place before any engine code runs.
        engine = std::make_unique<Engine::CoreEngine>();
    }

    bool Start() {
        window = std::make_shared<Engine::Window>(engine.get());
        graphic = std::make_shared<Engine::Graphic>(engine.get());
        engine->systems.push_back(window);
        engine->systems.push_back(graphic);
        // The window loads first, and its failure ends Start before the graphic system tries to
        // load.
        if (!window->Load()) return false;
        Engine::Platform::SetDisplayMode(false, kWidth, kHeight);
        return graphic->Load();
    }

    Engine::GameObject* Add(const std::string& name, float x, float y, float z, float sx, float sy) {
        Engine::GameObject* object = engine->CreateObject(name);
        auto* t = object->AddComponent<Engine::Transform>();
        t->translation = Engine::Vec3(x, y, z);
        t->scale = Engine::Vec3(sx, sy, 1);
        return object;
    }

    // Sets just the name of the picture. Tests that add sprites this way call BindSprites before
    // Draw.
    Engine::Sprite* AddSprite(const std::string& name, const std::string& source, float x, float y, float z,
                              float sx, float sy) {
        auto* sprite = Add(name, x, y, z, sx, sy)->AddComponent<Engine::Sprite>();
        sprite->spriteSource = source;
        return sprite;
    }

    // Clears, draws the objects and leaves the picture in the back buffer.
    void Draw() {
        Clear();
        graphic->UpdateView();
        graphic->DrawObjects();
        glFinish();
    }

    void Clear() {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // World position (origin at the window centre at zoom 1) to the pixel there.
    Rgba PixelAt(float worldX, float worldY) const {
        // At (-30, 0) this gives px = -30 + 80 = 50 and py = 0 + 60 = 60. No vertical flip is
        // needed, since glReadPixels counts rows from the bottom as world y counts upwards. The
        // camera has to stay at x 0, y 0.
        int px = static_cast<int>(worldX + kWidth / 2);
        int py = static_cast<int>(worldY + kHeight / 2);
        return ReadPixel(px, py);
    }

    static Rgba ReadPixel(int px, int py) {
        unsigned char p[4] = {};
        glReadBuffer(GL_BACK);
        glReadPixels(px, py, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        return Rgba{p[0], p[1], p[2], p[3]};
    }

    // The whole back buffer, rows bottom first.
    static std::vector<Rgba> ReadAll() {
        // One row takes 160 * 4 = 640 bytes, a multiple of OpenGL's default pack alignment of 4,
        // so rows follow each other without padding. Another width keeps this true as long as
        // pixels have four bytes.
        std::vector<unsigned char> raw(kWidth * kHeight * 4);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
        std::vector<Rgba> out(kWidth * kHeight);
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = Rgba{raw[i * 4], raw[i * 4 + 1], raw[i * 4 + 2], raw[i * 4 + 3]};
        return out;
    }
};

}  // namespace QuilloTest
