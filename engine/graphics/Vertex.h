#pragma once

#include "engine/graphics/Color32.h"

#include <span>
#include <vector>

namespace Engine {

// Texture coordinates run from (0, 0) at the bottom left of a picture to (1, 1) at its top right.
struct Vertex {
    Vector3 position{};
    Color32 color = Color32::White();
    Vector2 uv{};
    // For a shader's second texture.
    Vector2 uv2{};
};

// Every three vertices are a triangle.
using VertexList = std::vector<Vertex>;

constexpr int VerticesPerQuad = 6;
constexpr Rect WholeTexture = {0, 0, 1, 1};

// Appends the corners top left, top right, bottom right, bottom right, bottom left, top left.
void AddQuad(VertexList& vertices, const Rect& rect, const Rect& uv, Color32 color);

// The smallest rectangle around the vertices' x and y.
Rect BoundsOf(std::span<const Vertex> vertices);

} // namespace Engine
