/*
 * Holds the picture's size and the game's wishes about full screen and sleep in one state for the
 * run. The setters act on nothing themselves.
 */
#include "engine/device/Screen.h"

#include "engine/base/PerRun.h"

#include <algorithm>

namespace Engine::Screen {
namespace {

struct State {
    int width = DefaultWidth;
    int height = DefaultHeight;
    bool fullScreen = false;
    int sleepTimeout = SystemSleepSetting;
};

PerRun<State> state;

} // namespace

int Width()
{
    return state->width;
}

int Height()
{
    return state->height;
}

Vector2 Size()
{
    return {state->width, state->height};
}

Rect SafeArea()
{
    return {0, 0, Size().x, Size().y};
}

void SetResolution(int width, int height, bool fullScreen)
{
    // At least one pixel each way, since Window divides by this size: a request for 0 by 0 is kept
    // as 1 by 1.
    state->width = std::max(width, 1);
    state->height = std::max(height, 1);
    state->fullScreen = fullScreen;
}

bool FullScreen()
{
    return state->fullScreen;
}

void SetFullScreen(bool fullScreen)
{
    state->fullScreen = fullScreen;
}

int SleepTimeout()
{
    return state->sleepTimeout;
}

void SetSleepTimeout(int seconds)
{
    state->sleepTimeout = seconds;
}

} // namespace Engine::Screen
