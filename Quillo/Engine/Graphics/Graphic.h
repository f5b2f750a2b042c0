#pragma once

#include <glm/mat4x4.hpp>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Math.h"
#include "Core/System.h"
#include "Graphics/FontCache.h"
#include "Graphics/Mesh.h"
#include "Graphics/MeshBuilder.h"
#include "Graphics/TextureAtlas.h"

namespace Engine {

class GameObject;
class Window;
class Transform;
class BoxCollision;
class Sprite;
class SpriteText;

// Point the camera looks at; written by scripts, editors and ResetViewState.
extern float gCameraCentre[2];
// The camera's height above the scene ("Camera.txt").
extern float gCameraDepth;

extern unsigned int gShaderProgram;
extern unsigned int gVertexShader;
extern unsigned int gFragmentShader;
extern std::string gVertexShaderSource;
extern std::string gFragmentShaderSource;

// The value boundTexture holds while no texture is known to be bound.
constexpr int kNoBoundTexture = 1337;

// The camera rectangle an object is culled against.
struct ViewRect {
    float cx = 0.0f;
    float cy = 0.0f;
    int width = 0;   // window size in pixels
    int height = 0;
    float zoom = 1.0f;
};

// One object of the draw list, with the components its draw needs.
struct DrawItem {
    GameObject* object = nullptr;
    Transform* transform = nullptr;
    Sprite* sprite = nullptr;
    SpriteText* text = nullptr;
    float z = 0.0f;  // translation z, the sort key
};

// False for an object without a Transform; a box touching the rectangle's edge is in view.
bool InView(const GameObject* object, const ViewRect& view);
// The visible sprites and texts in drawing order (stable by translation z); enabled == false sprites in
// view go to `hidden` when it is given.
void BuildDrawList(const std::vector<std::shared_ptr<GameObject>>& objects, const ViewRect& view,
                   std::vector<DrawItem>& drawList, std::vector<DrawItem>* hidden);

Mat3 TransformMatrix(const Transform& transform);
Mat3 BoxMatrix(const Transform& transform, const BoxCollision& box);

class Graphic : public System {
    QUILLO_SYSTEM(Graphic, 1, "GRAPHIC")
public:
    explicit Graphic(CoreEngine* engine = nullptr);
    ~Graphic() override;

    float zoom = 1.0f;
    float viewExtents[4] = {0, 0, 0, 0};  // left, bottom, right, top
    void (*lineDrawCallback)() = nullptr;
    std::map<std::string, unsigned int> textures;  // keyed by the file loaded, relative to "../Data/Art/"
    Window* window = nullptr;
    std::vector<TextureAtlas> atlases;
    int boundTexture = kNoBoundTexture;
    MeshBuilder meshBuilder;
    uint8_t shaderMode = 0;
    glm::mat4 projection{1.0f};
    glm::mat4 view{1.0f};
    FontCache fonts;
    void (*overlayCallback)() = nullptr;
    std::map<std::string, Mesh> meshes;

    bool Load() override;
    bool Initialize() override;
    bool Update() override;
    bool Free() override;
    bool Unload() override;

    // Meshes.
    void AddTriangle(float x0, float y0, float w0, float u0, float v0, float x1, float y1, float w1, float u1,
                     float v1, float x2, float y2, float w2, float u2, float v2);
    Mesh CreateMesh();
    void DrawMesh(const Mesh& mesh, int mode);
    Mesh GetMesh(const std::string& name) const;
    void BuildMeshes();
    // A quad covering one cell of a grid of that many columns and rows, made once per grid.
    Mesh GetCellMesh(int columns, int rows);

    // Textures: the cached texture of an image under "../Data/Art/", loaded on a miss.
    unsigned int GetTexture(const std::string& name);
    void BindTexture(unsigned int texture, float u, float v);
    // Called by anything that binds or deletes a texture behind the renderer's back.
    void ForgetBoundTexture() { boundTexture = kNoBoundTexture; }

    // Shader state.
    void SetShaderMode(uint8_t mode);
    void SetShaderMatrices(const Mat3& model);
    void SetShaderColor(float r, float g, float b, float a);
    // The uniforms "colorTest1" and "myTransparency", without the blending switch.
    void SetColour(float r, float g, float b, float a);
    void SetTransparency(float transparency);
    // Draws a quad's six indices as triangles.
    void DrawTriangles(const Mesh& mesh);
    // Uploads the shader values set since the last draw, for code that draws with GL itself.
    void FlushState();

    // Consecutive sprites of one texture, tint and transparency are drawn from one buffer in one call.
    bool batching = true;
    // Draw calls made for joined sprites since construction.
    long batchDraws = 0;

    void LoadAtlases();
    void BindSprites();
    // Binds one sprite to its atlas frame or image, as BindSprites does for every sprite.
    void BindSprite(Sprite& sprite);

    // Frame.
    void UpdateView();
    bool PresentFrame();
    // Puts the back buffer on screen and clears the new one with the window's background colour.
    void SwapAndClear();
    bool IsInView(const GameObject* object) const;
    void DrawObjects();
    // Draws a built list: the hidden sprites' outlines first, then the list in order, then the line hook.
    void DrawItems(const std::vector<DrawItem>& drawList, const std::vector<DrawItem>& hidden);
    ViewRect CurrentViewRect() const;
    // Left Shift held and F1 newly pressed flips the debug overlay; F1 is asked only while Shift is held.
    void HandleOverlayKeys();
    void DrawSprite(const Transform& transform, Sprite& sprite);
    void DrawAtlasSprite(const Transform& transform, Sprite& sprite);
    void DrawAnimatedSprite(const Transform& transform, Sprite& sprite);
    // Draws `mesh` with the sprite's texture at a texture offset.
    void DrawTexturedSprite(const Transform& transform, const Sprite& sprite, const Vec2& offset, const Mesh& mesh);
    void DrawBoxOutline(const Transform& transform, const BoxCollision& box, const Sprite& sprite);
    void DrawTransformOutline(const Transform& transform, const Sprite& sprite);

    // Quad of the loading pages, made once.
    Mesh LoadingQuad();

private:
    struct BatchKey {
        unsigned int texture = 0;
        float r = 0, g = 0, b = 0, transparency = 1;
        bool operator==(const BatchKey& o) const {
            return texture == o.texture && r == o.r && g == o.g && b == o.b && transparency == o.transparency;
        }
    };
    // Appends the sprite's quad in world units; false for a sprite that must be drawn alone.
    bool AddToBatch(const Transform& transform, const Sprite& sprite);
    void FlushBatch();
    void DropBatchBuffers();
    std::vector<Vertex> batchVertices;
    std::vector<unsigned> batchIndices;
    BatchKey batchKey;
    Vec2 batchOffset;
    // Each batch of a frame has buffers of its own: writing a buffer that a draw of the same frame
    // still reads makes the driver wait until that draw is done.
    std::vector<Mesh> batchBuffers;
    size_t nextBatchBuffers = 0;
    Mesh centerMesh;

    std::map<std::pair<int, int>, Mesh> cellMeshes;
    Mesh loadingQuad;
    bool loadingQuadBuilt = false;
    void DrawOutline(const Mat3& matrix, float r, float g, float b);
    void SpriteCommon(const Transform& transform, const Sprite& sprite);
    // Draw-list scratch, kept so that frames do not allocate.
    std::vector<DrawItem> drawList;
    std::vector<DrawItem> hidden;
};

// Sets back the bound-texture record of every renderer and the recorded GL switches; for code that binds
// textures, vertex arrays or switches itself.
void ForgetBoundTextures();
// The uniform values recorded for the program are dropped and sent again with the next draw.
void ForgetUniforms();

// The window's size in pixels, the one size for viewport, projection, culling and overlays.
void WindowSize(int& width, int& height);

bool CreateGlContext();
bool CheckStatus(int value, const std::string& context);
std::string ReadTextFile(const char* path);
bool CompileVertexShader();
bool CompileFragmentShader();
bool LinkShaderProgram();
// Loads "../Data/Art/" + name as a new texture; a missing image gives an empty texture and an error line.
unsigned int LoadTexture(const std::string& name);
// Reads "BackgroundColor.txt" into the window's colour bytes; "Camera.txt" into the camera.
void LoadBackgroundColor(uint8_t colour[4]);
void LoadCameraFile();

// The cursor in world units.
Vec2 MouseWorldPosition();
float CameraLeftEdge();
float CameraBottomEdge();

}  // namespace Engine
