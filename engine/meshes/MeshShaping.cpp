#include "engine/meshes/MeshShaping.h"

#include "engine/meshes/Mesh.h"

#include <algorithm>

namespace Engine {
namespace {

void AddDeltas(std::vector<Vector3>& values, const std::vector<Vector3>& deltas, float share)
{
    for (std::size_t index = 0; index < deltas.size() && index < values.size(); ++index)
        values[index] += deltas[index] * share;
}

void AddTangentDeltas(std::vector<Vector4>& values, const std::vector<Vector3>& deltas, float share)
{
    for (std::size_t index = 0; index < deltas.size() && index < values.size(); ++index)
        values[index] += Vector4(deltas[index] * share, 0);
}

Vector3 Direction(Vector3 direction)
{
    const float length = glm::length(direction);
    return length > 0 ? direction / length : direction;
}

} // namespace

void AddFrameShares(const BlendShape& shape, float weight, std::vector<std::pair<int, float>>& shares)
{
    const std::vector<BlendShapeFrame>& frames = shape.frames;
    if (frames.empty() || weight == 0)
        return;
    const float firstWeight = frames.front().weight;
    if (frames.size() == 1 || weight <= firstWeight) {
        shares.emplace_back(0, firstWeight != 0 ? weight / firstWeight : 0);
        return;
    }
    std::size_t next = 1;
    while (next + 1 < frames.size() && frames[next].weight < weight)
        ++next;
    const float low = frames[next - 1].weight;
    const float high = frames[next].weight;
    const float along = high != low ? (weight - low) / (high - low) : 1;
    shares.emplace_back(static_cast<int>(next - 1), 1 - along);
    shares.emplace_back(static_cast<int>(next), along);
}

bool AnyShapeWeighs(std::span<const float> weights)
{
    return std::ranges::any_of(weights, [](float weight) { return weight != 0; });
}

ShapedVertices ApplyBlendShapes(const Mesh& mesh, std::span<const float> weights)
{
    ShapedVertices shaped{mesh.Vertices(), mesh.Normals(), mesh.Tangents()};
    std::vector<std::pair<int, float>> shares;
    for (std::size_t shape = 0; shape < mesh.BlendShapes().size() && shape < weights.size(); ++shape) {
        const BlendShape& blendShape = mesh.BlendShapes()[shape];
        shares.clear();
        AddFrameShares(blendShape, weights[shape], shares);
        for (const auto& [frameIndex, share] : shares) {
            const BlendShapeFrame& frame = blendShape.frames[static_cast<std::size_t>(frameIndex)];
            AddDeltas(shaped.positions, frame.vertices, share);
            AddDeltas(shaped.normals, frame.normals, share);
            AddTangentDeltas(shaped.tangents, frame.tangents, share);
        }
    }
    return shaped;
}

void ApplySkin(const Mesh& mesh, std::span<const Matrix4> skinMatrices, ShapedVertices& vertices)
{
    const std::vector<BoneWeight>& weights = mesh.BoneWeights();
    for (std::size_t index = 0; index < vertices.positions.size() && index < weights.size(); ++index) {
        Matrix4 blend(0.0f);
        float total = 0;
        for (int slot = 0; slot < BoneWeight::Count; ++slot) {
            const int bone = weights[index].index[slot];
            const float weight = weights[index].weight[slot];
            if (weight != 0 && bone >= 0 && std::cmp_less(bone, skinMatrices.size())) {
                blend += skinMatrices[static_cast<std::size_t>(bone)] * weight;
                total += weight;
            }
        }
        // A vertex that no bone moves stays where the mesh has it, rather than falling to the origin.
        if (total == 0)
            continue;
        vertices.positions[index] = Vector3(blend * Vector4(vertices.positions[index], 1));
        if (index < vertices.normals.size())
            vertices.normals[index] = Direction(Vector3(blend * Vector4(vertices.normals[index], 0)));
        if (index < vertices.tangents.size()) {
            const Vector4 tangent = vertices.tangents[index];
            vertices.tangents[index] = Vector4(Direction(Vector3(blend * Vector4(Vector3(tangent), 0))), tangent.w);
        }
    }
}

} // namespace Engine
