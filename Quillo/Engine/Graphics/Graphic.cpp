/*
 * Draws the engine's objects with OpenGL and owns the shaders, textures, meshes and camera view
 * this needs. Load creates the context and the resources, Initialize ties sprites to their
 * textures, and Update draws a frame and swaps it. Drawing functions record wanted values in
 * gState, and ApplyState uploads the ones that differ just before a draw. Objects are culled,
 * sorted by z and then joined into batches or drawn singly. Code that changes OpenGL bindings
 * outside this bookkeeping must call ForgetBoundTextures afterwards, or later draws skip binds
 * they need.
 */
#include "Graphics/Graphic.h"

#include <GL/glew.h>
#include <SFML/Graphics/Image.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <iostream>
#include <sstream>

#include "Components/BoxCollision.h"
#include "Components/Sprite.h"
#include "Components/SpriteText.h"
#include "Components/Transform.h"
#include "Core/CoreEngine.h"
#include "Core/GameObject.h"
#include "Core/Log.h"
#include "Core/Utility.h"
#include "Debug/DebugOverlay.h"
#include "Debug/Timing.h"
#include "Input/Input.h"
#include "Platform/Platform.h"
#include "Platform/VirtualKeys.h"
#include "Window/Window.h"

namespace Engine {

// In world units. The view matrix, culling, mouse mapping and debug text all read this pair, so a
// change moves them together.
float gCameraCentre[2] = {0.0f, 0.0f};
float gCameraDepth = 0.0f;

unsigned int gShaderProgram = 0;
unsigned int gVertexShader = 0;
unsigned int gFragmentShader = 0;
std::string gVertexShaderSource;
std::string gFragmentShaderSource;

namespace {

constexpr const char* kVertexShaderPath = "../Data/Shader/vertexShaderSource.vs";
constexpr const char* kFragmentShaderPath = "../Data/Shader/fragmentShaderSource.fs";
constexpr const char* kSheetFolder = "../Data/Art/Spritesheet";

// A function-local static because the Graphic prototype in System.cpp is constructed during static
// initialisation and registers itself here. Being finished before the prototype list, it is also
// destroyed after it, so the destructors can still use it.
std::vector<Graphic*>& LiveRenderers() {
    static std::vector<Graphic*> renderers;
    return renderers;
}

// -1 stands for no such uniform, and ApplyState skips the upload for it.
GLint Uniform(const char* name) { return gShaderProgram ? glGetUniformLocation(gShaderProgram, name) : -1; }

// Uniform locations of the linked program, looked up once per link.
struct UniformSet {
    unsigned int program = 0;
    GLint view = -1, projection = -1, transform = -1, colour = -1, transparency = -1, texPos = -1, texture = -1,
          switcher = -1;
};
UniformSet gUniforms;
// Comparing program numbers is not enough, because OpenGL may give a new program the number of a
// deleted one.
bool gUniformsStale = true;

// A value the next draw needs and the one the program last received.
template <typename T>
struct Shadow {
    T want{};
    T have{};
    // Until the first Want, nothing is uploaded and the program keeps its initial value.
    bool wanted = false;
    // Cleared when the program changes, so the next Take uploads even if want equals have.
    bool known = false;
    void Want(const T& value) {
        want = value;
        wanted = true;
    }
    // True (and recorded as uploaded) when the wanted value is not the one the program holds.
    bool Take() {
        // Only the value at draw time counts. If 1 was uploaded and the code then wants 0 and 1
        // again before the next draw, no call is made.
        if (!wanted || (known && want == have)) return false;
        have = want;
        known = true;
        return true;
    }
};

// Uniform values of the one program and the fixed-function switches, set only when they change.
struct GlState {
    Shadow<GLint> switcher, sampler;
    Shadow<glm::vec4> colour;
    Shadow<float> transparency;
    Shadow<glm::vec2> texPos;
    Shadow<glm::mat4> transform, view, projection;
    // Once wanted, blending stays wanted. blendOn is just the record of the OpenGL switch and is
    // cleared by ForgetBoundTextures, so the next draw enables it again after outside code has
    // run.
    bool blendWanted = false;
    bool blendOn = false;
    bool unitZeroActive = false;
};
GlState gState;

const UniformSet& Uniforms() {
    // Runs on the first draw after a link, not at the link itself, and costs one comparison on
    // later draws.
    if (gUniformsStale || gUniforms.program != gShaderProgram) {
        gUniformsStale = false;
        gUniforms.program = gShaderProgram;
        gUniforms.view = Uniform("view");
        gUniforms.projection = Uniform("projection");
        gUniforms.transform = Uniform("transform");
        gUniforms.colour = Uniform("colorTest1");
        gUniforms.transparency = Uniform("myTransparency");
        gUniforms.texPos = Uniform("texPosInput");
        gUniforms.texture = Uniform("ourTexture");
        gUniforms.switcher = Uniform("testSwitcher");
        // A new program holds none of the values uploaded to the last one.
        gState.switcher.known = gState.sampler.known = gState.colour.known = gState.transparency.known = false;
        gState.texPos.known = gState.transform.known = gState.view.known = gState.projection.known = false;
    }
    return gUniforms;
}

// Uploads what the next draw needs and differs from what the program and GL hold.
void ApplyState() {
    // Must come before the Take calls: it may clear the known flags they test.
    const UniformSet& u = Uniforms();
    GlState& s = gState;
    // Take comes before the location test, so a value for a uniform the program lacks is recorded
    // as sent and not tried again on each draw.
    if (s.switcher.Take() && u.switcher != -1) glUniform1i(u.switcher, s.switcher.want);
    if (s.sampler.Take() && u.texture != -1) glUniform1i(u.texture, s.sampler.want);
    if (s.colour.Take() && u.colour != -1) glUniform4fv(u.colour, 1, glm::value_ptr(s.colour.want));
    if (s.transparency.Take() && u.transparency != -1) glUniform1f(u.transparency, s.transparency.want);
    if (s.texPos.Take() && u.texPos != -1) glUniform2fv(u.texPos, 1, glm::value_ptr(s.texPos.want));
    if (s.view.Take() && u.view != -1) glUniformMatrix4fv(u.view, 1, GL_FALSE, glm::value_ptr(s.view.want));
    if (s.projection.Take() && u.projection != -1)
        glUniformMatrix4fv(u.projection, 1, GL_FALSE, glm::value_ptr(s.projection.want));
    if (s.transform.Take() && u.transform != -1)
        glUniformMatrix4fv(u.transform, 1, GL_FALSE, glm::value_ptr(s.transform.want));
    if (s.blendWanted && !s.blendOn) {
        glEnable(GL_BLEND);
        s.blendOn = true;
    }
}

void SetColourUniform(float r, float g, float b, float a) { gState.colour.Want(glm::vec4(r, g, b, a)); }

void ActivateUnitZero() {
    if (gState.unitZeroActive) return;
    glActiveTexture(GL_TEXTURE0);
    gState.unitZeroActive = true;
}

int ParseInt(const std::string& line) { return std::atoi(line.c_str()); }

glm::mat4 ToMat4(const Mat3& m) {
    // glm stores columns, so out[0] and out[1] are the images of the x and y axes and out[3] is
    // the translation. m(2, 2), which is 1 for an affine matrix, ends up as a z shift; AddToBatch
    // adds the same term so that both paths give equal corners.
    glm::mat4 out(1.0f);
    out[0] = glm::vec4(m(0, 0), m(1, 0), 0.0f, 0.0f);
    out[1] = glm::vec4(m(0, 1), m(1, 1), 0.0f, 0.0f);
    out[2] = glm::vec4(0.0f, 0.0f, 1.0f, 0.0f);
    out[3] = glm::vec4(m(0, 2), m(1, 2), m(2, 2), 1.0f);
    return out;
}

Mat3 Product(Mat3 a, const Mat3& b) {
    a *= b;
    return a;
}

}  // namespace

// Drops the records of bound textures, blending, active unit and vertex array. It changes nothing
// in OpenGL; it makes the next draw set these again instead of trusting what was noted before.
void ForgetBoundTextures() {
    for (Graphic* g : LiveRenderers()) g->ForgetBoundTexture();
    gState.blendOn = false;
    gState.unitZeroActive = false;
    gBoundVertexArray = kUnknownVertexArray;
}

void ForgetUniforms() { gUniformsStale = true; }

void WindowSize(int& width, int& height) {
    // Tries the platform window, then the Window system, then 1280 x 720. If either side is not
    // positive, the platform's answer is dropped as a whole, so width and height come from the
    // same source.
    width = height = 0;
    if (Platform::HasWindow()) Platform::GetWindowSize(width, height);
    if (width > 0 && height > 0) return;
    Window* window = gCoreEngine ? gCoreEngine->GetSystem<Window>() : nullptr;
    if (window) {
        width = window->GetWidth();
        height = window->GetHeight();
    } else {
        width = 1280;
        height = 720;
    }
}

// Registered so that ForgetBoundTextures reaches each living renderer; the destructor takes the
// pointer out before it dangles.
Graphic::Graphic(CoreEngine* e) : System(e) { LiveRenderers().push_back(this); }

Graphic::~Graphic() {
    auto& live = LiveRenderers();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

// ---------------------------------------------------------------- start-up files

void LoadBackgroundColor(uint8_t colour[4]) {
    std::vector<std::string> lines;
    ReadTextLines("../Data/Startup/BackgroundColor.txt", lines);
    for (int i = 0; i < 4; ++i) {
        // Missing lines count as 0, and the mask below keeps the low byte, so 300 becomes 44 and
        // -1 becomes 255.
        int value = i < static_cast<int>(lines.size()) ? ParseInt(lines[i]) : 0;
        colour[i] = static_cast<uint8_t>(value & 0xFF);
    }
}

void LoadCameraFile() {
    std::vector<std::string> lines;
    ReadTextLines("../Data/Startup/Camera.txt", lines);
    // A missing file or line gives 0, which puts the camera at the origin.
    auto value = [&](size_t i) { return i < lines.size() ? static_cast<float>(std::atof(lines[i].c_str())) : 0.0f; };
    gCameraCentre[0] = value(0);
    gCameraCentre[1] = value(1);
    gCameraDepth = value(2);
}

std::string ReadTextFile(const char* path) {
    // Null, unreadable and empty files all give an empty string, which Load reports as missing or
    // empty.
    if (!path) return std::string();
    std::ifstream in(path);
    if (!in) return std::string();
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

bool CheckStatus(int value, const std::string& context) { return CheckResult(value != 0, context); }

// ---------------------------------------------------------------- context and shaders

bool CreateGlContext() { return Platform::CreateGlContext(); }

namespace {
// Compiles one shader into `shader`; the report's context is the prefix followed by the log.
bool CompileShader(GLenum type, const std::string& sourceText, unsigned int& shader, const std::string& prefix) {
    shader = glCreateShader(type);
    const char* source = sourceText.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint status = 0;
    // Zero-filled, so it is a valid empty string if the driver writes no log; a log longer than
    // the buffer is cut off.
    char log[512] = {};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
    glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
    return CheckStatus(status, prefix + log);
}
}  // namespace

bool CompileVertexShader() {
    return CompileShader(GL_VERTEX_SHADER, gVertexShaderSource, gVertexShader, "SHADER::VERTEX");
}

bool CompileFragmentShader() {
    return CompileShader(GL_FRAGMENT_SHADER, gFragmentShaderSource, gFragmentShader, "SHADER::FRAGMENT [0]: ");
}

bool LinkShaderProgram() {
    ForgetUniforms();
    gShaderProgram = glCreateProgram();
    glAttachShader(gShaderProgram, gVertexShader);
    glAttachShader(gShaderProgram, gFragmentShader);
    glLinkProgram(gShaderProgram);
    GLint status = 0;
    char log[512] = {};
    glGetProgramiv(gShaderProgram, GL_LINK_STATUS, &status);
    glGetProgramInfoLog(gShaderProgram, sizeof(log), nullptr, log);
    bool ok = CheckStatus(status, std::string("SHADER::LINKING") + log);
    // The shaders are still attached, so OpenGL keeps them until the program goes. Only the names
    // are given up here.
    glDeleteShader(gVertexShader);
    glDeleteShader(gFragmentShader);
    if (ok) {
        glUseProgram(gShaderProgram);
    } else {
        glDeleteProgram(gShaderProgram);
        // With program 0 the uniform lookups give -1 and Update does not try to make a program
        // current.
        gShaderProgram = 0;
    }
    return ok;
}

// ---------------------------------------------------------------- textures

unsigned int LoadTexture(const std::string& name) {
    const std::string path = "../Data/Art/" + name;
    sf::Image image;
    bool loaded = false;
    if (name.empty()) {
        std::cerr << "SFML FAILED TO LOAD: no image named (empty sprite source)" << std::endl;
    } else if (std::error_code ec; std::filesystem::is_regular_file(path, ec)) {
        loaded = image.loadFromFile(path);
        if (!loaded) std::cerr << "SFML FAILED TO LOAD " << path << std::endl;
    } else if (ec) {
        // A name the file system refuses (too long, a bad character) names no file.
        std::cerr << "SFML FAILED TO LOAD " << path << " (" << ec.message() << ")" << std::endl;
    } else {
        std::cerr << "SFML FAILED TO LOAD " << path << " (no such file)" << std::endl;
    }
    // The picture is read before this test, so a bad name is reported even when headless. 0 means
    // that no texture was made.
    if (!GlReady()) return 0;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    if (loaded && image.getSize().x > 0 && image.getSize().y > 0) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.getSize().x, image.getSize().y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.getPixelsPtr());
    } else {
        // The empty texture: one clear pixel, so nothing shows where the picture is missing.
        const unsigned char clear[4] = {0, 0, 0, 0};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear);
    }
    glGenerateMipmap(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
    // The binds above bypassed BindTexture, so the recorded texture is out of date.
    ForgetBoundTextures();
    return texture;
}

unsigned int Graphic::GetTexture(const std::string& name) {
    // A picture that failed to load is cached as well, as its clear texture, so its file is not
    // read again for each sprite that names it.
    auto it = textures.find(name);
    if (it != textures.end()) return it->second;
    unsigned int texture = LoadTexture(name);
    // Without OpenGL nothing was made; a later call may load it for real.
    if (GlReady()) textures[name] = texture;
    return texture;
}

void Graphic::BindTexture(unsigned int texture, float u, float v) {
    if (!GlReady()) return;
    ActivateUnitZero();
    // Sprites in a row with the same texture cost a single bind. This holds only while the record
    // matches OpenGL, which is why outside binds must be followed by ForgetBoundTextures.
    if (static_cast<int>(texture) != boundTexture) {
        glBindTexture(GL_TEXTURE_2D, texture);
        boundTexture = static_cast<int>(texture);
    }
    gState.texPos.Want(glm::vec2(u, v));
    // The sampler reads unit 0, the unit that ActivateUnitZero selected for the bind.
    gState.sampler.Want(0);
}

// ---------------------------------------------------------------- shader state

void Graphic::SetShaderMode(uint8_t mode) {
    if (!GlReady()) return;
    int value;
    // Engine modes and shader values differ: outlines are 1 in both, sprites are 2 here and 0 in
    // the shader, text is 3 here and 2 there. Other modes leave the shader as it is. The
    // shaderMode field is not touched, so callers set it themselves.
    switch (mode) {
        case 1: value = 1; break;
        case 2: value = 0; break;
        case 3: value = 2; break;
        default: return;
    }
    gState.switcher.Want(value);
}

void Graphic::SetShaderMatrices(const Mat3& model) {
    if (!GlReady()) return;
    // The view and projection are wanted again for each model, but Take uploads them only after
    // UpdateView has really changed them.
    gState.view.Want(view);
    gState.projection.Want(projection);
    gState.transform.Want(ToMat4(model));
}

void Graphic::SetShaderColor(float r, float g, float b, float a) {
    if (!GlReady()) return;
    gState.blendWanted = true;
    SetColourUniform(r, g, b, a);
}

void Graphic::FlushState() {
    // For code that issues its own draw calls and so does not pass through DrawTriangles or
    // DrawMesh, such as the line callback.
    if (GlReady()) ApplyState();
}

// ---------------------------------------------------------------- meshes

void Graphic::AddTriangle(float x0, float y0, float w0, float u0, float v0, float x1, float y1, float w1, float u1,
                          float v1, float x2, float y2, float w2, float u2, float v2) {
    const float c[15] = {x0, y0, w0, u0, v0, x1, y1, w1, u1, v1, x2, y2, w2, u2, v2};
    meshBuilder.AddTriangle(c);
}

Mesh Graphic::CreateMesh() { return UploadMesh(meshBuilder); }

void Graphic::DrawTriangles(const Mesh& mesh) {
    if (!GlReady() || !mesh.vertexArray) return;
    ApplyState();
    BindVertexArray(mesh.vertexArray);
    // Six indices are two triangles, so a mesh drawn here is taken to be one quad.
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
}

void Graphic::DrawMesh(const Mesh& mesh, int mode) {
    if (!GlReady() || !mesh.vertexArray) return;
    if (mode == 1) {
        // Outlines are drawn between sprites, so the mode in force before is put back, both as the
        // wanted uniform and in the field.
        uint8_t saved = shaderMode;
        SetShaderMode(1);
        shaderMode = 1;
        ApplyState();
        BindVertexArray(mesh.vertexArray);
        glDrawElements(GL_LINE_LOOP, 6, GL_UNSIGNED_INT, nullptr);
        SetShaderMode(saved);
        shaderMode = saved;
    } else {
        ApplyState();
        BindVertexArray(mesh.vertexArray);
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
    }
    // Leaves opaque black as the wanted colour. It affects only a later draw that does not set a
    // colour of its own.
    gState.blendWanted = true;
    SetColourUniform(0, 0, 0, 1);
}

Mesh Graphic::GetMesh(const std::string& name) const {
    auto it = meshes.find(name);
    return it == meshes.end() ? Mesh() : it->second;
}

void Graphic::BuildMeshes() {
    meshBuilder.Clear();
    // Spans -0.5 to 0.5, so a transform's translation is the middle of the sprite and its scale is
    // the full size. v is 1 at the bottom and 0 at the top because images are uploaded top row
    // first.
    AddTriangle(0.5f, -0.5f, 1, 1, 1, -0.5f, -0.5f, 1, 0, 1, -0.5f, 0.5f, 1, 0, 0);
    AddTriangle(-0.5f, 0.5f, 1, 0, 0, 0.5f, -0.5f, 1, 1, 1, 0.5f, 0.5f, 1, 1, 0);
    meshes["Center"] = CreateMesh();
    centerMesh = meshes["Center"];
    // Spans 0 to 1 from its lower left corner, which is how text places its glyphs.
    AddTriangle(1, 0, 1, 1, 1, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0);
    AddTriangle(0, 1, 1, 0, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0);
    meshes["Bottom-Left"] = CreateMesh();
}

Mesh Graphic::GetCellMesh(int columns, int rows) {
    // Counts below 1 are treated as 1, which avoids a division by zero and shares the mesh of the
    // uncut picture.
    if (columns < 1) columns = 1;
    if (rows < 1) rows = 1;
    auto key = std::make_pair(columns, rows);
    auto it = cellMeshes.find(key);
    if (it != cellMeshes.end()) return it->second;
    // For 4 columns and 2 rows a cell is 0.25 by 0.5. The quad shows the top left cell, and the
    // texture offset given at the draw moves it: (0.5, 0.5) picks the third column of the second
    // row.
    const float su = 1.0f / static_cast<float>(columns);
    const float sv = 1.0f / static_cast<float>(rows);
    meshBuilder.Clear();
    AddTriangle(0.5f, -0.5f, 1, su, sv, -0.5f, -0.5f, 1, 0, sv, -0.5f, 0.5f, 1, 0, 0);
    AddTriangle(-0.5f, 0.5f, 1, 0, 0, 0.5f, -0.5f, 1, su, sv, 0.5f, 0.5f, 1, su, 0);
    Mesh mesh = CreateMesh();
    // Without a vertex array nothing is cached, so a call made once OpenGL is ready builds the
    // mesh properly.
    if (mesh.vertexArray) cellMeshes[key] = mesh;
    return mesh;
}

Mesh Graphic::LoadingQuad() {
    if (loadingQuadBuilt) return loadingQuad;
    meshBuilder.Clear();
    AddTriangle(0.5f, -0.5f, 1, 1, 1, -0.5f, -0.5f, 1, 0, 1, -0.5f, 0.5f, 1, 0, 0);
    AddTriangle(0.5f, 0.5f, 1, 1, 0, 0.5f, -0.5f, 1, 1, 1, -0.5f, 0.5f, 1, 0, 0);
    loadingQuad = CreateMesh();
    // Counts as built only with a real vertex array, so an earlier headless call does not block
    // the later one.
    loadingQuadBuilt = loadingQuad.vertexArray != 0;
    return loadingQuad;
}

// ---------------------------------------------------------------- atlases and binding

void Graphic::LoadAtlases() {
    atlases.clear();
    std::vector<std::string> names;
    // The names come sorted, which fixes the order of the atlases; BindSprite depends on that
    // order when several match. A folder that cannot be read leaves the list empty and yields no
    // atlases.
    ListDirectory(kSheetFolder, names);
    for (const std::string& name : names) {
        if (!IsAtlasDescriptionName(name)) continue;
        const std::string path = std::string(kSheetFolder) + "/" + name;
        std::error_code ec;
        if (std::filesystem::is_directory(path, ec)) {
            std::cout << "Texture atlas " << path << " is a folder, skipped\n";
            continue;
        }
        TextureAtlas atlas;
        if (ReadTextureAtlas(path, atlas)) atlases.push_back(std::move(atlas));
    }
    for (TextureAtlas& atlas : atlases) {
        for (AtlasEntry& entry : atlas.entries) {
            // The quad covers the entry's share of the picture starting at (0, 0); the offset
            // stored below shifts it to the entry's place when drawn.
            const Vec2 span = AtlasEntrySpan(atlas, entry);
            meshBuilder.Clear();
            AddTriangle(0.5f, -0.5f, 1, span.x, span.y, -0.5f, -0.5f, 1, 0, span.y, -0.5f, 0.5f, 1, 0, 0);
            AddTriangle(-0.5f, 0.5f, 1, 0, 0, 0.5f, -0.5f, 1, span.x, span.y, 0.5f, 0.5f, 1, span.x, 0);
            entry.mesh = CreateMesh();
            entry.uvOffset = AtlasEntryOffset(atlas, entry);
        }
        // The key must be spelt as in BindSprite, which looks the texture up under the same name.
        atlas.texture = GetTexture("Spritesheet/" + atlas.imagePath);
    }
}

void Graphic::BindSprites() {
    if (!engine) return;
    for (const auto& object : engine->objects) {
        if (!object) continue;
        if (Sprite* sprite = object->GetComponent<Sprite>()) BindSprite(*sprite);
    }
}

void Graphic::BindSprite(Sprite& sprite) {
    bool matched = false;
    for (const TextureAtlas& atlas : atlases) {
        for (const AtlasEntry& entry : atlas.entries) {
            // The entry's name only has to occur somewhere in the source: an entry "run" matches
            // "hero_run.png". The break leaves just the current atlas, so the first matching entry
            // of the last matching atlas wins.
            if (sprite.spriteSource.find(entry.name) == std::string::npos) continue;
            matched = true;
            sprite.atlasFrame = true;
            sprite.atlasImage = atlas.imagePath;
            auto it = textures.find("Spritesheet/" + atlas.imagePath);
            if (it != textures.end()) sprite.textureId = it->second;
            sprite.frameOffset = entry.uvOffset;
            sprite.mesh = entry.mesh;
            break;
        }
    }
    // In no atlas: the sprite uses a picture of its own, shared through the texture cache.
    if (!matched) sprite.textureId = GetTexture(sprite.spriteSource);
}

// ---------------------------------------------------------------- system slots

bool Graphic::Load() {
    // The Window system must already exist in the engine, since its background colour is filled in
    // next.
    window = engine ? engine->GetSystem<Window>() : nullptr;
    if (!window) return CheckResult(false, "GRAPHIC::LOAD::NO WINDOW SYSTEM BEFORE GRAPHIC IN Core.txt");
    LoadBackgroundColor(window->backgroundColor);
    CreateGlContext();
    // Has to be set before glewInit, which then loads entry points even if the driver does not
    // list their extensions.
    glewExperimental = GL_TRUE;
    GLenum glew = glewInit();
    // GLEW reports a missing GLX display (4) on EGL and offscreen drivers; the entry points are loaded.
    bool glewOk = (glew == GLEW_OK || glew == 4) && Platform::HasGlContext();
    if (!CheckResult(glewOk, "GLEW::INITIALIZE")) return false;
    // Clears errors left over from GLEW's start, so later checks do not see them. The limit keeps
    // the loop from running forever if an error is reported each time.
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
    gGlLoaded = true;
    // A new context: nothing the renderer recorded of the GL state holds.
    ForgetBoundTextures();
    ForgetUniforms();
    DropBatchBuffers();

    int width = 0, height = 0;
    WindowSize(width, height);
    glViewport(0, 0, width, height);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gState.blendWanted = true;
    Platform::SetSwapInterval(1);

    LoadCameraFile();

    // The sources are read here rather than during static initialisation, so the working directory is set.
    gVertexShaderSource = ReadTextFile(kVertexShaderPath);
    gFragmentShaderSource = ReadTextFile(kFragmentShaderPath);
    if (gVertexShaderSource.empty()) std::cout << "Shader source " << kVertexShaderPath << " is missing or empty\n";
    if (gFragmentShaderSource.empty())
        std::cout << "Shader source " << kFragmentShaderPath << " is missing or empty\n";
    gShaderProgram = 0;
    // A shader that fails is reported but does not fail Load; the remaining resources are still
    // loaded, with gShaderProgram left at 0.
    if (!CompileVertexShader()) {
        CheckResult(false, "VERTEXSHADER::INITIALIZE");
    } else if (!CompileFragmentShader()) {
        CheckResult(false, "FRAGMENTSHADER::INITIALIZE");
    } else if (!LinkShaderProgram()) {
        CheckResult(false, "SHADERLINKING::INITIALIZE");
    }

    LoadAtlases();
    BuildMeshes();

    zoom = 1.0f;
    gShowDebugOverlay = false;

    fonts.Clear();
    // The list was just cleared, so this becomes font 0, the one the debug overlay draws with.
    fonts.LoadFont(kDefaultFontPath, kDefaultFontSize);
    if (fonts.fonts.empty())
        return CheckResult(false, std::string("GRAPHIC::LOAD::DEFAULT FONT ") + kDefaultFontPath + " DID NOT LOAD");

    WriteLog("System", "GRAPHIC::LOAD ... DONE");
    return true;
}

bool Graphic::Initialize() {
    if (GlReady()) {
        int width = 0, height = 0;
        WindowSize(width, height);
        glViewport(0, 0, width, height);
    }
    // Needs the atlases and meshes from Load and covers the objects the engine holds at this
    // moment.
    BindSprites();
    return true;
}

bool Graphic::Free() {
    // Drops the fonts loaded since and keeps the default one. A failure is reported, yet the slot
    // still succeeds.
    if (!fonts.Reset())
        CheckResult(false, std::string("GRAPHIC::FREE::DEFAULT FONT ") + kDefaultFontPath + " DID NOT LOAD");
    return true;
}

bool Graphic::Unload() {
    WriteLog("System", "GRAPHIC::UNLOAD ... DONE");
    return true;
}

// ---------------------------------------------------------------- frame

ViewRect Graphic::CurrentViewRect() const {
    ViewRect rect;
    rect.cx = gCameraCentre[0];
    rect.cy = gCameraCentre[1];
    WindowSize(rect.width, rect.height);
    rect.zoom = zoom;
    return rect;
}

void Graphic::UpdateView() {
    int width = 0, height = 0;
    WindowSize(width, height);
    // A larger zoom shows more of the world: at 1280 pixels and zoom 2 the view reaches 1280 units
    // to each side of the centre.
    const float hw = static_cast<float>(width) * zoom * 0.5f;
    const float hh = static_cast<float>(height) * zoom * 0.5f;
    viewExtents[0] = -hw;
    viewExtents[1] = -hh;
    viewExtents[2] = hw;
    viewExtents[3] = hh;
    const float cx = gCameraCentre[0], cy = gCameraCentre[1];
    // Looks straight along the z axis towards z = -1, so gCameraDepth must be above -1 to look
    // down the negative axis; at -1 itself there would be no direction.
    view = glm::lookAt(glm::vec3(cx, cy, gCameraDepth), glm::vec3(cx, cy, -1.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    projection = glm::ortho(viewExtents[0], viewExtents[2], viewExtents[1], viewExtents[3], 0.1f, 1000.0f);
}

bool Graphic::PresentFrame() {
    UpdateView();
    SwapAndClear();
    return true;
}

void Graphic::SwapAndClear() {
    // The swap shows the frame just drawn and the clear prepares the next one. Anything drawn
    // after this call therefore appears at the following swap.
    Platform::SwapBuffers();
    if (GlReady()) {
        // A swap that shows nothing (an offscreen surface) does not hand the frame to the driver,
        // which then queues frame after frame until one draw call runs them all: hand it over here.
        glFlush();
        const uint8_t* c = window ? window->backgroundColor : nullptr;
        if (c)
            glClearColor(c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, c[3] / 255.0f);
        else
            glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
}

bool Graphic::Update() {
    // The two marks enclose drawing the objects and the overlay callback. The debug text and the
    // swap come after the end mark, so waiting for the display is not counted as graphics time.
    TimingMark("GraphicStart");
    UpdateView();
    DrawObjects();
    if (overlayCallback) {
        overlayCallback();
        // The GUI binds its own textures and program.
        ForgetBoundTextures();
        if (GlReady() && gShaderProgram) glUseProgram(gShaderProgram);
    }
    // Handled before the overlay test, so a toggle already shows in this frame.
    HandleOverlayKeys();
    TimingMark("GraphicEnd");
    if (gShowDebugOverlay) {
        DrawDebugOverlay();
        DrawFps();
        DrawMousePosition();
    }
    SwapAndClear();
    return true;
}

void Graphic::HandleOverlayKeys() {
    if (KeyDown(Vk::LShift) && KeyPressed(Vk::F1)) gShowDebugOverlay = !gShowDebugOverlay;
}

namespace {

bool BoxInView(const Transform& t, const ViewRect& v) {
    const float x = t.translation.x, y = t.translation.y;
    const float sx = t.scale.x, sy = t.scale.y;
    // Compares the unrotated box with the view, and touching edges count as visible. With the
    // camera at 0, zoom 1 and 1280 pixels, a box 100 wide is still in view at x = 690, where its
    // left edge is at 640, but not at 691.
    const float hw = static_cast<float>(v.width / 2) * v.zoom;
    const float hh = static_cast<float>(v.height / 2) * v.zoom;
    if (x + sx / 2 < v.cx - hw) return false;
    if (y + sy / 2 < v.cy - hh) return false;
    if (x - sx / 2 > v.cx + hw) return false;
    if (y - sy / 2 > v.cy + hh) return false;
    return true;
}

}  // namespace

bool InView(const GameObject* object, const ViewRect& v) {
    if (!object) return false;
    const Transform* t = object->GetComponent<Transform>();
    return t && BoxInView(*t, v);
}

bool Graphic::IsInView(const GameObject* object) const { return InView(object, CurrentViewRect()); }

void BuildDrawList(const std::vector<std::shared_ptr<GameObject>>& objects, const ViewRect& view,
                   std::vector<DrawItem>& drawList, std::vector<DrawItem>* hidden) {
    drawList.clear();
    for (const auto& holder : objects) {
        GameObject* object = holder.get();
        if (!object) continue;
        DrawItem item;
        item.object = object;
        std::tie(item.transform, item.sprite, item.text) = object->GetComponents<Transform, Sprite, SpriteText>();
        if (!item.transform || !BoxInView(*item.transform, view)) continue;
        item.z = item.transform->translation.z;
        if (item.sprite) {
            // An object with both a sprite and a text is drawn as a sprite only, even when that
            // sprite is disabled.
            item.text = nullptr;
            if (item.sprite->enabled)
                drawList.push_back(item);
            else if (hidden)
                hidden->push_back(item);
            continue;
        }
        if (item.text && item.text->visible) drawList.push_back(item);
    }
    // The stable sort keeps objects with equal z in the engine's order, so overlapping ones do not
    // swap places between frames.
    std::stable_sort(drawList.begin(), drawList.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.z < b.z;
    });
}

Mat3 TransformMatrix(const Transform& t) {
    // Applied to a corner from right to left: scale, rotate, then move. With scale (4, 2), no
    // rotation and translation (10, 0), the corner (0.5, 0.5) lands at (12, 1). The z value is
    // left out, as it only decides the drawing order.
    Mat3 m = Mat3::Translation(t.translation.x, t.translation.y);
    m *= Mat3::Rotation(t.rotation);
    m *= Mat3::Scale(t.scale.x, t.scale.y);
    return m;
}

Mat3 BoxMatrix(const Transform& t, const BoxCollision& box) {
    // Uses the box's own size and offset, not the transform's scale, and leaves out the rotation.
    return Product(Mat3::Translation(t.translation.x + box.offsetX, t.translation.y + box.offsetY),
                   Mat3::Scale(box.scaleHorizontal, box.scaleVertical));
}

void Graphic::DrawObjects() {
    if (!engine) return;
    // Other code may have bound textures or a program since the last frame, so both are set
    // afresh.
    ForgetBoundTexture();
    if (GlReady() && gShaderProgram) glUseProgram(gShaderProgram);
    hidden.clear();
    // Disabled sprites are gathered only for the overlay, the one place where their outlines are
    // shown.
    BuildDrawList(engine->objects, CurrentViewRect(), drawList, overlayCallback ? &hidden : nullptr);
    DrawItems(drawList, hidden);
    // Index buffer binds belong to the bound vertex array; unbinding it keeps later ones from
    // altering the last mesh.
    if (GlReady()) BindVertexArray(0);
}

void Graphic::DrawItems(const std::vector<DrawItem>& drawList, const std::vector<DrawItem>& hidden) {
    nextBatchBuffers = 0;  // the buffers of the last frame's batches are free again
    // Drawn first, so the visible sprites cover the outlines of hidden ones.
    for (const DrawItem& item : hidden) DrawTransformOutline(*item.transform, *item.sprite);
    // Outlines go between the sprites, so with the overlay hook set every sprite is drawn alone.
    const bool join = batching && !overlayCallback && GlReady();
    for (const DrawItem& item : drawList) {
        if (!item.sprite) {
            // The waiting sprites have a lower or equal z and must be on screen before the text,
            // or it would end up beneath them.
            FlushBatch();
            SpriteText& text = *item.text;
            text.position = item.transform->translation;
            fonts.RenderText(text.text, text.fontIndex, text.position.x, text.position.y, text.colorR, text.colorG,
                             text.colorB, text.scale, text.alpha);
            continue;
        }
        Sprite& sprite = *item.sprite;
        if (join && AddToBatch(*item.transform, sprite)) continue;
        // A sprite that cannot join is drawn at once, so whatever is waiting has to go out before
        // it.
        FlushBatch();
        if (sprite.atlasFrame)
            DrawAtlasSprite(*item.transform, sprite);
        else if (sprite.animationSet)
            DrawAnimatedSprite(*item.transform, sprite);
        else
            DrawSprite(*item.transform, sprite);
        if (overlayCallback) {
            if (BoxCollision* box = item.object->GetComponent<BoxCollision>())
                DrawBoxOutline(*item.transform, *box, sprite);
            else
                DrawTransformOutline(*item.transform, sprite);
        }
    }
    // The last batch has no following item to push it out.
    FlushBatch();
    if (lineDrawCallback) {
        uint8_t saved = shaderMode;
        SetShaderMode(1);
        shaderMode = 1;
        // The callback makes its own draw calls, so the mode just wanted must be uploaded now.
        FlushState();
        lineDrawCallback();
        SetShaderMode(saved);
        shaderMode = saved;
    }
}

bool Graphic::AddToBatch(const Transform& transform, const Sprite& sprite) {
    // Only unrotated quads: their corners come out of the model matrix exactly as the shader computes them.
    if (transform.rotation != 0.0f) return false;
    const Mesh* mesh;
    Vec2 offset;
    if (sprite.atlasFrame) {
        mesh = &sprite.mesh;
        offset = sprite.frameOffset;
    } else if (sprite.spriteSource.empty()) {
        return false;  // drawn with whatever the previous draw left bound
    } else if (sprite.animationSet) {
        mesh = sprite.mesh.vertexArray ? &sprite.mesh : &centerMesh;
        offset = sprite.sheetOffset;
    } else {
        mesh = &centerMesh;
        offset = Vec2(0.0f, 0.0f);
    }
    // The corners are transformed on the CPU, so a mesh whose vertex data is not at hand is drawn
    // alone.
    const MeshData* data = FindMeshData(*mesh);
    if (!data) return false;
    BatchKey key{sprite.textureId, sprite.tintRed, sprite.tintGreen, sprite.tintBlue, sprite.transparency};
    // Only neighbours in the draw order with equal texture, tint and transparency share a draw.
    // Textures A, A, B, A give three draws, because joining the last A to the first two would
    // break the z order.
    if (!batchIndices.empty() && !(key == batchKey)) FlushBatch();
    batchKey = key;
    batchOffset = offset;
    const Mat3 m = TransformMatrix(transform);
    // Indices count from the start of the whole batch: with 4 vertices already waiting, index 2 of
    // this quad becomes 6.
    const unsigned base = static_cast<unsigned>(batchVertices.size());
    for (const Vertex& v : data->vertices) {
        Vertex out = v;
        out.x = m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2);
        out.y = m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2);
        // Repeats the z shift that ToMat4 puts into the model matrix.
        out.z = v.z + m(2, 2);
        // A draw has one offset uniform but a batch holds many frames, so the offset goes into the
        // vertices and FlushBatch binds with (0, 0).
        out.u = v.u + offset.x;
        out.v = v.v + offset.y;
        batchVertices.push_back(out);
    }
    for (unsigned index : data->indices) batchIndices.push_back(base + index);
    return true;
}

void Graphic::FlushBatch() {
    // Makes the call free to repeat: with nothing waiting it neither draws nor uses up a buffer.
    if (batchIndices.empty()) return;
    // Each batch of a frame gets its own buffers, so none overwrites data an earlier draw may
    // still be reading. The pool grows to the largest number of batches a frame has needed and is
    // reused from the start by DrawItems.
    if (nextBatchBuffers == batchBuffers.size()) batchBuffers.push_back(MakeVertexArray());
    const Mesh& buffers = batchBuffers[nextBatchBuffers++];
    // The corners are already in world units: the model matrix is the identity.
    gState.view.Want(view);
    gState.projection.Want(projection);
    gState.transform.Want(glm::mat4(1.0f));
    gState.transparency.Want(batchKey.transparency);
    gState.blendWanted = true;
    SetColourUniform(batchKey.r, batchKey.g, batchKey.b, 0.0f);
    SetShaderMode(2);
    shaderMode = 2;
    BindTexture(batchKey.texture, 0.0f, 0.0f);
    ApplyState();
    // Bound before the index upload below, because the element buffer is part of the vertex array.
    // The vertex buffer is not, so it is bound by name.
    BindVertexArray(buffers.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batchVertices.size() * sizeof(Vertex)),
                 batchVertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batchIndices.size() * sizeof(unsigned)),
                 batchIndices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batchIndices.size()), GL_UNSIGNED_INT, nullptr);
    ++batchDraws;
    batchVertices.clear();
    batchIndices.clear();
    // What a draw of the last sprite alone would have left for the next draw.
    gState.texPos.Want(glm::vec2(batchOffset.x, batchOffset.y));
    SetColourUniform(0, 0, 0, 1);
}

void Graphic::DropBatchBuffers() {
    // The names belonged to an earlier context.
    batchBuffers.clear();
    nextBatchBuffers = 0;
    batchVertices.clear();
    batchIndices.clear();
}

void Graphic::SetTransparency(float transparency) {
    if (GlReady()) gState.transparency.Want(transparency);
}

void Graphic::SetColour(float r, float g, float b, float a) {
    if (GlReady()) SetColourUniform(r, g, b, a);
}

void Graphic::SpriteCommon(const Transform& transform, const Sprite& sprite) {
    SetShaderMatrices(TransformMatrix(transform));
    SetTransparency(sprite.transparency);
    // The tint goes out with alpha 0, as in FlushBatch; the sprite's transparency travels in its
    // own uniform.
    SetShaderColor(sprite.tintRed, sprite.tintGreen, sprite.tintBlue, 0.0f);
}

void Graphic::DrawAtlasSprite(const Transform& transform, Sprite& sprite) {
    SpriteCommon(transform, sprite);
    SetShaderMode(2);
    shaderMode = 2;
    BindTexture(sprite.textureId, sprite.frameOffset.x, sprite.frameOffset.y);
    DrawTriangles(sprite.mesh);
    // The same colour that FlushBatch leaves, so the next draw starts alike whether this sprite
    // was batched or not.
    SetColourUniform(0, 0, 0, 1);
}

void Graphic::DrawAnimatedSprite(const Transform& transform, Sprite& sprite) {
    // The one-cell quad of SetupSpriteSheet; a grid set only in a level file has none and uses the whole quad.
    DrawTexturedSprite(transform, sprite, sprite.sheetOffset, sprite.mesh.vertexArray ? sprite.mesh : centerMesh);
}

void Graphic::DrawSprite(const Transform& transform, Sprite& sprite) {
    DrawTexturedSprite(transform, sprite, Vec2(0.0f, 0.0f), centerMesh);
}

void Graphic::DrawTexturedSprite(const Transform& transform, const Sprite& sprite, const Vec2& offset,
                                 const Mesh& mesh) {
    SpriteCommon(transform, sprite);
    // Without a source the sprite keeps the shader mode and texture of the previous draw, which is
    // why AddToBatch refuses such sprites.
    if (!sprite.spriteSource.empty()) {
        SetShaderMode(2);
        shaderMode = 2;
        BindTexture(sprite.textureId, offset.x, offset.y);
    }
    DrawTriangles(mesh);
    SetColourUniform(0, 0, 0, 1);
}

void Graphic::DrawOutline(const Mat3& matrix, float r, float g, float b) {
    if (!GlReady()) return;
    SetShaderMatrices(matrix);
    SetShaderColor(r, g, b, 1.0f);
    DrawMesh(centerMesh, 1);
}

void Graphic::DrawBoxOutline(const Transform& transform, const BoxCollision& box, const Sprite& sprite) {
    // Red for a selected sprite, green otherwise.
    if (sprite.selected)
        DrawOutline(BoxMatrix(transform, box), 1, 0, 0);
    else
        DrawOutline(BoxMatrix(transform, box), 0, 1, 0);
}

void Graphic::DrawTransformOutline(const Transform& transform, const Sprite& sprite) {
    // Red when selected, blue when disabled; an enabled sprite that is not selected gets no
    // outline.
    if (sprite.selected)
        DrawOutline(TransformMatrix(transform), 1, 0, 0);
    else if (!sprite.enabled)
        DrawOutline(TransformMatrix(transform), 0, 0, 1);
}

// ---------------------------------------------------------------- camera helpers

Vec2 MouseWorldPosition() {
    int x = 0, y = 0;
    Platform::GetCursorPos(x, y);
    int width = 0, height = 0;
    WindowSize(width, height);
    // Moves the origin from the top left corner to the middle and turns y upwards. In a 1280 x 720
    // window, the cursor at (740, 260) becomes (100, 100); with zoom 2 and the camera at (50, 0)
    // the result is (250, 200).
    x = x - width / 2;
    y = height / 2 - y;
    Graphic* graphic = gCoreEngine ? gCoreEngine->GetSystem<Graphic>() : nullptr;
    const float z = graphic ? graphic->zoom : 1.0f;
    return Vec2(static_cast<float>(x) * z + gCameraCentre[0], static_cast<float>(y) * z + gCameraCentre[1]);
}

float CameraLeftEdge() {
    int width = 0, height = 0;
    WindowSize(width, height);
    // Counts one world unit per pixel and leaves the zoom out: a 1280 pixel window centred on 0
    // gives -640.
    return gCameraCentre[0] - static_cast<float>(width) * 0.5f;
}

float CameraBottomEdge() {
    int width = 0, height = 0;
    WindowSize(width, height);
    return gCameraCentre[1] - static_cast<float>(height) * 0.5f;
}

}  // namespace Engine
