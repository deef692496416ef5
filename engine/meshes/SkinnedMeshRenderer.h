#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/meshes/Bounds.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

class GameObject;
class Mesh;
class Transform;

class BentSkin;

namespace Gl {
class ShapeBuffer;
}

// Draws a mesh that bones bend, and that blend shapes change. Bone i moves the vertices whose weights name it, by its
// world placement against the mesh's bind pose i. The mesh and its outline hull are bent on the processor once for
// each pose, mostly on its other cores while the frame goes on (see BentSkin), and every pass draws them as they are.
//
// Bones are transforms, held once they are bound, so they keep working wherever they are moved in the hierarchy. A
// scene names them ("bones", relative to no object: each is searched depth first under the root bone, itself first).
class SkinnedMeshRenderer : public Renderer {
public:
    // The most bones that bend one mesh; those beyond are a fault and move nothing.
    static constexpr int MaxBones = 256;

    SkinnedMeshRenderer();
    ~SkinnedMeshRenderer() override;

    void ListFields(Fields& fields) override;

    const Asset<Mesh>& SharedMesh() const { return mesh; }
    // Keeps the blend-shape weights of the names the new mesh also has.
    void SetSharedMesh(Asset<Mesh> newMesh);

    const std::vector<Ref<Transform>>& Bones() const { return bones; }
    void SetBones(std::vector<Ref<Transform>> newBones);
    // Finds each name, depth first, among `searchRoot` and its descendants, active or not. A name that is not found
    // leaves an empty slot; the names not found are returned.
    std::vector<std::string> BindBones(const Transform& searchRoot, std::span<const std::string> names);
    const std::vector<std::string>& BoneNames() const { return boneNames; }

    // The bone whose placement the bounds follow; none is the renderer's own object.
    const Ref<Transform>& RootBone() const { return rootBone; }
    void SetRootBone(Ref<Transform> bone) { rootBone = std::move(bone); }

    // Weights run from 0 to 100 (a frame's weight); an unknown index or name reads 0 and is ignored when set.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(std::string_view name) const;
    void SetBlendShapeWeight(std::string_view name, float weight);

    // Writes the mesh as it is drawn now, bent and shaped, in the space of the renderer's object, into `into`, which
    // gets the positions, normals, tangents, texture coordinates, colours and triangles; no weights or shapes.
    void BakeMesh(Mesh& into) const;
    // The same for the mesh's outline hull, which takes no blend shapes; false, leaving `into` alone, without one.
    bool BakeOutlineHull(Mesh& into) const;

    // In the root bone's space; follows it. RecalculateBounds takes them from the mesh as it is bent now. Until they
    // are set, the mesh's own bounds serve, in the renderer's space.
    const Bounds& LocalBounds() const { return localBounds; }
    void SetLocalBounds(const Bounds& bounds) { localBounds = bounds; }
    void RecalculateBounds();
    Bounds WorldBounds() const;

    // Whether it is drawn wherever its bounds are; when it is not, a camera that does not see the bounds leaves it out.
    bool UpdatesWhenOffscreen() const { return updateWhenOffscreen; }
    void SetUpdateWhenOffscreen(bool updates) { updateWhenOffscreen = updates; }

    // From each bone's bind space to the renderer's object, for the device.
    std::span<const Matrix4> SkinMatrices() const;

    bool IsSeenBy(const Camera* camera) const override;
    void Draw(DrawList& list) override;

    // For the frame's bending (SkinBending::Start): the pose to bend now, which the renderer will draw; none where
    // none of the cameras sees it or its pose is already bent.
    std::shared_ptr<BentSkin> PoseToBend(std::span<Camera* const> cameras);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct BentBuffers {
        Gl::ShapeBuffer* surface = nullptr;
        Gl::ShapeBuffer* hull = nullptr;
    };

    void Bake(const Mesh& source, std::span<const float> shapeWeights, Mesh& into) const;
    void BindBoneNames();
    void CheckBoneCount() const;
    // The skin matrices that bend the mesh: none without bones, and none beyond MaxBones.
    std::span<const Matrix4> DrawnSkin() const;
    // Whether the mesh is drawn as the device holds it: nothing bends or shapes it.
    bool IsDrawnAsItIs(std::span<const Matrix4> skin) const;
    // The device's copies of the mesh and its hull as they are bent now, which go up as they are first drawn; each is
    // bent then if the frame has not bent it. None for one that is drawn as it is.
    BentBuffers BentBuffersForDrawing(std::span<const Matrix4> skin);

    Asset<Mesh> mesh;
    std::vector<std::string> boneNames;
    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;
    std::vector<float> blendShapeWeights;
    Bounds localBounds;
    bool updateWhenOffscreen = false;
    mutable std::vector<Matrix4> skinMatrices;
    // What the skin matrices were made from: each bone and its world version, then the renderer's own transform, and
    // the mesh's version (its bind poses). The frame poses a renderer and then draws it, once for each camera that sees
    // it, and each asked for every bone's two products again.
    struct SkinSource {
        const Transform* transform = nullptr;
        std::uint32_t worldVersion = 0;
        bool operator==(const SkinSource&) const = default;
    };
    static SkinSource SourceOf(const Transform* transform);
    // Whether the skin matrices were made from the bones, the transform and the mesh as they stand now.
    bool AreSkinMatricesCurrent() const;
    mutable std::vector<SkinSource> skinSources;
    mutable std::uint32_t skinMeshVersion = 0;
    std::shared_ptr<BentSkin> bent;
    // Whether the buffers hold `bent`, or will once they are drawn.
    bool isBentHanded = false;
    std::unique_ptr<Gl::ShapeBuffer> surfaceBuffer;
    std::unique_ptr<Gl::ShapeBuffer> hullBuffer;
};

// Makes the reduced triangles that the skinned meshes under `root`, active or not, and their outline hulls draw where
// they stand small on screen (see Mesh::PrepareReducedTriangles), for a scene that shows them small to call while it
// loads.
void PrepareReducedTriangles(const GameObject& root);

} // namespace Engine
