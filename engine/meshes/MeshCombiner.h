#pragma once

#include "engine/meshes/Mesh.h"

#include <map>
#include <optional>
#include <span>

namespace Engine {

// Builds one mesh out of parts at run time, as a character is put together from a body, a face, hair and clothes.
//
// The vertices of each source mesh are taken once, in the order in which the meshes are first used, so that several
// of its sub-meshes can share them; each sub-mesh of the result gathers the triangles of any sub-meshes of the sources.
// Blend shapes come along with their vertices; a shape of a name that an earlier source had gets its frames added to
// that shape's (into the frame of the same weight, where there is one).
class MeshCombiner {
public:
    // Takes the mesh's vertices, with these bone weights in place of its own if given, unless they were taken before.
    // Returns the index of its first vertex in the result.
    int AddVertices(const Mesh& mesh, std::optional<std::span<const BoneWeight>> weights = std::nullopt);
    bool HasVertices(const Mesh& mesh) const { return firstVertices.contains(&mesh); }

    // Starts the next sub-mesh of the result; its index is returned.
    int BeginSubMesh();
    // Adds the triangles of the source's sub-mesh to the current one, taking its vertices first if need be.
    void AddTriangles(const Mesh& mesh, int subMesh);

    int VertexCount() const { return static_cast<int>(positions.size()); }

    // The result. Reported faults: a source whose weights are not one for each vertex (the missing ones are 0), and a
    // frame below the last frame of a shape of its name (it is left out).
    Asset<Mesh> Build(std::string name, std::vector<Matrix4> bindPoses) const;

private:
    struct Source {
        const Mesh* mesh;
        int firstVertex;
    };

    template <class T>
    void Append(std::vector<T>& stream, const std::vector<T>& values, T fallback, bool& isUsed);
    void CopyBlendShapes(Mesh& result) const;

    std::map<const Mesh*, int> firstVertices;
    std::vector<Source> sources;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    std::vector<Vector2> uv;
    std::vector<Vector2> uv2;
    std::vector<Color32> colors;
    std::vector<BoneWeight> boneWeights;
    bool hasNormals = false;
    bool hasTangents = false;
    bool hasUv = false;
    bool hasUv2 = false;
    bool hasColors = false;
    bool hasBoneWeights = false;
    std::vector<std::vector<std::uint32_t>> subMeshes;
};

} // namespace Engine
