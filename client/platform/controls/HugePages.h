#pragma once
// Asks the kernel to back the whole 2 MiB pages inside a large block of ours with huge pages
// (where the system lets a program ask): a large tree then faults its nodes in a page of 2 MiB at
// a time instead of 512 faults of 4 KiB, and walking it in text order misses the TLB far less.
// Only a hint: the block's contents and lifetime are unchanged, and a refusal changes nothing.

#include <cstddef>

namespace controls {

inline constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

void AdviseHugePages(void* block, std::size_t size) noexcept;

}  // namespace controls
