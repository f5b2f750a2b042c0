// Draws N sprites from one sheet at 1280 x 720 on the offscreen driver and compares the renderer's frame
// with two bare loops drawing the same quads into the same window with the same program: one draw per
// quad, and one buffer with one draw. Rounds are interleaved; the figures are medians of per-frame times.
// Run from the build folder (the data tree at "../Data/"). Arguments: sprite counts (default 300 3000).
#include <GL/glew.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <vector>

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>

#include "Components/Sprite.h"
#include "Components/Transform.h"
#include "Core/CoreEngine.h"
#include "Graphics/Graphic.h"
#include "Platform/Platform.h"
#include "Window/Window.h"

namespace {

using namespace Engine;
using Clock = std::chrono::steady_clock;

// The window and graphic systems hold a raw pointer to the engine, so the engine is declared
// first: members are destroyed in reverse order and it goes last.
struct Renderer {
    std::unique_ptr<CoreEngine> engine;
    std::shared_ptr<Window> window;
    std::shared_ptr<Graphic> graphic;
    bool ready = false;

    Renderer() {
        engine = std::make_unique<CoreEngine>();
        window = std::make_shared<Window>(engine.get());
        graphic = std::make_shared<Graphic>(engine.get());
        engine->systems.push_back(window);
        engine->systems.push_back(graphic);
        // The && chain fixes the order: the window comes first, then loading, and the atlas is
        // looked at only after both succeed. Fill relies on the last two tests, since it takes
        // atlases[0] and divides by its entry count.
        ready = Platform::CreateGameWindow("Render bench", 1280, 720) && graphic->Load() &&
                !graphic->atlases.empty() && !graphic->atlases[0].entries.empty();
        if (!ready) std::cerr << "The renderer did not start (data tree at ../Data/ and fonts installed?)\n";
    }

    // N sprites spread over the view, each an atlas frame of the first sheet.
    void Fill(int count) {
        // Drops the objects of the previous count, so each figure covers one scene only.
        engine->ClearObjects();
        // The seed is fixed, so runs of one build place the sprites alike and their timings can be
        // compared.
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(-640, 640), y(-360, 360), z(0, 100);
        const TextureAtlas& atlas = graphic->atlases[0];
        for (int i = 0; i < count; ++i) {
            GameObject* object = engine->CreateObject("S");
            auto* t = object->AddComponent<Transform>();
            t->translation = Vec3(x(random), y(random), z(random));
            t->scale = Vec3(48, 48, 1);
            auto* sprite = object->AddComponent<Sprite>();
            // The index wraps around the sheet: with 10 entries, sprite 23 takes entry 3.
            sprite->spriteSource = atlas.entries[i % atlas.entries.size()].name;
        }
        // Both calls come before Anchor::Build, which copies texture, mesh and frame offset from
        // the sprites and asks for the current view rectangle.
        graphic->BindSprites();
        graphic->UpdateView();
    }
};

// The quads of the scene in drawing order, as a bare program would hold them.
struct Quad {
    glm::mat4 model;
    float u, v;
    unsigned vertexArray;
    // Borrowed from FindMeshData, not owned. Batched reads its vertices and indices every frame.
    const MeshData* mesh;
};

// Build must run after each Fill; PerQuad and Batched then draw the stored quads without touching
// the scene objects.
struct Anchor {
    std::vector<Quad> quads;
    unsigned texture = 0;
    GLint transform = -1, view = -1, projection = -1, texPos = -1, colour = -1, transparency = -1, sampler = -1,
          switcher = -1;
    unsigned vao = 0, vbo = 0, ibo = 0;
    std::vector<Vertex> vertices;
    std::vector<unsigned> indices;

    // Takes the quads from BuildDrawList with the renderer's own view rectangle, so the bare loops
    // follow that list and its order. The sprite count printed by main is the size of this list,
    // not the count asked for.
    void Build(Renderer& r) {
        std::vector<DrawItem> list;
        BuildDrawList(r.engine->objects, r.graphic->CurrentViewRect(), list, nullptr);
        quads.clear();
        for (const DrawItem& item : list) {
            Quad q;
            Mat3 m = TransformMatrix(*item.transform);
            q.model = glm::mat4(1.0f);
            // GLM indexes columns first, so m(row, column) lands in model[column][row]. The third
            // column of the 3x3 matrix moves to model[3], with m(2, 2) in the z place, and
            // model[2] keeps its identity values.
            q.model[0] = glm::vec4(m(0, 0), m(1, 0), 0, 0);
            q.model[1] = glm::vec4(m(0, 1), m(1, 1), 0, 0);
            q.model[3] = glm::vec4(m(0, 2), m(1, 2), m(2, 2), 1);
            q.u = item.sprite->frameOffset.x;
            q.v = item.sprite->frameOffset.y;
            q.vertexArray = item.sprite->mesh.vertexArray;
            q.mesh = FindMeshData(item.sprite->mesh);
            // One texture serves the whole scene and the last item sets it, which works because
            // Fill takes every sprite from the same sheet.
            texture = item.sprite->textureId;
            quads.push_back(q);
        }
        // A name that is not an active uniform gives -1, and GL ignores writes to location -1.
        transform = glGetUniformLocation(gShaderProgram, "transform");
        view = glGetUniformLocation(gShaderProgram, "view");
        projection = glGetUniformLocation(gShaderProgram, "projection");
        texPos = glGetUniformLocation(gShaderProgram, "texPosInput");
        colour = glGetUniformLocation(gShaderProgram, "colorTest1");
        transparency = glGetUniformLocation(gShaderProgram, "myTransparency");
        sampler = glGetUniformLocation(gShaderProgram, "ourTexture");
        switcher = glGetUniformLocation(gShaderProgram, "testSwitcher");
        // The buffers are made on the first Build only and reused for later sprite counts.
        if (!vao) {
            const Mesh buffers = MakeVertexArray();
            vao = buffers.vertexArray;
            vbo = buffers.vertexBuffer;
            ibo = buffers.indexBuffer;
            BindVertexArray(0);
        }
    }

    // Sets the whole shared state again on each call, because another way of drawing has run since
    // the last one.
    void Common(Renderer& r) {
        glUseProgram(gShaderProgram);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        glUniform1i(sampler, 0);
        glUniform1i(switcher, 0);
        glUniform4f(colour, 0, 0, 0, 0);
        glUniform1f(transparency, 1);
        glUniformMatrix4fv(view, 1, GL_FALSE, glm::value_ptr(r.graphic->view));
        glUniformMatrix4fv(projection, 1, GL_FALSE, glm::value_ptr(r.graphic->projection));
    }

    void PerQuad(Renderer& r) {
        Common(r);
        for (const Quad& q : quads) {
            glUniformMatrix4fv(transform, 1, GL_FALSE, glm::value_ptr(q.model));
            glUniform2f(texPos, q.u, q.v);
            glBindVertexArray(q.vertexArray);
            // Six indices make the two triangles of a quad. The null pointer means offset 0 in the
            // index buffer attached to the bound vertex array.
            glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
        }
        glBindVertexArray(0);
    }

    // Rebuilds and uploads all vertices on every call, so the measured time includes the CPU work
    // of batching.
    void Batched(Renderer& r) {
        Common(r);
        // Clearing keeps the capacity, so later frames of the same scene fill the vectors without
        // allocating.
        vertices.clear();
        indices.clear();
        for (const Quad& q : quads) {
            // Shifts the mesh's indices past the vertices already stored: for a second mesh of 4
            // vertices the base is 4, and its index 2 becomes 6.
            const unsigned base = static_cast<unsigned>(vertices.size());
            for (const Vertex& v : q.mesh->vertices) {
                Vertex out = v;
                // Applies only the diagonal scale and the translation, which is enough because
                // Fill sets no rotation. With a scale term of 48 and a translation of 100, x = 0.5
                // becomes 124.
                out.x = q.model[0][0] * v.x + q.model[3][0];
                out.y = q.model[1][1] * v.y + q.model[3][1];
                out.z = v.z + q.model[3][2];
                out.u = v.u + q.u;
                out.v = v.v + q.v;
                vertices.push_back(out);
            }
            for (unsigned i : q.mesh->indices) indices.push_back(base + i);
        }
        // Position and frame offset are already in the vertices, so the shader gets an identity
        // matrix and a zero offset; otherwise they would count twice.
        glUniformMatrix4fv(transform, 1, GL_FALSE, glm::value_ptr(glm::mat4(1.0f)));
        glUniform2f(texPos, 0, 0);
        // Must be bound before the index upload below, because the element buffer binding belongs
        // to the vertex array and is not set separately here.
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                     GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned)),
                     indices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
        glBindVertexArray(0);
    }
};

template <typename F>
double FrameMs(F draw) {
    auto start = Clock::now();
    glClear(GL_COLOR_BUFFER_BIT);
    draw();
    // Waits until the GL has finished all commands, so the time covers the drawing itself and not
    // just its submission.
    glFinish();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Sorts its own copy. An even count gives the upper of the two middle values, so {1, 2, 3, 4}
// gives 3, and an empty list gives 0.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    // No display is needed: draw offscreen unless a video driver is chosen.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i) counts.push_back(std::atoi(argv[i]));
    if (counts.empty()) counts = {300, 3000};
    Renderer r;
    if (!r.ready) return 1;
    Anchor anchor;
    std::printf("%8s %12s %12s %12s %10s %10s %8s\n", "sprites", "engine ms", "per-quad ms", "batched ms",
                "eng/quad", "eng/batch", "draws");
    for (int count : counts) {
        r.Fill(count);
        anchor.Build(r);
        std::vector<double> engine, perQuad, batched;
        const long drawsBefore = r.graphic->batchDraws;
        // Large scenes get fewer rounds: a count of 2999 runs 200 and 3000 runs 40, each plus five
        // for warm-up.
        const int rounds = count >= 3000 ? 40 : 200;
        for (int round = 0; round < rounds + 5; ++round) {
            double e = FrameMs([&] { r.graphic->DrawObjects(); });
            double q = FrameMs([&] { anchor.PerQuad(r); });
            double b = FrameMs([&] { anchor.Batched(r); });
            // The renderer keeps its own record of the GL state; the anchors changed it behind its back.
            ForgetBoundTextures();
            ForgetUniforms();
            if (round < 5) continue;  // warm-up
            engine.push_back(e);
            perQuad.push_back(q);
            batched.push_back(b);
        }
        const double e = Median(engine), q = Median(perQuad), b = Median(batched);
        // The draw counter also ran during warm-up, so its difference is divided by rounds + 5:
        // 410 draws over 205 frames print as 2.0.
        std::printf("%8d %12.3f %12.3f %12.3f %10.2f %10.2f %8.1f\n", static_cast<int>(anchor.quads.size()), e, q, b,
                    e / q, e / b, static_cast<double>(r.graphic->batchDraws - drawsBefore) / (rounds + 5));
    }
    return 0;
}
