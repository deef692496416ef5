/*
 * Derives a rectangle's local position and size from its anchors, pivot and offsets, and keeps
 * them in step with the parent's rectangle. The setters end in Refresh, which recomputes both and,
 * when the size or pivot has changed, refreshes the child rectangles, marks the layout dirty and
 * tells the object's listeners. A local position set directly takes the opposite way and is turned
 * back into an anchored position. The remaining methods carry the corners or single points between
 * local, world and screen space.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/base/Fields.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/EnabledComponents.h"

#include <cmath>

namespace Engine {

ENGINE_COMPONENT(RectTransform, "RectTransform");

namespace {

RectTransform* RectOf(const GameObject& object)
{
    return dynamic_cast<RectTransform*>(&Transform::Of(object));
}

// WorldCorners hands this order on to its callers, so it has to stay as it is.
std::array<Vector2, 4> CornersOf(const Rect& rect)
{
    return {rect.Min(), Vector2(rect.x, rect.Max().y), rect.Max(), Vector2(rect.Max().x, rect.y)};
}

template <class Convert>
Rect BoundsAfter(const Rect& rect, Convert convert)
{
    // The box starts inside out, so the first corner sets both ends. All four corners are
    // converted because a rotation can make any of them the outermost.
    Vector2 min(std::numeric_limits<float>::infinity());
    Vector2 max = -min;
    for (const Vector2 corner : CornersOf(rect)) {
        const Vector2 converted = convert(corner);
        min = glm::min(min, converted);
        max = glm::max(max, converted);
    }
    return Rect::FromCorners(min, max);
}

Vector3 Apply(const Matrix4& matrix, Vector2 point)
{
    return matrix * Vector4(point, 0, 1);
}

} // namespace

void RectTransform::SetAnchorMin(Vector2 anchor)
{
    Change(anchorMin, anchor);
}

void RectTransform::SetAnchorMax(Vector2 anchor)
{
    Change(anchorMax, anchor);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    // Both anchors are stored before the one Refresh, so children and listeners do not see a state
    // with only one of them changed.
    anchorMin = min;
    anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(Vector2 newPivot)
{
    Change(pivot, newPivot);
}

void RectTransform::SetAnchoredPosition(Vector2 position)
{
    Change(anchoredPosition, position);
}

void RectTransform::SetSizeDelta(Vector2 delta)
{
    Change(sizeDelta, delta);
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max)
{
    sizeDelta = max - min;
    // The inverse of OffsetMin. Offsets of 10 and -30 with a pivot of 0.5 give a size delta of -40
    // and a position of 10 - 20 = -10.
    anchoredPosition = min + sizeDelta * pivot;
    Refresh();
}

void RectTransform::SetSize(Axis axis, float length)
{
    Vector2 delta = sizeDelta;
    // Takes off the share of the length that the anchors already give: in a parent 400 wide with
    // anchors at 0 and 1, a length of 300 needs a delta of -100.
    delta[axis] = length - (ParentArea().Size() * (anchorMax - anchorMin))[axis];
    SetSizeDelta(delta);
}

void RectTransform::FillParent()
{
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    SetOffsets({}, {});
}

void RectTransform::PlaceFromTopLeft(Axis axis, float distance, float length)
{
    const bool isAcross = axis == AxisX;
    anchorMin[axis] = isAcross ? 0 : 1;
    anchorMax[axis] = anchorMin[axis];
    sizeDelta[axis] = length;
    // Local y points up, so going down from the top edge is negative. A distance of 10 and a
    // length of 40 with a pivot of 0.5 put the pivot at -30, and so the upper edge at -10.
    anchoredPosition[axis] = isAcross ? distance + length * pivot.x : -distance - length * (1 - pivot.y);
    Refresh();
}

std::array<Vector3, 4> RectTransform::WorldCorners() const
{
    std::array<Vector3, 4> corners;
    std::ranges::transform(CornersOf(GetRect()), corners.begin(),
                           [this](Vector2 corner) { return Apply(LocalToWorld(), corner); });
    return corners;
}

Rect RectTransform::BoundsIn(const Transform& space) const
{
    // The way through the world costs precision and fails under a scale of zero, so a child does without it.
    if (Parent().Get() == &space) {
        return BoundsAfter(GetRect(), [this](Vector2 corner) {
            return LocalPosition() + LocalRotation() * (LocalScale() * Vector3(corner, 0));
        });
    }
    const Matrix4 toSpace = glm::inverse(space.LocalToWorld()) * LocalToWorld();
    return BoundsAfter(GetRect(), [&](Vector2 corner) { return Apply(toSpace, corner); });
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screenPoint, const Camera* camera) const
{
    // Without a camera, world x and y are the screen's own, and the ray runs straight along z.
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint, 0}, {0, 0, 1}};

    // Solves origin + x * right + y * up = ray.origin + t * ray.direction, which takes no scale along z.
    const Matrix4 toWorld = LocalToWorld();
    // The unknowns are x, y and t. The determinant is zero when the ray runs parallel to the plane
    // or an axis has no length, and then there is no single answer.
    const glm::mat3 axes{Vector3(toWorld[0]), Vector3(toWorld[1]), -ray.direction};
    if (glm::determinant(axes) == 0)
        return std::nullopt;
    const Vector2 point = glm::inverse(axes) * (ray.origin - Vector3(toWorld[3]));
    // One test serves both coordinates, since an infinity or NaN in either spoils the sum.
    return std::isfinite(point.x + point.y) ? std::optional(point) : std::nullopt;
}

Vector2 RectTransform::LocalToScreen(Vector2 localPoint, const Camera* camera) const
{
    const Vector3 point = Apply(LocalToWorld(), localPoint);
    return camera ? camera->WorldToScreenPoint(point) : point;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const
{
    const std::optional<Vector2> point = ScreenToLocal(screenPoint, camera);
    return point && GetRect().Contains(*point);
}

Rect RectTransform::ScreenBounds(const Camera* camera) const
{
    return BoundsAfter(GetRect(), [&](Vector2 corner) { return LocalToScreen(corner, camera); });
}

RectTransform* RectTransform::ParentRect() const
{
    return dynamic_cast<RectTransform*>(Parent().Get());
}

std::vector<RectTransform*> RectTransform::ActiveChildRects() const
{
    std::vector<RectTransform*> rects;
    for (const std::shared_ptr<GameObject>& child : GetGameObject()->ChildList()) {
        RectTransform* rect = RectOf(*child);
        if (rect && child->IsActiveSelf())
            rects.push_back(rect);
    }
    return rects;
}

void RectTransform::ListFields(Fields& fields)
{
    Transform::ListFields(fields);
    FIELDS(fields, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta);
}

void RectTransform::OnEnable()
{
    Layout::MarkDirty(*this);
}

void RectTransform::OnDisable()
{
    Layout::MarkDirty(*this);
}

void RectTransform::OnFieldsChanged()
{
    Transform::OnFieldsChanged();
    Refresh();
}

void RectTransform::OnParentChanged()
{
    Refresh();
}

void RectTransform::OnChildrenChanged()
{
    Layout::MarkDirty(*this);
}

void RectTransform::OnLocalPositionSet()
{
    // Solves Refresh's formula for the anchored position, so that the refresh keeps the x and y
    // just set instead of overwriting them.
    anchoredPosition = Vector2(LocalPosition()) - AnchorPoint();
    Refresh();
}

Rect RectTransform::ParentArea() const
{
    const RectTransform* parent = ParentRect();
    return parent ? parent->GetRect() : Rect{};
}

Vector2 RectTransform::AnchorPoint() const
{
    const Rect area = ParentArea();
    // The pivot picks the matching point of the anchor box: in a parent from -200 to 200 with
    // anchors at 0.25 and 0.75, a pivot of 0 gives -100 and a pivot of 1 gives 100.
    return area.Min() + area.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::Change(Vector2& value, Vector2 newValue)
{
    if (std::exchange(value, newValue) != newValue)
        Refresh();
}

void RectTransform::Refresh()
{
    // The rectangle governs only x and y; z stays as it was set.
    const Vector3 position(AnchorPoint() + anchoredPosition, LocalPosition().z);
    if (position != LocalPosition())
        StoreLocalPosition(position);

    const Vector2 newSize = ParentArea().Size() * (anchorMax - anchorMin) + sizeDelta;
    // Children depend on this rectangle's size and pivot alone, so a mere move ends here and does
    // not walk the tree below.
    if (newSize == size && pivot == lastPivot)
        return;
    // Stored before the announcement, because the children read the new size through ParentArea,
    // and a listener that causes another refresh then ends at the test above.
    size = newSize;
    lastPivot = pivot;
    AnnounceResize();
}

void RectTransform::AnnounceResize()
{
    // Children come before the object's own listeners, which therefore find the rectangles below
    // already refreshed. A child reference may be empty by the time its turn comes.
    for (const Ref<GameObject>& child : GetGameObject()->Children()) {
        if (RectTransform* rect = child ? RectOf(*child) : nullptr)
            rect->Refresh();
    }
    Layout::MarkDirty(*this);
    for (RectListener* listener : EnabledComponents<RectListener>(*GetGameObject()))
        listener->OnRectResized();
}

RectTransform& RectComponent::OwnRect() const
{
    RectTransform* rect = RectOf(*GetGameObject());
    return rect ? *rect : *GetGameObject()->AddComponent<RectTransform>();
}

const GameObject* RectComponent::FindPart(std::string_view name) const
{
    // Searches generation by generation, so the nearest match wins, and among equals the first one
    // met. The object itself is not compared. The list grows during the loop, which is why it is
    // walked by index and not by iterator.
    std::vector<const GameObject*> generations{GetGameObject().Get()};
    for (std::size_t next = 0; next < generations.size(); ++next) {
        for (const std::shared_ptr<GameObject>& child : generations[next]->ChildList()) {
            if (child->Name() == name)
                return child.get();
            generations.push_back(child.get());
        }
    }
    return nullptr;
}

} // namespace Engine
