/*
 * Turns the raw touches into taps, swipes, flicks and pinches, which callers can poll or take by
 * callback. OnUpdate drops the fingers whose lift was already reported, runs the double-tap clock,
 * feeds the touches to Follow, lets MatchDevice drop what the device no longer has, and reports
 * last. The getters only read touchList, so a lifted finger stays readable until the next update.
 * While the component is disabled, the list and the clock stand still.
 */
#include "game/ui/toolkit/gestures/MultiTap.h"

#include "engine/base/Log.h"
#include "engine/device/Input.h"
#include "engine/scene/Time.h"
#include "game/ui/toolkit/Callback.h"

#include <algorithm>

namespace VQX {

VQX_COMPONENT(MultiTap, "VQX.MultiTap");

namespace {

constexpr float PinchPerPixel = -0.01f;

template <class Value>
void ReportUnlessZero(const std::function<void(Value)>& callback, Value value)
{
    if (value != Value{})
        CallIfSet(callback, value);
}

} // namespace

Vector3 MultiTap::GetTapPos() const
{
    return SingleFinger().pos;
}

Vector3 MultiTap::GetTap() const
{
    return SingleFinger().phase != Phase::End ? GetTapPos() : Vector3{};
}

Vector3 MultiTap::GetTapDown() const
{
    return SingleFinger().phase == Phase::Begin ? GetTapPos() : Vector3{};
}

Vector3 MultiTap::GetTapUp() const
{
    return SingleFinger().phase == Phase::End ? GetTapPos() : Vector3{};
}

Vector3 MultiTap::GetSwipe() const
{
    return SingleFinger().Diff();
}

Vector3 MultiTap::GetFlick() const
{
    const TouchInfo finger = SingleFinger();
    return finger.phase == Phase::End ? finger.pos - finger.startPos : Vector3{};
}

Vector3 MultiTap::GetSwipe2() const
{
    // A positive dot product means that the moves point less than 90 degrees apart. With one
    // finger still it is 0, which is neither a swipe here nor a pinch in GetPinch.
    if (touchList.size() != 2 || glm::dot(touchList[0].Diff(), touchList[1].Diff()) <= 0)
        return {};
    return (touchList[0].Diff() + touchList[1].Diff()) / 2.0f;
}

float MultiTap::GetPinch() const
{
    if (touchList.size() != 2 || glm::dot(touchList[0].Diff(), touchList[1].Diff()) >= 0)
        return 0;
    // Fingers 200 pixels apart that close to 180 give a spread of -20, and so a pinch of 0.2.
    const float spread =
        glm::distance(touchList[0].pos, touchList[1].pos) - glm::distance(touchList[0].oldPos, touchList[1].oldPos);
    return spread * PinchPerPixel;
}

void MultiTap::Cancel()
{
    // The double-tap clock starts only if a finger was being followed, so the repeated calls from
    // OnUpdate don't restart it. NoFinger, unlike NoFingerYet, also keeps MatchDevice from taking
    // up a finger that is still down.
    if (std::exchange(singleFuncId, NoFinger) >= 0)
        doubleTapTime = DoubleTapTime;
}

void MultiTap::Init()
{
    singleFuncId = NoFingerYet;
    CallBackSwipe = nullptr;
    CallBackSwipe2 = nullptr;
    CallBackFlick = nullptr;
    CallBackPinch = nullptr;
}

void MultiTap::OnCreate()
{
    // The setting belongs to the whole input, so its old state is kept for OnDestroy to restore.
    oldTouchEnabled = Input::MultiTouchEnabled();
    Input::SetMultiTouchEnabled(true);
}

void MultiTap::OnUpdate()
{
    if (!isEnable)
        return;
    if (touchList.empty())
        Cancel();
    std::erase_if(touchList, [](const TouchInfo& finger) { return finger.phase == Phase::End; });
    RunDoubleTapClock();
    for (const Engine::Touch& touch : Input::Touches())
        Follow(touch);
    MatchDevice();
    Report();
}

void MultiTap::OnDestroy()
{
    Init();
    Input::SetMultiTouchEnabled(oldTouchEnabled);
}

MultiTap::TouchInfo MultiTap::SingleFinger() const
{
    const auto finger = std::ranges::find(touchList, singleFuncId, &TouchInfo::id);
    return finger != touchList.end() ? *finger : TouchInfo{};
}

void MultiTap::RunDoubleTapClock()
{
    if (doubleTapTime <= 0)
        return;
    doubleTapTime = std::max(doubleTapTime - Time::Delta(), 0.0f);
    // Once the time is up, the next tap counts as a first one again.
    if (doubleTapTime == 0)
        tapCount = 0;
}

void MultiTap::Follow(const Engine::Touch& touch)
{
    const Vector3 position(touch.position, 0);
    if (touch.phase == TouchPhase::Began) {
        touchList.push_back({touch.fingerId, position, position, position, Phase::Begin});
        // Only a finger that comes down with no other in the list leads the gestures and counts as
        // a tap.
        if (touchList.size() > 1)
            return;
        singleFuncId = touch.fingerId;
        // A third tap is the first of a new pair.
        if (++tapCount > 2) {
            tapCount = 1;
            doubleTapTime = 0;
        }
        return;
    }

    const auto finger = std::ranges::find(touchList, touch.fingerId, &TouchInfo::id);
    if (finger == touchList.end())
        return;
    finger->phase = touch.IsOver() ? Phase::End : Phase::Touch;
    // A lift leaves both positions alone, so Diff still holds the last movement and a flick ends
    // at the last place followed.
    if (!touch.IsOver())
        finger->oldPos = std::exchange(finger->pos, position);
}

// Catches up with fingers that were lifted unseen.
void MultiTap::MatchDevice()
{
    const std::span<const Engine::Touch> touches = Input::Touches();
    // When the leading finger of two is gone, the other takes over here, unless Cancel was called.
    if (touches.size() == 1 && singleFuncId != touches[0].fingerId && singleFuncId != NoFinger) {
        Log::Info("* SingleChange:{} -> {}", singleFuncId, touches[0].fingerId);
        singleFuncId = touches[0].fingerId;
    }
    if (touchList.size() == touches.size())
        return;
    Log::Info("* Touch Lengsh Check:{}/{}", touchList.size(), touches.size());
    std::erase_if(touchList, [touches](const TouchInfo& finger) {
        return std::ranges::count(touches, finger.id, &Engine::Touch::fingerId) == 0;
    });
    if (touches.empty())
        Cancel();
}

void MultiTap::Report()
{
    if (touchList.size() == 1) {
        ReportUnlessZero(CallBackTap, GetTap());
        ReportUnlessZero(CallBackTapDown, GetTapDown());
        ReportUnlessZero(CallBackSwipe, GetSwipe());
        ReportUnlessZero(CallBackFlick, GetFlick());
    }
    ReportUnlessZero(CallBackSwipe2, GetSwipe2());
    ReportUnlessZero(CallBackPinch, GetPinch());
    for (const TouchInfo& finger : touchList) {
        if (finger.phase == Phase::Begin)
            CallIfSet(CallBackAllTapDown, finger.pos);
    }
}

} // namespace VQX
