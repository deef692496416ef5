#include "engine/graphics/DrawList.h"

#include <algorithm>

namespace Engine {

PixelRect PixelRect::Intersection(const PixelRect& other) const
{
    const int left = std::max(x, other.x);
    const int bottom = std::max(y, other.y);
    const int right = std::min(x + width, other.x + other.width);
    const int top = std::min(y + height, other.y + other.height);
    return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}

void DrawList::Begin(const Matrix4& newWorldToClip, const PixelRect& newViewport)
{
    worldToClip = newWorldToClip;
    viewport = newViewport;
    isStale = false;
    vertices.clear();
    batches.clear();
}

void DrawList::Add(std::span<const Vertex> triangles, const Matrix4& localToWorld, const DrawState& state)
{
    AddProjected(triangles, worldToClip * localToWorld, state, Color32::White());
}

void DrawList::AddProjected(std::span<const Vertex> triangles, const Matrix4& localToClip, const DrawState& state,
                            Color32 tint)
{
    triangles = triangles.first(triangles.size() - triangles.size() % 3);
    if (triangles.empty())
        return;
    if (batches.empty() || batches.back().state != state)
        batches.push_back({.state = state, .first = static_cast<int>(vertices.size())});

    Batch& batch = batches.back();
    batch.count += static_cast<int>(triangles.size());
    const bool isTinted = tint != Color32::White();
    for (const Vertex& vertex : triangles) {
        const Color32 color = isTinted ? vertex.color * tint : vertex.color;
        batch.hasOpaqueColors &= color.a == 255;
        vertices.push_back({localToClip * Vector4(vertex.position, 1), color, vertex.uv, vertex.uv2});
    }
}

} // namespace Engine
