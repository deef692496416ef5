#include "engine/canvas/CanvasPainter.h"

#include "engine/base/PerRun.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasNode.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/KeptDrawing.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/RectTransform.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/PictureSignature.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/gl/Surface.h"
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

// Where a kept tree's origin lies within its pixel is told in this many steps each way: finer than the device places
// a triangle's corners, so that two drawings at the same step make the same pixels.
constexpr int PhaseSteps = 256;
// The widest or tallest picture that a tree is kept in: one that reaches further is drawn as its layers.
constexpr int LargestKeptSide = 2048;

// The list that a kept tree is drawn into, one tree at a time, kept for its memory.
PerRun<DrawList> keptLayers;

glm::ivec2 PhaseOf(Vector2 origin)
{
    const Vector2 steps = glm::round((origin - glm::floor(origin)) * static_cast<float>(PhaseSteps));
    return glm::ivec2(steps) % PhaseSteps;
}

// Whether a move of the tree moves all that it draws alike, by whole pixels where it moves by whole pixels: its plane
// faces the view, so that the depth by which the corners are divided is the same all over it.
bool MovesFlat(const Matrix4& localToClip)
{
    return localToClip[0].w == 0 && localToClip[1].w == 0 && localToClip[2].w == 0 && localToClip[3].w > 0;
}

// Whether the triangles, drawn over a clear picture, make one that laid over the screen gives what drawing them
// there gives. Colours are premultiplied, so each "alpha" blend over the next is the same as both in turn; the other
// blends, a shader that reads what lies behind or places its corners itself, and a mark in the stencil that what
// follows may read cannot be drawn apart from what they are drawn over.
bool DrawsAsOnePicture(const DrawList& list)
{
    return std::ranges::all_of(list.Batches(), [](const DrawList::Batch& batch) {
        const Material* material = batch.state.material;
        if (batch.mesh >= 0 || batch.state.testsDepth)
            return false;
        if (!material)
            return true;
        const Shader& shader = material->GetShader();
        return material->Blend() == BlendMode::Alpha && !shader.readsBackdrop && shader.placement.empty() &&
               !material->Stencil().IsInEffect();
    });
}

// The pixels that the list's triangles may touch, if all of them lie before the eye and within a kept picture's size.
std::optional<PixelRect> PixelAreaOf(const DrawList& list)
{
    const PixelRect& viewport = list.Viewport();
    Vector2 low(std::numeric_limits<float>::infinity());
    Vector2 high = -low;
    for (const DrawList::ClipVertex& vertex : list.Vertices()) {
        if (!(vertex.position.w > 0))
            return std::nullopt;
        const Vector2 inView = (Vector2(vertex.position) / vertex.position.w + 1.0f) / 2.0f;
        const Vector2 pixel = Vector2(viewport.x, viewport.y) + inView * Vector2(viewport.width, viewport.height);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    if (!(high.x - low.x < LargestKeptSide && high.y - low.y < LargestKeptSide))
        return std::nullopt;
    const glm::ivec2 first(glm::floor(low));
    const glm::ivec2 end(glm::ceil(high));
    return PixelRect{first.x, first.y, std::max(end.x - first.x, 1), std::max(end.y - first.y, 1)};
}

// Whether the area lies further from the visible one than its own size: a card that scrolled out of a list's view,
// and not one at its edge that a flick brings back in the next frame.
bool IsFarFrom(const PixelRect& area, const PixelRect& visible)
{
    const PixelRect near{visible.x - area.width, visible.y - area.height, visible.width + 2 * area.width,
                         visible.height + 2 * area.height};
    return area.Intersection(near).IsEmpty();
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
    if (content)
        AddToContent(object, node);
    else if (node.kept && scope.maskDepth == 0 && PaintKept(object, *node.kept, scope))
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
    isUnmaskedWithin |= !isMasked;
    const PixelRect visible = isMasked ? scope.clip.value_or(list.Viewport()) : list.Viewport();
    // A kept tree is drawn whole, wherever it lies, since its picture may be laid down anywhere.
    if (!content && !Overlaps(PixelBounds(localToClip, mesh.bounds), visible))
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
    if (content)
        AddToContent(mesh, state, tint);
    list.AddProjected(mesh.vertices, localToClip, state, tint);
}

bool CanvasPainter::PaintKept(const GameObject& object, KeptDrawing& kept, const Scope& scope)
{
    const Matrix4 localToClip = list.WorldToClip() * Transform::Of(object).LocalToWorld();
    if (!MovesFlat(localToClip))
        return false;
    DrawList& drawn = *keptLayers;
    // In the order painted: the picture's own pixels are all that matter, and the list's view may not hold them.
    drawn.Begin(list.WorldToClip(), list.Viewport(), DrawList::Joining::WithTheLastOnly);
    PictureSignature signature;
    signature.Add(list.Viewport().width);
    signature.Add(list.Viewport().height);
    for (int column = 0; column < 3; ++column)
        signature.Add(localToClip[column]);
    signature.Add(Vector2(localToClip[3].z, localToClip[3].w));
    CanvasPainter inner(canvas, drawn, object, signature);
    inner.PaintTree(object, {.alpha = scope.alpha});
    if (drawn.IsStale()) {
        list.MarkStale();
        return false;
    }
    if (drawn.Batches().empty())
        return true;
    const std::optional<PixelRect> area = PixelAreaOf(drawn);
    if (!area || (inner.isUnmaskedWithin && scope.clip) || !DrawsAsOnePicture(drawn))
        return false;
    const PixelRect visible = scope.clip.value_or(list.Viewport()).Intersection(list.Viewport());
    if (area->Intersection(visible).IsEmpty()) {
        if (IsFarFrom(*area, visible))
            kept.Release();
        return true;
    }

    const Vector2 origin = ToPixels(localToClip, {0, 0});
    const KeptDrawing::Look look{.content = signature.Value(), .phase = PhaseOf(origin), .origin = origin};
    switch (kept.UseFor(look)) {
    case KeptDrawing::Use::DrawLayers:
        return false;
    case KeptDrawing::Use::Keep:
        // The device draws nothing beyond the view, so a picture taken there would lack what lies past its edge.
        if (area->Intersection(list.Viewport()) != *area || !kept.Keep(drawn, *area, look))
            return false;
        break;
    case KeptDrawing::Use::Place:
        break;
    }
    PlaceKept(kept, origin, localToClip, scope);
    return true;
}

// One quad of the picture's size, on whole pixels, so that each pixel reads its texel of the sheet as it is.
void CanvasPainter::PlaceKept(const KeptDrawing& kept, Vector2 origin, const Matrix4& localToClip, const Scope& scope)
{
    const PixelRect place = kept.PlaceFor(origin);
    VertexList quad;
    AddQuad(quad,
            {static_cast<float>(place.x), static_cast<float>(place.y), static_cast<float>(place.width),
             static_cast<float>(place.height)},
            Graphics::AreaOf(*kept.Picture(), kept.Cell()), Color32::White());
    const PixelRect& viewport = list.Viewport();
    const Vector2 size(viewport.width, viewport.height);
    Matrix4 pixelsToClip(1);
    pixelsToClip[0].x = 2 / size.x;
    pixelsToClip[1].y = 2 / size.y;
    pixelsToClip[3] = Vector4(-1 - 2 * static_cast<float>(viewport.x) / size.x,
                              -1 - 2 * static_cast<float>(viewport.y) / size.y, localToClip[3].z / localToClip[3].w, 1);
    list.AddProjected(quad, pixelsToClip, {.texture = kept.Picture(), .mipLevel = 0, .clip = scope.clip},
                      Color32::White());
}

// All below the kept object that makes what it draws, in terms that its own moves leave as they are.
void CanvasPainter::AddToContent(const GameObject& object, const CanvasNode& node)
{
    if (&object != keptRoot) {
        const Transform& transform = Transform::Of(object);
        content->Add(transform.LocalPosition());
        content->Add(transform.LocalRotation());
        content->Add(transform.LocalScale());
    }
    if (node.rectMask) {
        const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
        content->Add(rect ? rect->GetRect() : Rect{});
    }
    content->Add(node.mask != nullptr);
}

void CanvasPainter::AddToContent(const GraphicMesh& mesh, const DrawState& state, Color32 tint)
{
    content->AddAll(std::span<const Vertex>(mesh.vertices));
    content->Add(tint);
    content->Add(state.texture ? state.texture->DeviceSurface().ChangeStamp() : 0);
    if (state.material)
        state.material->AddTo(*content);
    content->Add(state.mipLevel.value_or(0xff));
    content->Add(state.repeats);
    content->Add(state.clip.has_value());
    content->Add(state.maskDepth);
    content->Add(state.maskRole);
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
