/*
 * Turns the frame's touches and wheel movement into pointer events. State enters ProcessPointers
 * into the frame's event phase; from there each touch that is no gesture goes to FollowTouch,
 * which creates, moves, releases or cancels the Pointer kept under its finger id. The earliest
 * enabled EventSystem supplies the drag threshold, and while none is enabled the held pointers are
 * cancelled. A press that is not taken goes to the watcher, if one is set.
 */
#include "engine/canvas/events/EventSystem.h"

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/canvas/events/Dispatch.h"
#include "engine/canvas/events/Pointer.h"
#include "engine/device/Input.h"
#include "engine/scene/Frame.h"

#include <algorithm>
#include <map>

namespace Engine {

ENGINE_COMPONENT(EventSystem, "EventSystem");

namespace {

// A press held this long is logged as it ends, with where it began: a release that the window never told of leaves its
// press held, and every control but the one under it deaf, until the next release, which then shows here.
constexpr double LongHeldSeconds = 5;

void ProcessPointers();

struct State {
    State() { Frame::Join(Frame::Phase::Events, ProcessPointers); }

    std::vector<Ref<EventSystem>> enabled;
    std::map<int, Pointer> pointers;
    std::function<void(const UntakenPress&)> untakenPressWatcher;
};

PerRun<State> state;

void CancelPointer(int id)
{
    // Taken out of the map before Cancel runs, so whatever that sets off no longer finds this
    // pointer and cannot cancel it twice.
    if (auto pointer = state->pointers.extract(id))
        pointer.mapped().Cancel();
}

void ReportUntaken(const UntakenPress& press)
{
    if (state->untakenPressWatcher)
        state->untakenPressWatcher(press);
}

void PressPointer(const Touch& touch)
{
    // A finger may begin again without its last press having ended. Without this, try_emplace
    // would keep the old pointer and its old press.
    CancelPointer(touch.fingerId);
    Pointer& pointer = state->pointers.try_emplace(touch.fingerId, touch.fingerId, touch.position).first->second;
    if (!pointer.Press())
        ReportUntaken({.position = touch.position, .hit = pointer.Event().hit, .target = pointer.Event().pressTarget});
}

void LogIfLongHeld(const Pointer& pointer)
{
    if (pointer.HeldSeconds() < LongHeldSeconds)
        return;
    const PointerEvent& event = pointer.Event();
    Log::Info("** A press held {:.1f} s ended at {} {}; it began at {} {} on {}", pointer.HeldSeconds(),
              event.position.x, event.position.y, event.pressPosition.x, event.pressPosition.y,
              event.pressTarget ? event.pressTarget->Path() : "nothing");
}

void FollowTouch(const Touch& touch, float dragThreshold)
{
    if (touch.phase == TouchPhase::Began) {
        PressPointer(touch);
        return;
    }
    if (touch.phase == TouchPhase::Canceled) {
        CancelPointer(touch.fingerId);
        return;
    }

    const auto found = state->pointers.find(touch.fingerId);
    // A touch whose press was cancelled, or began while no event system was enabled, has no
    // pointer and is ignored until it begins anew.
    if (found == state->pointers.end())
        return;
    // Comes before the release too, so that a touch ends at its last position.
    found->second.Move(touch.position, dragThreshold);
    if (touch.phase != TouchPhase::Ended)
        return;
    Pointer released = std::move(state->pointers.extract(found).mapped());
    LogIfLongHeld(released);
    released.Release();
}

void TurnWheel(float notches)
{
    const Vector2 position = Input::PointerPosition();
    const RaycastHit hit = GraphicRaycaster::Foremost(position);
    // The wheel needs no Pointer: the event lives for this one call and goes to the nearest
    // handler from the hit object upwards. With nothing hit, the target is empty and Send does
    // nothing.
    PointerEvent event{.position = position, .wheel = notches, .hit = hit.object, .camera = hit.camera};
    Dispatch::Send(Dispatch::FindTarget<WheelHandler>(hit.object), &WheelHandler::OnWheel, event);
}

void ProcessPointers()
{
    // Any handler may switch the events off, so each step asks again.
    for (const Touch& touch : Input::Touches()) {
        if (touch.isGesture)
            continue;
        if (EventSystem::Current())
            FollowTouch(touch, EventSystem::Current()->DragThreshold());
        else if (touch.phase == TouchPhase::Began)
            ReportUntaken({.position = touch.position});
    }
    if (EventSystem::Current() && Input::WheelDelta() != 0)
        TurnWheel(Input::WheelDelta());
    // Starts from the front of the map each time, because a cancel may change the map. It stops
    // early if an event system is enabled meanwhile.
    while (!EventSystem::Current() && !state->pointers.empty())
        CancelPointer(state->pointers.begin()->first);
}

} // namespace

Ref<EventSystem> EventSystem::Current()
{
    return state->enabled.empty() ? Ref<EventSystem>() : state->enabled.front();
}

std::vector<RaycastHit> EventSystem::RaycastAll(Vector2 position)
{
    return GraphicRaycaster::All(position);
}

Ref<GameObject> EventSystem::HitAt(Vector2 position)
{
    return GraphicRaycaster::Foremost(position).object;
}

Ref<GameObject> EventSystem::PressTargetOf(GameObject& hit)
{
    return Dispatch::FindTarget<PressHandler>(&hit);
}

bool EventSystem::WouldTakePress(GameObject& hit)
{
    if (!Current())
        return false;
    const Ref<GameObject> target = PressTargetOf(hit);
    // An object with no press handler above it has nothing to refuse the press, so the answer is
    // true. Otherwise a single handler that declines is enough for false.
    return !target || std::ranges::all_of(EnabledComponents<PressHandler>(*target), &PressHandler::TakesPress);
}

void EventSystem::SetUntakenPressWatcher(std::function<void(const UntakenPress&)> watcher)
{
    state->untakenPressWatcher = std::move(watcher);
}

void EventSystem::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, dragThreshold);
}

void EventSystem::OnEnable()
{
    state->enabled.push_back(this);
}

void EventSystem::OnDisable()
{
    // The next system in the list takes over. If none is left, ProcessPointers cancels the held
    // pointers when it next runs.
    std::erase(state->enabled, Ref<EventSystem>(this));
}

} // namespace Engine
