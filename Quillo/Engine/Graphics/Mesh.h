#pragma once

namespace Engine {

// One quad on the GPU: four vertices, six indices.
struct Mesh {
    unsigned int vertexArray = 0;
    unsigned int vertexBuffer = 0;
    unsigned int indexBuffer = 0;
};

// 32 bytes: position (attribute 0), colour (1), texture coordinates (2).
struct Vertex {
    float x, y, z;
    float r, g, b;
    float u, v;
};

}  // namespace Engine
