#include "engine/scene/Time.h"

#include "engine/base/PerRun.h"

#include <algorithm>

namespace Engine::Time {
namespace {

// After a hitch, scaled time moves on by no more than this, so that nothing on screen jumps to its end.
constexpr double LongestDelta = 1.0 / 3;

struct Clock {
    double delta = 0;
    double unscaledDelta = 0;
    double elapsed = 0;
    double unscaledElapsed = 0;
    std::int64_t frameCount = 0;
    float scale = 1;
};

PerRun<Clock> clock;

} // namespace

float Delta()
{
    return static_cast<float>(clock->delta);
}

float UnscaledDelta()
{
    return static_cast<float>(clock->unscaledDelta);
}

double Elapsed()
{
    return clock->elapsed;
}

double UnscaledElapsed()
{
    return clock->unscaledElapsed;
}

std::int64_t FrameCount()
{
    return clock->frameCount;
}

float Scale()
{
    return clock->scale;
}

void SetScale(float scale)
{
    clock->scale = std::max(0.0f, scale);
}

void BeginFrame(double seconds)
{
    clock->unscaledDelta = seconds;
    clock->delta = std::min(seconds, LongestDelta) * clock->scale;
    clock->unscaledElapsed += clock->unscaledDelta;
    clock->elapsed += clock->delta;
    ++clock->frameCount;
}

} // namespace Engine::Time
