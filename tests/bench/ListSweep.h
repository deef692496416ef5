#pragma once

#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/scene/GameObject.h"
#include "tests/driver/Driver.h"

#include <benchmark/benchmark.h>

#include <cmath>

// The long lists' benchmarks measure one thing the same way, a sweep: a frame of a recycled list scrolled from its top
// down and back, a frame a step, not drawn (the game's frame alone), and how few row objects the list keeps for its
// rows ("row_objects", against "rows").
namespace VQX::Bench {

inline constexpr float ListFrameSeconds = 1.0f / 30;
inline constexpr float ListUnitsPerFrame = 60;
inline constexpr int ListFramesPerSweep = 60;
inline constexpr int ListSweepFrames = 120;

inline void SweepList(benchmark::State& state, Journey::Driver& driver, ScrollRect& scroll, double rows)
{
    const float top = scroll.Content()->AnchoredPosition().y;
    int frame = 0;
    for (auto _ : state) {
        const int steps = ListFramesPerSweep - std::abs(frame++ % (2 * ListFramesPerSweep) - ListFramesPerSweep);
        scroll.Content()->SetAnchoredPosition({0, top + ListUnitsPerFrame * static_cast<float>(steps)});
        driver.Sleep(ListFrameSeconds);
    }
    state.counters["rows"] = rows;
    state.counters["row_objects"] = static_cast<double>(scroll.Content()->GetGameObject()->Children().size());
}

} // namespace VQX::Bench
