#pragma once

#include "engine/base/Math.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/gl/MeshLayout.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

class BentSkin;
class Mesh;

// A pass that culls the faces turned one way, and how its vertex stage places a corner (mesh-vertex.glsl), so that
// the corners are worked out here as the device would.
struct FacingPass {
    MeshPass pass = MeshPass::Surface;
    // Back or Front: what the device culls.
    CullFaces culled = CullFaces::Back;
    Matrix4 localToWorld{1.0f};
    // GroundShadow: the flattening in world space.
    Matrix4 flattening{1.0f};
    // Outline: the material's width, in the world.
    float outlineWidth = 0;
};

// What the device draws into: the list's clip matrix and viewport.
struct FacingView {
    Matrix4 worldToClip{1.0f};
    Vector2 viewportSize{0};
};

// How many triangles the device is handed of a pass's, and of those, how many it would have culled or left out.
struct FacingCount {
    std::int64_t triangles = 0;
    std::int64_t dropped = 0;
    // Of the kept, those that face away but are kept since the device might not place or cull them as worked out here:
    // with a corner of a thin feature, near the eye's plane or past the edge of the view, or turned away by less than
    // the margin.
    std::int64_t keptFacingAway = 0;
};

// Appends to `kept`, in their order, the triangles of `triangles` (corners into `vertices`, with the thickness of each
// where a mesh has any) that the device would not cull in the pass: every one that it culls facing away, or leaves
// out wholly beyond one side of the view, is left out; where the device could decide otherwise (its own roundings and
// the snapping of its corners to a grid of fractions of a pixel) the triangle is kept, and the device culls it.
// None, keeping nothing, where a triangle names a vertex that there is not.
std::optional<FacingCount> KeepDrawnTriangles(std::span<const Gl::ShapeVertex> vertices,
                                              std::span<const float> thicknesses,
                                              std::span<const std::uint32_t> triangles, const FacingPass& pass,
                                              const FacingView& view, std::vector<std::uint32_t>& kept);
// The same for a mesh's own vertices, its normals of any length (none: UnknownNormal).
std::optional<FacingCount> KeepDrawnTriangles(std::span<const Vector3> positions, std::span<const Vector3> normals,
                                              std::span<const float> thicknesses,
                                              std::span<const std::uint32_t> triangles, const FacingPass& pass,
                                              const FacingView& view, std::vector<std::uint32_t>& kept);

// What one draw of a renderer culls: its pass, its triangles and whose vertices it draws.
struct FacingDraw {
    FacingPass pass;
    std::span<const std::uint32_t> triangles;
    std::span<const float> thicknesses;
    // The bent part that it draws (the hull's or the surface's); none: the mesh's own vertices below.
    BentSkin* bent = nullptr;
    bool isHull = false;
    std::span<const Vector3> positions;
    std::span<const Vector3> normals;
    // As the draw's buffers hold them.
    std::size_t indexSize = sizeof(std::uint32_t);
};

// The kept triangles of one renderer's draws in one view, worked out by a worker as soon as one is free; a draw that
// the device reaches before they are is handed all its triangles. Holds the bent skin for as long as the list does.
class FacingTriangles final : public KeptTriangles {
public:
    FacingTriangles(std::shared_ptr<BentSkin> skin, FacingView view);
    FacingTriangles(const FacingTriangles&) = delete;
    FacingTriangles& operator=(const FacingTriangles&) = delete;
    ~FacingTriangles() override;

    // The draws' parts, before Start.
    int Add(const FacingDraw& draw);
    // Hands the work to a worker.
    void Start();

    std::optional<Indices> Of(int part) override;
    void Settle() noexcept override;

private:
    struct Work;
    std::shared_ptr<BentSkin> skin;
    std::shared_ptr<Work> work;
};

} // namespace Engine
