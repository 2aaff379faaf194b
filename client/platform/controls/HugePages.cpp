/*
 * Both functions choose between a plain and an aligned block by the size alone, so freeing needs
 * the very size that was allocated. An aligned block carries its heap pointer just before its
 * start, where FreeHugePageBlock reads it back.
 */
#include "controls/HugePages.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstring>

namespace controls {

namespace {
// Where the heap block's own address is kept: just before the aligned start.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void AdviseHugePages(std::byte* block, std::size_t size) noexcept {
    // Rounds down to whole huge pages: of 5 MiB, 4 MiB are advised.
    const std::size_t whole = size / kHugePageBytes * kHugePageBytes;
    if (whole > 0) madvise(block, whole, MADV_HUGEPAGE);
}
}  // namespace

void* AllocateHugePageBlock(std::size_t size) {
    if (size < kHugePageBytes) return ::operator new(size);
    // Keeps the sum below from wrapping round to a small block.
    if (size > static_cast<std::size_t>(-1) - kHugePageBytes - kHeader) throw std::bad_alloc();
    auto* heap = static_cast<std::byte*>(::operator new(size + kHugePageBytes + kHeader));
    const auto address = reinterpret_cast<std::uintptr_t>(heap);
    // Rounds up past the header: a heap block 16 bytes below a 2 MiB boundary, with a 16-byte
    // header, starts exactly on that boundary.
    std::byte* block = heap + (((address + kHeader + kHugePageBytes - 1) & ~(kHugePageBytes - 1)) - address);
    std::memcpy(block - sizeof heap, &heap, sizeof heap);
    AdviseHugePages(block, size);
    return block;
}

void FreeHugePageBlock(void* block, std::size_t size) noexcept {
    if (size < kHugePageBytes) return ::operator delete(block);
    std::byte* heap;
    std::memcpy(&heap, static_cast<std::byte*>(block) - sizeof heap, sizeof heap);
    ::operator delete(heap);
}

}  // namespace controls
