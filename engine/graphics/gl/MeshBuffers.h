#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace Engine {
class Mesh;
enum class MeshDetail : std::uint8_t;
} // namespace Engine

namespace Engine::Gl {

// The device's copy of a mesh: one buffer of positions and normals (which blend shapes change), one of the other
// streams, and the triangles of all sub-meshes after each other.
struct ShapeVertex;

class MeshBuffers {
public:
    struct Range {
        int first = 0;
        int count = 0;
        // Whether the three corners of each triangle have one normal, so that it is lit alike all over while the
        // mesh is not bent.
        bool hasFlatFaces = false;
        // Whether every vertex that the triangles name has one colour (or the mesh gives none), which the pixels
        // then take as it is.
        bool hasOneColor = false;
        // The lowest and the highest vertex that the triangles name: told to the device with the draw, which
        // would otherwise read every index of it to find them.
        std::uint32_t lowestVertex = 0;
        std::uint32_t highestVertex = 0;
        // The box round the texture coordinates of the vertices that the triangles name, for finding whether the
        // part of a picture that they read is of one colour; both 0 for none.
        Vector2 lowestUv{0};
        Vector2 highestUv{0};
    };

    MeshBuffers();
    MeshBuffers(const MeshBuffers&) = delete;
    MeshBuffers& operator=(const MeshBuffers&) = delete;
    ~MeshBuffers();

    // Uploads the mesh again if it has changed since.
    void Update(const Mesh& mesh);

    unsigned ShapeBuffer() const { return shapeBuffer; }
    unsigned StreamBuffer() const { return streamBuffer; }
    unsigned IndexBuffer() const { return indexBuffer; }
    // The bytes of each index in it: 2 where every vertex it names is below 65536, else 4.
    std::size_t IndexSize() const { return indexSize; }
    // How many vertices the shape and stream buffers hold.
    std::size_t VertexCount() const { return vertexCount; }
    // Which upload of vertices they hold, unlike any other of the run's in any mesh's buffers: another mesh, or
    // the same at another version, may have as many vertices and even the same place in memory.
    std::uint64_t VerticesId() const { return verticesId; }
    // In indices: the sub-mesh's own triangles, or its reduced or coarse ones (uploaded once the mesh has made them).
    Range SubMesh(int index, MeshDetail detail) const;

private:
    void UploadIndices(const Mesh& mesh);

    unsigned shapeBuffer = 0;
    unsigned streamBuffer = 0;
    unsigned indexBuffer = 0;
    std::vector<Range> subMeshes;
    std::vector<Range> reducedSubMeshes;
    std::vector<Range> coarseSubMeshes;
    std::size_t vertexCount = 0;
    std::size_t indexSize = sizeof(std::uint32_t);
    std::uint64_t verticesId = 0;
    std::uint32_t uploadedVersion = 0;
    bool hasReduced = false;
    bool isUploaded = false;
};

// Positions and normals of a renderer's own, for a mesh that its bones bend or its blend shapes change. They may still
// be in the making when a draw of them is listed: they go up when the device first draws from them.
class ShapeBuffer {
public:
    // Gives the vertices, waiting until they are made; none where they could not be made, and the buffer keeps what
    // it holds.
    using Source = std::function<std::optional<std::span<const ShapeVertex>>()>;

    ShapeBuffer();
    ShapeBuffer(const ShapeBuffer&) = delete;
    ShapeBuffer& operator=(const ShapeBuffer&) = delete;
    ~ShapeBuffer();

    // The vertices, made from the mesh that those buffers hold.
    void Upload(std::span<const ShapeVertex> vertices, const MeshBuffers& of);
    // Uploads what the source gives once the buffer is next drawn from, in place of what it holds: made from the
    // mesh that it is drawn with.
    void UploadWhenDrawn(Source source);
    // Whether what was handed over has not been drawn yet.
    bool IsPending() const { return static_cast<bool>(pending); }
    // For drawing that mesh: the device's buffer, the pending vertices uploaded; 0 while it holds none, or holds
    // another mesh's (its mesh changed, and the new one's first vertices could not be made), when the mesh's own
    // vertices are drawn in its place: its triangles would index past the end of another's, or draw another's shape.
    unsigned Buffer(const MeshBuffers& mesh);

private:
    unsigned buffer = 0;
    bool isFilled = false;
    std::size_t heldCount = 0;
    // The MeshBuffers::VerticesId of the mesh that the held vertices were made from.
    std::uint64_t heldOf = 0;
    Source pending;
};

} // namespace Engine::Gl
