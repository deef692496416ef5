/*
 * Keeps a running count of the bytes held through new. The throwing, nothrow, array and aligned
 * forms all add a block's size through Counted, and every form of delete takes it off through
 * Release, so the two sides balance whichever forms a caller pairs.
 */
#include "tests/bench/LiveHeap.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

// The benchmarks' program replaces the global new and delete, which every library that it loads then calls, to count
// what they hold.
namespace {

// Atomic because threads allocate at once; relaxed updates are enough for a sum that orders no
// other memory.
std::atomic<std::int64_t> liveBytes{0};

// Counts the usable size, which can exceed the size asked for, because Release can ask for the
// same figure again. Null passes through uncounted.
void* Counted(void* block)
{
    if (block)
        liveBytes.fetch_add(static_cast<std::int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
    return block;
}

// malloc(0) may return null, which would pass for a failure, so an empty request takes one byte.
void* Allocate(std::size_t size)
{
    void* block = Counted(std::malloc(size == 0 ? 1 : size));
    if (!block)
        throw std::bad_alloc();
    return block;
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment)
{
    const auto align = static_cast<std::size_t>(alignment);
    // Rounds the size up to a multiple of the alignment: 100 bytes aligned to 64 take 128.
    void* block = Counted(std::aligned_alloc(align, (size + align - 1) / align * align));
    if (!block)
        throw std::bad_alloc();
    return block;
}

void Release(void* block) noexcept
{
    if (!block)
        return;
    // The size must be read before the block is freed.
    liveBytes.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
    std::free(block);
}

} // namespace

std::int64_t VQX::Bench::LiveHeapBytes()
{
    return liveBytes.load();
}

void* operator new(std::size_t size)
{
    return Allocate(size);
}

void* operator new[](std::size_t size)
{
    return Allocate(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return Counted(std::malloc(size == 0 ? 1 : size));
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return Counted(std::malloc(size == 0 ? 1 : size));
}

void* operator new(std::size_t size, std::align_val_t alignment)
{
    return AllocateAligned(size, alignment);
}

void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return AllocateAligned(size, alignment);
}

void operator delete(void* block) noexcept
{
    Release(block);
}

void operator delete[](void* block) noexcept
{
    Release(block);
}

// The size given is ignored: it is what was asked for, not what was counted.
void operator delete(void* block, std::size_t) noexcept
{
    Release(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    Release(block);
}

void operator delete(void* block, std::align_val_t) noexcept
{
    Release(block);
}

void operator delete[](void* block, std::align_val_t) noexcept
{
    Release(block);
}

void operator delete(void* block, std::size_t, std::align_val_t) noexcept
{
    Release(block);
}

void operator delete[](void* block, std::size_t, std::align_val_t) noexcept
{
    Release(block);
}
