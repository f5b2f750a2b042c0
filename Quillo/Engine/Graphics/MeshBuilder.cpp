/*
 * Builds quads on the CPU, uploads them to OpenGL and keeps a CPU copy of each uploaded one. Two
 * AddTriangle calls fill a MeshBuilder, UploadMesh checks it, creates the GPU objects through
 * MakeVertexArray and files the copy under the vertex array's name, and FindMeshData reads it back
 * until DeleteMesh drops it. gBoundVertexArray mirrors OpenGL's own binding, so code that binds or
 * deletes a vertex array directly must update it too.
 */
#include "Graphics/MeshBuilder.h"

#include <GL/glew.h>

#include <iostream>
#include <unordered_map>

#include "Platform/Platform.h"

namespace Engine {

bool gGlLoaded = false;
unsigned gBoundVertexArray = kUnknownVertexArray;

void BindVertexArray(unsigned vertexArray) {
    if (gBoundVertexArray == vertexArray) return;
    glBindVertexArray(vertexArray);
    gBoundVertexArray = vertexArray;
}

bool GlReady() { return gGlLoaded && Platform::HasGlContext(); }

namespace {

std::unordered_map<unsigned, MeshData>& MeshRecords() {
    static std::unordered_map<unsigned, MeshData> records;
    return records;
}

// Widens five input floats to the eight of Vertex: w fills z and all three colour channels, so (1,
// 2, 9, 0, 1) becomes (1, 2, 9, 9, 9, 9, 0, 1).
void StoreVertex(MeshBuilder& b, const float* c) {
    const float x = c[0], y = c[1], w = c[2], u = c[3], v = c[4];
    b.vertices.insert(b.vertices.end(), {x, y, w, w, w, w, u, v});
    ++b.vertexCount;
}

bool HasVertex(const MeshBuilder& b, float x, float y) {
    for (int i = 0; i < b.vertexCount; ++i)
        if (b.vertices[i * 8] == x && b.vertices[i * 8 + 1] == y) return true;
    return false;
}

}  // namespace

// The first triangle stores its corners as 0, 1, 2 but is indexed 0, 1, 3, where 3 is the corner
// the second triangle adds. The second has t = 1 and so gets 1, 2, 3. The stored corners must
// therefore run round the quad in order, and one triangle alone fails the check in UploadMesh.
void MeshBuilder::AddTriangle(const float c[15]) {
    if (vertexCount == 0 && triangleCount == 0) {
        for (int i = 0; i < 3; ++i) StoreVertex(*this, c + i * 5);
        indices.insert(indices.end(), {0u, 1u, 3u});
    } else {
        for (int i = 0; i < 3; ++i)
            if (!HasVertex(*this, c[i * 5], c[i * 5 + 1])) StoreVertex(*this, c + i * 5);
        const unsigned t = static_cast<unsigned>(triangleCount);
        indices.insert(indices.end(), {t, t + 1, t + 2});
    }
    ++triangleCount;
}

void MeshBuilder::Clear() {
    vertexCount = 0;
    triangleCount = 0;
    vertices.clear();
    indices.clear();
}

Mesh MakeVertexArray() {
    Mesh mesh;
    glGenVertexArrays(1, &mesh.vertexArray);
    glGenBuffers(1, &mesh.vertexBuffer);
    glGenBuffers(1, &mesh.indexBuffer);
    glBindVertexArray(mesh.vertexArray);
    gBoundVertexArray = mesh.vertexArray;
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(24));
    glEnableVertexAttribArray(2);
    return mesh;
}

Mesh UploadMesh(MeshBuilder& b) {
    Mesh mesh;
    bool valid = b.vertexCount > 0;
    for (unsigned index : b.indices)
        if (index >= static_cast<unsigned>(b.vertexCount)) valid = false;
    if (!valid) std::cout << "ERROR::MESH::INDICES PAST THE VERTICES\n";
    if (valid && GlReady()) {
        mesh = MakeVertexArray();
        glBufferData(GL_ARRAY_BUFFER, b.vertexCount * sizeof(Vertex), b.vertices.data(), GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, b.triangleCount * 3 * sizeof(unsigned), b.indices.data(),
                     GL_STATIC_DRAW);
        // The attribute pointers already refer to the vertex buffer, so it can be unbound; the
        // index buffer binding belongs to the vertex array and stays while that is bound.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindVertexArray(0);
        gBoundVertexArray = 0;
        MeshData& record = MeshRecords()[mesh.vertexArray];
        record.vertices.resize(static_cast<size_t>(b.vertexCount));
        for (int i = 0; i < b.vertexCount; ++i) {
            const float* f = &b.vertices[static_cast<size_t>(i) * 8];
            record.vertices[static_cast<size_t>(i)] = Vertex{f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]};
        }
        record.indices.assign(b.indices.begin(), b.indices.begin() + b.triangleCount * 3);
    }
    b.Clear();
    return mesh;
}

void DeleteMesh(Mesh& mesh) {
    if (GlReady() && mesh.vertexArray) {
        glDeleteVertexArrays(1, &mesh.vertexArray);
        glDeleteBuffers(1, &mesh.vertexBuffer);
        glDeleteBuffers(1, &mesh.indexBuffer);
        // OpenGL falls back to array 0 when the bound one is deleted.
        if (gBoundVertexArray == mesh.vertexArray) gBoundVertexArray = 0;
    }
    // OpenGL may hand the same name out again, and a stale record would then describe the wrong
    // mesh.
    MeshRecords().erase(mesh.vertexArray);
    mesh = Mesh();
}

const MeshData* FindMeshData(const Mesh& mesh) {
    if (!mesh.vertexArray) return nullptr;
    auto it = MeshRecords().find(mesh.vertexArray);
    return it == MeshRecords().end() ? nullptr : &it->second;
}

}  // namespace Engine
