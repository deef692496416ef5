#pragma once

#include <cstdint>

namespace VQX::Bench {

// The bytes that C++ code holds now through new, the game's, the engine's and the libraries' alike: the software
// device's own lists and pictures, which it allocates in C and whose amount swings by hundreds of megabytes with the
// frames it has not yet drawn, are not among them, nor is what the allocator keeps of freed memory.
std::int64_t LiveHeapBytes();

} // namespace VQX::Bench
