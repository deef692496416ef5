#pragma once

#include "engine/device/SystemInfo.h"
#include "engine/scene/Scene.h"
#include "tests/bench/FrameTimes.h"
#include "tests/bench/LiveHeap.h"
#include "tests/support/HeapInUse.h"

#include <benchmark/benchmark.h>

#include <cstdint>

// What a run of trips leaves behind, taken before the trips and reported after them, the same way by every benchmark of
// trips: objects_more; rss_mb_more, and rss_mb_more_held once the allocator has given back what it keeps of freed
// memory; heap_mb_more, what C++ code holds more; c_heap_mb_more, what every malloc holds more. Where the held resident
// size grows and c_heap_mb_more does not, the allocator keeps it; where both grow, someone holds it.
namespace VQX::Bench {

class LeftBehind {
public:
    void Report(benchmark::State& state) const
    {
        state.counters["objects_more"] = static_cast<double>(Engine::Scenes::ObjectCount() - objects);
        state.counters["rss_mb_more"] = Megabytes(Engine::SystemInfo::UsedMemory() - resident);
        state.counters["rss_mb_more_held"] = Megabytes(ResidentAfterReturningFreed() - resident);
        state.counters["heap_mb_more"] = Megabytes(LiveHeapBytes() - heap);
        state.counters["c_heap_mb_more"] = Megabytes(Engine::Testing::HeapInUseBytes() - cHeap);
    }

private:
    int objects = Engine::Scenes::ObjectCount();
    std::int64_t resident = ResidentAfterReturningFreed();
    std::int64_t heap = LiveHeapBytes();
    std::int64_t cHeap = Engine::Testing::HeapInUseBytes();
};

} // namespace VQX::Bench
