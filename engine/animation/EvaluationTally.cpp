/*
 * Keeps a tally that Note adds to only between Start and Stop, with repeats in one number and
 * different animators in a set of addresses.
 */
#include "engine/animation/EvaluationTally.h"

#include "engine/base/PerRun.h"

#include <unordered_set>

namespace Engine::EvaluationTally {
namespace {

struct Tally {
    bool isCounting = false;
    int evaluations = 0;
    std::unordered_set<const Animator*> seen; // compared only, never followed
};

Tally& Current()
{
    static PerRun<Tally> tally;
    return *tally;
}

} // namespace

void Start()
{
    Current() = {.isCounting = true};
}

Counts Read()
{
    const Tally& tally = Current();
    return {.evaluations = tally.evaluations, .animators = static_cast<int>(tally.seen.size())};
}

void Stop()
{
    // Clears the counts along with the flag, so Read has to come before Stop.
    Current() = {};
}

void Note(const Animator& animator)
{
    Tally& tally = Current();
    if (!tally.isCounting)
        return;
    ++tally.evaluations;
    tally.seen.insert(&animator);
}

} // namespace Engine::EvaluationTally
