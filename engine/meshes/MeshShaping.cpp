/*
 * Bends a mesh's vertices on the processor: blend shapes first add their weighted deltas in the
 * mesh's own space, then the skin matrices, mixed for each vertex, move the result. Both ways
 * through go by AddFrameShares, which turns a shape's weight into shares of its frames.
 * ApplyBlendShapes and then ApplySkin carry positions, normals and tangents, while
 * BentShapeVertices does both steps at once, without tangents, and leaves the bones' stretch in
 * the normals. Arrays shorter than the vertices are used as far as they reach.
 */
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
    // The zero keeps the tangent's w out of the sum.
    for (std::size_t index = 0; index < deltas.size() && index < values.size(); ++index)
        values[index] += Vector4(deltas[index] * share, 0);
}

Vector3 Direction(Vector3 direction)
{
    // A zero vector comes back as it is, since dividing by its length would give NaN.
    const float length = glm::length(direction);
    return length > 0 ? direction / length : direction;
}

// The four bones' skin matrices mixed by the vertex's weights; false where no bone that the skin has weighs anything.
bool MixBones(const BoneWeight& weights, std::span<const Matrix4> skinMatrices, Matrix4& mix)
{
    mix = Matrix4(0.0f);
    float total = 0;
    for (int slot = 0; slot < BoneWeight::Count; ++slot) {
        const int bone = weights.index[slot];
        const float weight = weights.weight[slot];
        if (weight != 0 && bone >= 0 && std::cmp_less(bone, skinMatrices.size())) {
            mix += skinMatrices[static_cast<std::size_t>(bone)] * weight;
            total += weight;
        }
    }
    // The mix is not divided by the total, so the weights have to add up to 1: at 0.5 in all, a
    // vertex would land halfway to the origin.
    return total != 0;
}

// Calls `add` with each frame of the mesh's blend shapes and the share of it that the shapes' weights give.
template <class Add>
void ForEachFrameShare(const Mesh& mesh, std::span<const float> weights, Add add)
{
    std::vector<std::pair<int, float>> shares;
    for (std::size_t shape = 0; shape < mesh.BlendShapes().size() && shape < weights.size(); ++shape) {
        const BlendShape& blendShape = mesh.BlendShapes()[shape];
        shares.clear();
        AddFrameShares(blendShape, weights[shape], shares);
        for (const auto& [frameIndex, share] : shares)
            add(blendShape.frames[static_cast<std::size_t>(frameIndex)], share);
    }
}

// Adds the weighing blend shapes' position and normal deltas.
void ShapeInto(const Mesh& mesh, std::span<const float> weights, std::span<Gl::ShapeVertex> vertices)
{
    ForEachFrameShare(mesh, weights, [&](const BlendShapeFrame& frame, float share) {
        for (std::size_t index = 0; index < frame.vertices.size() && index < vertices.size(); ++index)
            vertices[index].position += frame.vertices[index] * share;
        for (std::size_t index = 0; index < frame.normals.size() && index < vertices.size(); ++index)
            vertices[index].normal += frame.normals[index] * share;
    });
}

} // namespace

// Up to the first frame's weight, that frame alone is scaled; beyond it, the two frames around the
// weight are mixed. With frames at 50 and 100, a weight of 25 gives half of frame 0, and 75 gives
// half of each. The search stops at the last frame, so 120 goes on along the last pair: along is
// 1.4, and the shares are -0.4 and 1.4.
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
    // Two frames of the same weight leave nothing to divide by, and the later one then counts in
    // full.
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
    ForEachFrameShare(mesh, weights, [&](const BlendShapeFrame& frame, float share) {
        AddDeltas(shaped.positions, frame.vertices, share);
        AddDeltas(shaped.normals, frame.normals, share);
        AddTangentDeltas(shaped.tangents, frame.tangents, share);
    });
    return shaped;
}

void ApplySkin(const Mesh& mesh, std::span<const Matrix4> skinMatrices, ShapedVertices& vertices)
{
    const std::vector<BoneWeight>& weights = mesh.BoneWeights();
    for (std::size_t index = 0; index < vertices.positions.size() && index < weights.size(); ++index) {
        Matrix4 blend;
        // A vertex that no bone moves stays where the mesh has it, rather than falling to the origin.
        if (!MixBones(weights[index], skinMatrices, blend))
            continue;
        // A w of 1 lets the bones' translation move the position; the 0 for normals and tangents
        // keeps it out of directions.
        vertices.positions[index] = Vector3(blend * Vector4(vertices.positions[index], 1));
        if (index < vertices.normals.size())
            vertices.normals[index] = Direction(Vector3(blend * Vector4(vertices.normals[index], 0)));
        if (index < vertices.tangents.size()) {
            const Vector4 tangent = vertices.tangents[index];
            // The tangent's own w takes no part in the bending and is carried over unchanged.
            vertices.tangents[index] = Vector4(Direction(Vector3(blend * Vector4(Vector3(tangent), 0))), tangent.w);
        }
    }
}

std::vector<Gl::ShapeVertex> BentShapeVertices(const Mesh& mesh, std::span<const float> shapeWeights,
                                               std::span<const Matrix4> skinMatrices)
{
    const std::vector<Vector3>& positions = mesh.Vertices();
    const std::vector<Vector3>& normals = mesh.Normals();
    std::vector<Gl::ShapeVertex> vertices(positions.size());
    for (std::size_t index = 0; index < vertices.size(); ++index)
        vertices[index] = {positions[index], index < normals.size() ? normals[index] : Gl::UnknownNormal};
    if (AnyShapeWeighs(shapeWeights))
        ShapeInto(mesh, shapeWeights, vertices);
    // Without matrices the weights count as none, so the loop below only brings the normals to
    // unit length.
    const std::span<const BoneWeight> weights =
        skinMatrices.empty() ? std::span<const BoneWeight>() : std::span(mesh.BoneWeights());
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        Gl::ShapeVertex& vertex = vertices[index];
        // Done before the bones, so that the length afterwards tells their stretch alone and not
        // what the blend shapes' deltas added.
        vertex.normal = Direction(vertex.normal);
        Matrix4 blend;
        if (index >= weights.size() || !MixBones(weights[index], skinMatrices, blend))
            continue;
        vertex.position = Vector3(blend * Vector4(vertex.position, 1));
        // Not normalised again, unlike in ApplySkin: MeshFacing multiplies a thin feature's
        // thickness by this length. Bones that double the size make a unit normal 2 long, and so
        // the feature twice as deep.
        vertex.normal = glm::mat3(blend) * vertex.normal;
    }
    return vertices;
}

} // namespace Engine
