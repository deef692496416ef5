/*
 * Keeps a mesh's vertex streams, triangle lists and blend shapes, and makes what is derived from
 * them. Edits to these end in Changed(), which raises the version. Derived data (reduced and
 * coarse lists, bone boxes and neighbours, depths, closedness) is made inside const getters on the
 * first ask and stamped with the version it was made for; a stamp that differs has it made again.
 * Positions have to be set first, since the lengths and indices of the rest are checked against
 * them.
 */
#include "engine/meshes/Mesh.h"

#include "engine/base/SharedWork.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/gl/MeshBuffers.h"
#include "engine/meshes/MeshClosure.h"
#include "engine/meshes/MeshSimplifier.h"
#include "engine/meshes/MeshThickness.h"
#include "engine/meshes/TriangleOrder.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

// Handed out by reference for a sub-mesh that does not exist, so it has to outlive the call; a
// local empty list would dangle.
const std::vector<std::uint32_t> NoTriangles;

// mayBeEmpty is true for streams that a mesh can do without, and false for a blend shape's
// position deltas.
template <class T>
bool FitsVertexCount(const std::vector<T>& stream, int vertexCount, bool mayBeEmpty)
{
    return std::cmp_equal(stream.size(), vertexCount) || (mayBeEmpty && stream.empty());
}

Bounds BoxAround(const std::vector<Vector3>& positions)
{
    if (positions.empty())
        return {};
    // Starting from a real position keeps the origin out of the box: x values 5 and 7 give centre
    // 6 and extent 1, where starting from zero would span 0 to 7.
    Vector3 low = positions.front();
    Vector3 high = low;
    for (const Vector3& position : positions) {
        low = glm::min(low, position);
        high = glm::max(high, position);
    }
    return Bounds::FromCorners(low, high);
}

} // namespace

// Defined here, where MeshBuffers is a complete type: the header only declares it, and the
// unique_ptr to it needs the full type to delete it.
Mesh::Mesh() = default;
Mesh::~Mesh() = default;

Asset<Mesh> Mesh::Create(std::string name)
{
    Asset<Mesh> mesh = MakeAsset<Mesh>();
    mesh->SetName(std::move(name));
    return mesh;
}

// The fields are filled in directly, so the copy stays at version 0 with no stamp set, and makes
// its own derived data unless TakeReducedTrianglesOf brings some over. The hull is shared, not
// copied. A new stream has to be added to this list, or copies will lack it.
Asset<Mesh> Mesh::Copy() const
{
    Asset<Mesh> copy = Create(Name());
    copy->vertices = vertices;
    copy->normals = normals;
    copy->tangents = tangents;
    copy->uv = uv;
    copy->uv2 = uv2;
    copy->colors = colors;
    copy->boneWeights = boneWeights;
    copy->bindPoses = bindPoses;
    copy->subMeshes = subMeshes;
    copy->blendShapes = blendShapes;
    copy->outlineHull = outlineHull;
    copy->outlineHullError = outlineHullError;
    copy->isOutlineHull = isOutlineHull;
    copy->bounds = bounds;
    return copy;
}

void Mesh::SetOutlineHull(Asset<Mesh> hull, float error)
{
    // Being a hull changes how the sheets are folded (see ReducedListsOf), so lists made before
    // the flag was set are out of date; Changed() makes them stale. A mesh already marked keeps
    // its lists. This mesh's own version stays, as nothing derived here reads the hull.
    if (hull && !hull->isOutlineHull) {
        hull->isOutlineHull = true;
        hull->Changed();
    }
    outlineHull = std::move(hull);
    outlineHullError = error;
}

const Mesh& Mesh::OutlineMeshFor(int subMesh) const
{
    return outlineHull && !outlineHull->Triangles(subMesh).empty() ? *outlineHull : *this;
}

// With an unchanged count the other streams and the triangles stay, which lets positions be moved
// in place. Bind poses stay either way, being one per bone and not per vertex, and so does the
// number of sub-meshes. The bounds are not renewed here: call RecalculateBounds afterwards.
void Mesh::SetVertices(std::vector<Vector3> positions)
{
    // A new count leaves nothing of the old layout that could still be right.
    if (positions.size() != vertices.size()) {
        normals.clear();
        tangents.clear();
        uv.clear();
        uv2.clear();
        colors.clear();
        boneWeights.clear();
        blendShapes.clear();
        for (SubMesh& subMesh : subMeshes)
            subMesh.indices.clear();
    }
    vertices = std::move(positions);
    Changed();
}

template <class T>
void Mesh::SetStream(std::vector<T>& stream, std::vector<T> values, std::string_view streamName)
{
    // Checked before the move, so a throw leaves the old stream and the version as they were. An
    // empty list passes and removes the stream.
    if (!FitsVertexCount(values, VertexCount(), true))
        throw std::invalid_argument(fmt::format("Mesh \"{}\" has {} vertices but was given {} {}", Name(),
                                                VertexCount(), values.size(), streamName));
    stream = std::move(values);
    Changed();
}

void Mesh::SetNormals(std::vector<Vector3> values)
{
    SetStream(normals, std::move(values), "normals");
}

void Mesh::SetTangents(std::vector<Vector4> values)
{
    SetStream(tangents, std::move(values), "tangents");
}

void Mesh::SetUv(std::vector<Vector2> values)
{
    SetStream(uv, std::move(values), "texture coordinates");
}

void Mesh::SetUv2(std::vector<Vector2> values)
{
    SetStream(uv2, std::move(values), "second texture coordinates");
}

void Mesh::SetColors(std::vector<Color32> values)
{
    SetStream(colors, std::move(values), "colours");
}

void Mesh::SetBoneWeights(std::vector<BoneWeight> values)
{
    SetStream(boneWeights, std::move(values), "bone weights");
}

void Mesh::SetBindPoses(std::vector<Matrix4> values)
{
    bindPoses = std::move(values);
    Changed();
}

void Mesh::SetSubMeshCount(int count)
{
    // A negative count is taken as 0. Sub-meshes below the new count keep their triangles.
    subMeshes.resize(static_cast<std::size_t>(std::max(count, 0)));
    Changed();
}

const std::vector<std::uint32_t>& Mesh::Triangles(int subMesh) const
{
    return subMesh >= 0 && subMesh < SubMeshCount() ? subMeshes[static_cast<std::size_t>(subMesh)].indices
                                                    : NoTriangles;
}

void Mesh::SetTriangles(std::vector<std::uint32_t> indices, int subMesh)
{
    if (subMesh < 0 || subMesh >= SubMeshCount())
        throw std::out_of_range(fmt::format("Mesh \"{}\" has no sub-mesh {}", Name(), subMesh));
    // All three checks come before the list is stored, so a refused one changes nothing. Seven
    // indices leave a remainder of 1 and are refused; an empty list passes and empties the
    // sub-mesh.
    if (indices.size() % 3 != 0)
        throw std::invalid_argument(
            fmt::format("Mesh \"{}\" was given {} indices, not whole triangles", Name(), indices.size()));
    const auto beyond = std::ranges::find_if(indices, [&](std::uint32_t index) { return index >= vertices.size(); });
    if (beyond != indices.end())
        throw std::out_of_range(
            fmt::format("Mesh \"{}\" has {} vertices, and no vertex {}", Name(), VertexCount(), *beyond));
    subMeshes[static_cast<std::size_t>(subMesh)].indices = std::move(indices);
    Changed();
}

int Mesh::TriangleCount() const
{
    std::size_t count = 0;
    for (const SubMesh& subMesh : subMeshes)
        count += subMesh.indices.size() / 3;
    return static_cast<int>(count);
}

int Mesh::BlendShapeIndex(std::string_view name) const
{
    const auto found = std::ranges::find(blendShapes, name, &BlendShape::name);
    return found == blendShapes.end() ? -1 : static_cast<int>(found - blendShapes.begin());
}

void Mesh::AddBlendShapeFrame(std::string_view name, BlendShapeFrame frame)
{
    if (!FitsVertexCount(frame.vertices, VertexCount(), false) ||
        !FitsVertexCount(frame.normals, VertexCount(), true) || !FitsVertexCount(frame.tangents, VertexCount(), true))
        throw std::invalid_argument(fmt::format("Blend shape \"{}\" of mesh \"{}\" does not have one delta for each "
                                                "of its {} vertices",
                                                name, Name(), VertexCount()));
    // A shape is only ever made together with its first frame, so frames.back() below has a frame
    // to read. Weights must rise strictly: after a frame at 50, another at 50 throws and 100 is
    // added.
    const int index = BlendShapeIndex(name);
    if (index < 0) {
        blendShapes.push_back({.name = std::string(name), .frames = {std::move(frame)}});
    } else {
        std::vector<BlendShapeFrame>& frames = blendShapes[static_cast<std::size_t>(index)].frames;
        if (frame.weight <= frames.back().weight)
            throw std::invalid_argument(fmt::format("Blend shape \"{}\" of mesh \"{}\" already has a frame at weight "
                                                    "{}, which is not below {}",
                                                    name, Name(), frames.back().weight, frame.weight));
        frames.push_back(std::move(frame));
    }
    Changed();
}

void Mesh::ClearBlendShapes()
{
    blendShapes.clear();
    Changed();
}

void Mesh::RecalculateBounds()
{
    bounds = BoxAround(vertices);
}

namespace {

// The order matters: InstallReduced takes entry 0 as the reduced lists and entry 1 as the coarse
// ones. For 1000 triangles the aims are 500 and 250.
constexpr SimplificationLevel ReducedLevels[] = {
    {.keptShare = Mesh::ReducedShare}, {.keptShare = Mesh::CoarseShare, .errorScale = Mesh::CoarseErrorScale}};

const std::vector<std::uint32_t>& ListOf(const std::vector<std::vector<std::uint32_t>>& lists, int subMesh)
{
    return subMesh >= 0 && subMesh < static_cast<int>(lists.size()) ? lists[static_cast<std::size_t>(subMesh)]
                                                                    : NoTriangles;
}

// What folding keeps, it keeps in the mesh's order with gaps where triangles went: ordered afresh, each vertex is
// shaded about once.
std::vector<TriangleLists> ReducedListsOf(const Mesh& mesh)
{
    const SheetFolding sheets = mesh.IsOutlineHull() ? SheetFolding::Freely : SheetFolding::ClearOfOtherParts;
    std::vector<TriangleLists> levels = SimplifiedTriangles(mesh, ReducedLevels, sheets);
    for (TriangleLists& lists : levels) {
        for (std::vector<std::uint32_t>& list : lists)
            list = OrderedForVertexReuse(list);
    }
    return levels;
}

} // namespace

// Const because the lists are derived, not part of the mesh's content. The version does not move,
// so whatever depends on whether these lists exist has to check HasReducedTriangles() as well, as
// NeighboursOf does.
void Mesh::InstallReduced(std::vector<TriangleLists> levels) const
{
    reduced = std::move(levels[0]);
    coarse = std::move(levels[1]);
    reducedVersion = version;
}

const std::vector<std::uint32_t>& Mesh::ReducedTriangles(int subMesh) const
{
    if (reducedVersion != version)
        InstallReduced(ReducedListsOf(*this));
    return ListOf(reduced, subMesh);
}

const std::vector<std::uint32_t>& Mesh::CoarseTriangles(int subMesh) const
{
    // Called for its effect alone: it makes both levels if they are stale, and its result is not
    // needed.
    ReducedTriangles(subMesh);
    return ListOf(coarse, subMesh);
}

void Mesh::PrepareReducedTriangles(std::span<const Mesh* const> meshes)
{
    std::vector<const Mesh*> pending;
    for (const Mesh* mesh : meshes) {
        // The search for duplicates keeps two workers from simplifying one mesh, and so from
        // writing its depths at the same time.
        if (mesh && !mesh->HasReducedTriangles() && std::ranges::find(pending, mesh) == pending.end())
            pending.push_back(mesh);
    }
    // Simplifying reads the mesh alone, but for its depths, which it makes and keeps on the first ask; a mesh goes to
    // one worker only, so the meshes share out among the workers, each taking the next one left, and the lists are
    // installed here, on the calling thread, once all are made.
    std::vector<std::vector<TriangleLists>> made(pending.size());
    // Each worker writes only the slot of the mesh it took, and `made` has its full size
    // beforehand, so the slots need no lock.
    ShareOut(pending.size(), [&](std::size_t taken) { made[taken] = ReducedListsOf(*pending[taken]); });
    for (std::size_t index = 0; index < pending.size(); ++index)
        pending[index]->InstallReduced(std::move(made[index]));
}

// Bind poses count only as present or absent, since Thicknesses() asks no more of them. Tangents,
// colours, second texture coordinates and blend shapes are left out, so meshes that differ in
// those can still share lists.
bool Mesh::SimplifiesAs(const Mesh& other) const
{
    const auto sameIndices = [](const SubMesh& one, const SubMesh& another) { return one.indices == another.indices; };
    return isOutlineHull == other.isOutlineHull && vertices == other.vertices && normals == other.normals &&
           uv == other.uv && boneWeights == other.boneWeights && bindPoses.empty() == other.bindPoses.empty() &&
           std::ranges::equal(subMeshes, other.subMeshes, sameIndices);
}

void Mesh::TakeReducedTrianglesOf(const Mesh& source) const
{
    if (&source == this || !source.HasReducedTriangles() || !SimplifiesAs(source))
        return;
    reduced = source.reduced;
    coarse = source.coarse;
    // Stamped with this mesh's version, not the source's: the two count their own edits, so a
    // source at 9 and a copy at 0 can hold equal geometry.
    reducedVersion = version;
    // The depths are made apart from the lists and may be missing or stale in the source; then
    // this mesh makes its own when asked.
    if (source.thicknessesVersion == source.version) {
        thicknesses = source.thicknesses;
        thicknessesVersion = version;
    }
}

Gl::MeshBuffers& Mesh::DeviceBuffers() const
{
    if (!buffers)
        buffers = std::make_unique<Gl::MeshBuffers>();
    // Runs on every call, not just the first, so that buffers made for an earlier version get the
    // chance to catch up.
    buffers->Update(*this);
    return *buffers;
}

void Mesh::OnUnload()
{
    // IsOnDevice() is false from here until DeviceBuffers() makes new buffers. The streams stay in
    // memory.
    buffers.reset();
}

const std::vector<std::optional<Bounds>>& Mesh::BoneBoxes() const
{
    if (boneBoxesVersion == version)
        return boneBoxes;
    boneBoxes.assign(bindPoses.size(), std::nullopt);
    // The shorter length bounds the loop because the weights may be empty; then every bone is left
    // without a box.
    for (std::size_t vertex = 0; vertex < std::min(vertices.size(), boneWeights.size()); ++vertex) {
        const BoneWeight& weights = boneWeights[vertex];
        for (int slot = 0; slot < BoneWeight::Count; ++slot) {
            const auto bone = static_cast<std::size_t>(weights.index[slot]);
            // Unused slots have weight 0 and, by default, index 0: without this test they would
            // pull their vertices into bone 0's box. A negative index turns into a huge one in the
            // cast and is skipped too.
            if (weights.weight[slot] <= 0 || bone >= boneBoxes.size())
                continue;
            if (std::optional<Bounds>& box = boneBoxes[bone])
                box->Encapsulate(vertices[vertex]);
            else
                box = Bounds{vertices[vertex], Vector3(0)};
        }
    }
    boneBoxesVersion = version;
    return boneBoxes;
}

const std::vector<std::vector<int>>& Mesh::BoneNeighbours() const
{
    return NeighboursOf(boneNeighbours, MovingBones::All);
}

const std::vector<std::vector<int>>& Mesh::FirstBoneNeighbours() const
{
    return NeighboursOf(firstBoneNeighbours, MovingBones::FirstOnly);
}

const std::vector<std::vector<int>>& Mesh::NeighboursOf(Neighbours& made, MovingBones movingBones) const
{
    // The reduced and coarse lists join vertices that no triangle of the mesh's own joins.
    const bool withReduced = HasReducedTriangles();
    // The version alone is not enough, because the reduced lists can arrive without an edit.
    // Neighbours found before that lack the pairs that only those lists join.
    if (made.version == version && made.hasReduced == withReduced)
        return made.bones;
    const std::size_t boneCount = bindPoses.size();
    // Row b, column c: whether bones b and c move vertices of one triangle.
    std::vector<bool> meet(boneCount * boneCount, false);
    std::vector<std::size_t> moving;
    const auto addMoving = [&](std::uint32_t vertex) {
        if (vertex >= boneWeights.size())
            return;
        const BoneWeight& weights = boneWeights[vertex];
        for (int slot = 0; slot < BoneWeight::Count; ++slot) {
            const auto bone = static_cast<std::size_t>(weights.index[slot]);
            if (weights.weight[slot] <= 0)
                continue;
            if (bone < boneCount)
                moving.push_back(bone);
            // The first slot with a weight decides, even if its bone is out of range; the vertex
            // then adds no bone.
            if (movingBones == MovingBones::FirstOnly)
                return;
        }
    };
    const auto meetIn = [&](const std::vector<std::uint32_t>& indices) {
        constexpr std::size_t Corners = 3;
        for (std::size_t first = 0; first + Corners <= indices.size(); first += Corners) {
            moving.clear();
            for (std::size_t corner = first; corner < first + Corners; ++corner)
                addMoving(indices[corner]);
            // Pairing the list with itself marks both directions and each bone with itself. With 3
            // bones, bones 1 and 2 in one triangle set entries 4, 5, 7 and 8.
            for (const std::size_t one : moving) {
                for (const std::size_t other : moving)
                    meet[one * boneCount + other] = true;
            }
        }
    };
    for (const SubMesh& subMesh : subMeshes)
        meetIn(subMesh.indices);
    if (withReduced) {
        for (const auto* lists : {&reduced, &coarse}) {
            for (const std::vector<std::uint32_t>& indices : *lists)
                meetIn(indices);
        }
    }
    // Reading the columns from low to high gives each bone its neighbours in ascending order and
    // without repeats, however often a pair met.
    made.bones.assign(boneCount, {});
    for (std::size_t bone = 0; bone < boneCount; ++bone) {
        for (std::size_t other = 0; other < boneCount; ++other) {
            if (meet[bone * boneCount + other])
                made.bones[bone].push_back(static_cast<int>(other));
        }
    }
    made.version = version;
    made.hasReduced = withReduced;
    return made.bones;
}

const std::vector<float>& Mesh::Thicknesses() const
{
    if (thicknessesVersion == version)
        return thicknesses;
    // Measured from the positions, as the stored bounds may be set by hand or be out of date. A
    // skinned mesh of 2 by 1 by 0.5 gets a reach of 2 * 0.03 = 0.06; one without bind poses gets
    // 0.
    const Vector3 size = BoxAround(vertices).Size();
    const float reach = bindPoses.empty() ? 0.0f : std::max({size.x, size.y, size.z}) * ThinShare;
    thicknesses = ThicknessesOf(vertices, normals, reach);
    thicknessesVersion = version;
    return thicknesses;
}

bool Mesh::IsClosed(MeshDetail detail) const
{
    // All details are forgotten together after an edit, then each is worked out when asked for.
    // The detail's value is the index, so `closures` needs a slot for each MeshDetail.
    if (closuresVersion != version) {
        closures.fill(std::nullopt);
        closuresVersion = version;
    }
    std::optional<bool>& closed = closures[static_cast<std::size_t>(detail)];
    if (!closed) {
        // The pointers lead into this mesh's own lists and stay good through the loop: the first
        // call makes any stale lists, and later ones find them current. Sub-meshes are judged
        // together, so one may close a gap that another leaves.
        std::vector<const std::vector<std::uint32_t>*> lists;
        for (int subMesh = 0; subMesh < SubMeshCount(); ++subMesh) {
            lists.push_back(detail == MeshDetail::Full      ? &Triangles(subMesh)
                            : detail == MeshDetail::Reduced ? &ReducedTriangles(subMesh)
                                                            : &CoarseTriangles(subMesh));
        }
        closed = ClosureOf(vertices, lists).IsClosed();
    }
    return *closed;
}

// Any member that changes what is derived has to call this, or the caches go on serving old data.
// The stamps are compared for equality only, and an empty stamp equals no version, so a new mesh
// at version 0 has nothing cached.
void Mesh::Changed()
{
    ++version;
}

} // namespace Engine
