#pragma once

#include "engine/assets/Asset.h"
#include "engine/graphics/Color32.h"
#include "engine/meshes/Bounds.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

namespace Gl {
class MeshBuffers;
}
enum class MeshDetail : std::uint8_t;

// Up to four bones move a vertex. The weights of the bones in use add up to 1; unused slots have weight 0.
struct BoneWeight {
    static constexpr int Count = 4;

    std::array<int, Count> index{};
    std::array<float, Count> weight{};

    bool operator==(const BoneWeight&) const = default;
};

// One frame of a blend shape: what it adds to each vertex at its full weight. Its lists are as long as the mesh's
// vertex list; normals and tangents may be empty, which moves neither.
struct BlendShapeFrame {
    float weight = 100;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector3> tangents;
};

// A named shape with frames at rising weights. Between two frames the shape blends them; below the first it fades the
// first in from nothing.
struct BlendShape {
    std::string name;
    std::vector<BlendShapeFrame> frames;
};

// Triangles in vertex streams. Every stream but the positions may be empty; the others are as long as the positions.
// Each sub-mesh is a list of triangles, drawn with the renderer's material of the same index.
class Mesh : public Resource {
public:
    static constexpr int MaxBlendShapeWeight = 100;

    Mesh();
    ~Mesh() override;

    static Asset<Mesh> Create(std::string name = {});
    // A copy of every stream and shape, of the same name, as a material's copy is.
    Asset<Mesh> Copy() const;

    int VertexCount() const { return static_cast<int>(vertices.size()); }

    const std::vector<Vector3>& Vertices() const { return vertices; }
    // Positions of another count empty the other streams, the triangles and the blend shapes: set them afterwards.
    // Setting any other stream throws if its length is neither the vertex count nor 0.
    void SetVertices(std::vector<Vector3> positions);
    const std::vector<Vector3>& Normals() const { return normals; }
    void SetNormals(std::vector<Vector3> values);
    // The fourth component is the handedness of the bitangent, 1 or -1.
    const std::vector<Vector4>& Tangents() const { return tangents; }
    void SetTangents(std::vector<Vector4> values);
    const std::vector<Vector2>& Uv() const { return uv; }
    void SetUv(std::vector<Vector2> values);
    const std::vector<Vector2>& Uv2() const { return uv2; }
    void SetUv2(std::vector<Vector2> values);
    const std::vector<Color32>& Colors() const { return colors; }
    void SetColors(std::vector<Color32> values);
    const std::vector<BoneWeight>& BoneWeights() const { return boneWeights; }
    void SetBoneWeights(std::vector<BoneWeight> values);
    // For each bone of a skinned renderer: from the mesh's space to the bone's, as the mesh was bound.
    const std::vector<Matrix4>& BindPoses() const { return bindPoses; }
    void SetBindPoses(std::vector<Matrix4> values);

    int SubMeshCount() const { return static_cast<int>(subMeshes.size()); }
    // New sub-meshes are empty; dropped ones lose their triangles.
    void SetSubMeshCount(int count);
    // Three indices to a triangle. An unknown sub-mesh has none.
    const std::vector<std::uint32_t>& Triangles(int subMesh) const;
    // Throws if the sub-mesh does not exist or an index does not name a vertex.
    void SetTriangles(std::vector<std::uint32_t> indices, int subMesh);
    int TriangleCount() const;

    int BlendShapeCount() const { return static_cast<int>(blendShapes.size()); }
    const std::vector<BlendShape>& BlendShapes() const { return blendShapes; }
    // -1 for a name it does not have.
    int BlendShapeIndex(std::string_view name) const;
    // Adds a frame to the shape of that name, made if need be. Throws if the weight is not above the shape's last
    // frame's, or a list's length is neither the vertex count nor (for normals and tangents) 0.
    void AddBlendShapeFrame(std::string_view name, BlendShapeFrame frame);
    void ClearBlendShapes();

    // The outline hull: a coarser mesh on the same bones (its weights index this mesh's bind poses) whose sub-mesh i
    // the outline and the ground shadow of sub-mesh i draw in place of its own triangles, where the hull's error (how
    // far it lies from this mesh at most, in the mesh's units) looks no larger than two pixels; an empty one of its
    // sub-meshes leaves those passes to the full sub-mesh. It takes no blend shapes. None: every pass draws this mesh.
    // The hull's reduced and coarse lists fold its sheets freely (SheetFolding::Freely): drawn behind the part, a hull
    // has nothing under it that could show through it.
    const Asset<Mesh>& OutlineHull() const { return outlineHull; }
    float OutlineHullError() const { return outlineHullError; }
    void SetOutlineHull(Asset<Mesh> hull, float error = 0);
    // Whether this mesh is another's outline hull.
    bool IsOutlineHull() const { return isOutlineHull; }
    // The mesh that the outline and the ground shadow of a sub-mesh draw when the hull serves: the hull where it has
    // that sub-mesh.
    const Mesh& OutlineMeshFor(int subMesh) const;

    // The triangles of a sub-mesh over the same vertices, down to `ReducedShare` as many where that keeps the shape,
    // for drawing the mesh where it stands small on screen: made once for each version of the mesh, when first asked
    // for, and ordered for the reuse of shaded vertices (OrderedForVertexReuse). An unknown sub-mesh has none.
    static constexpr float ReducedShare = 0.5f;
    const std::vector<std::uint32_t>& ReducedTriangles(int subMesh) const;
    // Coarser again, made with the reduced ones: down to `CoarseShare` as many, where that moves the surface by no
    // more than `CoarseErrorScale` times as far as the reduced ones may, for a ground shadow where the mesh stands
    // small on screen and for every pass where it stands smaller again.
    static constexpr float CoarseShare = 0.25f;
    static constexpr float CoarseErrorScale = 2;
    const std::vector<std::uint32_t>& CoarseTriangles(int subMesh) const;
    bool HasReducedTriangles() const { return reducedVersion == version; }
    // Makes the reduced and coarse triangles of those meshes that have none for their version yet, each on a thread of
    // its own (as many at once as the processor runs), so that a scene's loading makes them rather than its first
    // frames. A mesh named twice is made once; the meshes must not change meanwhile.
    static void PrepareReducedTriangles(std::span<const Mesh* const> meshes);
    // Takes the reduced and coarse triangles and the depths that `source` has made for its version, where this mesh
    // is made of what they are made from as `source` is (its positions, normals, texture coordinates, bone weights
    // and triangles; its blend shapes may differ): a copy of a mesh made as its scene loaded then needs none made
    // for it. Takes nothing otherwise.
    void TakeReducedTrianglesOf(const Mesh& source) const;

    // Of the positions; kept until the next RecalculateBounds or SetBounds.
    const Bounds& GetBounds() const { return bounds; }
    void SetBounds(const Bounds& box) { bounds = box; }
    void RecalculateBounds();
    // For each bone of the bind poses, the box around the vertices that it moves, in the mesh's space as it is bound;
    // none for a bone that moves none. Made when first asked for after a change.
    const std::vector<std::optional<Bounds>>& BoneBoxes() const;
    // For each bone of the bind poses, the bones that move a vertex of a triangle that it moves a vertex of, itself
    // among them, in ascending order. However the skin bends, a triangle lies within the boxes of the bones that move
    // its vertices, and each of those bones names all the others. Made when first asked for after a change.
    const std::vector<std::vector<int>>& BoneNeighbours() const;
    // The same for the first bone that moves each vertex alone (its first slot with a weight): the first bones of a
    // triangle's vertices name one another, so that a triangle lies within the boxes of the bent vertices that those
    // bones are the first to move, which each of them names all of.
    const std::vector<std::vector<int>>& FirstBoneNeighbours() const;

    // How deep the mesh is behind each vertex along its normal, where that is under `ThinShare` of its largest side
    // (a blade, a lock of hair, a ribbon), and 0 elsewhere (see ThicknessesOf). Only a skinned mesh has any: a
    // figure's blade and locks are what stands thin at the distances it is seen from, while a scene's own mesh spans
    // the scene, and reaching through it for its depths cost seconds as it loaded. Made when first asked for after a
    // change.
    static constexpr float ThinShare = 0.03f;
    const std::vector<float>& Thicknesses() const;

    // Whether the triangles of all sub-meshes together, at a detail (its own, the reduced or the coarse ones), close
    // round what they hold (ClosureOf, MeshClosure.h): a ground shadow of them may then leave out the faces turned
    // from the eye. Made when first asked for after a change.
    bool IsClosed(MeshDetail detail) const;

    // Changes with every edit, so that what is derived from the mesh (the device's copy) knows when to renew itself.
    std::uint32_t Version() const { return version; }
    Gl::MeshBuffers& DeviceBuffers() const;
    // Whether it has been given to the device, by a draw or ahead of one (DeviceBuffers).
    bool IsOnDevice() const { return buffers != nullptr; }

protected:
    void OnUnload() override;

private:
    struct SubMesh {
        std::vector<std::uint32_t> indices;
    };

    template <class T>
    void SetStream(std::vector<T>& stream, std::vector<T> values, std::string_view streamName);
    void Changed();
    // Whether the reduced triangles and the depths of the other mesh would come out the same for this one.
    bool SimplifiesAs(const Mesh& other) const;
    // The reduced and the coarse lists, as the simplifier gives them, for this version.
    void InstallReduced(std::vector<std::vector<std::vector<std::uint32_t>>> levels) const;

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    std::vector<Vector2> uv;
    std::vector<Vector2> uv2;
    std::vector<Color32> colors;
    std::vector<BoneWeight> boneWeights;
    std::vector<Matrix4> bindPoses;
    std::vector<SubMesh> subMeshes;
    std::vector<BlendShape> blendShapes;
    Asset<Mesh> outlineHull;
    float outlineHullError = 0;
    bool isOutlineHull = false;
    Bounds bounds;
    std::uint32_t version = 0;
    mutable std::vector<std::optional<Bounds>> boneBoxes;
    mutable std::optional<std::uint32_t> boneBoxesVersion;
    // The bones that meet in a triangle, as the mesh stood at a version, with or without its reduced lists.
    struct Neighbours {
        std::vector<std::vector<int>> bones;
        std::optional<std::uint32_t> version;
        bool hasReduced = false;
    };
    enum class MovingBones : std::uint8_t { All, FirstOnly };
    const std::vector<std::vector<int>>& NeighboursOf(Neighbours& made, MovingBones moving) const;
    mutable Neighbours boneNeighbours;
    mutable Neighbours firstBoneNeighbours;
    mutable std::vector<float> thicknesses;
    mutable std::optional<std::uint32_t> thicknessesVersion;
    // For each detail, whether it is closed, as found at closuresVersion.
    mutable std::array<std::optional<bool>, 3> closures;
    mutable std::optional<std::uint32_t> closuresVersion;
    mutable std::vector<std::vector<std::uint32_t>> reduced;
    mutable std::vector<std::vector<std::uint32_t>> coarse;
    mutable std::optional<std::uint32_t> reducedVersion;
    mutable std::unique_ptr<Gl::MeshBuffers> buffers;
};

} // namespace Engine
