#pragma once

#include "engine/base/Math.h"

// The picture that the game draws. The window scales it to fit, whatever its own size.
namespace Engine::Screen {

constexpr int DefaultWidth = 1280;
constexpr int DefaultHeight = 720;

// Sleep time-outs with a meaning of their own.
constexpr int NeverSleep = -1;
constexpr int SystemSleepSetting = -2;

int Width();
int Height();
Vector2 Size();
// A desktop has no notches: this is the whole screen.
Rect SafeArea();
void SetResolution(int width, int height, bool fullScreen);

// The game's wish, which is only recorded: the player decides with F11.
bool FullScreen();
void SetFullScreen(bool fullScreen);

int SleepTimeout();
void SetSleepTimeout(int seconds);

} // namespace Engine::Screen
