#include "engine/graphics/DrawList.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/PictureStack.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/gl/Surface.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numeric>
#include <utility>

namespace Engine {
namespace {

// How many batches triangles may pass on their way to one that draws alike: enough for a screenful of cards.
constexpr int MostBatchesPassed = 64;
// The device snaps positions to a grid finer than this, so an edge may lie this much nearer a pixel's middle.
constexpr float SnapSlack = 1.0f / 64;

bool ReadsBackdrop(const DrawState& state)
{
    return state.material && state.material->GetShader().readsBackdrop;
}

// What no triangles may pass: a mesh, which draws in an order of the device's own, or what reads the whole picture.
bool StopsJoining(const DrawList::Batch& batch)
{
    return batch.mesh >= 0 || ReadsBackdrop(batch.state);
}

// A picture white all over, drawn without a material, leaves the triangles' colours as they are: they are drawn in
// their colours alone, which spares a software device reading the picture at every pixel, to the same pixels.
DrawState InOwnColors(DrawState state)
{
    if (!state.texture || state.material || !state.texture->DeviceSurface().IsWhite())
        return state;
    state.texture = nullptr;
    state.mipLevel.reset();
    state.repeats = false;
    return state;
}

// Whether the triangles read their picture within its far edges. In a stack, a picture's layer holds one copy of its
// last column and row beyond them, and the layer's own edge lies at its first ones: texture coordinates past 1, which
// a picture drawn alone clamps to its edge, would read the rest of the layer there.
bool StaysWithinFarEdges(std::span<const Vertex> triangles)
{
    return std::ranges::all_of(triangles, [](const Vertex& vertex) { return vertex.uv.x <= 1 && vertex.uv.y <= 1; });
}

// A picture drawn as it is, at a fixed reduction, is drawn from its place in the stack of pictures of that size, so
// that its triangles join those of the others there.
std::optional<PictureStack::Place> StackPlaceOf(const DrawState& state, std::span<const Vertex> triangles)
{
    if (!state.texture || state.material || !state.mipLevel || state.repeats || !StaysWithinFarEdges(triangles))
        return std::nullopt;
    return PictureStack::PlaceOf(*state.texture, *state.mipLevel);
}

DrawState InStack(DrawState state, const PictureStack& stack)
{
    state.texture = &stack;
    state.mipLevel = 0;
    return state;
}

// A quad is drawn as a ring around its picture's clear middle only where that leaves out this much of it: the ring
// takes eight triangles where the quad took two, and each costs a software device something in every tile it crosses.
constexpr float LeastPartLeftOut = 0.25f;
// How far a filtered read reaches from a pixel's texel, in texels of the reduction drawn, together with the reach of
// the reductions themselves, each made by filtered reads of the level before.
constexpr float ReachOfReads = 3;
constexpr std::size_t CornersOfAQuad = 4;
constexpr std::size_t VerticesOfAQuad = 6;
// The numbers of a quad's corners, 0 to 3, by side: 1 for the right, 2 for the top; opposite corners differ in both.
constexpr unsigned OppositeCorners = 3;

// The texture coordinates of the picture's clear middle, less what a filtered read of the reduction drawn may reach
// from beyond it, where the triangles draw it as it is: with the default shader's blending, which leaves what they are
// drawn over as it is where the picture is clear, and without a mask, whose stencil every pixel drawn would mark.
std::optional<Rect> LeftOutUvsOf(const DrawState& state)
{
    if (!state.texture || state.material || state.maskRole != MaskRole::Content || !state.mipLevel || state.repeats)
        return std::nullopt;
    const Gl::Surface& picture = state.texture->DeviceSurface();
    const std::optional<Rect> clear = picture.ClearMiddle();
    if (!clear)
        return std::nullopt;
    const auto reach = [&](int size) {
        const int reduced = std::max(size >> *state.mipLevel, 1);
        return ReachOfReads / static_cast<float>(reduced) + 1.0f / static_cast<float>(size);
    };
    const Vector2 margin(reach(picture.Width()), reach(picture.Height()));
    const Rect inner = Rect::FromCorners(clear->Min() + margin, clear->Max() - margin);
    return inner.IsEmpty() ? std::nullopt : std::optional(inner);
}

// Two triangles in one colour that fill an upright rectangle of texture coordinates, with their four corners in the
// order of their numbers (see OppositeCorners), as a picture's quad is.
struct PictureQuad {
    Vector2 low;
    Vector2 high;
    std::array<Vertex, CornersOfAQuad> corners;
};

// Whether the quad's sides run along the axes, as a picture's do where it is not turned.
bool IsUpright(const PictureQuad& quad)
{
    const std::array<Vertex, CornersOfAQuad>& at = quad.corners;
    return at[1].position.y == at[0].position.y && at[3].position.y == at[2].position.y &&
           at[2].position.x == at[0].position.x && at[3].position.x == at[1].position.x;
}

// Whether the transform leaves what is upright upright on the screen, and the same size wherever it lies.
bool KeepsUpright(const Matrix4& localToClip)
{
    return localToClip[0][1] == 0 && localToClip[1][0] == 0 && localToClip[0][3] == 0 && localToClip[1][3] == 0;
}

std::optional<PictureQuad> PictureQuadOf(std::span<const Vertex> triangles)
{
    if (triangles.size() != VerticesOfAQuad)
        return std::nullopt;
    PictureQuad quad{.low = triangles.front().uv, .high = triangles.front().uv};
    for (const Vertex& vertex : triangles) {
        if (vertex.color != triangles.front().color)
            return std::nullopt;
        quad.low = glm::min(quad.low, vertex.uv);
        quad.high = glm::max(quad.high, vertex.uv);
    }
    std::array<unsigned, 2> cornersOf{};
    for (std::size_t index = 0; index < triangles.size(); ++index) {
        const Vertex& vertex = triangles[index];
        const bool isRight = vertex.uv.x == quad.high.x;
        const bool isTop = vertex.uv.y == quad.high.y;
        if ((!isRight && vertex.uv.x != quad.low.x) || (!isTop && vertex.uv.y != quad.low.y))
            return std::nullopt;
        const unsigned number = (isRight ? 1U : 0U) + (isTop ? 2U : 0U);
        quad.corners[number] = vertex;
        cornersOf[index / 3] |= 1U << number;
    }
    const auto lacking = [](unsigned corners) { return std::countr_zero(~corners & 0xfU); };
    if (quad.low.x == quad.high.x || quad.low.y == quad.high.y || std::popcount(cornersOf[0]) != 3 ||
        std::popcount(cornersOf[1]) != 3 ||
        static_cast<unsigned>(lacking(cornersOf[0]) ^ lacking(cornersOf[1])) != OppositeCorners || !IsUpright(quad))
        return std::nullopt;
    return quad;
}

// The vertex of the quad at those texture coordinates: its corners' own at the corners.
Vertex PointOf(const PictureQuad& quad, Vector2 uv)
{
    const Vector2 along = (uv - quad.low) / (quad.high - quad.low);
    const std::array<Vertex, CornersOfAQuad>& at = quad.corners;
    const auto mixed = [&](auto Vertex::* field) {
        return glm::mix(glm::mix(at[0].*field, at[1].*field, along.x), glm::mix(at[2].*field, at[3].*field, along.x),
                        along.y);
    };
    return {.position = mixed(&Vertex::position), .color = at[0].color, .uv = uv, .uv2 = mixed(&Vertex::uv2)};
}

// The part of the quad between those texture coordinates, as two triangles in the order of AddQuad's.
void AddPart(std::vector<Vertex>& vertices, const PictureQuad& quad, Vector2 low, Vector2 high)
{
    if (low.x >= high.x || low.y >= high.y)
        return;
    const Vertex topLeft = PointOf(quad, {low.x, high.y});
    const Vertex bottomRight = PointOf(quad, {high.x, low.y});
    vertices.insert(vertices.end(),
                    {topLeft, PointOf(quad, high), bottomRight, bottomRight, PointOf(quad, low), topLeft});
}

} // namespace

DrawList::PixelArea DrawList::PixelArea::Everywhere()
{
    return {std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
            std::numeric_limits<int>::max()};
}

void DrawList::PixelArea::Join(const PixelArea& other)
{
    left = std::min(left, other.left);
    bottom = std::min(bottom, other.bottom);
    right = std::max(right, other.right);
    top = std::max(top, other.top);
}

bool DrawList::PixelArea::Meets(const PixelArea& other) const
{
    return left <= other.right && other.left <= right && bottom <= other.top && other.bottom <= top;
}

std::int64_t DrawList::PixelArea::PixelCount() const
{
    constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();
    const std::int64_t width = std::max(std::int64_t{right} - left + 1, std::int64_t{0});
    const std::int64_t height = std::max(std::int64_t{top} - bottom + 1, std::int64_t{0});
    return height > 0 && width > Most / height ? Most : width * height;
}

std::int64_t DrawList::PixelArea::GrowthToHold(const PixelArea& other) const
{
    PixelArea both = *this;
    both.Join(other);
    return both.PixelCount() - PixelCount();
}

// Once every part is taken, the new area joins the part that it grows least.
void DrawList::BatchArea::Join(const PixelArea& area)
{
    if (area.left > area.right || area.bottom > area.top)
        return;
    whole.Join(area);
    if (partCount < MostParts) {
        parts[partCount++] = area;
        return;
    }
    const auto growth = [&](const PixelArea& part) { return part.GrowthToHold(area); };
    std::ranges::min_element(parts, {}, growth)->Join(area);
}

// Without parts, as for a mesh's batch, the whole area counts.
bool DrawList::BatchArea::Meets(const PixelArea& area) const
{
    if (!whole.Meets(area))
        return false;
    return partCount == 0 || std::ranges::any_of(std::span(parts).first(partCount),
                                                 [&](const PixelArea& part) { return part.Meets(area); });
}

PixelRect PixelRect::Intersection(const PixelRect& other) const
{
    const int left = std::max(x, other.x);
    const int bottom = std::max(y, other.y);
    const int right = std::min(x + width, other.x + other.width);
    const int top = std::min(y + height, other.y + other.height);
    return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}

void DrawList::Begin(const Matrix4& newWorldToClip, const PixelRect& newViewport, Joining newJoining)
{
    worldToClip = newWorldToClip;
    viewport = newViewport;
    joining = newJoining;
    isStale = false;
    marksOutlines = false;
    vertices.clear();
    batches.clear();
    spans.clear();
    fillings.clear();
    isOutOfOrder = false;
    eye = Vector3(0);
    replacement = nullptr;
    replacementTag = {};
    meshes.clear();
    lights.clear();
    covers.clear();
}

void DrawList::SetView(Vector3 newEye, Vector2 newClipPlanes, const Shader* newReplacement,
                       std::string_view newReplacementTag)
{
    eye = newEye;
    clipPlanes = newClipPlanes;
    replacement = newReplacement;
    replacementTag = newReplacementTag;
}

const Shader* DrawList::ShaderFor(const Shader& own) const
{
    if (!replacement)
        return &own;
    if (replacementTag.empty())
        return replacement;
    const std::string_view wanted = replacement->Tag(replacementTag);
    return !wanted.empty() && own.Tag(replacementTag) == wanted ? replacement : nullptr;
}

MeshDraw& DrawList::AddMesh(const MeshDraw& draw)
{
    batches.push_back({.first = 0, .count = 0, .hasOpaqueColors = false, .mesh = static_cast<int>(meshes.size())});
    fillings.push_back({.area = {.whole = PixelArea::Everywhere()}});
    return meshes.emplace_back(draw);
}

int DrawList::AddLights(const MeshLights& meshLights)
{
    const auto found = std::ranges::find(lights, meshLights);
    if (found != lights.end())
        return static_cast<int>(found - lights.begin());
    lights.push_back(meshLights);
    return static_cast<int>(lights.size()) - 1;
}

int DrawList::AddCover(CoverMaker make)
{
    covers.push_back({.make = std::move(make), .boxes = {}});
    return static_cast<int>(covers.size()) - 1;
}

std::span<const WorldBox> DrawList::CoverBoxesOf(const MeshDraw& draw) const
{
    if (draw.cover == MeshDraw::NoCover)
        return {};
    Cover& cover = covers[static_cast<std::size_t>(draw.cover)];
    if (cover.make)
        cover.boxes = std::exchange(cover.make, nullptr)();
    return cover.boxes;
}

void DrawList::Add(std::span<const Vertex> triangles, const Matrix4& localToWorld, const DrawState& state)
{
    AddProjected(triangles, worldToClip * localToWorld, state, Color32::White());
}

void DrawList::AddProjected(std::span<const Vertex> triangles, const Matrix4& localToClip, const DrawState& state,
                            Color32 tint)
{
    triangles = triangles.first(triangles.size() - triangles.size() % 3);
    if (triangles.empty())
        return;

    const auto first = static_cast<int>(vertices.size());
    const bool isTinted = tint != Color32::White();
    // The layer goes where a material's second coordinates would, which a picture without one has no use for.
    const DrawState own = InOwnColors(state);
    triangles = WithoutClearMiddle(triangles, localToClip, own);
    const std::optional<PictureStack::Place> stacked = StackPlaceOf(own, triangles);
    const DrawState drawn = stacked ? InStack(own, *stacked->stack) : own;
    bool isOpaque = true;
    bool hasOneColor = true;
    const Color32 firstColor = isTinted ? triangles.front().color * tint : triangles.front().color;
    for (const Vertex& vertex : triangles) {
        const Color32 color = isTinted ? vertex.color * tint : vertex.color;
        isOpaque &= color.a == 255;
        hasOneColor &= color == firstColor;
        const Vector2 uv2 =
            stacked ? Vector2(static_cast<float>(stacked->layer), PictureStack::PackedSize(stacked->size)) : vertex.uv2;
        vertices.push_back({localToClip * Vector4(vertex.position, 1), color, vertex.uv, uv2});
    }
    const PixelArea area = AreaOf(std::span(vertices).subspan(static_cast<std::size_t>(first)), drawn);

    const Place place = PlaceFor(drawn, isOpaque, area);
    const int batch = place.isNew ? AddBatch(place.batch, drawn, first, firstColor) : place.batch;
    Batch& joined = batches[static_cast<std::size_t>(batch)];
    joined.hasOpaqueColors &= isOpaque;
    joined.hasOneColor &= hasOneColor && firstColor == joined.firstColor;
    fillings[static_cast<std::size_t>(batch)].area.Join(area);
    Append(batch, first, static_cast<int>(triangles.size()));
}

// A picture's quad that would only blend over what lies under its clear middle, as a frame's, draws the ring around
// it: the software device shades no pixel of the middle, where the quad left each as it was.
std::span<const Vertex> DrawList::WithoutClearMiddle(std::span<const Vertex> triangles, const Matrix4& localToClip,
                                                     const DrawState& state)
{
    // A turned ring's edges would round otherwise than the quad's diagonal at the pixels along them.
    const bool mayBeRing = triangles.size() == VerticesOfAQuad && KeepsUpright(localToClip);
    const std::optional<Rect> leftOut = mayBeRing ? LeftOutUvsOf(state) : std::nullopt;
    const std::optional<PictureQuad> quad = leftOut ? PictureQuadOf(triangles) : std::nullopt;
    if (!quad)
        return triangles;
    const Vector2 holeLow = glm::max(leftOut->Min(), quad->low);
    const Vector2 holeHigh = glm::min(leftOut->Max(), quad->high);
    const Vector2 hole = holeHigh - holeLow;
    const Vector2 whole = quad->high - quad->low;
    if (hole.x <= 0 || hole.y <= 0 || hole.x * hole.y < LeastPartLeftOut * whole.x * whole.y)
        return triangles;
    ring.clear();
    AddPart(ring, *quad, quad->low, {quad->high.x, holeLow.y});
    AddPart(ring, *quad, {quad->low.x, holeHigh.y}, quad->high);
    AddPart(ring, *quad, {quad->low.x, holeLow.y}, {holeLow.x, holeHigh.y});
    AddPart(ring, *quad, {holeHigh.x, holeLow.y}, {quad->high.x, holeHigh.y});
    return ring;
}

DrawList::Place DrawList::PlaceFor(const DrawState& state, bool isOpaque, const PixelArea& area) const
{
    const auto count = static_cast<int>(batches.size());
    // The neighbour is joined whatever the colours, as it always was.
    if (count > 0 && batches.back().mesh < 0 && batches.back().state == state)
        return {.batch = count - 1, .isNew = false};
    if (joining == Joining::WithTheLastOnly || ReadsBackdrop(state))
        return {.batch = count};
    const int lowest = std::max(0, count - 1 - MostBatchesPassed);
    for (int index = count - 1; index >= lowest; --index) {
        const Batch& batch = batches[static_cast<std::size_t>(index)];
        if (StopsJoining(batch))
            return {.batch = index + 1};
        // With the same opacity, so that the joined batch blends as each would have.
        if (batch.state == state && batch.hasOpaqueColors == isOpaque)
            return {.batch = index, .isNew = false};
        if (fillings[static_cast<std::size_t>(index)].area.Meets(area))
            return {.batch = index + 1};
    }
    // What lies beyond the batches looked at may touch the same pixels.
    return {.batch = lowest};
}

int DrawList::AddBatch(int at, const DrawState& state, int first, Color32 firstColor)
{
    isOutOfOrder |= at < static_cast<int>(batches.size());
    batches.insert(batches.begin() + at, {.state = state, .first = first, .firstColor = firstColor});
    fillings.insert(fillings.begin() + at, Filling{});
    return at;
}

// Counts a pixel as touched where its middle may lie within the triangles' box, and within the scissor's.
DrawList::PixelArea DrawList::AreaOf(std::span<const ClipVertex> projected, const DrawState& state) const
{
    const PixelRect within = state.clip.value_or(viewport).Intersection(viewport);
    if (within.IsEmpty())
        return {};
    Vector2 low(std::numeric_limits<float>::infinity());
    Vector2 high = -low;
    for (const ClipVertex& vertex : projected) {
        const Vector4& position = vertex.position;
        const Vector2 onScreen(position.x / position.w, position.y / position.w);
        if (!(position.w > 0) || !std::isfinite(onScreen.x) || !std::isfinite(onScreen.y))
            return PixelArea::Everywhere();
        low = glm::min(low, onScreen);
        high = glm::max(high, onScreen);
    }
    const Vector2 origin(viewport.x, viewport.y);
    const Vector2 halfSize = Vector2(viewport.width, viewport.height) / 2.0f;
    const Vector2 lowest(within.x, within.y);
    const Vector2 highest(within.x + within.width - 1, within.y + within.height - 1);
    // Pixel i has its middle at i + 0.5. Clamped first, so that what lies far off the view converts safely.
    const Vector2 fromPixel =
        glm::clamp(glm::ceil(origin + (low + 1.0f) * halfSize - 0.5f - SnapSlack), lowest, highest + 1.0f);
    const Vector2 toPixel =
        glm::clamp(glm::floor(origin + (high + 1.0f) * halfSize - 0.5f + SnapSlack), lowest - 1.0f, highest);
    return {static_cast<int>(fromPixel.x), static_cast<int>(fromPixel.y), static_cast<int>(toPixel.x),
            static_cast<int>(toPixel.y)};
}

void DrawList::Append(int batch, int first, int count)
{
    Batch& joined = batches[static_cast<std::size_t>(batch)];
    Filling& filling = fillings[static_cast<std::size_t>(batch)];
    joined.count += count;
    if (filling.lastSpan >= 0) {
        Span& last = spans[static_cast<std::size_t>(filling.lastSpan)];
        if (last.first + last.count == first) {
            last.count += count;
            return;
        }
    }
    spans.push_back({.first = first, .count = count});
    const int added = static_cast<int>(spans.size()) - 1;
    if (filling.lastSpan >= 0) {
        spans[static_cast<std::size_t>(filling.lastSpan)].next = added;
        isOutOfOrder = true;
    } else {
        filling.firstSpan = added;
    }
    filling.lastSpan = added;
}

void DrawList::LayOut() const
{
    if (!isOutOfOrder)
        return;
    laidOut.clear();
    laidOut.reserve(vertices.size());
    for (std::size_t index = 0; index < batches.size(); ++index) {
        Batch& batch = batches[index];
        Filling& filling = fillings[index];
        if (filling.firstSpan < 0)
            continue;
        batch.first = static_cast<int>(laidOut.size());
        for (int at = filling.firstSpan; at >= 0; at = spans[static_cast<std::size_t>(at)].next) {
            const Span& span = spans[static_cast<std::size_t>(at)];
            laidOut.insert(laidOut.end(), vertices.begin() + span.first, vertices.begin() + span.first + span.count);
        }
        // The batch is one span again, so that later triangles can still join it.
        spans[static_cast<std::size_t>(filling.firstSpan)] = {.first = batch.first, .count = batch.count};
        filling.lastSpan = filling.firstSpan;
    }
    vertices.swap(laidOut);
    isOutOfOrder = false;
}

} // namespace Engine
