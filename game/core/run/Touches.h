#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "game/Prelude.h"

namespace Engine {
class Template;
}

// The primary pointer, whatever it is over. Positions are screen pixels from the bottom left.
namespace VQX::GameManager {

Event<Vector2>& InputEventTouchStart();
Event<Vector2>& InputEventTouchEnd();
// In every frame that the pointer is down: its position, and that of the frame before.
Event<Vector2, Vector2>& InputEventSwipe();

int InputTouchCount();

// For the hub: fills the pools of the effects that follow the pointer, and raises the events.
void InitInput(Ref<GameObject> poolParent, const Asset<Template>& touchEffect, const Asset<Template>& swipeEffect);
void UpdateInput();

} // namespace VQX::GameManager

namespace VQX::TouchUtil {

inline constexpr int NoTouch = 99;

// The first touch's `TouchPhase` as a number, or `NoTouch`.
int GetTouch();

} // namespace VQX::TouchUtil
