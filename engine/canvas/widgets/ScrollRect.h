#pragma once

#include "engine/base/Event.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/events/PointerEvent.h"

#include <array>
#include <optional>

namespace Engine {

class Scrollbar;

// Moves its content behind a viewport, by drags, the wheel and its scroll bars.
class ScrollRect : public RectComponent, public DragHandler, public WheelHandler {
public:
    // What happens at the ends of the content.
    enum class Movement { Free, Elastic, Clamped };

    // Raised in the late update when the position or a size has changed, with the normalised position.
    Event<Vector2> valueChanged;

    // Unless they are set, these are the descendant "Content" and its parent.
    Ref<RectTransform> Content();
    void SetContent(Ref<RectTransform> newContent) { content = newContent; }
    Ref<RectTransform> Viewport();
    void SetViewport(Ref<RectTransform> newViewport) { viewport = newViewport; }

    // Unless they are set, these are the children "Scrollbar Horizontal" and "Scrollbar Vertical".
    Ref<Scrollbar> GetScrollbar(Axis axis);
    void SetScrollbar(Axis axis, Ref<Scrollbar> scrollbar);

    bool IsHorizontal() const { return horizontal; }
    void SetHorizontal(bool scrolls) { horizontal = scrolls; }
    bool IsVertical() const { return vertical; }
    void SetVertical(bool scrolls) { vertical = scrolls; }
    void SetMovement(Movement newMovement) { movement = newMovement; }
    void SetInertia(bool glides) { inertia = glides; }
    // How far one notch of the wheel scrolls; 0 ignores the wheel.
    void SetWheelStep(float distance) { wheelStep = distance; }
    void SetAutoHide(bool hidesIdleBars) { autoHide = hidesIdleBars; }

    // (0, 0) shows the bottom left of the content and (1, 1) its top right; beyond these it is overstretched. Content
    // that fits reads as (0, 1).
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position) { ScrollTo(AxisX, position); }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { ScrollTo(AxisY, position); }

    Vector2 Velocity() const { return velocity; }
    void SetVelocity(Vector2 newVelocity) { velocity = newVelocity; }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return drag.has_value(); }

    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnWheel(PointerEvent& event) override;
    void ListFields(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    // The content against the viewport along one axis.
    struct Span {
        float viewSize = 0;
        // How much larger than the viewport the content is; 0 when it fits.
        float range = 0;
        // How much of the content lies before the viewport's lower edge: from 0 to `range` unless overstretched.
        float offset = 0;

        // How far the content must move to cover the viewport again.
        float Overshoot() const { return offset - Clamp(offset, 0.0f, range); }
        bool operator==(const Span&) const = default;
    };

    struct Drag {
        int pointerId = 0;
        Vector2 pointerStart{};
        Vector2 contentStart{};
    };

    struct Bar {
        Ref<Scrollbar> scrollbar;
        std::optional<Subscription> subscription;
    };

    bool Scrolls(Axis axis) const { return axis == AxisX ? horizontal : vertical; }
    Span SpanOf(Axis axis);
    void MoveContent(Axis axis, float distance);
    void ScrollTo(Axis axis, float position);
    void HoldWithinLimits(Axis axis);
    void SpringBack(Axis axis, float overshoot, float seconds);
    void Glide(Axis axis, float seconds);
    void Settle(Axis axis, float seconds);
    void TrackDragSpeed(float seconds);
    void ReportChange();
    void ListenToBar(Axis axis);
    void ShowOnBar(Axis axis, float position);

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    std::array<Bar, 2> bars;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    // The seconds that the spring takes, roughly.
    float elasticity = 0.1f;
    bool inertia = true;
    // The share of its speed that a glide still has after a second.
    float deceleration = 0.135f;
    float wheelStep = 80;
    bool autoHide = true;

    Vector2 velocity{};
    std::optional<Drag> drag;
    Vector2 lastPosition{};
    std::optional<std::array<Span, 2>> reported;
};

EnumNames NamesOf(ScrollRect::Movement);

} // namespace Engine
