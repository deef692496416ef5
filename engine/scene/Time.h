#pragma once

#include <cstdint>

// The frame clock, in seconds. It moves only between frames, by the step that the frame loop was given.
namespace Engine::Time {

inline constexpr float FixedDelta = 0.02f;

// The length of this frame, with and without the time scale.
float Delta();
float UnscaledDelta();

// The time since the start of the run, with and without the time scale.
double Elapsed();
double UnscaledElapsed();

// 0 before the first frame.
std::int64_t FrameCount();

// A new scale counts from the next frame.
float Scale();
void SetScale(float scale);

// For the frame loop.
void BeginFrame(double seconds);

} // namespace Engine::Time
