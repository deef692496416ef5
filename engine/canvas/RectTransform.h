#pragma once

#include "engine/canvas/layout/Layout.h"
#include "engine/scene/Transform.h"

#include <array>
#include <optional>
#include <vector>

namespace Engine {

class Camera;

// A transform with a rectangle that is hung into its parent's. The anchors mark a box in the parent, as shares of its
// size; the rectangle is larger than that box by the size delta, and its pivot, the local origin, lies at the anchored
// position from the matching point of the box. Adding one to an object replaces the plain transform.
class RectTransform : public Transform {
public:
    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    Vector2 Pivot() const { return pivot; }
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    Vector2 SizeDelta() const { return sizeDelta; }

    // Each of these keeps the other values, so the rectangle may move.
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 newPivot);
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 delta);

    // From the anchors to the lower left and to the upper right corner.
    Vector2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);

    Vector2 Size() const { return size; }
    // Whatever the anchors are.
    void SetSize(Axis axis, float length);
    void FillParent();
    // Anchors one axis to the parent's left or top edge, `distance` away from it.
    void PlaceFromTopLeft(Axis axis, float distance, float length);

    // In its own space.
    Rect GetRect() const { return Rect::FromCorners(-pivot * size, size - pivot * size); }
    // Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;
    // The upright box around it in the space of another transform.
    Rect BoundsIn(const Transform& space) const;

    // In these, `camera` is the canvas's event camera: none for an overlay.
    // Where a screen point meets the plane of the rectangle; nothing if it does not, or the scale is zero.
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint, const Camera* camera) const;
    Vector2 LocalToScreen(Vector2 localPoint, const Camera* camera) const;
    bool ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const;
    Rect ScreenBounds(const Camera* camera) const;

    RectTransform* ParentRect() const;
    std::vector<RectTransform*> ActiveChildRects() const;

    // The x and y of the inherited "position" follow from the rectangle's fields: writing them has no effect.
    void ListFields(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;
    void OnLocalPositionSet() override;

private:
    Rect ParentArea() const;
    Vector2 AnchorPoint() const;
    void Change(Vector2& value, Vector2 newValue);
    void Refresh();
    void AnnounceResize();

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100, 100};

    // As the last refresh found them.
    Vector2 size{};
    Vector2 lastPivot = pivot;
};

// A component that hears when the size or the pivot of its object's rectangle has changed.
class RectListener {
public:
    virtual void OnRectResized() = 0;

protected:
    ~RectListener() = default;
};

// A component that works on its object's rectangle.
class RectComponent : public Component, public RectListener {
public:
    // Given to the object if it has none.
    RectTransform& OwnRect() const;

protected:
    void OnRectResized() override {}

    // Fills an empty link with the component of the nearest descendant of this name. False if it stays empty.
    template <class T>
    bool BindPart(Ref<T>& link, std::string_view name) const
    {
        if (const GameObject* part = link ? nullptr : FindPart(name))
            link = part->GetComponent<T>();
        return static_cast<bool>(link);
    }

private:
    const GameObject* FindPart(std::string_view name) const;
};

} // namespace Engine
