#include "engine/graphics/DrawList.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/PictureStack.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/gl/Surface.h"

#include <algorithm>
#include <cmath>
#include <numeric>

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

// A picture drawn as it is, at a fixed reduction, is drawn from its place in the stack of pictures of that size, so
// that its triangles join those of the others there.
std::optional<PictureStack::Place> StackPlaceOf(const DrawState& state)
{
    if (!state.texture || state.material || !state.mipLevel || state.repeats)
        return std::nullopt;
    return PictureStack::PlaceOf(*state.texture, *state.mipLevel);
}

DrawState InStack(DrawState state, const PictureStack& stack)
{
    state.texture = &stack;
    state.mipLevel = 0;
    return state;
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
    coverBoxes.clear();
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

int DrawList::AddCoverBoxes(std::span<const WorldBox> boxes)
{
    const auto first = static_cast<int>(coverBoxes.size());
    coverBoxes.insert(coverBoxes.end(), boxes.begin(), boxes.end());
    return first;
}

std::span<const WorldBox> DrawList::CoverBoxesOf(const MeshDraw& draw) const
{
    return std::span(coverBoxes)
        .subspan(static_cast<std::size_t>(draw.firstCoverBox), static_cast<std::size_t>(draw.coverBoxCount));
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
    const std::optional<PictureStack::Place> stacked = StackPlaceOf(own);
    const DrawState drawn = stacked ? InStack(own, *stacked->stack) : own;
    bool isOpaque = true;
    bool hasOneColor = true;
    const Color32 firstColor = isTinted ? triangles.front().color * tint : triangles.front().color;
    for (const Vertex& vertex : triangles) {
        const Color32 color = isTinted ? vertex.color * tint : vertex.color;
        isOpaque &= color.a == 255;
        hasOneColor &= color == firstColor;
        const Vector2 uv2 = stacked ? Vector2(static_cast<float>(stacked->layer), 0) : vertex.uv2;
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
