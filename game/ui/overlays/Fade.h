#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"

namespace Engine {
class Canvas;
}

namespace VQX {
class FadeCtrl;
}

// The colour laid over the whole screen. Fades run on scaled time. One that is asked for during another is dropped,
// and without the first scene they all do nothing.
namespace VQX::GameManager {

Ref<FadeCtrl> Fade();
Ref<Canvas> FadeCanvas();

Task FadeStart(float time, Color col, int pattern = 0);
// The same, for callers that do not wait.
void FadeStartEx(float time, Color col, int pattern = 0);
// From black, and to black.
Task FadeIn(float time);
Task FadeOut(float time);
bool IsFadeRunning();

// For the hub's start: finds the object "System_FadeCanvas".
void InitFade();

} // namespace VQX::GameManager
