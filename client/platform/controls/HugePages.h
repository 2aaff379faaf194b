#pragma once
// Large blocks in huge pages, for a tree's node chunks and key index: a large tree then faults its
// memory in pages of 2 MiB instead of 512 faults of 4 KiB each, and its random reads miss the TLB
// far less. A block of a huge page or more starts on a huge page and its whole huge pages are
// advised as such (madvise; only a hint, which a system without them ignores). It lies in an
// operator new block one huge page larger, whose unused start and end are never touched, so they
// take no memory, though the heap counts them. Smaller blocks are ordinary operator new blocks.

#include <cstddef>
#include <new>

namespace controls {

inline constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

void* AllocateHugePageBlock(std::size_t size);
void FreeHugePageBlock(void* block, std::size_t size) noexcept;  // size: as allocated

// For containers whose large tables are read at random.
template <class T>
struct HugePageAllocator {
    using value_type = T;
    HugePageAllocator() = default;
    template <class U>
    HugePageAllocator(const HugePageAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(AllocateHugePageBlock(n * sizeof(T)));
    }
    void deallocate(T* block, std::size_t n) noexcept { FreeHugePageBlock(block, n * sizeof(T)); }
    friend bool operator==(const HugePageAllocator&, const HugePageAllocator&) noexcept { return true; }
};

}  // namespace controls
