#pragma once
// TextOrder: the stable order of a run of texts by the collation's sort keys, the order sorted
// nodes show (how texts compare is the Collation's alone). Each key is made once, into one shared
// buffer, and entries carry eight of its bytes (after any start all the keys share) as a number,
// so a large sort moves small flat entries and seldom reads the keys themselves. Equal keys are
// ordered by position, so the sort runs in place (no second buffer) and is stable all the same.

#include "controls/Collation.h"
#include "controls/HugePages.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace controls {

class TextOrder {
public:
    TextOrder(const Collation& collation, std::size_t count);  // count: how many texts will come
    void Add(std::string_view text);
    // The positions (0-based, in the order added) of the texts from first to last, or from last
    // to first when descending; texts of equal keys keep the order they were added in either way.
    std::vector<uint32_t> Sorted(bool descending = false);

private:
    struct Entry {
        uint64_t prefix;  // eight key bytes after those all keys share, big-endian, zero-padded
        uint32_t position;
    };
    std::string_view Key(uint32_t position) const;
    std::size_t CommonStart() const;  // how many leading bytes every key shares
    bool Less(const Entry& a, const Entry& b) const;  // for entries of equal prefixes
    void SortEntries(std::vector<Entry>& entries) const;

    const Collation& m_collation;
    std::size_t m_count;  // texts expected
    std::string m_key;  // the key being made, before it joins the others
    // Written once from start to end: a large run's keys lie in huge pages, so that they are not
    // faulted in 4 KiB at a time.
    std::vector<char, HugePageAllocator<char>> m_keys;
    std::vector<std::size_t> m_ends;  // where each text's key ends in m_keys, by position
};

}  // namespace controls
