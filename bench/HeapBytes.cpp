/*
 * Replaces the global allocation operators so that the usable size of a block is added to one
 * atomic counter when it is handed out and taken off again when it is released.
 */
#include "HeapBytes.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {
std::atomic<int64_t> g_live{0};

void* Counted(std::size_t size) {
    // Zero bytes are asked for as one, since malloc(0) may return null, which the next line would
    // take for exhausted memory.
    void* block = std::malloc(size ? size : 1);
    if (!block) throw std::bad_alloc();
    g_live.fetch_add(static_cast<int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
    return block;
}

void Uncounted(void* block) noexcept {
    if (!block) return;
    // The size has to be read before free. It is the same measure that was added, so a block's two
    // entries cancel out.
    g_live.fetch_sub(static_cast<int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
    std::free(block);
}
}  // namespace

void* operator new(std::size_t size) { return Counted(size); }
void* operator new[](std::size_t size) { return Counted(size); }
void operator delete(void* block) noexcept { Uncounted(block); }
void operator delete[](void* block) noexcept { Uncounted(block); }
void operator delete(void* block, std::size_t) noexcept { Uncounted(block); }
void operator delete[](void* block, std::size_t) noexcept { Uncounted(block); }

namespace bench {

int64_t LiveHeapBytes() { return g_live.load(std::memory_order_relaxed); }

}  // namespace bench
