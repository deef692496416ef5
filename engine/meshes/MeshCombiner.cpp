/*
 * Appends the vertex streams of the source meshes to shared arrays, shifts triangle indices to
 * match, and hands the lot to a new mesh. The position array is the measure for the other streams,
 * which may lag behind it until the next source or Build tops them up with fallbacks. Blend shapes
 * are read from the source meshes only in Build, so these must still exist then.
 */
#include "engine/meshes/MeshCombiner.h"

#include "engine/base/Fault.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

// The same fallbacks as the device uses for a stream that a mesh lacks.
const Vector3 NoNormal{0, 0, -1};
const Vector4 NoTangent{1, 0, 0, 1};

// Spreads one source's deltas over the whole result, with zeros at the other vertices: 3 deltas at
// first vertex 4 of 9 fill 4 to 6. An empty stream stays empty, and the deltas must fit behind
// firstVertex.
std::vector<Vector3> Placed(const std::vector<Vector3>& deltas, int firstVertex, int vertexCount)
{
    std::vector<Vector3> placed;
    if (deltas.empty())
        return placed;
    placed.resize(static_cast<std::size_t>(vertexCount));
    std::ranges::copy(deltas, placed.begin() + firstVertex);
    return placed;
}

// An empty sum has had nothing from earlier sources, so it takes the new stream whole; an empty
// addend changes nothing. Otherwise both have the result's length, as both come from Placed.
void AddInto(std::vector<Vector3>& sums, const std::vector<Vector3>& more)
{
    if (sums.empty()) {
        sums = more;
        return;
    }
    for (std::size_t index = 0; index < more.size() && index < sums.size(); ++index)
        sums[index] += more[index];
}

} // namespace

// Must run before the source's positions are appended, as their count tells where its values
// begin. After 4 vertices without uv, a source with 3 finds an empty stream, pads it to 4 and ends
// at 7.
template <class T>
void MeshCombiner::Append(std::vector<T>& stream, const std::vector<T>& values, T fallback, bool& isUsed)
{
    // A stream that earlier sources lacked starts with their fallbacks.
    stream.resize(positions.size(), fallback);
    isUsed |= !values.empty();
    if (values.empty())
        return;
    stream.insert(stream.end(), values.begin(), values.end());
}

int MeshCombiner::AddVertices(const Mesh& mesh, std::optional<std::span<const BoneWeight>> weights)
{
    // The mesh's address is the key, and weights given for a mesh already taken are ignored.
    // Replacement weights therefore have to come before AddTriangles first uses the mesh.
    if (const auto found = firstVertices.find(&mesh); found != firstVertices.end())
        return found->second;

    const int first = VertexCount();
    const std::size_t count = mesh.Vertices().size();
    Append(normals, mesh.Normals(), NoNormal, hasNormals);
    Append(tangents, mesh.Tangents(), NoTangent, hasTangents);
    Append(uv, mesh.Uv(), Vector2(0), hasUv);
    Append(uv2, mesh.Uv2(), Vector2(0), hasUv2);
    Append(colors, mesh.Colors(), Color32::White(), hasColors);
    const std::span<const BoneWeight> ownWeights = weights.value_or(mesh.BoneWeights());
    if (!ownWeights.empty() && ownWeights.size() != count)
        ReportFault(
            fmt::format("Mesh \"{}\" has {} vertices but {} bone weights", mesh.Name(), count, ownWeights.size()));
    boneWeights.resize(positions.size());
    // Surplus weights are cut off; a shortfall stays short until the next resize fills it.
    boneWeights.insert(boneWeights.end(), ownWeights.begin(), ownWeights.begin() + std::min(ownWeights.size(), count));
    hasBoneWeights |= !ownWeights.empty();
    // Comes after the other streams, because their padding needs the count without this mesh.
    positions.insert(positions.end(), mesh.Vertices().begin(), mesh.Vertices().end());

    firstVertices.emplace(&mesh, first);
    sources.push_back({&mesh, first});
    return first;
}

int MeshCombiner::BeginSubMesh()
{
    subMeshes.emplace_back();
    return static_cast<int>(subMeshes.size()) - 1;
}

void MeshCombiner::AddTriangles(const Mesh& mesh, int subMesh)
{
    if (subMeshes.empty())
        BeginSubMesh();
    // With 4 vertices taken before this mesh, its index 2 becomes 6.
    const auto first = static_cast<std::uint32_t>(AddVertices(mesh));
    std::vector<std::uint32_t>& indices = subMeshes.back();
    for (const std::uint32_t index : mesh.Triangles(subMesh))
        indices.push_back(first + index);
}

Asset<Mesh> MeshCombiner::Build(std::string name, std::vector<Matrix4> bindPoses) const
{
    Asset<Mesh> result = Mesh::Create(std::move(name));
    const std::size_t count = positions.size();
    // The flag decides, not the length: padding can leave a stream holding nothing but fallbacks.
    // It works on a copy, so the combiner itself stays unchanged.
    const auto filled = [&](auto stream, auto fallback, bool isUsed) {
        if (!isUsed)
            stream.clear();
        else
            stream.resize(count, fallback);
        return stream;
    };
    result->SetVertices(positions);
    result->SetNormals(filled(normals, NoNormal, hasNormals));
    result->SetTangents(filled(tangents, NoTangent, hasTangents));
    result->SetUv(filled(uv, Vector2(0), hasUv));
    result->SetUv2(filled(uv2, Vector2(0), hasUv2));
    result->SetColors(filled(colors, Color32::White(), hasColors));
    result->SetBoneWeights(filled(boneWeights, BoneWeight{}, hasBoneWeights));
    result->SetBindPoses(std::move(bindPoses));
    result->SetSubMeshCount(static_cast<int>(subMeshes.size()));
    for (std::size_t subMesh = 0; subMesh < subMeshes.size(); ++subMesh)
        result->SetTriangles(subMeshes[subMesh], static_cast<int>(subMesh));
    CopyBlendShapes(*result);
    result->RecalculateBounds();
    return result;
}

void MeshCombiner::CopyBlendShapes(Mesh& result) const
{
    // Gathered first, so that the frames of one name from several sources can be summed.
    std::vector<BlendShape> shapes;
    for (const Source& source : sources) {
        for (const BlendShape& shape : source.mesh->BlendShapes()) {
            auto found = std::ranges::find(shapes, shape.name, &BlendShape::name);
            if (found == shapes.end())
                found = shapes.insert(shapes.end(), {.name = shape.name});
            for (const BlendShapeFrame& frame : shape.frames) {
                BlendShapeFrame placed{.weight = frame.weight,
                                       .vertices = Placed(frame.vertices, source.firstVertex, VertexCount()),
                                       .normals = Placed(frame.normals, source.firstVertex, VertexCount()),
                                       .tangents = Placed(frame.tangents, source.firstVertex, VertexCount())};
                // Looks through all frames of the shape, so order matters only for a new weight:
                // after 50 and 100, another 50 is summed, 120 is appended, and 75 is reported and
                // left out.
                auto same = std::ranges::find(found->frames, frame.weight, &BlendShapeFrame::weight);
                if (same != found->frames.end()) {
                    AddInto(same->vertices, placed.vertices);
                    AddInto(same->normals, placed.normals);
                    AddInto(same->tangents, placed.tangents);
                } else if (!found->frames.empty() && frame.weight < found->frames.back().weight) {
                    ReportFault(fmt::format("Blend shape \"{}\" of mesh \"{}\" has a frame at {}, below the last "
                                            "one of its name",
                                            shape.name, source.mesh->Name(), frame.weight));
                } else {
                    found->frames.push_back(std::move(placed));
                }
            }
        }
    }
    for (BlendShape& shape : shapes) {
        for (BlendShapeFrame& frame : shape.frames)
            result.AddBlendShapeFrame(shape.name, std::move(frame));
    }
}

} // namespace Engine
