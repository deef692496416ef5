#include "engine/meshes/MeshFacing.h"

#include "engine/base/SharedWork.h"
#include "engine/meshes/SkinBending.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <deque>
#include <numbers>

namespace Engine {
namespace {

// How far the device may place a corner from where it is worked out here, in pixels along each axis: it snaps its
// corners to a 256th of a pixel, and its vertex stage rounds in an order of its own. A sixteenth is room for both
// many times over, and a triangle turned away by less than that is kept for the device to cull.
constexpr float CornerSlackPixels = 1.0f / 64;
// How near one of the view's sides a corner counts as on it, as a share of its w: the device's corner rounds otherwise.
constexpr float SideSlack = 1e-4f;
// As the outline's vertex stage has them (mesh-vertex.glsl): the least width of the outline past the surface on
// screen, in pixels, and how many times the material's width it grows to at most for that.
constexpr float LeastOutlinePixels = 1.5f;
constexpr float MostOutlineGrowth = 4.0f;
constexpr float LeastThinOutlinePixels = 1.0f;
// As the vertex stage grows a thin feature (its surface, and its shadow on the ground): to this many pixels wide, at
// most this many times its depth, and from a width of no less than this.
constexpr float LeastFeaturePixels = 1.25f;
constexpr float MostFeatureGrowth = 4.0f;
constexpr float LeastShadowPixels = 1.5f;
constexpr float MostShadowGrowth = 8.0f;
constexpr float LeastGrownPixels = 1e-6f;
// How near the least outline's width, as a share of it, a thin feature's width counts as at it.
constexpr float ThinOutlineSlack = 1e-3f;

// The sides of the view in clip space, as bits.
enum Side : std::uint8_t {
    Right = 1 << 0,
    Left = 1 << 1,
    Top = 1 << 2,
    Bottom = 1 << 3,
    Far = 1 << 4,
    Near = 1 << 5,
};

struct Corner {
    // From the view's middle, in pixels; only where w > 0.
    Vector2 window{0};
    // The sides that it lies beyond, surely.
    std::uint8_t beyond = 0;
    // Whether the device places it where it is worked out here, and draws its triangles without cutting them at a
    // side: inside the view, and not grown as a thin feature's.
    bool isPlaced = false;
    bool isInFront = false;
};

// The sides that a point of clip space lies beyond by more than the slack.
std::uint8_t SidesBeyond(const Vector4& clip)
{
    const float slack = SideSlack * std::abs(clip.w);
    std::uint8_t sides = 0;
    sides |= clip.x - clip.w > slack ? Right : 0;
    sides |= -clip.x - clip.w > slack ? Left : 0;
    sides |= clip.y - clip.w > slack ? Top : 0;
    sides |= -clip.y - clip.w > slack ? Bottom : 0;
    sides |= clip.z - clip.w > slack ? Far : 0;
    sides |= -clip.z - clip.w > slack ? Near : 0;
    return sides;
}

// Inside every side by more than the slack: the device cuts no triangle of such corners.
bool IsWellInside(const Vector4& clip)
{
    const float inner = clip.w - SideSlack * std::abs(clip.w);
    return clip.w > 0 && std::abs(clip.x) < inner && std::abs(clip.y) < inner && std::abs(clip.z) < inner;
}

// As the vertex stage: how far apart two points of clip space lie on screen, in pixels; 0 where either is behind the
// eye.
float PixelsBetween(const Vector4& from, const Vector4& to, Vector2 halfViewport)
{
    if (from.w <= 0 || to.w <= 0)
        return 0;
    return glm::length((Vector2(to) / to.w - Vector2(from) / from.w) * halfViewport);
}

// A corner in clip space, and whether the device surely places it there, give or take its roundings.
struct Placed {
    Vector4 clip{0};
    bool isCertain = true;
};

// Where each pass's vertex stage places a corner (mesh-vertex.glsl), in clip space.
class Placing {
public:
    Placing(const FacingPass& pass, const FacingView& view)
        : pass(pass), worldToClip(view.worldToClip), halfViewport(view.viewportSize * 0.5f), toWorld(pass.localToWorld),
          toClip(view.worldToClip * pass.localToWorld),
          flatToClip(view.worldToClip * pass.flattening * pass.localToWorld), look(LookDirection(view.worldToClip)),
          rightLength(glm::length(Vector3(view.worldToClip[0][0], view.worldToClip[1][0], view.worldToClip[2][0])))
    {}

    Placed Corner(const Vector3& position, const Vector3& normal, float thickness) const
    {
        if (thickness > 0)
            return ThinFeatureCorner(position, normal, thickness);
        switch (pass.pass) {
        case MeshPass::GroundShadow:
            return {flatToClip * Vector4(position, 1)};
        case MeshPass::Outline:
            return {OutlineCorner(toClip * Vector4(position, 1), glm::normalize(toWorld * normal))};
        case MeshPass::Surface:
        case MeshPass::Projection:
            break;
        }
        return {toClip * Vector4(position, 1)};
    }

    Vector2 HalfViewport() const { return halfViewport; }

private:
    // A place in the world and in clip space, carried side by side as the vertex stage carries them.
    struct Place {
        Vector4 world{0};
        Vector4 clip{0};
    };

    // Along the clip matrix's last row in perspective, its third in an orthographic view.
    static Vector3 LookDirection(const Matrix4& worldToClip)
    {
        const Vector3 last(worldToClip[0][3], worldToClip[1][3], worldToClip[2][3]);
        const Vector3 third(worldToClip[0][2], worldToClip[1][2], worldToClip[2][2]);
        return glm::normalize(glm::dot(last, last) > 0 ? last : third);
    }

    Place At(const Vector4& world) const { return {world, worldToClip * world}; }

    // The surface grown on both sides along `across` until it stands `least` pixels wide, at most `most` times as
    // wide; `shown` becomes its width as grown.
    Place Thickened(const Place& surface, const Vector3& across, float least, float most, float& shown) const
    {
        const Vector4 step = worldToClip * Vector4(across, 0);
        const float pixels = PixelsBetween(surface.clip, surface.clip + step, halfViewport);
        const float growth = std::clamp(least / std::max(pixels, LeastGrownPixels), 1.0f, most);
        shown = pixels * growth;
        const float outwards = -0.5f * (growth - 1);
        return {surface.world + Vector4(across * outwards, 0), surface.clip + step * outwards};
    }

    // A thin feature's corner, grown across the screen, or on the ground for its shadow.
    Placed ThinFeatureCorner(const Vector3& position, const Vector3& normal, float thickness) const
    {
        const Vector4 world = pass.localToWorld * Vector4(position, 1);
        const Vector3 bentNormal = toWorld * normal;
        const Vector3 unit = glm::normalize(bentNormal);
        const float depth = glm::length(bentNormal) * thickness;
        const Vector3 through = -unit * depth;
        float shown = 0;
        if (pass.pass == MeshPass::GroundShadow) {
            const Vector3 laid(pass.flattening * Vector4(through, 0));
            return {Thickened(At(pass.flattening * world), laid, LeastShadowPixels, MostShadowGrowth, shown).clip};
        }
        const Vector3 across = through - look * glm::dot(through, look);
        const Place place = Thickened(At(world), across, LeastFeaturePixels, MostFeatureGrowth, shown);
        if (pass.pass != MeshPass::Outline)
            return {place.clip};
        const float perUnit = place.clip.w > 0 ? halfViewport.x * rightLength / place.clip.w : 0;
        const float deep = depth * perUnit;
        const float width = std::max(deep, shown);
        // Round a feature that stands about as wide as the least outline, the device's roundings may take the one
        // corner or the other, which lie apart.
        const bool isCertain = std::abs(width - LeastOutlinePixels) > ThinOutlineSlack * LeastOutlinePixels;
        if (deep > 0 && width < LeastOutlinePixels)
            return {ThinOutlineCorner(place.clip, unit, width, perUnit), isCertain};
        return {OutlineCorner(place.clip, unit), isCertain};
    }

    // The surface's corner pushed out along its normal by the material's width, or further where that stands less
    // than the least width past the surface on screen.
    Vector4 OutlineCorner(const Vector4& surface, const Vector3& normal) const
    {
        const Vector4 step = worldToClip * Vector4(normal * pass.outlineWidth, 0);
        const float pixels = PixelsBetween(surface, surface + step, halfViewport);
        const bool grows = pass.outlineWidth > 0 && pixels > 0;
        const float growth = grows ? std::clamp(LeastOutlinePixels / pixels, 1.0f, MostOutlineGrowth) : 1.0f;
        return surface + step * growth;
    }

    // Round a feature narrower than the least outline: as wide as the feature, a pixel at least, moved across the
    // screen alone.
    Vector4 ThinOutlineCorner(const Vector4& surface, const Vector3& normal, float width, float perUnit) const
    {
        const float least = std::clamp(width, LeastThinOutlinePixels, LeastOutlinePixels) / perUnit;
        const Vector3 by = (normal - look * glm::dot(normal, look)) * std::max(pass.outlineWidth, least);
        return surface + worldToClip * Vector4(by, 0);
    }

    const FacingPass& pass;
    Matrix4 worldToClip;
    Vector2 halfViewport;
    glm::mat3 toWorld;
    Matrix4 toClip;
    Matrix4 flatToClip;
    Vector3 look;
    // How long the clip matrix's first row is: the camera's right, as long as the view is wide.
    float rightLength;
};

Corner CornerAt(const Placed& placed, Vector2 halfViewport)
{
    const Vector4& clip = placed.clip;
    Corner corner;
    corner.beyond = SidesBeyond(clip);
    corner.isInFront = clip.w > 0;
    corner.isPlaced = placed.isCertain && IsWellInside(clip);
    if (corner.isInFront)
        corner.window = Vector2(clip) / clip.w * halfViewport;
    return corner;
}

float Cross(Vector2 first, Vector2 second)
{
    return first.x * second.y - first.y * second.x;
}

// Twice the triangle's area on screen, positive where it runs anticlockwise: the device's front faces run clockwise.
float TwiceArea(const Corner& a, const Corner& b, const Corner& c)
{
    return Cross(b.window - a.window, c.window - a.window);
}

// How far twice the area may be off where each corner may lie CornerSlackPixels off along each axis. Each side's
// length is taken as the sum of its two spans, which is no shorter.
float AreaSlack(const Corner& a, const Corner& b, const Corner& c)
{
    const float reach = CornerSlackPixels * std::numbers::sqrt2_v<float>;
    const auto spans = [](Vector2 side) { return std::abs(side.x) + std::abs(side.y); };
    const float perimeter = spans(b.window - a.window) + spans(c.window - b.window) + spans(a.window - c.window);
    return 2 * reach * perimeter + 4 * reach * reach;
}

// Twice the area, positive where the triangle faces the way that the pass culls.
float TowardsCulled(float twiceArea, CullFaces culled)
{
    return culled == CullFaces::Front ? -twiceArea : twiceArea;
}

struct ShapeVertices {
    std::span<const Gl::ShapeVertex> vertices;

    std::size_t Count() const { return vertices.size(); }
    const Vector3& Position(std::size_t index) const { return vertices[index].position; }
    const Vector3& Normal(std::size_t index) const { return vertices[index].normal; }
};

struct OwnVertices {
    std::span<const Vector3> positions;
    std::span<const Vector3> normals;

    std::size_t Count() const { return positions.size(); }
    const Vector3& Position(std::size_t index) const { return positions[index]; }
    const Vector3& Normal(std::size_t index) const
    {
        return index < normals.size() ? normals[index] : Gl::UnknownNormal;
    }
};

// Each thread's corners of the pass that it works out, kept from one pass to the next rather than cleared: a corner
// is known while its mark is the pass's.
struct CornerCache {
    std::vector<Corner> corners;
    std::vector<std::uint32_t> marks;
    std::uint32_t mark = 0;

    // Makes room for that many corners, none of them known.
    void Begin(std::size_t count)
    {
        if (++mark == 0) {
            std::ranges::fill(marks, 0);
            mark = 1;
        }
        if (corners.size() < count) {
            corners.resize(count);
            marks.resize(count, 0);
        }
    }
};

thread_local CornerCache cornerCache;

// One pass's corners of a mesh, each worked out when a triangle first names it, for all the sub-meshes that the pass
// draws alike: a figure merged from parts has sub-meshes that each name vertices all over it. One at a time on a
// thread.
template <class Vertices>
class PassCorners {
public:
    PassCorners(const Vertices& vertices, std::span<const float> thicknesses, const FacingPass& pass,
                const FacingView& view)
        : vertices(vertices), thicknesses(thicknesses), placing(pass, view), cache(cornerCache)
    {
        cache.Begin(vertices.Count());
    }

    std::size_t Count() const { return vertices.Count(); }

    const Corner& At(std::uint32_t vertex)
    {
        if (cache.marks[vertex] != cache.mark) [[unlikely]]
            Place(vertex);
        return cache.corners[vertex];
    }

private:
    [[gnu::noinline]] void Place(std::uint32_t vertex)
    {
        const float thickness = vertex < thicknesses.size() ? thicknesses[vertex] : 0;
        const Placed placed = placing.Corner(vertices.Position(vertex), vertices.Normal(vertex), thickness);
        cache.corners[vertex] = CornerAt(placed, placing.HalfViewport());
        cache.marks[vertex] = cache.mark;
    }

    const Vertices& vertices;
    std::span<const float> thicknesses;
    Placing placing;
    CornerCache& cache;
};

template <class Vertices>
std::optional<FacingCount> Keep(PassCorners<Vertices>& corners, std::span<const std::uint32_t> triangles,
                                CullFaces culled, std::vector<std::uint32_t>& kept)
{
    const std::size_t cornerCount = triangles.size() - triangles.size() % 3;
    if (std::ranges::any_of(triangles.first(cornerCount),
                            [&](std::uint32_t vertex) { return vertex >= corners.Count(); }))
        return std::nullopt;
    FacingCount count;
    const std::size_t keptBefore = kept.size();
    kept.resize(keptBefore + cornerCount);
    std::uint32_t* into = kept.data() + keptBefore;
    for (std::size_t first = 0; first < cornerCount; first += 3) {
        const Corner& a = corners.At(triangles[first]);
        const Corner& b = corners.At(triangles[first + 1]);
        const Corner& c = corners.At(triangles[first + 2]);
        ++count.triangles;
        if ((a.beyond & b.beyond & c.beyond) != 0) {
            ++count.dropped;
            continue;
        }
        const bool isInFront = a.isInFront && b.isInFront && c.isInFront;
        const float towardsCulled = isInFront ? TowardsCulled(TwiceArea(a, b, c), culled) : 0;
        if (towardsCulled > 0 && a.isPlaced && b.isPlaced && c.isPlaced && towardsCulled > AreaSlack(a, b, c)) {
            ++count.dropped;
            continue;
        }
        count.keptFacingAway += towardsCulled > 0 ? 1 : 0;
        into = std::copy_n(triangles.begin() + static_cast<std::ptrdiff_t>(first), 3, into);
    }
    kept.resize(static_cast<std::size_t>(into - kept.data()));
    return count;
}

template <class Vertices>
std::optional<FacingCount> KeepAlone(const Vertices& vertices, std::span<const float> thicknesses,
                                     std::span<const std::uint32_t> triangles, const FacingPass& pass,
                                     const FacingView& view, std::vector<std::uint32_t>& kept)
{
    PassCorners<Vertices> corners(vertices, thicknesses, pass, view);
    return Keep(corners, triangles, pass.culled, kept);
}

// Whether two draws' corners lie alike: the same pass of the same vertices, at the same place.
bool PlacesAlike(const FacingDraw& first, const FacingDraw& second)
{
    const FacingPass& one = first.pass;
    const FacingPass& other = second.pass;
    return one.pass == other.pass && one.localToWorld == other.localToWorld && one.flattening == other.flattening &&
           one.outlineWidth == other.outlineWidth && first.bent == second.bent && first.isHull == second.isHull &&
           first.positions.data() == second.positions.data() && first.thicknesses.data() == second.thicknesses.data();
}

} // namespace

std::optional<FacingCount> KeepDrawnTriangles(std::span<const Gl::ShapeVertex> vertices,
                                              std::span<const float> thicknesses,
                                              std::span<const std::uint32_t> triangles, const FacingPass& pass,
                                              const FacingView& view, std::vector<std::uint32_t>& kept)
{
    return KeepAlone(ShapeVertices{vertices}, thicknesses, triangles, pass, view, kept);
}

std::optional<FacingCount> KeepDrawnTriangles(std::span<const Vector3> positions, std::span<const Vector3> normals,
                                              std::span<const float> thicknesses,
                                              std::span<const std::uint32_t> triangles, const FacingPass& pass,
                                              const FacingView& view, std::vector<std::uint32_t>& kept)
{
    return KeepAlone(OwnVertices{positions, normals}, thicknesses, triangles, pass, view, kept);
}

// The draws whose corners lie alike are worked out together, each group by one thread, as BentSkin's parts are: a
// worker in turn, or the drawing when it reaches a draw of a group that no worker has taken. Held by the worker's
// task too, so that a worker that wakes after the list has gone finds the groups left and touches nothing else; what
// the draws point to is read only while their group is taken.
struct FacingTriangles::Work {
    enum class Progress : std::uint8_t { Waiting, Left, Taken, Made };

    struct Part {
        FacingDraw draw;
        std::size_t group = 0;
        std::vector<std::byte> kept;
        bool isWorkedOut = false;
    };

    struct Group {
        std::vector<std::size_t> parts;
        std::atomic<Progress> progress = Progress::Waiting;
    };

    explicit Work(FacingView view) : view(view) {}

    int Add(const FacingDraw& draw)
    {
        std::size_t group = 0;
        while (group < groups.size() && !PlacesAlike(parts[groups[group].parts.front()].draw, draw))
            ++group;
        if (group == groups.size())
            groups.emplace_back();
        groups[group].parts.push_back(parts.size());
        parts.push_back({.draw = draw, .group = group});
        return static_cast<int>(parts.size()) - 1;
    }

    bool Takes(Group& group) noexcept
    {
        Progress waiting = Progress::Waiting;
        return group.progress.compare_exchange_strong(waiting, Progress::Taken);
    }

    void Help() noexcept
    {
        for (Group& group : groups) {
            if (Takes(group))
                MakeTaken(group);
        }
    }

    void MakeTaken(Group& group) noexcept
    {
        try {
            WorkOut(group);
        } catch (...) {
            // Only memory that runs out stops it: the draws take all their triangles.
            for (const std::size_t part : group.parts)
                parts[part].isWorkedOut = false;
        }
        group.progress = Progress::Made;
        group.progress.notify_all();
    }

    void WorkOut(const Group& group)
    {
        const FacingDraw& first = parts[group.parts.front()].draw;
        if (first.bent) {
            const std::vector<Gl::ShapeVertex>* bent =
                first.bent->MadeVertices(first.isHull ? BentSkin::Part::Hull : BentSkin::Part::Surface);
            if (bent)
                WorkOut(group, ShapeVertices{*bent});
        } else {
            WorkOut(group, OwnVertices{first.positions, first.normals});
        }
    }

    template <class Vertices>
    void WorkOut(const Group& group, const Vertices& vertices)
    {
        const FacingDraw& first = parts[group.parts.front()].draw;
        PassCorners<Vertices> corners(vertices, first.thicknesses, first.pass, view);
        // Each thread's own, for the indices before they are packed.
        thread_local std::vector<std::uint32_t> indices;
        for (const std::size_t index : group.parts) {
            Part& part = parts[index];
            indices.clear();
            part.isWorkedOut = Keep(corners, part.draw.triangles, part.draw.pass.culled, indices).has_value();
            if (part.isWorkedOut)
                Pack(indices, part.draw.indexSize, part.kept);
        }
    }

    // As the device's buffers hold them: in two bytes each where they fit.
    static void Pack(std::span<const std::uint32_t> indices, std::size_t indexSize, std::vector<std::byte>& into)
    {
        into.resize(indices.size() * indexSize);
        if (indexSize == sizeof(std::uint32_t)) {
            std::memcpy(into.data(), indices.data(), into.size());
            return;
        }
        for (std::size_t index = 0; index < indices.size(); ++index) {
            const auto narrow = static_cast<std::uint16_t>(indices[index]);
            std::memcpy(into.data() + index * sizeof(narrow), &narrow, sizeof(narrow));
        }
    }

    FacingView view;
    std::vector<Part> parts;
    // Groups do not move once the work has started: the threads hold them by their place.
    std::deque<Group> groups;
};

FacingTriangles::FacingTriangles(std::shared_ptr<BentSkin> skin, FacingView view)
    : skin(std::move(skin)), work(std::make_shared<Work>(view))
{}

FacingTriangles::~FacingTriangles()
{
    Settle();
}

int FacingTriangles::Add(const FacingDraw& draw)
{
    return work->Add(draw);
}

void FacingTriangles::Start()
{
    Workers::Run([work = work] { work->Help(); });
}

std::optional<KeptTriangles::Indices> FacingTriangles::Of(int index)
{
    if (index < 0 || index >= static_cast<int>(work->parts.size()))
        return std::nullopt;
    const Work::Part& part = work->parts[static_cast<std::size_t>(index)];
    Work::Group& group = work->groups[part.group];
    // The drawing neither waits for a worker nor works the group out itself: on the thread that lists the drawing
    // that cost more than the device's own culling, and waiting held the drawing up, on a busy processor most of all.
    // What no worker has taken is left to the device whole.
    Work::Progress waiting = Work::Progress::Waiting;
    group.progress.compare_exchange_strong(waiting, Work::Progress::Left);
    if (group.progress != Work::Progress::Made || !part.isWorkedOut)
        return std::nullopt;
    return Indices{.kept = part.kept, .indexSize = part.draw.indexSize, .of = part.draw.triangles.size()};
}

void FacingTriangles::Settle() noexcept
{
    for (Work::Group& group : work->groups) {
        Work::Progress waiting = Work::Progress::Waiting;
        group.progress.compare_exchange_strong(waiting, Work::Progress::Left);
        for (Work::Progress now = group.progress; now == Work::Progress::Taken; now = group.progress)
            group.progress.wait(now);
    }
}

} // namespace Engine
