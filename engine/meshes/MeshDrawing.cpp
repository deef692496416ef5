#include "engine/meshes/MeshDrawing.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/gl/MeshBuffers.h"
#include "engine/meshes/Bounds.h"
#include "engine/meshes/Mesh.h"
#include "engine/meshes/Projector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Engine {
namespace {

constexpr std::string_view OutlineWidthProperty = "_Outline_Width";
// The largest error of an outline hull, in pixels of the view, at which it is drawn in place of the mesh.
constexpr float MaxHullErrorPixels = 2;
// A skinned mesh at whose place a unit of the world spans less than this share of the view's height draws its reduced
// triangles in every pass: a character at the battle's distance, where the wide shots show a unit as a tenth to a
// fifth of the view. Close shots, the dress-up and the photo mode show it as 0.3 to 0.45 and keep every triangle.
constexpr float SmallOnScreenShare = 0.25f;
// Below this share it draws its coarse triangles, whose folds may move the surface twice as far as the reduced ones':
// at an eighth of the view that spans as many pixels as the reduced ones' folds at a quarter. The battle's wide shots
// show their far figures so, a warden some 140 pixels tall or less.
constexpr float FarOnScreenShare = 0.125f;

Color Scaled(Color color, float intensity)
{
    return {color.r * intensity, color.g * intensity, color.b * intensity, color.a};
}

bool Reaches(const Light& light, const Bounds& bounds)
{
    const float distance = glm::length(light.GetTransform()->Position() - bounds.center);
    return distance - glm::length(bounds.extents) < light.Range();
}

// The first directional light of the layer, and as many point lights of it as reach the bounds.
MeshLights LightsFor(int layer, const Bounds& bounds)
{
    MeshLights lights;
    bool hasDirectional = false;
    for (const Light* light : Light::All()) {
        if (!light->LightsLayer(layer))
            continue;
        if (light->GetType() == LightType::Directional && !hasDirectional) {
            hasDirectional = true;
            lights.direction = -light->Direction();
            lights.color = Scaled(light->GetColor(), light->Intensity());
        } else if (light->GetType() == LightType::Point && lights.pointCount < MeshLights::MaxPointLights &&
                   Reaches(*light, bounds)) {
            const auto slot = static_cast<std::size_t>(lights.pointCount++);
            lights.points[slot] = Vector4(light->GetTransform()->Position(), std::max(light->Range(), 0.001f));
            lights.pointColors[slot] = Scaled(light->GetColor(), light->Intensity());
        }
    }
    if (!hasDirectional)
        lights.direction = Vector3(0);
    return lights;
}

const Material* MaterialOf(const Renderer& renderer, int subMesh)
{
    const auto& materials = renderer.SharedMaterials();
    if (materials.empty())
        return nullptr;
    return materials[std::min(static_cast<std::size_t>(subMesh), materials.size() - 1)].Get();
}

bool HasOutline(const Shader& shader, const Material& material)
{
    return shader.hasOutline && material.GetFloat(OutlineWidthProperty) > 0;
}

// How many pixels of the view a distance at the bounds' centre spans at most, along any axis of the world.
float PixelsSpanned(const DrawList& list, const Bounds& bounds, float distance)
{
    const Matrix4& toClip = list.WorldToClip();
    const Vector4 centre = toClip * Vector4(bounds.center, 1);
    if (centre.w <= 0)
        return 0;
    const Vector2 halfViewport(list.Viewport().width * 0.5f, list.Viewport().height * 0.5f);
    float most = 0;
    for (int axis = 0; axis < 3; ++axis) {
        Vector3 step(0);
        step[axis] = distance;
        // For a point of the same depth, the step divides by the centre's w alone.
        const Vector4 moved = toClip * Vector4(step, 0);
        most = std::max(
            {most, std::abs(moved.x / centre.w) * halfViewport.x, std::abs(moved.y / centre.w) * halfViewport.y});
    }
    return most;
}

// Whether the outline and the shadow draw the mesh's hull: one whose error shows as a pixel or less.
bool HullServes(const DrawList& list, const MeshSubmission& submission)
{
    const Mesh& mesh = submission.mesh;
    if (!mesh.OutlineHull())
        return false;
    const Vector3 scale(glm::length(Vector3(submission.localToWorld[0])),
                        glm::length(Vector3(submission.localToWorld[1])),
                        glm::length(Vector3(submission.localToWorld[2])));
    const float error = mesh.OutlineHullError() * std::max({scale.x, scale.y, scale.z});
    return PixelsSpanned(list, submission.worldBounds, error) <= MaxHullErrorPixels;
}

// The triangles that a mesh draws in every pass, by how small it stands on screen (a skinned one alone: a scene's own
// meshes span the scene). Measured by the scale at the mesh's place rather than by its own size, so that every part
// of one character (a face beside a dress) makes the same choice.
MeshDetail DetailOnScreen(const DrawList& list, const MeshSubmission& submission)
{
    if (!submission.isSkinned)
        return MeshDetail::Full;
    const float unitPixels = PixelsSpanned(list, submission.worldBounds, 1);
    const auto viewHeight = static_cast<float>(list.Viewport().height);
    if (unitPixels < FarOnScreenShare * viewHeight)
        return MeshDetail::Coarse;
    return unitPixels < SmallOnScreenShare * viewHeight ? MeshDetail::Reduced : MeshDetail::Full;
}

// A skinned mesh's ground shadow draws the reduced triangles however near it stands: flattened into one dark shape,
// their outline lies within a hundredth of the mesh's size of the full one's, and what they leave out inside it does
// not show. Where the mesh stands small it draws the coarse ones: at that size their outline moves by a pixel or two at
// the tips, in a flat dark shape on the ground. Every triangle of a shadow costs the drawing threads a block of pixels,
// however thin it lies flattened.
MeshDetail ShadowDetail(const MeshSubmission& submission, MeshDetail surface)
{
    if (!submission.isSkinned)
        return MeshDetail::Full;
    return surface == MeshDetail::Full ? MeshDetail::Reduced : MeshDetail::Coarse;
}

// The device's copy of a mesh, with its reduced and coarse triangles made first where they are to be drawn.
const Gl::MeshBuffers* BuffersFor(const Mesh& mesh, MeshDetail detail)
{
    if (detail != MeshDetail::Full)
        mesh.ReducedTriangles(0);
    return &mesh.DeviceBuffers();
}

bool CastsShadows(const Renderer& renderer)
{
    return renderer.GetShadowCasting() != ShadowCasting::Off;
}

// The eight corners of the clip-space cube, in the order of their bits x, y, z.
std::array<Vector3, 8> CubeCorners(Vector3 low, Vector3 high)
{
    std::array<Vector3, 8> corners{};
    for (std::size_t corner = 0; corner < corners.size(); ++corner)
        corners[corner] = {corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z};
    return corners;
}

bool ProjectorReaches(const Projector& projector, const Bounds& bounds)
{
    const Matrix4 toWorld = glm::inverse(projector.WorldToProjection());
    std::optional<Bounds> reach;
    for (const Vector3& corner : CubeCorners(Vector3(-1), Vector3(1))) {
        const Vector4 point = toWorld * Vector4(corner, 1);
        const Vector3 inWorld = Vector3(point) / point.w;
        if (!reach)
            reach = Bounds{inWorld, Vector3(0)};
        else
            reach->Encapsulate(inWorld);
    }
    return reach->Intersects(bounds);
}

// The box that the mesh's triangles lie in: as its bones bend it where it tells that, else its own box. A skinned
// mesh's own box follows its root bone alone, so a limb or blade in a wide pose can reach past it.
Bounds CoveredBounds(const MeshSubmission& submission)
{
    constexpr float RootBoneBoxSlack = 1.25f;
    if (submission.bentBounds)
        return *submission.bentBounds;
    if (!submission.isSkinned)
        return submission.worldBounds;
    return {submission.worldBounds.center, submission.worldBounds.extents * RootBoneBoxSlack};
}

class Submitter {
public:
    Submitter(DrawList& list, const MeshSubmission& submission)
        : list(list), submission(submission), layer(submission.renderer.GetGameObject()->Layer())
    {
        base.detail = DetailOnScreen(list, submission);
        base.buffers = BuffersFor(submission.mesh, base.detail);
        hullServes = HullServes(list, submission);
        base.shapes = submission.shapes;
        base.localToWorld = submission.localToWorld;
        const Bounds covered = CoveredBounds(submission);
        base.worldLow = covered.Min();
        base.worldHigh = covered.Max();
        if (submission.bentCover)
            base.cover = list.AddCover(submission.bentCover);
        base.lights = list.AddLights(LightsFor(layer, submission.worldBounds));
    }

    void SubmitSurfaces()
    {
        if (submission.renderer.GetShadowCasting() == ShadowCasting::ShadowsOnly)
            return;
        for (int subMesh = 0; subMesh < submission.mesh.SubMeshCount(); ++subMesh) {
            const Material* material = MaterialOf(submission.renderer, subMesh);
            if (!material)
                continue;
            const Shader* shader = list.ShaderFor(material->GetShader());
            if (!shader || !shader->drawsMeshes)
                continue;
            Add(subMesh, material, shader, MeshPass::Surface);
            if (shader == &material->GetShader() && HasOutline(*shader, *material))
                AddOutlined(subMesh, material, shader, MeshPass::Outline);
        }
    }

    // Only in a camera's own picture: a replacement pass draws surfaces alone.
    void SubmitShadows()
    {
        if (list.IsReplacing())
            return;
        if (CastsShadows(submission.renderer)) {
            for (const Light* light : Light::All()) {
                if (light->ThrowsGroundShadows() && light->LightsLayer(layer))
                    SubmitGroundShadow(*light);
            }
        }
        if (submission.renderer.ReceivesShadows()) {
            for (const Projector* projector : Projector::All()) {
                if (projector->FallsOnLayer(layer) && ProjectorReaches(*projector, submission.worldBounds))
                    SubmitProjection(*projector);
            }
        }
    }

private:
    void SubmitGroundShadow(const Light& light)
    {
        const std::optional<Matrix4> flatten = light.GroundProjection();
        if (!flatten)
            return;
        const MeshDetail detail = std::max(base.detail, ShadowDetail(submission, base.detail));
        const bool isClosed = ShadowCloses(detail);
        for (int subMesh = 0; subMesh < submission.mesh.SubMeshCount(); ++subMesh) {
            const Material* material = MaterialOf(submission.renderer, subMesh);
            MeshDraw& draw = AddOutlined(subMesh, material, material ? &material->GetShader() : nullptr,
                                         MeshPass::GroundShadow, detail);
            draw.projection = *flatten;
            draw.shadowColor = light.GroundShadowColor();
            draw.isClosed = isClosed;
        }
    }

    void SubmitProjection(const Projector& projector)
    {
        const Material& material = projector.DrawnMaterial();
        if (!material.GetShader().drawsMeshes)
            return;
        for (int subMesh = 0; subMesh < submission.mesh.SubMeshCount(); ++subMesh) {
            MeshDraw& draw = Add(subMesh, &material, &material.GetShader(), MeshPass::Projection);
            draw.projection = projector.WorldToProjection();
        }
    }

    MeshDraw& Add(int subMesh, const Material* material, const Shader* shader, MeshPass pass)
    {
        MeshDraw draw = base;
        draw.subMesh = subMesh;
        draw.material = material;
        draw.shader = shader;
        draw.pass = pass;
        return list.AddMesh(draw);
    }

    // A pass that draws the outline hull's triangles where the hull serves and has the sub-mesh, at the detail that the
    // mesh's size on screen asks for (DetailOnScreen), or at the pass's own where it asks for fewer.
    MeshDraw& AddOutlined(int subMesh, const Material* material, const Shader* shader, MeshPass pass,
                          MeshDetail least = MeshDetail::Full)
    {
        MeshDraw& draw = Add(subMesh, material, shader, pass);
        draw.detail = std::max(draw.detail, least);
        const Mesh& drawn = DrawnMesh(subMesh);
        if (&drawn != &submission.mesh || draw.detail != base.detail)
            draw.buffers = BuffersFor(drawn, draw.detail);
        if (&drawn != &submission.mesh)
            draw.shapes = submission.hullShapes;
        return draw;
    }

    // The mesh whose triangles the outline and the ground shadow of a sub-mesh draw.
    const Mesh& DrawnMesh(int subMesh) const
    {
        return hullServes ? submission.mesh.OutlineMeshFor(subMesh) : submission.mesh;
    }

    // Whether the ground shadow's triangles close round what they hold: all of them from one mesh (a hull that lacks
    // a sub-mesh leaves it to the mesh's own, and the two do not close round each other), which is closed.
    bool ShadowCloses(MeshDetail detail) const
    {
        const Mesh& drawn = DrawnMesh(0);
        for (int subMesh = 1; subMesh < submission.mesh.SubMeshCount(); ++subMesh) {
            if (&DrawnMesh(subMesh) != &drawn)
                return false;
        }
        return drawn.IsClosed(detail);
    }

    DrawList& list;
    const MeshSubmission& submission;
    int layer;
    bool hullServes = false;
    MeshDraw base;
};

} // namespace

void SubmitMesh(DrawList& list, const MeshSubmission& submission)
{
    Submitter submitter(list, submission);
    submitter.SubmitSurfaces();
    submitter.SubmitShadows();
}

bool CameraSees(const Camera& camera, const Bounds& worldBounds)
{
    // A box is out of view when all its corners lie beyond one side of the clip space.
    const Matrix4 toClip = camera.CullingMatrix();
    std::array<Vector4, 8> corners{};
    const auto points = CubeCorners(worldBounds.Min(), worldBounds.Max());
    for (std::size_t corner = 0; corner < corners.size(); ++corner)
        corners[corner] = toClip * Vector4(points[corner], 1);
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            const bool allBeyond =
                std::ranges::all_of(corners, [&](const Vector4& clip) { return clip[axis] * side > clip.w; });
            if (allBeyond)
                return false;
        }
    }
    return true;
}

} // namespace Engine
