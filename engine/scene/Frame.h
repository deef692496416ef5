#pragma once

#include <functional>

// Where the engine's systems join the frame. A frame runs:
//
//     Io, Input, Events, start hooks, fixed steps, update hooks, waiting tasks, Animation, after-animation hooks,
//     late hooks, Posed, Layout, Draw, end-of-frame tasks, destruction, End
//
// In Posed, every object stands where the frame draws it, before the canvases are laid out.
namespace Engine::Frame {

enum class Phase { Io, Input, Events, Animation, Posed, Layout, Draw, End };

// Calls `step` in that phase of every frame for the rest of the run. A system does this when its PerRun state is made.
void Join(Phase phase, std::function<void()> step);

// Calls `completion` once, in the next frame's Io phase, in the order of posting.
void Post(std::function<void()> completion);

// For the frame loop.
void Run(Phase phase);

// Whether the frame loop is in that phase now.
bool IsRunning(Phase phase);

} // namespace Engine::Frame
