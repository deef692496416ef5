#pragma once

// Counts the animators' evaluations while someone asks for it, whether the frame or code (`Animator::Update`) asked
// for them: a benchmark shows with it that a frame evaluates each animator once.
namespace Engine {

class Animator;

namespace EvaluationTally {

struct Counts {
    int evaluations = 0;
    int animators = 0; // how many different ones
};

// Counts from nothing until the next `Start`; `Read` gives what was counted so far.
void Start();
Counts Read();
void Stop();

// Called by every evaluation.
void Note(const Animator& animator);

} // namespace EvaluationTally
} // namespace Engine
