#pragma once

#include <cstdint>

#include <malloc.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define VANTRELL_ADDRESS_SANITIZER 1
#endif
#endif

namespace Engine::Testing {

// The bytes that every malloc of the process holds now, the game's, the software device's and the C libraries' alike,
// without what the allocator keeps of freed memory: where the resident size grows and this does not, the allocator
// keeps it; where this grows too, someone holds it. Under the sanitizer its own allocator answers, since it replaces
// the C library's, whose figures then read 0.
inline std::int64_t HeapInUseBytes()
{
#ifdef VANTRELL_ADDRESS_SANITIZER
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    // Small blocks come from the arenas; large ones are mappings of their own.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

} // namespace Engine::Testing
