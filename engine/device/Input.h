#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <span>
#include <string>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen, as it is in this frame. A lifted finger is still listed in the frame that it is lifted.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{};
    Vector2 delta{};
    // One of the two fingers that stand in for the wheel or a right drag. They move views and press nothing.
    bool isGesture = false;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// The keys that edit text.
enum class Key { Backspace, Delete, Left, Right, Up, Down, Home, End, Enter };

// What the player does in this frame. Positions are screen pixels, counted from the bottom left corner.
namespace Input {

// The left mouse button is a finger too.
std::span<const Touch> Touches();
int TouchCount();
bool MultiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);

// The primary pointer: the left mouse button, or the finger that came down first.
bool PointerDown();
bool PointerHeld();
bool PointerUp();
Vector2 PointerPosition();

// Notches turned in this frame; positive away from the player.
float WheelDelta();
bool BackPressed();

// While text entry is on, the input method is open beside `area`. One frame brings either text or keys, never both.
void StartTextEntry(const Rect& area);
void StopTextEntry();
bool IsTextEntryOn();
Rect TextEntryArea();
const std::string& TypedText();
// What the input method is still converting.
const std::string& Composition();
std::span<const Key> Keys();

// Takes the waiting events into the new frame. It runs by itself in the frame's input phase.
void BeginFrame();

// The way in for the window, for tests and for journeys alike. Events show from the next frame on, in order; those
// that one frame cannot tell apart, such as a press and its release, are spread over several.
namespace Inject {

// Tells apart the things that point: the mouse, or a finger by any number of the caller's choice.
using Source = std::int64_t;
constexpr Source Mouse = -1;

void Press(Vector2 position, Source source = Mouse);
void Move(Vector2 position, Source source = Mouse);
void Release(Vector2 position, Source source = Mouse);
void CancelTouches();

// Shows as two fingers that spread (positive) or close around the pointer.
void Wheel(float notches);
// Shows as two fingers that follow the mouse.
void BeginTwoFingerSwipe(Vector2 position);
void EndTwoFingerSwipe();

void Back();
void Text(std::string text);
void Compose(std::string text);
void KeyPress(Key key);

// True while injected events are waiting for their frame.
bool IsPending();

} // namespace Inject
} // namespace Input
} // namespace Engine
