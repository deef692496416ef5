/*
 * Puts a mesh on the device and answers which indices draw each sub-mesh at each detail.
 * MeshBuffers::Update compares the mesh with what it last uploaded: a new version sends vertices
 * and indices, while a change in whether there are reduced triangles sends the indices alone. Each
 * upload of vertices takes a new number. ShapeBuffer stores that number with a renderer's own
 * vertices and compares it when they are drawn, so that vertices made from another upload are not
 * used.
 */
#include "engine/graphics/gl/MeshBuffers.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/gl/Context.h"
#include "engine/graphics/gl/MeshLayout.h"
#include "engine/meshes/Mesh.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <utility>

namespace Engine::Gl {
namespace {

template <class T>
void Upload(GLenum target, unsigned buffer, const std::vector<T>& values)
{
    // For GL_ELEMENT_ARRAY_BUFFER the binding belongs to the bound vertex array, so an index
    // upload also changes which index buffer that array draws from.
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), GL_STATIC_DRAW);
}

// The last MeshBuffers::VerticesId given. Never reset, so that no buffers made in an earlier run share one.
constinit std::atomic<std::uint64_t> lastVerticesId = 0;

bool HasFlatFaces(const std::vector<Vector3>& normals, const std::vector<std::uint32_t>& triangles)
{
    // Without normals the answer is false, though the uploaded vertices then all get the same
    // UnknownNormal.
    if (normals.empty())
        return false;
    // Indices left over after the last whole triangle are not looked at: of 7, the triangles at 0
    // and 3 are compared and the index at 6 is passed over.
    for (std::size_t corner = 0; corner + 2 < triangles.size(); corner += 3) {
        const Vector3& first = normals[triangles[corner]];
        if (normals[triangles[corner + 1]] != first || normals[triangles[corner + 2]] != first)
            return false;
    }
    return true;
}

// A mesh without colours gives its vertices white (StreamVerticesOf).
bool HasOneColor(const std::vector<Color32>& colors, const std::vector<std::uint32_t>& triangles)
{
    if (colors.empty() || triangles.empty())
        return true;
    const auto colorOf = [&](std::uint32_t vertex) {
        // With 3 colours, vertex 5 counts as white, so triangles naming it have one colour only if
        // their other vertices are white too.
        return vertex < colors.size() ? colors[vertex] : Color32::White();
    };
    const Color32 first = colorOf(triangles.front());
    return std::ranges::all_of(triangles, [&](std::uint32_t vertex) { return colorOf(vertex) == first; });
}

// The box round the texture coordinates of the triangles' vertices; both 0 for none. A vertex without its own has 0
// (StreamVerticesOf).
std::pair<Vector2, Vector2> UvBoxOf(const std::vector<Vector2>& uv, const std::vector<std::uint32_t>& triangles)
{
    if (triangles.empty())
        return {Vector2(0), Vector2(0)};
    const auto uvOf = [&](std::uint32_t vertex) { return vertex < uv.size() ? uv[vertex] : Vector2(0); };
    Vector2 lowest = uvOf(triangles.front());
    Vector2 highest = lowest;
    for (const std::uint32_t vertex : triangles) {
        // Taken for each component apart, so a corner of the box need not be a vertex's: (0.2,
        // 0.8) and (0.5, 0.1) give (0.2, 0.1) and (0.5, 0.8).
        lowest = glm::min(lowest, uvOf(vertex));
        highest = glm::max(highest, uvOf(vertex));
    }
    return {lowest, highest};
}

// The lowest and the highest vertex of the triangles; both 0 for none.
std::pair<std::uint32_t, std::uint32_t> VerticesNamed(const std::vector<std::uint32_t>& triangles)
{
    // std::ranges::minmax must not be given an empty range.
    if (triangles.empty())
        return {0, 0};
    const auto [lowest, highest] = std::ranges::minmax(triangles);
    return {lowest, highest};
}

} // namespace

MeshBuffers::MeshBuffers()
{
    RequireContext();
    unsigned names[3] = {};
    glGenBuffers(3, names);
    shapeBuffer = names[0];
    streamBuffer = names[1];
    indexBuffer = names[2];
}

MeshBuffers::~MeshBuffers()
{
    const unsigned names[3] = {shapeBuffer, streamBuffer, indexBuffer};
    glDeleteBuffers(3, names);
}

void MeshBuffers::Update(const Mesh& mesh)
{
    // The version alone would not do: uploadedVersion starts at 0, so a mesh at version 0 would
    // pass for uploaded before anything was.
    const bool versionUploaded = isUploaded && uploadedVersion == mesh.Version();
    if (versionUploaded && hasReduced == mesh.HasReducedTriangles())
        return;
    // When only the reduced triangles are new, verticesId stays as it is, and vertices that a
    // ShapeBuffer holds for this mesh remain usable.
    if (!versionUploaded) {
        Upload(GL_ARRAY_BUFFER, shapeBuffer, ShapeVerticesOf(mesh.Vertices(), mesh.Normals()));
        Upload(GL_ARRAY_BUFFER, streamBuffer, StreamVerticesOf(mesh));
        vertexCount = mesh.Vertices().size();
        // fetch_add returns the number before, so the first upload is 1, and 0 is left to buffers
        // that hold no vertices yet. Relaxed order is enough, as the number only has to be unique
        // and guards no other data.
        verticesId = lastVerticesId.fetch_add(1, std::memory_order_relaxed) + 1;
    }
    isUploaded = true;
    uploadedVersion = mesh.Version();
    UploadIndices(mesh);
}

// The reduced triangles follow all the sub-meshes' own in the same buffer, and the coarse ones follow those.
void MeshBuffers::UploadIndices(const Mesh& mesh)
{
    hasReduced = mesh.HasReducedTriangles();
    std::vector<std::uint32_t> indices;
    // Notes where the triangles will start before adding them. Own triangles of 300 and 60
    // indices, then reduced ones of 90 and 30, start at 0, 300, 360 and 450, and the coarse ones
    // at 480. These are counts of indices; a byte offset is that times IndexSize.
    const auto append = [&](std::vector<Range>& ranges, const std::vector<std::uint32_t>& triangles) {
        const auto [lowest, highest] = VerticesNamed(triangles);
        const auto [lowestUv, highestUv] = UvBoxOf(mesh.Uv(), triangles);
        ranges.push_back({.first = static_cast<int>(indices.size()),
                          .count = static_cast<int>(triangles.size()),
                          .hasFlatFaces = HasFlatFaces(mesh.Normals(), triangles),
                          .hasOneColor = HasOneColor(mesh.Colors(), triangles),
                          .lowestVertex = lowest,
                          .highestVertex = highest,
                          .lowestUv = lowestUv,
                          .highestUv = highestUv});
        indices.insert(indices.end(), triangles.begin(), triangles.end());
    };
    subMeshes.clear();
    reducedSubMeshes.clear();
    coarseSubMeshes.clear();
    for (int index = 0; index < mesh.SubMeshCount(); ++index)
        append(subMeshes, mesh.Triangles(index));
    // Without reduced triangles both further lists stay empty, and SubMesh then answers with an
    // empty range for them.
    for (int index = 0; hasReduced && index < mesh.SubMeshCount(); ++index)
        append(reducedSubMeshes, mesh.ReducedTriangles(index));
    for (int index = 0; hasReduced && index < mesh.SubMeshCount(); ++index)
        append(coarseSubMeshes, mesh.CoarseTriangles(index));
    // Half the bytes for the device to read at every index of every draw.
    const bool fitsShort = indices.empty() || std::ranges::max(indices) <= std::numeric_limits<std::uint16_t>::max();
    // One size serves the whole buffer, so the largest index of any sub-mesh at any detail
    // decides: 65535 still fits in 2 bytes, 65536 makes every index take 4.
    indexSize = fitsShort ? sizeof(std::uint16_t) : sizeof(std::uint32_t);
    if (fitsShort)
        Upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, std::vector<std::uint16_t>(indices.begin(), indices.end()));
    else
        Upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices);
}

MeshBuffers::Range MeshBuffers::SubMesh(int index, MeshDetail detail) const
{
    const std::vector<Range>& ranges = detail == MeshDetail::Coarse    ? coarseSubMeshes
                                       : detail == MeshDetail::Reduced ? reducedSubMeshes
                                                                       : subMeshes;
    // An index out of range, or a detail that has not been uploaded, gives a Range with count 0
    // rather than an error.
    return index >= 0 && index < static_cast<int>(ranges.size()) ? ranges[static_cast<std::size_t>(index)] : Range{};
}

ShapeBuffer::ShapeBuffer()
{
    RequireContext();
    glGenBuffers(1, &buffer);
}

ShapeBuffer::~ShapeBuffer()
{
    glDeleteBuffers(1, &buffer);
}

void ShapeBuffer::Upload(std::span<const ShapeVertex> vertices, const MeshBuffers& of)
{
    // Vertices handed over directly take the place of a source still waiting, which would
    // otherwise overwrite them at the next draw.
    pending = nullptr;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_DYNAMIC_DRAW);
    isFilled = true;
    heldCount = vertices.size();
    heldOf = of.VerticesId();
}

void ShapeBuffer::UploadWhenDrawn(Source source)
{
    // An earlier source that has not been drawn is dropped without being called.
    pending = std::move(source);
}

unsigned ShapeBuffer::Buffer(const MeshBuffers& mesh)
{
    if (pending) {
        // Emptied before the call, so that each source is asked once, even if it gives nothing or
        // throws.
        const Source source = std::exchange(pending, nullptr);
        if (const std::optional<std::span<const ShapeVertex>> vertices = source())
            Upload(*vertices, mesh);
    }
    // The count is compared as well because Upload notes the id of the mesh being drawn, whatever
    // the vertices were made from: 100 vertices uploaded for a mesh that now has 120 carry the
    // right id and are still refused.
    return isFilled && heldOf == mesh.VerticesId() && heldCount == mesh.VertexCount() ? buffer : 0;
}

} // namespace Engine::Gl
