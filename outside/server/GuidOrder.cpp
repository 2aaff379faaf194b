/*
 * Sorts entries in three steps: find the prefix all texts share, build a number from the bytes
 * after it and radix sort by that number, then compare whole texts where numbers are equal. The
 * texts are viewed, not copied, so their storage must outlive the sort. Entries with equal texts
 * may end up in either order.
 */
#include "server/GuidOrder.h"

#include "com/BytePrefix.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace outside {

namespace {
// Needs at least one entry, as it measures against the first. For "{AB1", "{AB2" and "{AC1" the
// length goes from 4 to 3 to 2.
std::size_t SharedPrefix(const std::vector<GuidOrder::Entry>& entries) {
    const std::string_view first = entries.front().text;
    std::size_t shared = first.size();
    for (const GuidOrder::Entry& entry : entries) {
        if (entry.text.size() >= shared && std::memcmp(entry.text.data(), first.data(), shared) == 0) continue;
        const std::size_t most = std::min(shared, entry.text.size());
        shared = static_cast<std::size_t>(std::mismatch(first.begin(), first.begin() + most, entry.text.begin()).first -
                                          first.begin());
    }
    return shared;
}

// Least significant byte first, each pass stable; a byte all keys have alike needs no pass.
void RadixSortByKey(std::vector<GuidOrder::Entry>& entries) {
    // One read of the entries counts all eight byte positions. The counts do not depend on the
    // order of the entries, so they stay right while the passes rearrange them.
    std::array<std::array<std::size_t, 256>, 8> counts{};
    for (const GuidOrder::Entry& entry : entries)
        for (std::size_t byte = 0; byte < 8; ++byte) ++counts[byte][(entry.key >> (8 * byte)) & 0xFF];
    std::vector<GuidOrder::Entry> sorted(entries.size());
    for (std::size_t byte = 0; byte < 8; ++byte) {
        std::array<std::size_t, 256>& count = counts[byte];
        if (std::find(count.begin(), count.end(), entries.size()) != count.end()) continue;
        std::size_t next = 0;
        // Turns counts into starting places: counts of 2, 0 and 3 become 0, 2 and 2.
        for (std::size_t& place : count) next += std::exchange(place, next);
        for (const GuidOrder::Entry& entry : entries) sorted[count[(entry.key >> (8 * byte)) & 0xFF]++] = entry;
        entries.swap(sorted);
    }
}
}  // namespace

void GuidOrder::Sort(std::vector<Entry>& entries) {
    if (entries.empty()) return;
    const std::size_t shared = SharedPrefix(entries);
    for (Entry& entry : entries) entry.key = com::BytePrefix(entry.text, shared);
    RadixSortByKey(entries);
    // Texts alike in the key's bytes are put in order by the rest of them.
    for (auto run = entries.begin(); run != entries.end();) {
        const auto end = std::find_if(run, entries.end(), [&](const Entry& entry) { return entry.key != run->key; });
        if (end - run > 1) std::sort(run, end, [](const Entry& a, const Entry& b) { return a.text < b.text; });
        run = end;
    }
}

}  // namespace outside
