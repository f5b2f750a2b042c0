#pragma once

#include <vector>

#include "Graphics/Mesh.h"

namespace Engine {

// Scratch area in which one quad is built (two triangles) before upload.
struct MeshBuilder {
    int vertexCount = 0;
    int triangleCount = 0;
    std::vector<float> vertices;   // 8 floats per vertex, as Vertex
    std::vector<unsigned> indices;

    // Three corners as (x, y, w, u, v) each; a corner already stored (same x and y) is not stored again.
    void AddTriangle(const float corners[15]);
    void Clear();
};

// Set once GLEW has loaded the OpenGL entry points.
extern bool gGlLoaded;
// True while the entry points are loaded and the platform holds a current context.
bool GlReady();

// Uploads the builder's quad into a new vertex array and buffers and empties the builder.
// Without OpenGL, or for indices past the stored vertices, an empty mesh.
Mesh UploadMesh(MeshBuilder& builder);
void DeleteMesh(Mesh& mesh);
// A new vertex array with its vertex and index buffers, left bound, attributes laid out as Vertex; the
// buffers hold no data yet. Needs GlReady().
Mesh MakeVertexArray();

// The vertices and indices a mesh was uploaded with, for drawing it into a shared buffer; none for an
// unknown mesh.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<unsigned> indices;
};
const MeshData* FindMeshData(const Mesh& mesh);

// The vertex array last bound through the engine; kUnknownVertexArray after code that binds its own.
constexpr unsigned kUnknownVertexArray = ~0u;
extern unsigned gBoundVertexArray;
void BindVertexArray(unsigned vertexArray);

}  // namespace Engine
