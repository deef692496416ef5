#include "engine/graphics/DrawnAreas.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/PictureSignature.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/gl/Surface.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

namespace Engine {
namespace {

// How far past its box a mesh may draw on screen: its outline hull lies within two pixels of the surface where it
// serves, and the outline stands a pixel and a half past that at least, whatever its width in the world; a thin
// feature grows by under a pixel; one for rounding.
constexpr int PixelsPastTheBox = 5;
constexpr std::string_view OutlineWidthProperty = "_Outline_Width";
// The areas' sides lie on a grid of this many pixels, so that a few rectangles cover many boxes that nearly line up:
// each rectangle costs the filters a draw or two of their own, which is less than the background that a coarser grid
// takes in along their sides.
constexpr int CoverStep = 8;
constexpr int VerticesOfATriangle = 3;
// Points this close to the eye's plane, or behind it, have no place in the view.
constexpr float LeastDepth = 1e-4f;

// The pixels of the view that the points, in clip space, lie over; the whole view if one lies behind the eye, or is
// no number: where that one would be drawn is not known.
class ClipSpan {
public:
    explicit ClipSpan(const PixelRect& view) : view(view) {}

    void Add(const Vector4& point)
    {
        if (!(point.w > LeastDepth) || !std::isfinite(point.x) || !std::isfinite(point.y)) {
            behindEye = true;
            return;
        }
        const Vector2 inView(point.x / point.w, point.y / point.w);
        low = glm::min(low, inView);
        high = glm::max(high, inView);
    }

    std::optional<PixelRect> Pixels() const
    {
        if (behindEye)
            return view;
        if (low.x > high.x)
            return std::nullopt;
        const auto toPixel = [&](float place, int start, int length) {
            return static_cast<double>(start) + (std::clamp(place, -1.0f, 1.0f) + 1.0) * 0.5 * length;
        };
        const int left = FloorToInt(toPixel(low.x, view.x, view.width));
        const int bottom = FloorToInt(toPixel(low.y, view.y, view.height));
        const int right = CeilToInt(toPixel(high.x, view.x, view.width));
        const int top = CeilToInt(toPixel(high.y, view.y, view.height));
        return PixelRect{left, bottom, right - left, top - bottom};
    }

private:
    PixelRect view;
    Vector2 low{std::numeric_limits<float>::max()};
    Vector2 high{std::numeric_limits<float>::lowest()};
    bool behindEye = false;
};

// An outline stands as far past the surface in the world as its material's width.
float OutlineWidthOf(const MeshDraw& draw)
{
    if (draw.pass != MeshPass::Outline || !draw.material)
        return 0;
    return std::max(draw.material->GetFloat(OutlineWidthProperty), 0.0f);
}

// The pixels of the box, laid flat first for a ground shadow, grown in the world by the width of an outline and on
// screen as far as the mesh may draw past it.
std::optional<PixelRect> AreaOfBox(const DrawList& list, const MeshDraw& draw, const WorldBox& box, float outlineWidth)
{
    const Vector3 centre = (box.low + box.high) * 0.5f;
    const Vector3 reach = (box.high - box.low) * 0.5f + outlineWidth;
    const Matrix4 toClip =
        draw.pass == MeshPass::GroundShadow ? list.WorldToClip() * draw.projection : list.WorldToClip();
    ClipSpan span(list.Viewport());
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        span.Add(toClip * Vector4(centre + sign * reach, 1));
    }
    const std::optional<PixelRect> area = span.Pixels();
    return area ? std::optional(area->Grown(PixelsPastTheBox)) : std::nullopt;
}

// What makes two mesh draws cover the same boxes: the sub-meshes of one renderer share them.
struct MeshCoverKey {
    int cover = MeshDraw::NoCover;
    Vector3 worldLow{0};
    Vector3 worldHigh{0};
    bool isFlattened = false;
    Matrix4 projection{1.0f};

    bool operator==(const MeshCoverKey&) const = default;
};

MeshCoverKey CoverKeyOf(const MeshDraw& draw)
{
    const bool isFlattened = draw.pass == MeshPass::GroundShadow;
    return {.cover = draw.cover,
            .worldLow = draw.worldLow,
            .worldHigh = draw.worldHigh,
            .isFlattened = isFlattened,
            .projection = isFlattened ? draw.projection : Matrix4(1.0f)};
}

// The mesh draws that cover the same boxes, by one of them, and the widest outline that any of them stands past the
// boxes by: each box grown by it holds the box grown by any narrower one, and its area on screen the other's area.
struct MeshCover {
    MeshCoverKey key;
    const MeshDraw* draw = nullptr;
    float outlineWidth = 0;
};

// The areas of a mesh: one for each of its cover boxes, or that of its one box.
void AddAreasOfMesh(const DrawList& list, const MeshCover& mesh, MeshBoxes boxes, std::vector<PixelRect>& areas)
{
    const MeshDraw& draw = *mesh.draw;
    const std::span<const WorldBox> cover =
        boxes == MeshBoxes::AsDrawn ? list.CoverBoxesOf(draw) : std::span<const WorldBox>();
    const WorldBox whole{.low = draw.worldLow, .high = draw.worldHigh};
    for (const WorldBox& box : cover.empty() ? std::span(&whole, 1) : cover) {
        if (const std::optional<PixelRect> area = AreaOfBox(list, draw, box, mesh.outlineWidth))
            areas.push_back(*area);
    }
}

std::optional<PixelRect> AreaOfTriangles(const DrawList& list, const DrawList::Batch& batch)
{
    return PixelsUnder(list.Vertices().subspan(batch.first, batch.count), list.Viewport());
}

// The rectangle grown outwards to a grid of `step` pixels from the view's corner, within the view.
PixelRect OnCoverGrid(const PixelRect& rect, const PixelRect& view, int step = CoverStep)
{
    const auto down = [step](int place, int start) { return start + (place - start) / step * step; };
    const auto up = [step](int place, int start) { return start + (place - start + step - 1) / step * step; };
    const int left = down(rect.x, view.x);
    const int bottom = down(rect.y, view.y);
    const int right = up(rect.x + rect.width, view.x);
    const int top = up(rect.y + rect.height, view.y);
    return PixelRect{left, bottom, right - left, top - bottom}.Intersection(view);
}

// A row of pixels' worth of one band: from `left` up to `right`.
struct Run {
    int left = 0;
    int right = 0;

    bool operator==(const Run&) const = default;
};

// Where the rectangles cover the band from `bottom` up to `top`, which none of them starts or ends within: runs
// that overlap or touch are one.
std::vector<Run> RunsAcross(const std::vector<PixelRect>& rects, int bottom, int top)
{
    std::vector<Run> crossing;
    for (const PixelRect& rect : rects) {
        if (rect.y <= bottom && rect.y + rect.height >= top)
            crossing.push_back({rect.x, rect.x + rect.width});
    }
    std::ranges::sort(crossing, {}, &Run::left);
    std::vector<Run> runs;
    for (const Run& run : crossing) {
        if (!runs.empty() && run.left <= runs.back().right)
            runs.back().right = std::max(runs.back().right, run.right);
        else
            runs.push_back(run);
    }
    return runs;
}

// The union of the rectangles cut into rectangles that share no pixel: bands between the rows where a rectangle
// starts or ends, each cut into the runs that the rectangles cover across it, a run as wide as one in the band below
// it going on from there.
std::vector<PixelRect> DisjointCover(const std::vector<PixelRect>& rects)
{
    std::vector<int> rows;
    for (const PixelRect& rect : rects) {
        rows.push_back(rect.y);
        rows.push_back(rect.y + rect.height);
    }
    std::ranges::sort(rows);
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());

    std::vector<PixelRect> cover;
    // The rectangles of the cover that reach up to the band below the one being cut, by their runs.
    std::vector<std::pair<Run, std::size_t>> open;
    for (std::size_t band = 0; band + 1 < rows.size(); ++band) {
        const int bottom = rows[band];
        const int top = rows[band + 1];
        std::vector<std::pair<Run, std::size_t>> reaching;
        for (const Run& run : RunsAcross(rects, bottom, top)) {
            const auto below = std::ranges::find(open, run, &std::pair<Run, std::size_t>::first);
            if (below != open.end()) {
                cover[below->second].height = top - cover[below->second].y;
                reaching.push_back(*below);
                continue;
            }
            reaching.emplace_back(run, cover.size());
            cover.push_back({run.left, bottom, run.right - run.left, top - bottom});
        }
        open = std::move(reaching);
    }
    return cover;
}

bool Holds(const PixelRect& outer, const PixelRect& inner)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// The rectangles less those that another holds, which add nothing to their union: a figure's bones give many boxes
// that lie within one another's on the grid, and cutting the union costs for each rectangle in each band.
std::vector<PixelRect> WithoutHeld(std::vector<PixelRect> rects)
{
    std::ranges::sort(rects, std::greater{}, &PixelRect::Pixels);
    std::vector<PixelRect> kept;
    for (const PixelRect& rect : rects) {
        if (std::ranges::none_of(kept, [&](const PixelRect& larger) { return Holds(larger, rect); }))
            kept.push_back(rect);
    }
    return kept;
}

PixelRect Around(const PixelRect& first, const PixelRect& second)
{
    const int left = std::min(first.x, second.x);
    const int bottom = std::min(first.y, second.y);
    const int right = std::max(first.x + first.width, second.x + second.width);
    const int top = std::max(first.y + first.height, second.y + second.height);
    return {left, bottom, right - left, top - bottom};
}

// Whether a batch's pixels depend on more than its triangles and its state: on what lies behind it, or on a picture
// that places its corners elsewhere.
bool DrawsFromMoreThanItsTriangles(const DrawList::Batch& batch)
{
    if (!batch.state.material)
        return false;
    const Shader& shader = batch.state.material->GetShader();
    return shader.readsBackdrop || !shader.placement.empty();
}

// The signature of all that a batch's triangles take from it: its state, and what tells the device how to draw it.
PictureSignature SignatureOfBatch(const DrawList::Batch& batch)
{
    PictureSignature signature;
    AddStateTo(signature, batch.state);
    signature.Add(batch.hasOpaqueColors);
    signature.Add(batch.hasOneColor);
    return signature;
}

// Which pieces two drawings share, in an order that both keep: each piece of `now` takes the first piece of `before`
// alike that comes after the one the last taken piece took. Those left over are drawn by one drawing alone.
struct SharedPieces {
    std::vector<bool> before;
    std::vector<bool> now;
    // For each piece of `now` that is shared, the piece of `before` that it takes.
    std::vector<std::size_t> partner;
};

SharedPieces ShareInOrder(std::span<const FlatPiece> before, std::span<const FlatPiece> now)
{
    std::vector<std::pair<std::uint64_t, std::size_t>> bySignature;
    bySignature.reserve(before.size());
    for (std::size_t index = 0; index < before.size(); ++index)
        bySignature.emplace_back(before[index].signature, index);
    std::ranges::sort(bySignature);
    // For the first of each signature's run: the next of the run that may still be taken.
    std::vector<std::size_t> nextOfRun(bySignature.size());
    std::iota(nextOfRun.begin(), nextOfRun.end(), std::size_t{0});

    SharedPieces shared{std::vector<bool>(before.size()), std::vector<bool>(now.size()),
                        std::vector<std::size_t>(now.size())};
    std::optional<std::size_t> lastTaken;
    for (std::size_t index = 0; index < now.size(); ++index) {
        const std::uint64_t signature = now[index].signature;
        const auto run = std::ranges::lower_bound(bySignature, std::pair(signature, std::size_t{0}));
        if (run == bySignature.end() || run->first != signature)
            continue;
        std::size_t& next = nextOfRun[static_cast<std::size_t>(run - bySignature.begin())];
        const auto isTaken = [&](std::size_t entry) {
            return entry < bySignature.size() && bySignature[entry].first == signature;
        };
        while (isTaken(next) && lastTaken && bySignature[next].second <= *lastTaken)
            ++next;
        if (!isTaken(next))
            continue;
        lastTaken = bySignature[next].second;
        shared.before[*lastTaken] = true;
        shared.now[index] = true;
        shared.partner[index] = *lastTaken;
        ++next;
    }
    return shared;
}

// Two rectangles to join, and how many pixels their joining adds to the cover: none for two that overlap, which are
// joined first, at once.
struct Joining {
    std::size_t first = 0;
    std::size_t second = 1;
    std::int64_t added = 0;
};

Joining CheapestToJoin(const std::vector<PixelRect>& rects)
{
    Joining cheapest{.added = std::numeric_limits<std::int64_t>::max()};
    for (std::size_t first = 0; first < rects.size(); ++first) {
        for (std::size_t second = first + 1; second < rects.size(); ++second) {
            if (!rects[first].Intersection(rects[second]).IsEmpty())
                return {.first = first, .second = second, .added = -1};
            const std::int64_t added =
                Around(rects[first], rects[second]).Pixels() - rects[first].Pixels() - rects[second].Pixels();
            if (added < cheapest.added)
                cheapest = {.first = first, .second = second, .added = added};
        }
    }
    return cheapest;
}

int RoundedLength(int length, int viewLength, int step)
{
    return std::min((length + step - 1) / step * step, viewLength);
}

int RoundedStart(int start, int length, int viewStart, int viewLength)
{
    return std::max(std::min(start, viewStart + viewLength - length), viewStart);
}

} // namespace

std::optional<PixelRect> PixelsUnder(std::span<const DrawList::ClipVertex> points, const PixelRect& view)
{
    ClipSpan span(view);
    for (const DrawList::ClipVertex& point : points)
        span.Add(point.position);
    return span.Pixels();
}

std::vector<PixelRect> DrawnAreas(const DrawList& list, int margin, MeshBoxes boxes)
{
    std::vector<PixelRect> areas;
    std::vector<MeshCover> meshes;
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.mesh < 0) {
            if (const std::optional<PixelRect> area = AreaOfTriangles(list, batch))
                areas.push_back(*area);
            continue;
        }
        const MeshDraw& draw = list.Meshes()[static_cast<std::size_t>(batch.mesh)];
        const MeshCoverKey key = CoverKeyOf(draw);
        const auto found = std::ranges::find(meshes, key, &MeshCover::key);
        if (found == meshes.end())
            meshes.push_back({.key = key, .draw = &draw, .outlineWidth = OutlineWidthOf(draw)});
        else
            found->outlineWidth = std::max(found->outlineWidth, OutlineWidthOf(draw));
    }
    for (const MeshCover& mesh : meshes)
        AddAreasOfMesh(list, mesh, boxes, areas);
    std::vector<PixelRect> kept;
    for (const PixelRect& area : areas) {
        if (const PixelRect onGrid = OnCoverGrid(area.Grown(margin), list.Viewport()); !onGrid.IsEmpty())
            kept.push_back(onGrid);
    }
    return DisjointCover(WithoutHeld(std::move(kept)));
}

std::vector<PixelRect> FlatCover(const DrawList& list, int step)
{
    const PixelRect& view = list.Viewport();
    std::vector<PixelRect> kept;
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.mesh >= 0)
            continue;
        const PixelRect within = batch.state.clip.value_or(view).Intersection(view);
        for (int first = batch.first; first + VerticesOfATriangle <= batch.first + batch.count;
             first += VerticesOfATriangle) {
            const std::optional<PixelRect> area =
                PixelsUnder(list.Vertices().subspan(first, VerticesOfATriangle), view);
            if (!area || area->Intersection(within).IsEmpty())
                continue;
            if (const PixelRect onGrid = OnCoverGrid(area->Intersection(within), view, step); !onGrid.IsEmpty())
                kept.push_back(onGrid);
        }
    }
    return DisjointCover(WithoutHeld(std::move(kept)));
}

void AddStateTo(PictureSignature& signature, const DrawState& state)
{
    signature.Add(state.texture ? state.texture->DeviceSurface().ChangeStamp() : 0);
    if (state.material)
        state.material->AddTo(signature);
    signature.Add(state.mipLevel.value_or(0xff));
    signature.Add(state.repeats);
    signature.Add(state.clip.value_or(PixelRect{}));
    signature.Add(state.maskDepth);
    signature.Add(state.maskRole);
    signature.Add(state.testsDepth);
}

std::optional<std::vector<FlatPiece>> FlatPieces(const DrawList& list)
{
    if (!list.Meshes().empty())
        return std::nullopt;
    const PixelRect& view = list.Viewport();
    const std::span<const DrawList::ClipVertex> vertices = list.Vertices();
    std::vector<FlatPiece> pieces;
    // A material's mark in the stencil stays there for the rest of the list, unlike a mask's, which its closing
    // takes away: what comes after it may read it.
    bool isStencilMarked = false;
    // A list draws triangles as early as they may go, so one outside every mask may come between a mask's opening and
    // its closing, where the mask's mark lies in the stencil for what it holds: a mask closes by drawing its shape
    // again, so the marks are gone where the shapes closed have as many corners as those opened.
    int openCorners = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
        if (DrawsFromMoreThanItsTriangles(batch))
            return std::nullopt;
        const PictureSignature ofBatch = SignatureOfBatch(batch);
        const PixelRect within = batch.state.clip.value_or(view).Intersection(view);
        const std::optional<StencilRule> rule =
            batch.state.material ? std::optional(batch.state.material->Stencil()) : std::nullopt;
        const bool isOutsideMasks = batch.state.maskDepth == 0 && batch.state.maskRole == MaskRole::Content &&
                                    !(rule && rule->IsInEffect()) && !isStencilMarked && openCorners == 0;
        isStencilMarked |= rule && rule->operation != StencilOperation::Keep;
        if (batch.state.maskRole == MaskRole::Open)
            openCorners += batch.count;
        else if (batch.state.maskRole == MaskRole::Close)
            openCorners -= batch.count;
        for (int first = batch.first; first + VerticesOfATriangle <= batch.first + batch.count;
             first += VerticesOfATriangle) {
            const std::span<const DrawList::ClipVertex> corners = vertices.subspan(first, VerticesOfATriangle);
            const std::optional<PixelRect> area = PixelsUnder(corners, view);
            const PixelRect touched = area ? area->Intersection(within) : PixelRect{};
            if (touched.IsEmpty())
                continue;
            PictureSignature signature = ofBatch;
            signature.AddAll(corners);
            pieces.push_back(
                {.signature = signature.Value(), .area = touched, .vertex = first, .isOutsideMasks = isOutsideMasks});
        }
    }
    return pieces;
}

std::vector<PixelRect> ChangedAreas(std::span<const FlatPiece> before, std::span<const FlatPiece> now,
                                    const PixelRect& view, int step)
{
    const auto isAlike = [](const FlatPiece& first, const FlatPiece& second) {
        return first.signature == second.signature;
    };
    // Most pieces of a frame are the last one's, where they were: only what lies between needs sharing out.
    const std::size_t shorter = std::min(before.size(), now.size());
    std::size_t start = 0;
    while (start < shorter && isAlike(before[start], now[start]))
        ++start;
    std::size_t end = 0;
    while (end < shorter - start && isAlike(before[before.size() - 1 - end], now[now.size() - 1 - end]))
        ++end;
    before = before.subspan(start, before.size() - start - end);
    now = now.subspan(start, now.size() - start - end);

    const SharedPieces shared = ShareInOrder(before, now);
    std::vector<PixelRect> changed;
    // On the grid, a quad's two triangles, or a text's glyphs side by side, mostly give the rectangle of the one
    // before.
    const auto addUnshared = [&](std::span<const FlatPiece> pieces, const std::vector<bool>& isShared) {
        for (std::size_t index = 0; index < pieces.size(); ++index) {
            if (isShared[index])
                continue;
            if (const PixelRect onGrid = OnCoverGrid(pieces[index].area, view, step);
                changed.empty() || changed.back() != onGrid)
                changed.push_back(onGrid);
        }
    };
    addUnshared(before, shared.before);
    addUnshared(now, shared.now);
    return changed;
}

std::vector<std::optional<std::size_t>> PartnersInOrder(std::span<const FlatPiece> before,
                                                        std::span<const FlatPiece> now)
{
    std::vector<std::optional<std::size_t>> partners(now.size());
    // As in ChangedAreas: the start and the end that both share as they stand need no sharing out.
    const std::size_t shorter = std::min(before.size(), now.size());
    std::size_t start = 0;
    while (start < shorter && before[start].signature == now[start].signature) {
        partners[start] = start;
        ++start;
    }
    std::size_t end = 0;
    while (end < shorter - start && before[before.size() - 1 - end].signature == now[now.size() - 1 - end].signature) {
        partners[now.size() - 1 - end] = before.size() - 1 - end;
        ++end;
    }
    const std::size_t middle = now.size() - start - end;
    const SharedPieces shared =
        ShareInOrder(before.subspan(start, before.size() - start - end), now.subspan(start, middle));
    for (std::size_t index = 0; index < middle; ++index) {
        if (shared.now[index])
            partners[start + index] = start + shared.partner[index];
    }
    return partners;
}

std::vector<PixelRect> JoinedCover(std::vector<PixelRect> rects, std::size_t most, std::int64_t pixelsWorthARect)
{
    // Past this many, the pairs are too many to weigh each time: all of them are joined into one. Those that others
    // hold are left out first, unless they are too many to look for.
    constexpr std::size_t MostWeighed = 64;
    constexpr std::size_t MostSifted = 4 * MostWeighed;
    if (rects.size() <= MostSifted)
        rects = WithoutHeld(std::move(rects));
    if (rects.size() > MostWeighed) {
        PixelRect around = rects.front();
        for (const PixelRect& rect : rects)
            around = Around(around, rect);
        return {around};
    }
    while (rects.size() > 1) {
        const Joining joining = CheapestToJoin(rects);
        if (rects.size() <= most && joining.added >= pixelsWorthARect)
            break;
        rects[joining.first] = Around(rects[joining.first], rects[joining.second]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(joining.second));
    }
    return rects;
}

PixelRect RoundedWithin(const PixelRect& rect, const PixelRect& view, int step)
{
    const int width = RoundedLength(rect.width, view.width, step);
    const int height = RoundedLength(rect.height, view.height, step);
    return {RoundedStart(rect.x, width, view.x, view.width), RoundedStart(rect.y, height, view.y, view.height), width,
            height};
}

} // namespace Engine
