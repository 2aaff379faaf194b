#include "controls/TextOrder.h"

#include <algorithm>

namespace controls {

namespace {
uint64_t PrefixOf(std::string_view key) {
    uint64_t prefix = 0;
    for (std::size_t i = 0; i < 8; ++i) prefix = (prefix << 8) | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    return prefix;
}
}  // namespace

TextOrder::TextOrder(const Collation& collation, std::size_t count) : m_collation(collation), m_count(count) {
    m_ends.reserve(count);
}

// The keys of one run of texts are of much the same length: the first one sizes the buffer for
// all (a long first text counts as a name of ordinary length), so a large run does not copy its
// keys again at every doubling.
void TextOrder::Add(std::string_view text) {
    constexpr std::size_t kLongestExpected = 128;
    const std::size_t start = m_keys.size();
    m_collation.AppendSortKey(text, m_keys);
    if (m_ends.empty()) {
        const std::size_t length = m_keys.size() - start;
        m_keys.reserve(m_count * std::min(length + length / 4 + 1, kLongestExpected));
    }
    m_ends.push_back(m_keys.size());
}

std::string_view TextOrder::Key(uint32_t position) const {
    const std::size_t start = position == 0 ? 0 : m_ends[position - 1];
    return std::string_view(m_keys).substr(start, m_ends[position] - start);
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

std::vector<uint32_t> TextOrder::Sorted() {
    const std::size_t skip = CommonStart();
    std::vector<Entry> entries;
    entries.reserve(m_ends.size());
    for (uint32_t position = 0; position < m_ends.size(); ++position)
        entries.push_back({PrefixOf(Key(position).substr(skip)), position});
    std::sort(entries.begin(), entries.end(),
              [this](const Entry& a, const Entry& b) { return a.prefix != b.prefix ? a.prefix < b.prefix : Less(a, b); });
    std::vector<uint32_t> positions;
    positions.reserve(entries.size());
    for (const Entry& entry : entries) positions.push_back(entry.position);
    return positions;
}

}  // namespace controls
