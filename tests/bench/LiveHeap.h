#pragma once

#include <cstdint>

namespace VQX::Bench {

// The bytes that C++ code holds now through new, the game's, the engine's and the libraries' alike: the software
// device's own lists and pictures, which it allocates in C, are not among them (Engine::Testing::HeapInUseBytes counts
// every malloc), nor is what the allocator keeps of freed memory.
std::int64_t LiveHeapBytes();

} // namespace VQX::Bench
