#include "engine/scene/Frame.h"

#include "engine/base/Fault.h"
#include "engine/base/PerRun.h"

#include <deque>
#include <map>
#include <optional>
#include <vector>

namespace Engine::Frame {
namespace {

struct Steps {
    // Deques, since a step may make another system join while it runs.
    std::map<Phase, std::deque<std::function<void()>>> byPhase;
    std::vector<std::function<void()>> completions;
    std::optional<Phase> running;
};

PerRun<Steps> steps;

} // namespace

void Join(Phase phase, std::function<void()> step)
{
    steps->byPhase[phase].push_back(std::move(step));
}

void Post(std::function<void()> completion)
{
    steps->completions.push_back(std::move(completion));
}

void Run(Phase phase)
{
    // Each step runs guarded, so nothing leaves before the end.
    steps->running = phase;
    if (phase == Phase::Io) {
        for (const std::function<void()>& completion : std::exchange(steps->completions, {}))
            RunGuarded("completion", completion);
    }
    const auto& joined = steps->byPhase[phase];
    for (std::size_t i = 0; i < joined.size(); ++i)
        RunGuarded("frame step", joined[i]);
    steps->running.reset();
}

bool IsRunning(Phase phase)
{
    return steps->running == phase;
}

} // namespace Engine::Frame
