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
    m_entries.reserve(count);
}

// The keys of one run of texts are of much the same length: the first one sizes the buffer for
// all (a long first text counts as a name of ordinary length), so a large run does not copy its
// keys again at every doubling.
void TextOrder::Add(std::string_view text) {
    constexpr std::size_t kLongestExpected = 128;
    const std::size_t offset = m_keys.size();
    m_collation.AppendSortKey(text, m_keys);
    const std::size_t length = m_keys.size() - offset;
    if (m_entries.empty()) m_keys.reserve(m_count * std::min(length + length / 4 + 1, kLongestExpected));
    m_entries.push_back({0, offset, length, static_cast<uint32_t>(m_entries.size())});
}

// Bytes every key begins with (node names often share a word) decide nothing: the prefixes are
// taken after them.
std::size_t TextOrder::CommonStart() const {
    if (m_entries.empty()) return 0;
    const std::string_view keys(m_keys);
    std::string_view common = keys.substr(m_entries.front().offset, m_entries.front().length);
    for (const Entry& entry : m_entries) {
        const std::string_view key = keys.substr(entry.offset, std::min(entry.length, common.size()));
        const auto [differ, unused] = std::ranges::mismatch(common, key);
        common = common.substr(0, static_cast<std::size_t>(differ - common.begin()));
    }
    return common.size();
}

// Zero padding cannot reverse an order: where the prefixes tie, the whole keys decide.
bool TextOrder::Less(const Entry& a, const Entry& b) const {
    if (a.prefix != b.prefix) return a.prefix < b.prefix;
    const std::string_view keys(m_keys);
    return keys.substr(a.offset, a.length) < keys.substr(b.offset, b.length);
}

std::vector<uint32_t> TextOrder::Sorted() {
    const std::size_t skip = CommonStart();
    const std::string_view keys(m_keys);
    for (Entry& entry : m_entries) entry.prefix = PrefixOf(keys.substr(entry.offset + skip, entry.length - skip));
    std::stable_sort(m_entries.begin(), m_entries.end(), [this](const Entry& a, const Entry& b) { return Less(a, b); });
    std::vector<uint32_t> positions;
    positions.reserve(m_entries.size());
    for (const Entry& entry : m_entries) positions.push_back(entry.position);
    return positions;
}

}  // namespace controls
