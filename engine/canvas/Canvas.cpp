/*
 * Draws the graphics of a canvas and keeps each active outermost screen canvas matched to its
 * view. Inner canvases look outwards through `Outer` for the mode, camera and scale of the root,
 * while sorting stops at the first canvas that overrides it. `Fit` does the sizing and placing; it
 * runs when a setting changes, on enabling, in the frame's input phase and once more just before
 * drawing. The lookups rely on `CanvasNode`, which a canvas enters on creation and leaves on
 * destruction.
 */
#include "engine/canvas/Canvas.h"

#include "engine/base/Fields.h"
#include "engine/base/PerRun.h"
#include "engine/canvas/CanvasNode.h"
#include "engine/canvas/CanvasPainter.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/text/Font.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Frame.h"

namespace Engine {
namespace {

PerRun<bool> hasJoinedFrame;

// Adds an object's graphic before visiting its children, so children are drawn over their parents.
// An inactive object, or one whose node lies outside the canvas, cuts off everything below it.
void GatherGraphics(const GameObject& object, const Canvas& canvas, std::vector<Graphic*>& graphics)
{
    if (!object.IsActiveSelf())
        return;
    const CanvasNode node = CanvasNode::Of(object);
    if (node.IsOutside(canvas))
        return;
    if (node.graphic)
        graphics.push_back(node.graphic);
    for (const auto& child : object.ChildList())
        GatherGraphics(*child, canvas, graphics);
}

// Writes only what differs, since every write makes all the objects below work out their places again.
void Place(Transform& transform, Vector3 position, Quaternion rotation, float scale)
{
    if (transform.Position() != position)
        transform.SetPosition(position);
    if (transform.Rotation() != rotation)
        transform.SetRotation(rotation);
    if (transform.LocalScale() != Vector3(scale))
        transform.SetLocalScale(Vector3(scale));
}

} // namespace

ENGINE_COMPONENT(Canvas, "Canvas");

EnumNames NamesOf(RenderMode)
{
    using enum RenderMode;
    static constexpr EnumName Names[] = {
        {ScreenSpaceOverlay, "overlay"}, {ScreenSpaceCamera, "camera"}, {WorldSpace, "world"}};
    return Names;
}

Canvas* Canvas::Around(const GameObject& object)
{
    for (const GameObject* at = &object; at; at = at->Parent().Get()) {
        if (Canvas* canvas = CanvasNode::Of(*at).canvas)
            return canvas;
    }
    return nullptr;
}

void Canvas::FitAll()
{
    // Fitting tells rectangles of their new size, and whoever listens may enable or disable canvases.
    const std::vector<Ref<Drawable>> drawables(All().begin(), All().end());
    for (const Ref<Drawable>& drawable : drawables) {
        if (auto* canvas = dynamic_cast<Canvas*>(drawable.Get()))
            canvas->Fit();
    }
}

void Canvas::ListFields(Fields& fields)
{
    Drawable::ListFields(fields);
    FIELDS(fields, mode, camera, planeDistance, overrideSorting);
}

// On an inner canvas the value is stored, but `GetRenderMode` goes on reporting the root's.
// Switching to `WorldSpace` leaves the object where the last fit put it, since `Fit` returns early
// for that mode.
void Canvas::SetRenderMode(RenderMode newMode)
{
    mode = newMode;
    Fit();
}

void Canvas::SetWorldCamera(Ref<Camera> newCamera)
{
    camera = newCamera;
    Fit();
}

void Canvas::SetPlaneDistance(float distance)
{
    planeDistance = distance;
    Fit();
}

const Canvas& Canvas::Root() const
{
    const Canvas* outer = Outer();
    return outer ? outer->Root() : *this;
}

// If A holds B, B holds C and only B overrides the sorting, then B and C both sort as B, and A as
// itself.
const Canvas& Canvas::SortingCanvas() const
{
    const Canvas* outer = overrideSorting ? nullptr : Outer();
    return outer ? outer->SortingCanvas() : *this;
}

bool Canvas::IsShown() const
{
    const Canvas* outer = Outer();
    return IsActiveAndEnabled() && (!outer || outer->IsShown());
}

// A `ScreenSpaceCamera` root without a camera also returns none, which is how it comes to be
// treated as an overlay. A world canvas without one falls back to the main camera.
Ref<Camera> Canvas::EventCamera() const
{
    const Canvas& root = Root();
    if (root.mode == RenderMode::ScreenSpaceOverlay)
        return {};
    return root.mode == RenderMode::WorldSpace && !root.camera ? Camera::Main() : root.camera;
}

float Canvas::ScaleFactor() const
{
    const Canvas& root = Root();
    if (root.mode == RenderMode::WorldSpace)
        return 1;
    return root.Rule().FactorFor(root.ViewSize());
}

ScaleRule Canvas::Rule() const
{
    const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    return scaler ? scaler->Rule() : ScaleRule{};
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const
{
    std::vector<Graphic*> graphics;
    if (IsShown())
        GatherGraphics(*GetGameObject(), *this, graphics);
    return graphics;
}

// Camera depth decides first and the sort key only breaks ties. Infinite depth puts overlays above
// the canvases of any camera with a finite depth.
bool Canvas::IsDrawnOver(const Canvas& other) const
{
    const auto placeOf = [](const Canvas& canvas) {
        const Camera* viewer = canvas.EventCamera().Get();
        const float cameraDepth = viewer ? viewer->Depth() : std::numeric_limits<float>::infinity();
        return std::pair(cameraDepth, canvas.SortingCanvas().SortKeyFor(viewer));
    };
    return placeOf(*this) > placeOf(other);
}

// A canvas that shares another's place is refused here, because the outer canvas gathers its
// graphics and they would be drawn twice. An overlay has no event camera, so it is seen only by a
// null viewer.
bool Canvas::IsSeenBy(const Camera* viewer) const
{
    if (&SortingCanvas() != this || !IsShown())
        return false;
    return GetRenderMode() == RenderMode::WorldSpace ? Drawable::IsSeenBy(viewer) : viewer == EventCamera().Get();
}

void Canvas::Draw(DrawList& list)
{
    // Its camera may have moved since the frame began.
    Root().GetComponent<Canvas>()->Fit();
    CanvasPainter(*this, list).Paint();
    // Asked after painting, so that textures rebuilt while painting are covered too.
    if (Font::AnnounceRebuiltTextures())
        list.MarkStale();
}

void Canvas::OnCreate()
{
    // `exchange` returns the old flag, so only the first canvas registers `FitAll`, which then
    // serves them all.
    if (!std::exchange(*hasJoinedFrame, true))
        Frame::Join(Frame::Phase::Input, FitAll);
    // `Fit` does nothing without a `RectTransform`.
    GetGameObject()->GetOrAddComponent<RectTransform>();
    CanvasNode::Enter(&CanvasNode::canvas, *this);
}

void Canvas::OnEnable()
{
    Drawable::OnEnable();
    Fit();
}

void Canvas::OnDestroy()
{
    CanvasNode::Leave(&CanvasNode::canvas, *this);
}

// Starts at the parent, as `Around` would otherwise find this canvas itself.
Canvas* Canvas::Outer() const
{
    const Ref<GameObject> parent = GetGameObject()->Parent();
    return parent ? Around(*parent) : nullptr;
}

Vector2 Canvas::ViewSize() const
{
    const Ref<Camera> viewer = EventCamera();
    return viewer ? viewer->ViewportInPixels().Size() : Screen::Size();
}

// Inner and world canvases keep the place their own transforms give them, and inactive ones wait
// for a later fit.
void Canvas::Fit()
{
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    if (!rect || mode == RenderMode::WorldSpace || !GetGameObject()->IsActiveInHierarchy() || !IsRoot())
        return;

    const Vector2 middle(0.5f);
    const Vector2 size = Rule().SizeFor(ViewSize());
    if (rect->Size() != size || rect->Pivot() != middle) {
        rect->SetAnchors(middle, middle);
        rect->SetPivot(middle);
        rect->SetSizeDelta(size);
    }

    if (const Ref<Camera> viewer = EventCamera()) {
        const Vector3 centre = viewer->ScreenToWorldPoint({viewer->ViewportInPixels().Center(), planeDistance});
        const float unitsHigh = ViewSize().y / ScaleFactor();
        // Scales the canvas to fill the view's height. With 1080 pixels and a scale factor of 2 it
        // is 540 units high; if the camera sees 108 world units at that distance, the scale is
        // 0.2.
        Place(*rect, centre, viewer->GetTransform()->Rotation(), viewer->ViewHeightAt(planeDistance) / unitsHigh);
    } else {
        // In an overlay a world unit is a pixel, so the scale factor serves directly as the scale
        // and the centre is half the screen size.
        Place(*rect, {Screen::Size() * middle, 0}, NoRotation, ScaleFactor());
    }
}

} // namespace Engine
