/*
 * Moves and scales a content by drag, pinch, wheel or animation, and holds it within its limits.
 * Drags and glides go through MovePosition to SetPosition, which clamps the place. Pinches go
 * through SetScale to HoldWithinLimits, which clamps the scale and then the place. The flag
 * isPinch, kept by FollowPinch in OnUpdate, stops the drag handlers from moving the content while
 * two fingers zoom it.
 */
#include "game/ui/toolkit/gestures/PinchTouchScaleController.h"

#include "engine/canvas/RectTransform.h"
#include "engine/device/Input.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/layout/Resolution.h"

#include <algorithm>

namespace VQX {

VQX_COMPONENT(PinchTouchScaleController, "VQX.PinchTouchScaleController");

namespace {

constexpr float PixelsPerScalePower = 100;
constexpr float LargestGlideStep = 10;
constexpr float SmallestGlideStep = 0.1f;
constexpr float GlideDecay = 0.8f;

} // namespace

void PinchTouchScaleController::SetUpMap(MapSettings settings)
{
    // The content comes first because the limits are applied to it as they are set, and the
    // default scale comes last so that it is held within the new limits.
    SetContentTrans(std::move(settings.content));
    SetMoveRectSizeMax(settings.moveRectSizeMax);
    SetScalePower(settings.scalePower);
    SetScaleMin(settings.scaleMin);
    SetScaleMax(settings.scaleMax);
    SetDefaultScale(settings.defaultScale);
    GetRectTransform()->SetSizeDelta(
        {static_cast<float>(GameManager::SetupScreenWidth()), static_cast<float>(GameManager::SetupScreenHeight())});
    SetRaycastTarget(true);
    IsSmooth = true;
}

void PinchTouchScaleController::SetScaleMin(float scale)
{
    scaleMin = scale;
    HoldWithinLimits();
}

void PinchTouchScaleController::SetScaleMax(float scale)
{
    scaleMax = scale;
    HoldWithinLimits();
}

void PinchTouchScaleController::SetDefaultScale(float scale)
{
    defaultScale = scale;
    SetScale(scale);
}

void PinchTouchScaleController::SetMoveRectSizeMax(Vector2 size)
{
    moveRectSizeMax = size;
    HoldWithinLimits();
}

Vector2 PinchTouchScaleController::NowScaleMoveRectSize() const
{
    return contentTrans ? moveRectSizeMax * Vector2(contentTrans->LocalScale()) : moveRectSizeMax;
}

void PinchTouchScaleController::SetScale(float scale)
{
    if (!contentTrans)
        return;
    contentTrans->SetLocalScale({scale, scale, contentTrans->LocalScale().z});
    HoldWithinLimits();
}

void PinchTouchScaleController::MovePosition(Vector2 distance)
{
    if (contentTrans)
        SetPosition(Vector2(contentTrans->LocalPosition()) + distance);
}

Task PinchTouchScaleController::MovePositionAnim(Vector2 target, float seconds)
{
    if (!contentTrans)
        co_return;
    const Vector2 start = contentTrans->LocalPosition();
    // The time starts at one frame's delta, so the content moves at once. With a length of 0 the
    // loop is skipped and the content goes straight to the target, which is also set exactly at
    // the end, though still within the limits.
    for (float elapsed = Time::UnscaledDelta(); elapsed < seconds; elapsed += Time::UnscaledDelta()) {
        SetPosition(Lerp(start, target, elapsed / seconds));
        co_await NextFrame();
    }
    SetPosition(target);
}

Task PinchTouchScaleController::MoveScaleAnim(float targetScale, float seconds)
{
    if (!contentTrans)
        co_return;
    const float start = contentTrans->LocalScale().x;
    for (float elapsed = Time::UnscaledDelta(); elapsed < seconds; elapsed += Time::UnscaledDelta()) {
        SetScale(Lerp(start, targetScale, elapsed / seconds));
        co_await NextFrame();
    }
    SetScale(targetScale);
}

void PinchTouchScaleController::RegistChildButton(Ref<ButtonController> button)
{
    if (button)
        button->RegistScrollControll(this);
}

void PinchTouchScaleController::UnRegistChildButton(Ref<ButtonController> button)
{
    if (button)
        button->UnRegistScrollControll(this);
}

void PinchTouchScaleController::OnBeginDrag(PointerEvent& event)
{
    beforeDragPosition = event.position;
}

void PinchTouchScaleController::OnDrag(PointerEvent& event)
{
    if (!isPinch)
        MovePosition(event.position - beforeDragPosition);
    // Updated during a pinch too, so that the content doesn't jump when the drag goes on with one
    // finger.
    beforeDragPosition = event.position;
}

void PinchTouchScaleController::OnEndDrag(PointerEvent& event)
{
    if (!IsSmooth || isPinch)
        return;
    // The glide starts from the movement since the last drag event, at most 10 along each axis.
    smoothMove = glm::clamp(event.position - beforeDragPosition, -LargestGlideStep, LargestGlideStep);
    MovePosition(smoothMove);
}

void PinchTouchScaleController::OnWheel(PointerEvent& event)
{
    if (!IsWheelZoom || !contentTrans || event.wheel == 0)
        return;
    const Vector2 screen(GameManager::SetupScreenWidth(), GameManager::SetupScreenHeight());
    // Turns device pixels into setup units counted from the middle of the screen. With 1000 pixels
    // for 2000 units, a pointer at 750 becomes 1500 - 1000 = 500.
    const Vector2 pointer = event.position * screen / Screen::Size() - screen / 2.0f;
    ScaleAbout(contentTrans->LocalScale().x * (1 + WheelScaleStep * event.wheel), pointer);
}

void PinchTouchScaleController::ScaleAbout(float scale, Vector2 pivot)
{
    if (!contentTrans)
        return;
    const float before = contentTrans->LocalScale().x;
    // Clamped before it is used, so that the shift below matches the scale really set; at a limit
    // the content then stays where it is.
    const float after = glm::clamp(scale, scaleMin, scaleMax);
    const Vector2 position = contentTrans->LocalPosition();
    contentTrans->SetLocalScale({after, after, contentTrans->LocalScale().z});
    // With the content at 0, a pivot of 100 and a scale going from 1 to 2, the place becomes 100 -
    // 100 * 2 = -100, and the point that was at 100 is there again. The new scale must be set
    // first, since SetPosition takes its limits from it.
    SetPosition(pivot - (pivot - position) * (after / before));
}

void PinchTouchScaleController::OnUpdate()
{
    // A step of 10 shrinks to 8, 6.4 and so on, and the glide ends after 21 frames, when the step
    // is below 0.1.
    if (IsSmooth && glm::length(smoothMove) > SmallestGlideStep) {
        MovePosition(smoothMove);
        smoothMove *= GlideDecay;
    }
    if (contentTrans)
        FollowPinch();
}

// Along an axis on which the area is smaller than the screen, the content stays in the middle.
void PinchTouchScaleController::SetPosition(Vector2 position)
{
    if (!contentTrans)
        return;
    const Vector2 screen(GameManager::SetupScreenWidth(), GameManager::SetupScreenHeight());
    const Vector2 limit = glm::max((NowScaleMoveRectSize() - screen * contentTrans->LocalScale().x) / 2.0f, 0.0f);
    contentTrans->SetLocalPosition({glm::clamp(position, -limit, limit), contentTrans->LocalPosition().z});
}

void PinchTouchScaleController::HoldWithinLimits()
{
    if (!contentTrans)
        return;
    const Vector3 scale = contentTrans->LocalScale();
    // The lower limit is applied last and so wins while the two are out of order, as when a
    // minimum of 3 is set before the old maximum of 2 is raised.
    contentTrans->SetLocalScale({glm::max(glm::min(Vector2(scale), scaleMax), scaleMin), scale.z});
    // A move by nothing, which clamps the place again, because its limits change with the scale
    // and the area.
    MovePosition({});
}

void PinchTouchScaleController::FollowPinch()
{
    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() < 2) {
        isPinch = false;
        return;
    }
    const float distance = glm::distance(touches[0].position, touches[1].position);
    if (isPinch) {
        // Measured from the start of the pinch and not from the last frame, so clamped steps don't
        // add up to an error. From scale 1 with a power of 1, fingers going from 200 to 250 pixels
        // apart give 1.5.
        SetScale(startScale + scalePower * (distance - backDist) / PixelsPerScalePower);
    } else if (touches.size() == 2) {
        // The first frame only records where the pinch starts, so the scale doesn't jump. It takes
        // exactly two fingers to start, but a third one doesn't end it.
        isPinch = true;
        startScale = contentTrans->LocalScale().x;
        backDist = distance;
    }
}

} // namespace VQX
