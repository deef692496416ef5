#include "engine/device/Input.h"

#include "engine/base/PerRun.h"
#include "engine/scene/Frame.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace Engine::Input {
namespace {

using Inject::Source;

// These share the number space with Mouse, -1, and the callers' fingers, so a caller must not use
// -2 or -3 for a finger of its own.
constexpr Source LeftGestureFinger = -2;
constexpr Source RightGestureFinger = -3;
constexpr float GestureHalfSpan = 200.0f;
// Keeps the two fingers from meeting or changing sides when the wheel closes the pinch.
constexpr float MinimumHalfSpan = 4.0f;
constexpr float HalfSpanPerNotch = 12.0f;
// The share of the remaining way that a pinch covers in one frame.
constexpr float PinchEasing = 0.5f;
constexpr float PinchArrivalDistance = 0.5f;

// The two fingers that the mouse is imitating.
struct Gesture {
    bool isSwipe = false;
    float halfSpan = GestureHalfSpan;
    float targetHalfSpan = GestureHalfSpan;
};

// Applies an event to the frame, or returns false if it has to wait for the next one.
using PendingEvent = std::function<bool()>;

struct State {
    State() { Frame::Join(Frame::Phase::Input, BeginFrame); }

    std::deque<PendingEvent> pending;

    std::vector<Touch> touches;
    // Both vectors must grow and shrink together, since FindTouch turns an index in one into an
    // index in the other.
    std::vector<Source> sources; // Of the touch with the same index.
    // Set by a press that finds no touch listed, and never by a gesture finger, so gestures do not
    // show as pointer presses.
    std::optional<Source> primary;
    // Emptied as the gesture ends, while its two touches stay listed until the next AgeTouches.
    // Gesture fingers without a gesture therefore mean one that is just over.
    std::optional<Gesture> gesture;
    bool multiTouch = true;
    Vector2 pointerPosition{};
    float wheel = 0;
    bool back = false;

    std::optional<Rect> textEntryArea;
    std::string typed;
    std::string composition;
    std::vector<Key> keys;
};

PerRun<State> state;

bool IsGestureFinger(Source source)
{
    return source == LeftGestureFinger || source == RightGestureFinger;
}

// The pointer holds only until a touch is added or erased.
Touch* FindTouch(Source source)
{
    const auto found = std::ranges::find(state->sources, source);
    return found == state->sources.end() ? nullptr : &state->touches[found - state->sources.begin()];
}

const Touch* PrimaryTouch()
{
    return state->primary ? FindTouch(*state->primary) : nullptr;
}

// Numbers are used again: with fingers 0 and 2 down, the next one gets 1.
int LowestFreeFingerId()
{
    int id = 0;
    while (std::ranges::count(state->touches, id, &Touch::fingerId) > 0)
        ++id;
    return id;
}

void AddTouch(Source source, Vector2 position)
{
    state->touches.push_back(
        {.fingerId = LowestFreeFingerId(), .position = position, .isGesture = IsGestureFinger(source)});
    state->sources.push_back(source);
}

void MoveTouch(Touch& touch, Vector2 position)
{
    if (position == touch.position)
        return;
    // Several moves in one frame add up: from x 10 to 14 and then to 20 gives a delta of 10.
    touch.delta += position - touch.position;
    touch.position = position;
    touch.phase = TouchPhase::Moved;
}

void AgeTouches()
{
    // This must come before the erasing. A primary whose touch is gone would stay set, and the
    // free mouse could no longer move the pointer.
    if (const Touch* primary = PrimaryTouch(); primary && primary->IsOver())
        state->primary.reset();

    // Runs backwards so that erasing does not shift the touches still to be visited.
    for (std::ptrdiff_t index = std::ssize(state->touches) - 1; index >= 0; --index) {
        Touch& touch = state->touches[index];
        if (touch.IsOver()) {
            state->touches.erase(state->touches.begin() + index);
            state->sources.erase(state->sources.begin() + index);
        } else {
            touch.phase = TouchPhase::Stationary;
            touch.delta = {};
        }
    }
}

void BeginGesture(bool isSwipe)
{
    state->gesture = Gesture{.isSwipe = isSwipe};
    AddTouch(LeftGestureFinger, state->pointerPosition - Vector2(GestureHalfSpan, 0));
    AddTouch(RightGestureFinger, state->pointerPosition + Vector2(GestureHalfSpan, 0));
}

void EndGesture()
{
    FindTouch(LeftGestureFinger)->phase = TouchPhase::Ended;
    FindTouch(RightGestureFinger)->phase = TouchPhase::Ended;
    state->gesture.reset();
}

bool CanBeginGesture()
{
    return state->multiTouch && state->touches.empty();
}

bool HasGestureJustBegun()
{
    return state->gesture && FindTouch(LeftGestureFinger)->phase == TouchPhase::Began;
}

void AdvanceGesture()
{
    if (!state->gesture || HasGestureJustBegun())
        return;

    Gesture& gesture = *state->gesture;
    const float remaining = gesture.targetHalfSpan - gesture.halfSpan;
    // A swipe's span is at its target from the start, so without the first test it would end at
    // once.
    if (!gesture.isSwipe && std::abs(remaining) < PinchArrivalDistance) {
        EndGesture();
        return;
    }
    gesture.halfSpan += remaining * PinchEasing;
    MoveTouch(*FindTouch(LeftGestureFinger), state->pointerPosition - Vector2(gesture.halfSpan, 0));
    MoveTouch(*FindTouch(RightGestureFinger), state->pointerPosition + Vector2(gesture.halfSpan, 0));
}

bool ApplyPress(Vector2 position, Source source)
{
    // A second press of a source that is still down is dropped; one that was lifted in this frame
    // waits until the old touch is gone.
    if (const Touch* touch = FindTouch(source))
        return !touch->IsOver();
    if (state->gesture && !HasGestureJustBegun())
        EndGesture();
    if (FindTouch(LeftGestureFinger))
        return false;
    // With multi-touch off, a further finger is dropped while the first is down, but waits if the
    // first has just been lifted.
    if (!state->multiTouch && !state->touches.empty())
        return !state->touches.front().IsOver();

    if (state->touches.empty()) {
        state->primary = source;
        state->pointerPosition = position;
    }
    AddTouch(source, position);
    return true;
}

bool ApplyMove(Vector2 position, Source source)
{
    if (Touch* touch = FindTouch(source)) {
        // A touch has to be seen as Began where it was pressed, so its first move waits a frame.
        if (touch->phase == TouchPhase::Began || touch->IsOver())
            return false;
        MoveTouch(*touch, position);
    }
    // With no primary the mouse moves the pointer, which also lets the gesture fingers follow it.
    if (source == state->primary.value_or(Inject::Mouse))
        state->pointerPosition = position;
    return true;
}

bool ApplyRelease(Vector2 position, Source source)
{
    // Going through ApplyMove puts a release at least one frame after its press, and keeps the
    // last stretch of movement in the delta.
    if (!ApplyMove(position, source))
        return false;
    if (Touch* touch = FindTouch(source))
        touch->phase = TouchPhase::Ended;
    return true;
}

bool ApplyCancel()
{
    // Touches that have just begun are shown once before they are canceled.
    if (std::ranges::count(state->touches, TouchPhase::Began, &Touch::phase) > 0)
        return false;
    for (Touch& touch : state->touches)
        touch.phase = TouchPhase::Canceled;
    state->gesture.reset();
    return true;
}

bool ApplyWheel(float notches)
{
    // Tested before the notches are added, because an event that waits is run again and would
    // count twice.
    if (!state->gesture && FindTouch(LeftGestureFinger))
        return false;
    state->wheel += notches;
    if (CanBeginGesture())
        BeginGesture(false);
    if (state->gesture && !state->gesture->isSwipe) {
        float& target = state->gesture->targetHalfSpan;
        // Two notches take a target of 200 to 224; twenty notches the other way would give -40 and
        // stop at 4.
        target = std::max(target + notches * HalfSpanPerNotch, MinimumHalfSpan);
    }
    return true;
}

bool ApplySwipeBegin(Vector2 position)
{
    // Unlike a press, a swipe that cannot begin is dropped, not kept waiting.
    if (CanBeginGesture()) {
        state->pointerPosition = position;
        BeginGesture(true);
    }
    return true;
}

bool ApplySwipeEnd()
{
    if (HasGestureJustBegun())
        return false;
    if (state->gesture && state->gesture->isSwipe)
        EndGesture();
    return true;
}

bool ApplyText(const std::string& text)
{
    // Text and keys in one frame would lose their order, so whichever comes second waits; ApplyKey
    // does the same in reverse.
    if (!state->keys.empty())
        return false;
    state->typed += text;
    state->composition.clear();
    return true;
}

bool ApplyKey(Key key)
{
    if (!state->typed.empty())
        return false;
    state->keys.push_back(key);
    return true;
}

} // namespace

std::span<const Touch> Touches()
{
    return state->touches;
}

int TouchCount()
{
    return static_cast<int>(state->touches.size());
}

bool MultiTouchEnabled()
{
    return state->multiTouch;
}

void SetMultiTouchEnabled(bool enabled)
{
    state->multiTouch = enabled;
}

bool PointerDown()
{
    const Touch* touch = PrimaryTouch();
    return touch && touch->phase == TouchPhase::Began;
}

bool PointerHeld()
{
    const Touch* touch = PrimaryTouch();
    return touch && !touch->IsOver();
}

bool PointerUp()
{
    // A canceled touch counts as up too.
    const Touch* touch = PrimaryTouch();
    return touch && touch->IsOver();
}

Vector2 PointerPosition()
{
    return state->pointerPosition;
}

float WheelDelta()
{
    return state->wheel;
}

bool BackPressed()
{
    return state->back;
}

void StartTextEntry(const Rect& area)
{
    state->textEntryArea = area;
}

void StopTextEntry()
{
    state->textEntryArea.reset();
    state->composition.clear();
}

bool IsTextEntryOn()
{
    return state->textEntryArea.has_value();
}

Rect TextEntryArea()
{
    return state->textEntryArea.value_or(Rect{});
}

const std::string& TypedText()
{
    return state->typed;
}

const std::string& Composition()
{
    return state->composition;
}

std::span<const Key> Keys()
{
    return state->keys;
}

void BeginFrame()
{
    // Ageing comes before the events; after them, it would turn a new Began into Stationary before
    // anyone saw it.
    AgeTouches();
    state->wheel = 0;
    state->back = false;
    state->typed.clear();
    state->keys.clear();

    while (!state->pending.empty() && state->pending.front()())
        state->pending.pop_front();
    AdvanceGesture();
}

void Inject::Press(Vector2 position, Source source)
{
    state->pending.push_back([=] { return ApplyPress(position, source); });
}

void Inject::Move(Vector2 position, Source source)
{
    state->pending.push_back([=] { return ApplyMove(position, source); });
}

void Inject::Release(Vector2 position, Source source)
{
    state->pending.push_back([=] { return ApplyRelease(position, source); });
}

void Inject::CancelTouches()
{
    state->pending.push_back(ApplyCancel);
}

void Inject::Wheel(float notches)
{
    state->pending.push_back([=] { return ApplyWheel(notches); });
}

void Inject::BeginTwoFingerSwipe(Vector2 position)
{
    state->pending.push_back([=] { return ApplySwipeBegin(position); });
}

void Inject::EndTwoFingerSwipe()
{
    state->pending.push_back(ApplySwipeEnd);
}

void Inject::Back()
{
    // A second press in the same frame finds the flag set and waits, so two presses show in two
    // frames.
    state->pending.push_back([] { return !std::exchange(state->back, true); });
}

void Inject::Text(std::string text)
{
    state->pending.push_back([text = std::move(text)] { return ApplyText(text); });
}

void Inject::Compose(std::string text)
{
    state->pending.push_back([text = std::move(text)] {
        state->composition = text;
        return true;
    });
}

void Inject::KeyPress(Key key)
{
    state->pending.push_back([=] { return ApplyKey(key); });
}

bool Inject::IsPending()
{
    return !state->pending.empty();
}

} // namespace Engine::Input
