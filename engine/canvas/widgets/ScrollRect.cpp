/*
 * Scrolls content behind a view by drag, wheel, scroll bar or code. All of these move the
 * content's anchored position, and `SpanOf` measures afresh how far it can go and where it is, so
 * no separate scroll position is stored. During a drag the late update measures the speed;
 * afterwards `Settle` uses that speed to glide, spring back or stop at a limit. `ReportChange`
 * comes last and updates the bars and listeners if either axis has changed.
 */
#include "engine/canvas/widgets/ScrollRect.h"

#include "engine/base/Fields.h"
#include "engine/canvas/widgets/Scrollbar.h"
#include "engine/device/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ENGINE_COMPONENT(ScrollRect, "ScrollRect");

namespace {

constexpr Axis Axes[] = {AxisX, AxisY};
// Indexed by axis, in the order of `Axes`.
constexpr std::string_view BarNames[] = {"Scrollbar Horizontal", "Scrollbar Vertical"};

// Distances below this are rounding noise.
constexpr float Tolerance = 0.02f;
// The spring ends this close to the limit, and a glide below this speed, so that the view really comes to rest.
constexpr float RestDistance = 0.5f;
constexpr float RestSpeed = 5;
// How quickly, per second, the measured speed of a drag follows the finger.
constexpr float SpeedResponse = 15;
// How far the content follows the finger just beyond its end.
constexpr float RubberStiffness = 0.5f;
constexpr float SmallestHandle = 0.08f;

// The distance shown for a pull beyond the end. It never reaches the size of the view.
float Stretch(float pull, float viewSize)
{
    // In a view of 100, a pull of 40 shows as 20 * 100 / 120, about 17, and a pull of 200 as 50.
    // The sign of the pull is kept.
    const float eased = std::abs(pull) * RubberStiffness;
    return viewSize > 0 ? std::copysign(eased * viewSize / (eased + viewSize), pull) : 0;
}

bool IsTouching(int fingerId)
{
    return std::ranges::count(Input::Touches(), fingerId, &Touch::fingerId) > 0;
}

} // namespace

EnumNames NamesOf(ScrollRect::Movement)
{
    using enum ScrollRect::Movement;
    static constexpr EnumName Names[] = {{Free, "free"}, {Elastic, "elastic"}, {Clamped, "clamped"}};
    return Names;
}

Ref<RectTransform> ScrollRect::Content()
{
    BindPart(content, "Content");
    return content;
}

Ref<RectTransform> ScrollRect::Viewport()
{
    if (viewport)
        return viewport;
    // Without a set viewport, the content's parent serves as one, and without a parent this
    // object's own rectangle.
    RectTransform* parent = Content() ? content->ParentRect() : nullptr;
    return parent ? parent : &OwnRect();
}

Ref<Scrollbar> ScrollRect::GetScrollbar(Axis axis)
{
    // A missing bar is looked for again at each call. The whole entry is replaced, so no
    // subscription to a former bar stays behind to keep `ListenToBar` from subscribing.
    if (!bars[axis].scrollbar)
        bars[axis] = {.scrollbar = Find<Scrollbar>(BarNames[axis])};
    return bars[axis].scrollbar;
}

void ScrollRect::SetScrollbar(Axis axis, Ref<Scrollbar> scrollbar)
{
    Bar& bar = bars[axis];
    // The former bar must no longer move this view.
    if (bar.scrollbar && bar.subscription)
        bar.scrollbar->valueChanged.Unsubscribe(*bar.subscription);
    bar = {.scrollbar = scrollbar};
    ListenToBar(axis);
    // Forgetting the last report makes the next late update pass the position to the new bar.
    reported.reset();
}

Vector2 ScrollRect::NormalizedPosition()
{
    // Left and top, the answer for an axis on which the content fits.
    Vector2 position{0, 1};
    if (!Content())
        return position;
    // Pending layout could still change the sizes that are measured below.
    Layout::Flush();
    for (const Axis axis : Axes) {
        const Span span = SpanOf(axis);
        if (span.range > 0)
            position[axis] = span.offset / span.range;
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Vector2 position)
{
    for (const Axis axis : Axes)
        ScrollTo(axis, position[axis]);
}

void ScrollRect::OnInitializePotentialDrag(PointerEvent&)
{
    StopMovement();
}

void ScrollRect::OnBeginDrag(PointerEvent& event)
{
    // A second pointer cannot take over a running drag.
    if (drag || !Content() || !IsActiveAndEnabled())
        return;
    if (const std::optional<Vector2> point = Viewport()->ScreenToLocal(event.position, event.camera.Get())) {
        drag = Drag{.pointerId = event.pointerId, .pointerStart = *point, .contentStart = content->AnchoredPosition()};
        lastPosition = drag->contentStart;
        StopMovement();
    }
}

void ScrollRect::OnDrag(PointerEvent& event)
{
    if (!drag || drag->pointerId != event.pointerId || !content)
        return;
    const std::optional<Vector2> point = Viewport()->ScreenToLocal(event.position, event.camera.Get());
    if (!point)
        return;

    // Reckoned from the start of the drag, not from the last event, so that errors do not add up
    // and the finger keeps its place on the content.
    const Vector2 wanted = drag->contentStart + *point - drag->pointerStart;
    for (const Axis axis : Axes) {
        if (!Scrolls(axis))
            continue;
        // The content first goes where the finger wants it, without any resistance, and then part
        // of the overshoot is taken back. For an overshoot of 100 in a view of 100, about 33
        // remains. Starting from the stretched position would dampen the pull twice.
        MoveContent(axis, wanted[axis] - content->AnchoredPosition()[axis]);
        const Span span = SpanOf(axis);
        if (movement == Movement::Elastic)
            MoveContent(axis, span.Overshoot() - Stretch(span.Overshoot(), span.viewSize));
        else
            HoldWithinLimits(axis);
    }
}

void ScrollRect::OnEndDrag(PointerEvent& event)
{
    if (drag && drag->pointerId == event.pointerId)
        drag.reset();
}

void ScrollRect::OnWheel(PointerEvent& event)
{
    const Axis axis = vertical ? AxisY : AxisX;
    if (drag || wheelStep == 0 || !Scrolls(axis) || !Content())
        return;
    StopMovement();
    // The vertical step is negated: a positive wheel moves the content down, towards its top end.
    MoveContent(axis, event.wheel * (vertical ? -wheelStep : wheelStep));
    // The wheel stops at the end even for elastic movement, so no spring follows.
    HoldWithinLimits(axis);
}

void ScrollRect::ListFields(Fields& fields)
{
    RectComponent::ListFields(fields);
    FIELDS(fields, content, viewport, horizontal, vertical, movement, elasticity, inertia, deceleration, wheelStep);
    fields("horizontalBar", bars[AxisX].scrollbar);
    fields("verticalBar", bars[AxisY].scrollbar);
    FIELDS(fields, autoHide);
}

void ScrollRect::OnEnable()
{
    for (const Axis axis : Axes)
        ListenToBar(axis);
    reported.reset();
}

void ScrollRect::OnDisable()
{
    drag.reset();
    StopMovement();
}

void ScrollRect::OnLateUpdate()
{
    if (!Content())
        return;
    // Content that was resized in this frame is measured at its new size.
    Layout::Flush();

    // The end of a drag is lost when the row that forwarded it is hidden, or when the drag is detached.
    if (drag && !IsTouching(drag->pointerId))
        drag.reset();

    const float seconds = Time::UnscaledDelta();
    if (drag) {
        TrackDragSpeed(seconds);
    } else {
        for (const Axis axis : Axes)
            Settle(axis, seconds);
    }
    ReportChange();
}

ScrollRect::Span ScrollRect::SpanOf(Axis axis)
{
    const Ref<RectTransform> view = Viewport();
    const Rect window = view->GetRect();
    const Rect bounds = content->BoundsIn(*view);

    // Content that fits counts as grown about its pivot to the size of the view.
    const float excess = bounds.Size()[axis] - window.Size()[axis];
    // Content of 60 in a view of 100 has an excess of -40. With its pivot at 0.5 and centred, its
    // start moves from 20 to 0, which makes the offset 0: it is at rest and does not overshoot.
    const float contentStart = bounds.Min()[axis] + std::min(excess, 0.0f) * content->Pivot()[axis];
    Span span{.viewSize = window.Size()[axis],
              .range = excess > Tolerance ? excess : 0,
              .offset = window.Min()[axis] - contentStart};
    // Snapping to the limits keeps rounding noise from counting as an overshoot or as a change to
    // report.
    for (const float limit : {0.0f, span.range}) {
        if (std::abs(span.offset - limit) < Tolerance)
            span.offset = limit;
    }
    return span;
}

void ScrollRect::MoveContent(Axis axis, float distance)
{
    Vector2 position = content->AnchoredPosition();
    position[axis] += distance;
    content->SetAnchoredPosition(position);
}

void ScrollRect::ScrollTo(Axis axis, float position)
{
    // A position that is not finite would spoil the content's position for good, since later moves
    // add to it.
    if (!Content() || !std::isfinite(position))
        return;
    Layout::Flush();
    const Span span = SpanOf(axis);
    // Content moves against its offset. With a range of 200 and an offset of 50, position 0.75
    // needs an offset of 150, so the content moves by -100.
    MoveContent(axis, span.offset - position * span.range);
    velocity[axis] = 0;
}

void ScrollRect::HoldWithinLimits(Axis axis)
{
    const float overshoot = SpanOf(axis).Overshoot();
    if (movement == Movement::Free || overshoot == 0)
        return;
    MoveContent(axis, overshoot);
    velocity[axis] = 0;
}

// A critically damped spring, solved exactly so that it behaves alike at any frame rate.
void ScrollRect::SpringBack(Axis axis, float overshoot, float seconds)
{
    // The floor keeps an elasticity of 0 from dividing by zero; the spring is then just very
    // stiff.
    const float rate = 2 / std::max(elasticity, 0.001f);
    const float decay = std::exp(-rate * seconds);
    const float drift = velocity[axis] - rate * overshoot;
    // `away` is the signed distance from the limit, which starts at minus the overshoot. For an
    // overshoot of 10 at rest, a rate of 20 and 0.05 seconds, it is -20 * 0.368, about -7.4, so
    // the content moves by 2.6.
    float away = (drift * seconds - overshoot) * decay;
    velocity[axis] = (velocity[axis] - rate * drift * seconds) * decay;

    // Short of the limit, `away` and the overshoot have opposite signs. Equal signs mean that the
    // speed carried the content across, and it stops at the limit.
    const bool hasPassedLimit = away * overshoot > 0;
    if (hasPassedLimit || std::abs(away) < RestDistance) {
        away = 0;
        velocity[axis] = 0;
    }
    MoveContent(axis, overshoot + away);
}

void ScrollRect::Glide(Axis axis, float seconds)
{
    // `deceleration` is the share of the speed left after a second, whatever the frame rate: at
    // 0.25, half remains after 0.5 seconds.
    velocity[axis] *= std::pow(Clamp01(deceleration), seconds);
    if (!inertia || std::abs(velocity[axis]) < RestSpeed)
        velocity[axis] = 0;
    MoveContent(axis, velocity[axis] * seconds);
}

void ScrollRect::Settle(Axis axis, float seconds)
{
    if (!Scrolls(axis)) {
        velocity[axis] = 0;
        return;
    }
    const float overshoot = SpanOf(axis).Overshoot();
    if (movement == Movement::Elastic && overshoot != 0)
        SpringBack(axis, overshoot, seconds);
    else if (velocity[axis] != 0)
        Glide(axis, seconds);
    // Checked even without speed, since content that shrinks can end up beyond its limit.
    if (movement == Movement::Clamped)
        HoldWithinLimits(axis);
}

void ScrollRect::TrackDragSpeed(float seconds)
{
    const Vector2 position = content->AnchoredPosition();
    // Blending evens out jerky frames. At 60 frames per second the weight is 0.25, so a first step
    // of 10 units, 600 per second, counts as 150. A frame of no length is skipped, as it would
    // divide by zero.
    if (inertia && seconds > 0)
        velocity = Lerp(velocity, (position - lastPosition) / seconds, seconds * SpeedResponse);
    lastPosition = position;
}

void ScrollRect::ReportChange()
{
    const std::array spans{SpanOf(AxisX), SpanOf(AxisY)};
    // Sizes are compared too, so resized content is reported even if its position stays the same.
    if (reported == spans)
        return;
    // Stored before the event, so that a handler that scrolls causes a new report in the next late
    // update.
    reported = spans;

    const Vector2 position = NormalizedPosition();
    for (const Axis axis : Axes)
        ShowOnBar(axis, position[axis]);
    valueChanged.Raise(position);
}

void ScrollRect::ListenToBar(Axis axis)
{
    const Ref<Scrollbar> scrollbar = GetScrollbar(axis);
    // The subscription outlives disabling, so enabling again must not add a second one.
    if (!scrollbar || bars[axis].subscription)
        return;
    bars[axis].subscription = scrollbar->valueChanged.Subscribe(Bind(this, &ScrollRect::ScrollTo, axis));
}

void ScrollRect::ShowOnBar(Axis axis, float position)
{
    const Ref<Scrollbar> scrollbar = bars[axis].scrollbar;
    if (!scrollbar)
        return;
    const Span span = SpanOf(axis);
    const float contentSize = span.viewSize + span.range;
    // The handle shows the visible share: 100 of 400 gives 0.25, and a pull of 20 beyond the end
    // shrinks it to 0.2.
    const float shown = contentSize > 0 ? (span.viewSize - std::abs(span.Overshoot())) / contentSize : 1;
    scrollbar->SetHandleSize(std::max(shown, SmallestHandle));
    // With a notification, the bar would call `ScrollTo`, which sets the speed to 0 and would end
    // each glide.
    scrollbar->SetValueWithoutNotify(position);
    if (autoHide)
        scrollbar->SetActive(span.range > 0);
}

} // namespace Engine
