#include "engine/canvas/CanvasPainter.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasNode.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

// Bilinear sampling stays smooth until a pixel spans about this many texels each way; then the next reduction takes
// over.
constexpr float MaxTexelsPerPixel = 1.7f;
constexpr int CoarsestMipLevel = 12;
// Keeps the edges of a mask that is far off the screen within what an integer holds.
constexpr float FarthestPixel = 1e6f;

std::uint8_t MipLevelFor(const Texture& texture, const GraphicMesh& mesh, float pixelsPerUnit)
{
    float texelsInPixel = mesh.uvDensity * texture.Width() * texture.Height() / (pixelsPerUnit * pixelsPerUnit);
    std::uint8_t level = 0;
    for (; texelsInPixel > MaxTexelsPerPixel * MaxTexelsPerPixel && level < CoarsestMipLevel; ++level)
        texelsInPixel /= 4;
    return level;
}

bool Overlaps(const Rect& rect, const PixelRect& area)
{
    return !area.IsEmpty() && rect.x < area.x + area.width && rect.x + rect.width > area.x &&
           rect.y < area.y + area.height && rect.y + rect.height > area.y;
}

} // namespace

void CanvasPainter::Paint()
{
    const Ref<GameObject> parent = canvas.GetGameObject()->Parent();
    PaintTree(*canvas.GetGameObject(), {.alpha = parent ? CanvasGroup::CombinedAlpha(*parent) : 1});
}

void CanvasPainter::PaintTree(const GameObject& object, Scope scope)
{
    if (!object.IsActiveSelf())
        return;
    const CanvasNode node = CanvasNode::Of(object);
    if (node.IsOutside(canvas))
        return;
    if (node.group)
        scope.alpha = node.group->Alpha() * (node.group->IgnoresParentGroups() ? 1 : scope.alpha);

    const bool isStencilMask = node.mask && node.graphic && scope.maskDepth < DrawList::MaxMaskDepth;
    if (node.graphic && (!node.mask || node.mask->ShowsGraphic()))
        PaintGraphic(object, *node.graphic, scope, MaskRole::Content);
    if (node.rectMask)
        scope.clip = ClipOf(object).Intersection(scope.clip.value_or(list.Viewport()));

    if (isStencilMask)
        PaintMasked(object, *node.graphic, scope);
    else
        PaintChildren(object, scope);
}

void CanvasPainter::PaintChildren(const GameObject& object, const Scope& scope)
{
    for (const auto& child : object.ChildList())
        PaintTree(*child, scope);
}

void CanvasPainter::PaintMasked(const GameObject& object, Graphic& shape, const Scope& scope)
{
    PaintGraphic(object, shape, scope, MaskRole::Open);
    Scope inner = scope;
    ++inner.maskDepth;
    PaintChildren(object, inner);
    PaintGraphic(object, shape, scope, MaskRole::Close);
}

void CanvasPainter::PaintGraphic(const GameObject& object, Graphic& graphic, const Scope& scope, MaskRole role)
{
    const Color32 tint =
        role == MaskRole::Content ? Color32::From(graphic.Tint() * Color{1, 1, 1, scope.alpha}) : Color32::White();
    Matrix4 localToClip = list.WorldToClip() * Transform::Of(object).LocalToWorld();
    const float pixelsPerUnit = PixelsPerUnit(localToClip);
    if (tint.a == 0 || scope.alpha == 0 || !(pixelsPerUnit > 0))
        return;

    graphic.AdaptToScale(pixelsPerUnit);
    const GraphicMesh& mesh = graphic.Mesh();
    DrawState state{.texture = graphic.MainTexture(), .material = graphic.MaterialForDrawing(), .maskRole = role};
    if (mesh.isTransparent && role == MaskRole::Content && !state.material)
        return;

    const bool isMasked = graphic.IsMaskable() || role != MaskRole::Content;
    const PixelRect visible = isMasked ? scope.clip.value_or(list.Viewport()) : list.Viewport();
    const Rect bounds = PixelBounds(localToClip, mesh.bounds);
    if (!Overlaps(bounds, visible))
        return;
    if (isMasked) {
        state.clip = scope.clip;
        state.maskDepth = scope.maskDepth;
    }

    if (state.texture && state.texture->IsPixelAligned()) {
        AlignToPixels(localToClip, mesh.pixelAnchor);
    } else if (state.texture) {
        state.mipLevel = MipLevelFor(*state.texture, mesh, pixelsPerUnit);
        state.repeats = mesh.repeats;
    }
    list.AddProjected(mesh.vertices, localToClip, state, tint);
}

PixelRect CanvasPainter::ClipOf(const GameObject& object) const
{
    const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    const Rect bounds =
        PixelBounds(list.WorldToClip() * Transform::Of(object).LocalToWorld(), rect ? rect->GetRect() : Rect{});
    const auto nearestPixel = [](float value) { return RoundToInt(Clamp(value, -FarthestPixel, FarthestPixel)); };
    const int left = nearestPixel(bounds.x);
    const int bottom = nearestPixel(bounds.y);
    return {left, bottom, nearestPixel(bounds.Max().x) - left, nearestPixel(bounds.Max().y) - bottom};
}

Vector2 CanvasPainter::ToPixels(const Matrix4& localToClip, Vector2 point) const
{
    const Vector4 clip = localToClip[0] * point.x + localToClip[1] * point.y + localToClip[3];
    const PixelRect& viewport = list.Viewport();
    return {viewport.x + (clip.x / clip.w + 1) * viewport.width / 2,
            viewport.y + (clip.y / clip.w + 1) * viewport.height / 2};
}

Rect CanvasPainter::PixelBounds(const Matrix4& localToClip, const Rect& rect) const
{
    Vector2 low = ToPixels(localToClip, rect.Min());
    Vector2 high = low;
    for (const Vector2 corner : {rect.Max(), Vector2(rect.x, rect.Max().y), Vector2(rect.Max().x, rect.y)}) {
        const Vector2 pixel = ToPixels(localToClip, corner);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    return Rect::FromCorners(low, high);
}

// At the pivot, along the axis that is drawn larger.
float CanvasPainter::PixelsPerUnit(const Matrix4& localToClip) const
{
    const Vector2 halfViewport = Vector2(list.Viewport().width, list.Viewport().height) / 2.0f;
    const float alongX = glm::length(Vector2(localToClip[0]) * halfViewport);
    const float alongY = glm::length(Vector2(localToClip[1]) * halfViewport);
    return std::max(alongX, alongY) / localToClip[3].w;
}

void CanvasPainter::AlignToPixels(Matrix4& localToClip, Vector2 anchor) const
{
    // Off the half, where centred graphics often lie and rounding errors would make them flicker between two pixels.
    constexpr float RoundingPoint = 0.45f;
    const Vector2 pixel = ToPixels(localToClip, anchor);
    const Vector2 shift = glm::floor(pixel + RoundingPoint) - pixel;
    localToClip[3].x += shift.x * 2 / list.Viewport().width * localToClip[3].w;
    localToClip[3].y += shift.y * 2 / list.Viewport().height * localToClip[3].w;
}

} // namespace Engine
