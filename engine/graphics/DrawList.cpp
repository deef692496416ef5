#include "engine/graphics/DrawList.h"

#include "engine/graphics/Shader.h"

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
    marksOutlines = false;
    vertices.clear();
    batches.clear();
    eye = Vector3(0);
    replacement = nullptr;
    replacementTag = {};
    meshes.clear();
    bones.clear();
    lights.clear();
}

void DrawList::SetView(Vector3 newEye, Vector2 newClipPlanes, const Shader* newReplacement,
                       std::string_view newReplacementTag)
{
    eye = newEye;
    clipPlanes = newClipPlanes;
    replacement = newReplacement;
    replacementTag = newReplacementTag;
}

const Shader* DrawList::ShaderFor(const Shader& own) const
{
    if (!replacement)
        return &own;
    if (replacementTag.empty())
        return replacement;
    const std::string_view wanted = replacement->Tag(replacementTag);
    return !wanted.empty() && own.Tag(replacementTag) == wanted ? replacement : nullptr;
}

MeshDraw& DrawList::AddMesh(const MeshDraw& draw)
{
    batches.push_back({.first = 0, .count = 0, .hasOpaqueColors = false, .mesh = static_cast<int>(meshes.size())});
    return meshes.emplace_back(draw);
}

int DrawList::AddBones(std::span<const Matrix4> skinMatrices)
{
    // Each mesh's matrices start where a device may bind a part of a buffer: at a multiple of 256 bytes.
    constexpr std::size_t MatricesPerStep = 4;
    bones.resize((bones.size() + MatricesPerStep - 1) / MatricesPerStep * MatricesPerStep);
    const auto first = static_cast<int>(bones.size());
    bones.insert(bones.end(), skinMatrices.begin(), skinMatrices.end());
    return first;
}

int DrawList::AddLights(const MeshLights& meshLights)
{
    const auto found = std::ranges::find(lights, meshLights);
    if (found != lights.end())
        return static_cast<int>(found - lights.begin());
    lights.push_back(meshLights);
    return static_cast<int>(lights.size()) - 1;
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
    if (batches.empty() || batches.back().state != state || batches.back().mesh >= 0)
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
