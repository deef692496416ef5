#include "engine/meshes/SkinnedMeshRenderer.h"

#include "engine/base/Fault.h"
#include "engine/base/Fields.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/gl/MeshBuffers.h"
#include "engine/meshes/Mesh.h"
#include "engine/meshes/MeshDrawing.h"
#include "engine/meshes/MeshShaping.h"
#include "engine/meshes/SkinBending.h"
#include "engine/scene/Transform.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace Engine {
namespace {

// Every object at or below the root by name, the first in depth-first order winning.
void MapByName(const GameObject& object, std::map<std::string_view, Transform*, std::less<>>& byName)
{
    byName.try_emplace(object.Name(), object.GetTransform().Get());
    for (const auto& child : object.ChildList())
        MapByName(*child, byName);
}

// Each bone's box of the mesh carried where the bone is now, in the world; none for a bone that moves no vertex. None
// at all where the skin leaves bones out.
std::optional<std::vector<std::optional<Bounds>>> MovedBoneBoxes(const Mesh& mesh, std::span<const Matrix4> skin,
                                                                 const Matrix4& localToWorld)
{
    const std::vector<std::optional<Bounds>>& boxes = mesh.BoneBoxes();
    if (skin.empty() || boxes.size() > skin.size())
        return std::nullopt;
    std::vector<std::optional<Bounds>> moved(boxes.size());
    for (std::size_t bone = 0; bone < boxes.size(); ++bone) {
        if (boxes[bone])
            moved[bone] = boxes[bone]->Transformed(localToWorld * skin[bone]);
    }
    return moved;
}

// The box around the mesh as the skin bends it: around its bones' boxes. A vertex that several bones move lies
// between the places where each of them would put it, so the boxes hold it.
std::optional<Bounds> Around(std::span<const std::optional<Bounds>> boxes)
{
    std::optional<Bounds> around;
    for (const std::optional<Bounds>& box : boxes) {
        if (!box)
            continue;
        if (around)
            around->Encapsulate(*box);
        else
            around = box;
    }
    return around;
}

// Grows each bone's cover to hold the boxes of its neighbours, the bones that share a triangle of the mesh with it
// (Mesh::BoneNeighbours, Mesh::FirstBoneNeighbours): a triangle lies within the box around its corners' boxes.
void CoverTriangles(const std::vector<std::vector<int>>& neighbours, std::span<const std::optional<Bounds>> boxes,
                    std::vector<std::optional<Bounds>>& cover)
{
    for (std::size_t bone = 0; bone < std::min(neighbours.size(), cover.size()); ++bone) {
        for (const int neighbour : neighbours[bone]) {
            const std::optional<Bounds>& box = boxes[static_cast<std::size_t>(neighbour)];
            if (!box)
                continue;
            if (std::optional<Bounds>& grown = cover[bone])
                grown->Encapsulate(*box);
            else
                grown = box;
        }
    }
}

std::vector<WorldBox> WorldBoxesOf(std::span<const std::optional<Bounds>> cover)
{
    std::vector<WorldBox> boxes;
    for (const std::optional<Bounds>& box : cover) {
        if (box)
            boxes.push_back({.low = box->Min(), .high = box->Max()});
    }
    return boxes;
}

// Where the mesh and its outline hull lie as the skin bends them, in the world, by the boxes of their bones as bound,
// carried where the bones are: boxes that hold every triangle of either between them, one for each bone (see
// CoverTriangles).
std::vector<WorldBox> MovedCover(const Mesh& mesh, std::span<const std::optional<Bounds>> moved,
                                 std::span<const Matrix4> skin, const Matrix4& localToWorld)
{
    std::vector<std::optional<Bounds>> cover(moved.size());
    // A vertex that several bones move lies between the places where each of them would put it.
    CoverTriangles(mesh.BoneNeighbours(), moved, cover);
    if (const Asset<Mesh>& hull = mesh.OutlineHull()) {
        const auto movedHull = MovedBoneBoxes(*hull, skin, localToWorld);
        if (!movedHull)
            return {};
        CoverTriangles(hull->BoneNeighbours(), *movedHull, cover);
    }
    return WorldBoxesOf(cover);
}

std::vector<std::optional<Bounds>> InTheWorld(std::span<const std::optional<Bounds>> boxes, const Matrix4& localToWorld)
{
    std::vector<std::optional<Bounds>> inWorld(boxes.size());
    for (std::size_t bone = 0; bone < boxes.size(); ++bone) {
        if (boxes[bone])
            inWorld[bone] = boxes[bone]->Transformed(localToWorld);
    }
    return inWorld;
}

// The same, by the boxes of the bent vertices themselves, which hug the figure where a bone's box as bound, carried
// at a slant, takes in the corners beside the limb; the hull counts only where a pass drew it. Where the surface was
// not bent for the drawing, by the bones' boxes.
std::vector<WorldBox> DrawnCover(const Mesh& mesh, const BentSkin* bent, std::span<const std::optional<Bounds>> moved,
                                 std::span<const Matrix4> skin, const Matrix4& localToWorld)
{
    const std::vector<std::optional<Bounds>>* surface = bent ? bent->DrawnBoneBoxes(BentSkin::Part::Surface) : nullptr;
    if (!surface)
        return MovedCover(mesh, moved, skin, localToWorld);
    std::vector<std::optional<Bounds>> cover(surface->size());
    CoverTriangles(mesh.FirstBoneNeighbours(), InTheWorld(*surface, localToWorld), cover);
    const Asset<Mesh>& hull = mesh.OutlineHull();
    if (const std::vector<std::optional<Bounds>>* hullBoxes = bent->DrawnBoneBoxes(BentSkin::Part::Hull);
        hull && hullBoxes)
        CoverTriangles(hull->FirstBoneNeighbours(), InTheWorld(*hullBoxes, localToWorld), cover);
    return WorldBoxesOf(cover);
}

// Has the buffer take the part as it is first drawn from, waiting for it if it is still being made.
void HandOver(std::unique_ptr<Gl::ShapeBuffer>& buffer, const std::shared_ptr<BentSkin>& skin, BentSkin::Part part)
{
    if (!buffer)
        buffer = std::make_unique<Gl::ShapeBuffer>();
    buffer->UploadWhenDrawn([skin, part] { return skin->Await(part); });
}

} // namespace

ENGINE_COMPONENT(SkinnedMeshRenderer, "SkinnedMeshRenderer");

SkinnedMeshRenderer::SkinnedMeshRenderer() = default;
SkinnedMeshRenderer::~SkinnedMeshRenderer() = default;

void SkinnedMeshRenderer::ListFields(Fields& fields)
{
    Renderer::ListFields(fields);
    FIELDS(fields, mesh, rootBone);
    fields("bones", boneNames);
    FIELDS(fields, blendShapeWeights, localBounds, updateWhenOffscreen);
}

void SkinnedMeshRenderer::SetSharedMesh(Asset<Mesh> newMesh)
{
    std::vector<float> weights(newMesh ? static_cast<std::size_t>(newMesh->BlendShapeCount()) : 0);
    if (mesh && newMesh) {
        for (std::size_t shape = 0; shape < weights.size(); ++shape)
            weights[shape] = GetBlendShapeWeight(newMesh->BlendShapes()[shape].name);
    }
    mesh = std::move(newMesh);
    blendShapeWeights = std::move(weights);
    // Each mesh counts its own versions, so another may stand at the version of the skin matrices' bind poses.
    skinSources.clear();
}

void SkinnedMeshRenderer::SetBones(std::vector<Ref<Transform>> newBones)
{
    bones = std::move(newBones);
    boneNames.clear();
    for (const Ref<Transform>& bone : bones)
        boneNames.push_back(bone ? bone->Name() : std::string());
    CheckBoneCount();
}

void SkinnedMeshRenderer::CheckBoneCount() const
{
    if (std::cmp_greater(bones.size(), MaxBones))
        ReportFault(
            fmt::format("\"{}\" has {} bones, of which only {} can bend its mesh", Name(), bones.size(), MaxBones));
}

std::vector<std::string> SkinnedMeshRenderer::BindBones(const Transform& searchRoot, std::span<const std::string> names)
{
    std::map<std::string_view, Transform*, std::less<>> byName;
    MapByName(*searchRoot.GetGameObject(), byName);

    std::vector<std::string> missing;
    bones.clear();
    for (const std::string& name : names) {
        const auto found = byName.find(name);
        bones.emplace_back(found != byName.end() ? found->second : nullptr);
        if (found == byName.end())
            missing.push_back(name);
    }
    boneNames.assign(names.begin(), names.end());
    CheckBoneCount();
    return missing;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const
{
    return index >= 0 && std::cmp_less(index, blendShapeWeights.size())
               ? blendShapeWeights[static_cast<std::size_t>(index)]
               : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight)
{
    if (!mesh || index < 0 || index >= mesh->BlendShapeCount())
        return;
    blendShapeWeights.resize(static_cast<std::size_t>(mesh->BlendShapeCount()));
    blendShapeWeights[static_cast<std::size_t>(index)] = weight;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(std::string_view name) const
{
    return mesh ? GetBlendShapeWeight(mesh->BlendShapeIndex(name)) : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(std::string_view name, float weight)
{
    if (mesh)
        SetBlendShapeWeight(mesh->BlendShapeIndex(name), weight);
}

SkinnedMeshRenderer::SkinSource SkinnedMeshRenderer::SourceOf(const Transform* transform)
{
    return {transform, transform ? transform->WorldVersion() : 0};
}

bool SkinnedMeshRenderer::AreSkinMatricesCurrent() const
{
    if (skinSources.size() != bones.size() + 1 || (mesh && skinMeshVersion != mesh->Version()))
        return false;
    for (std::size_t index = 0; index < bones.size(); ++index) {
        if (skinSources[index] != SourceOf(bones[index].Get()))
            return false;
    }
    return skinSources.back() == SourceOf(GetTransform().Get());
}

std::span<const Matrix4> SkinnedMeshRenderer::SkinMatrices() const
{
    if (AreSkinMatricesCurrent())
        return skinMatrices;
    skinSources.clear();
    for (const Ref<Transform>& bone : bones)
        skinSources.push_back(SourceOf(bone.Get()));
    skinSources.push_back(SourceOf(GetTransform().Get()));
    skinMeshVersion = mesh ? mesh->Version() : 0;
    skinMatrices.resize(bones.size());
    const std::vector<Matrix4>* bindPoses = mesh ? &mesh->BindPoses() : nullptr;
    const Matrix4 worldToLocal = GetTransform()->WorldToLocal();
    for (std::size_t index = 0; index < bones.size(); ++index) {
        const Matrix4 bindPose = bindPoses && index < bindPoses->size() ? (*bindPoses)[index] : Matrix4(1.0f);
        // An empty slot leaves its vertices as they were bound.
        skinMatrices[index] = bones[index] ? worldToLocal * bones[index]->LocalToWorld() * bindPose : Matrix4(1.0f);
    }
    return skinMatrices;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& into) const
{
    if (!mesh) {
        into.SetVertices({});
        into.SetSubMeshCount(0);
        return;
    }
    Bake(*mesh, blendShapeWeights, into);
}

bool SkinnedMeshRenderer::BakeOutlineHull(Mesh& into) const
{
    if (!mesh || !mesh->OutlineHull())
        return false;
    Bake(*mesh->OutlineHull(), {}, into);
    return true;
}

void SkinnedMeshRenderer::Bake(const Mesh& source, std::span<const float> shapeWeights, Mesh& into) const
{
    ShapedVertices shaped = ApplyBlendShapes(source, shapeWeights);
    if (!bones.empty())
        ApplySkin(source, SkinMatrices(), shaped);

    into.SetVertices(std::move(shaped.positions));
    into.SetNormals(std::move(shaped.normals));
    into.SetTangents(std::move(shaped.tangents));
    into.SetUv(source.Uv());
    into.SetUv2(source.Uv2());
    into.SetColors(source.Colors());
    into.SetSubMeshCount(source.SubMeshCount());
    for (int subMesh = 0; subMesh < source.SubMeshCount(); ++subMesh)
        into.SetTriangles(source.Triangles(subMesh), subMesh);
    into.RecalculateBounds();
}

void SkinnedMeshRenderer::RecalculateBounds()
{
    if (!mesh) {
        localBounds = {};
        return;
    }
    const Asset<Mesh> baked = Mesh::Create();
    BakeMesh(*baked);
    const Transform& space = rootBone ? *rootBone : *GetTransform();
    localBounds = baked->GetBounds().Transformed(space.WorldToLocal() * GetTransform()->LocalToWorld());
}

Bounds SkinnedMeshRenderer::WorldBounds() const
{
    if (localBounds == Bounds{})
        return mesh ? mesh->GetBounds().Transformed(GetTransform()->LocalToWorld()) : Bounds{};
    const Transform& space = rootBone ? *rootBone : *GetTransform();
    return localBounds.Transformed(space.LocalToWorld());
}

bool SkinnedMeshRenderer::IsSeenBy(const Camera* camera) const
{
    return mesh && Renderer::IsSeenBy(camera) && (updateWhenOffscreen || CameraSees(*camera, WorldBounds()));
}

std::span<const Matrix4> SkinnedMeshRenderer::DrawnSkin() const
{
    return bones.empty() ? std::span<const Matrix4>()
                         : SkinMatrices().first(std::min<std::size_t>(bones.size(), MaxBones));
}

bool SkinnedMeshRenderer::IsDrawnAsItIs(std::span<const Matrix4> skin) const
{
    return skin.empty() && !AnyShapeWeighs(blendShapeWeights);
}

void SkinnedMeshRenderer::Draw(DrawList& list)
{
    const Bounds bounds = WorldBounds();
    const Matrix4 localToWorld = GetTransform()->LocalToWorld();
    const std::span<const Matrix4> skin = DrawnSkin();
    const auto moved = MovedBoneBoxes(*mesh, skin, localToWorld);
    const std::optional<Bounds> bent = moved ? Around(*moved) : std::nullopt;
    const BentBuffers buffers = BentBuffersForDrawing(skin);
    // Made once the list is drawn, when the bent parts that the passes drew are made, and the reduced triangles that
    // they drew are counted among the bones' neighbours.
    DrawList::CoverMaker cover;
    if (moved && list.TellsWhereDrawn()) {
        cover = [mesh = mesh, bentSkin = buffers.surface ? this->bent : nullptr, moved = *moved,
                 skin = std::vector<Matrix4>(skin.begin(), skin.end()),
                 localToWorld] { return DrawnCover(*mesh, bentSkin.get(), moved, skin, localToWorld); };
    }
    SubmitMesh(list, {.renderer = *this,
                      .mesh = *mesh,
                      .localToWorld = localToWorld,
                      .worldBounds = bounds,
                      .isSkinned = !skin.empty(),
                      .shapes = buffers.surface,
                      .hullShapes = buffers.hull,
                      .bentBounds = bent ? &*bent : nullptr,
                      .bentCover = cover});
}

std::shared_ptr<BentSkin> SkinnedMeshRenderer::PoseToBend(std::span<Camera* const> cameras)
{
    if (!mesh || !std::ranges::any_of(cameras, [this](const Camera* camera) { return IsSeenBy(camera); }))
        return nullptr;
    const std::span<const Matrix4> skin = DrawnSkin();
    if (IsDrawnAsItIs(skin) || (bent && bent->IsOf(*mesh, skin, blendShapeWeights)))
        return nullptr;
    bent = std::make_shared<BentSkin>(BentSkin::PoseOf(mesh, skin, blendShapeWeights));
    // The hull is drawn only where it stands small enough: where it was not drawn since, it is bent only if it is.
    if (hullBuffer && hullBuffer->IsPending())
        bent->Leave(BentSkin::Part::Hull);
    isBentHanded = false;
    return bent;
}

SkinnedMeshRenderer::BentBuffers SkinnedMeshRenderer::BentBuffersForDrawing(std::span<const Matrix4> skin)
{
    if (IsDrawnAsItIs(skin))
        return {};
    SkinBending::NoteDrawn();
    // A pose that the frame did not hand to the helpers is bent part by part as the passes draw it, so that a hull
    // that no pass draws is not bent.
    if (!bent || !bent->IsOf(*mesh, skin, blendShapeWeights)) {
        bent = std::make_shared<BentSkin>(BentSkin::PoseOf(mesh, skin, blendShapeWeights));
        isBentHanded = false;
    }
    if (!isBentHanded) {
        HandOver(surfaceBuffer, bent, BentSkin::Part::Surface);
        if (bent->BendsHull())
            HandOver(hullBuffer, bent, BentSkin::Part::Hull);
        isBentHanded = true;
    }
    return {.surface = surfaceBuffer.get(), .hull = bent->BendsHull() ? hullBuffer.get() : nullptr};
}

void SkinnedMeshRenderer::OnCreate()
{
    Renderer::OnCreate();
    if (bones.empty() && !boneNames.empty())
        BindBoneNames();
}

void SkinnedMeshRenderer::OnEnable()
{
    Renderer::OnEnable();
    SkinBending::JoinFrames();
}

void SkinnedMeshRenderer::OnDisable()
{
    Renderer::OnDisable();
}

void SkinnedMeshRenderer::BindBoneNames()
{
    const std::vector<std::string> names = boneNames;
    BindBones(rootBone ? *rootBone : *GetTransform(), names);
}

void PrepareReducedTriangles(const GameObject& root)
{
    std::vector<const Mesh*> meshes;
    for (const Ref<SkinnedMeshRenderer>& renderer :
         root.GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
        const Asset<Mesh>& mesh = renderer->SharedMesh();
        if (!mesh)
            continue;
        meshes.push_back(mesh.Get());
        if (mesh->OutlineHull())
            meshes.push_back(mesh->OutlineHull().Get());
    }
    Mesh::PrepareReducedTriangles(meshes);
}

} // namespace Engine
