#include "controls/TextOrder.h"

#include "com/BytePrefix.h"

#include <algorithm>
#include <array>

namespace controls {

namespace {
unsigned ByteAt(uint64_t prefix, int shift) { return static_cast<unsigned>(prefix >> shift) & 0xFFu; }

// Fewer entries than this are cheaper to compare than to deal into buckets.
constexpr std::ptrdiff_t kDealtFrom = 64;
}  // namespace

TextOrder::TextOrder(const Collation& collation, std::size_t count) : m_collation(collation), m_count(count) {
    m_ends.reserve(count);
}

// The keys of one run of texts are of much the same length: the first one sizes the buffer for
// all (a long first text counts as a name of ordinary length), so a large run does not copy its
// keys again at every doubling.
void TextOrder::Add(std::string_view text) {
    constexpr std::size_t kLongestExpected = 128;
    m_key.clear();
    m_collation.AppendSortKey(text, m_key);
    if (m_ends.empty()) m_keys.reserve(m_count * std::min(m_key.size() + m_key.size() / 4 + 1, kLongestExpected));
    m_keys.insert(m_keys.end(), m_key.begin(), m_key.end());
    m_ends.push_back(m_keys.size());
}

std::string_view TextOrder::Key(uint32_t position) const {
    const std::size_t start = position == 0 ? 0 : m_ends[position - 1];
    return std::string_view(m_keys.data(), m_keys.size()).substr(start, m_ends[position] - start);
}

// Bytes every key begins with (node names often share a word) decide nothing: the prefixes are
// taken after them.
std::size_t TextOrder::CommonStart() const {
    if (m_ends.empty()) return 0;
    std::string_view common = Key(0);
    for (uint32_t position = 1; position < m_ends.size(); ++position) {
        const std::string_view key = Key(position);
        const auto [differ, unused] = std::ranges::mismatch(common, key.substr(0, std::min(key.size(), common.size())));
        common = common.substr(0, static_cast<std::size_t>(differ - common.begin()));
    }
    return common.size();
}

// Where the prefixes tie (zero padding cannot reverse an order), the whole keys decide, and where
// they are equal, the order the texts came in.
bool TextOrder::Less(const Entry& a, const Entry& b) const {
    const int keys = Key(a.position).compare(Key(b.position));
    return keys != 0 ? keys < 0 : a.position < b.position;
}

// By the prefixes' bytes from the first, in place (an American flag sort): a range is dealt into
// 256 buckets by one byte, then each bucket by the next, so each entry is read a few times however
// many there are, where comparing reads it about log n times. Small buckets, and buckets whose
// whole prefixes agree, are compared (prefix, then whole key, then position). No recursion: the
// buckets waiting are at most 8 levels of 256.
void TextOrder::SortEntries(std::vector<Entry>& entries) const {
    const auto less = [this](const Entry& a, const Entry& b) { return a.prefix != b.prefix ? a.prefix < b.prefix : Less(a, b); };
    struct Range {
        Entry* first;
        Entry* last;
        int shift;  // of the byte that deals this range
    };
    std::vector<Range> waiting{{entries.data(), entries.data() + entries.size(), 56}};
    while (!waiting.empty()) {
        const Range range = waiting.back();
        waiting.pop_back();
        if (range.last - range.first < kDealtFrom || range.shift < 0) {
            std::sort(range.first, range.last, less);
            continue;
        }
        std::array<std::size_t, 256> counts{};
        for (const Entry* entry = range.first; entry != range.last; ++entry) ++counts[ByteAt(entry->prefix, range.shift)];
        std::array<Entry*, 256> next, end;
        Entry* at = range.first;
        for (std::size_t b = 0; b < 256; ++b) {
            next[b] = at;
            at += counts[b];
            end[b] = at;
        }
        // Each entry taken out of place is swapped along the cycle of places it belongs to.
        for (unsigned b = 0; b < 256; ++b) {
            while (next[b] != end[b]) {
                Entry moving = *next[b];
                for (unsigned to = ByteAt(moving.prefix, range.shift); to != b; to = ByteAt(moving.prefix, range.shift))
                    std::swap(moving, *next[to]++);
                *next[b]++ = moving;
            }
        }
        for (std::size_t b = 0; b < 256; ++b)
            if (counts[b] > 1) waiting.push_back({end[b] - counts[b], end[b], range.shift - 8});
    }
}

std::vector<uint32_t> TextOrder::Sorted(bool descending) {
    const std::size_t skip = CommonStart();
    std::vector<Entry> entries;
    entries.reserve(m_ends.size());
    for (uint32_t position = 0; position < m_ends.size(); ++position)
        entries.push_back({com::BytePrefix(Key(position), skip), position});
    SortEntries(entries);
    std::vector<uint32_t> positions;
    positions.reserve(entries.size());
    if (!descending) {
        for (const Entry& entry : entries) positions.push_back(entry.position);
        return positions;
    }
    // Runs of equal keys are taken from the last to the first, each in the order it was added.
    const auto sameKey = [this](const Entry& a, const Entry& b) { return a.prefix == b.prefix && Key(a.position) == Key(b.position); };
    for (std::size_t end = entries.size(); end > 0;) {
        std::size_t start = end - 1;
        while (start > 0 && sameKey(entries[start - 1], entries[start])) --start;
        for (std::size_t i = start; i < end; ++i) positions.push_back(entries[i].position);
        end = start;
    }
    return positions;
}

}  // namespace controls
