#include "engine/graphics/DrawnAreas.h"

#include <algorithm>
#include <optional>

namespace Engine {
namespace {

// A skinned mesh's box follows its root bone alone, so a limb or blade in a wide pose can reach past it; the outline
// adds its width around all.
constexpr float BoxSlack = 1.25f;
// Points this close to the eye's plane, or behind it, have no place in the view.
constexpr float LeastDepth = 1e-4f;

// The pixels of the view that the points, in clip space, lie over; the whole view if one lies behind the eye.
class ClipSpan {
public:
    explicit ClipSpan(const PixelRect& view) : view(view) {}

    void Add(const Vector4& point)
    {
        if (point.w <= LeastDepth) {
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

std::optional<PixelRect> AreaOfMesh(const DrawList& list, const MeshDraw& draw)
{
    const Vector3 centre = (draw.worldLow + draw.worldHigh) * 0.5f;
    const Vector3 reach = (draw.worldHigh - draw.worldLow) * 0.5f * BoxSlack;
    const Matrix4 toClip =
        draw.pass == MeshPass::GroundShadow ? list.WorldToClip() * draw.projection : list.WorldToClip();
    ClipSpan span(list.Viewport());
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        span.Add(toClip * Vector4(centre + sign * reach, 1));
    }
    return span.Pixels();
}

std::optional<PixelRect> AreaOfBatch(const DrawList& list, const DrawList::Batch& batch)
{
    if (batch.mesh >= 0)
        return AreaOfMesh(list, list.Meshes()[static_cast<std::size_t>(batch.mesh)]);
    ClipSpan span(list.Viewport());
    for (const DrawList::ClipVertex& vertex : list.Vertices().subspan(batch.first, batch.count))
        span.Add(vertex.position);
    return span.Pixels();
}

PixelRect Grown(const PixelRect& rect, int margin)
{
    return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

bool Meet(const PixelRect& first, const PixelRect& second)
{
    return first.x <= second.x + second.width && second.x <= first.x + first.width &&
           first.y <= second.y + second.height && second.y <= first.y + first.height;
}

PixelRect Joined(const PixelRect& first, const PixelRect& second)
{
    const int left = std::min(first.x, second.x);
    const int bottom = std::min(first.y, second.y);
    const int right = std::max(first.x + first.width, second.x + second.width);
    const int top = std::max(first.y + first.height, second.y + second.height);
    return {left, bottom, right - left, top - bottom};
}

// Adds the rectangle, joined with every one that it meets, and those joined again as long as they meet others.
void Join(std::vector<PixelRect>& areas, PixelRect added)
{
    for (auto met = std::ranges::find_if(areas, [&](const PixelRect& area) { return Meet(area, added); });
         met != areas.end();
         met = std::ranges::find_if(areas, [&](const PixelRect& area) { return Meet(area, added); })) {
        added = Joined(added, *met);
        areas.erase(met);
    }
    areas.push_back(added);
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

std::vector<PixelRect> DrawnAreas(const DrawList& list, int margin)
{
    std::vector<PixelRect> areas;
    for (const DrawList::Batch& batch : list.Batches()) {
        if (const std::optional<PixelRect> area = AreaOfBatch(list, batch)) {
            if (const PixelRect kept = Grown(*area, margin).Intersection(list.Viewport()); !kept.IsEmpty())
                Join(areas, kept);
        }
    }
    return areas;
}

PixelRect RoundedWithin(const PixelRect& rect, const PixelRect& view, int step)
{
    const int width = RoundedLength(rect.width, view.width, step);
    const int height = RoundedLength(rect.height, view.height, step);
    return {RoundedStart(rect.x, width, view.x, view.width), RoundedStart(rect.y, height, view.y, view.height), width,
            height};
}

} // namespace Engine
