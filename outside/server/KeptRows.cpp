#include "server/KeptRows.h"

#include <cstring>

namespace outside {

namespace {
constexpr std::size_t kBlockBytes = 64 * 1024;
}  // namespace

std::string_view KeptRows::Keep(std::string_view text) {
    if (text.empty()) return {};
    m_textBytes += text.size();
    char* at = nullptr;
    if (text.size() > kBlockBytes / 4) {
        // A long text gets a block of its own, placed before the last so that block's rest stays usable.
        auto own = std::make_unique<char[]>(text.size());
        at = own.get();
        m_blocks.insert(m_blocks.empty() ? m_blocks.end() : m_blocks.end() - 1, std::move(own));
    } else {
        if (text.size() > m_blockLeft) {
            m_blocks.push_back(std::make_unique<char[]>(kBlockBytes));
            m_blockLeft = kBlockBytes;
        }
        at = m_blocks.back().get() + (kBlockBytes - m_blockLeft);
        m_blockLeft -= text.size();
    }
    std::memcpy(at, text.data(), text.size());
    return {at, text.size()};
}

// A row read again replaces the one kept; what its earlier reads took stays taken.
std::size_t KeptRows::Add(const NodeRow& row, bool childless, bool fetched) {
    NodeRow kept = row;
    for (std::string_view* text : {&kept.guid, &kept.parent, &kept.name, &kept.scope, &kept.mimeType, &kept.target})
        *text = Keep(*text);
    const auto [slot, added] = m_index.try_emplace(kept.guid, m_rows.size());
    if (!added) {
        Row& existing = m_rows[slot->second];
        existing.row = kept;  // the key goes on viewing the old copy of the same GUID
        existing.childless = childless;
        return slot->second;
    }
    m_rows.push_back(Row{kept, childless, fetched});
    if (!fetched) ++m_unfetched;
    return m_rows.size() - 1;
}

void KeptRows::Reserve(std::size_t more) {
    m_rows.reserve(m_rows.size() + more);
    m_index.reserve(m_index.size() + more);
}

void KeptRows::Clear() {
    m_index.clear();
    m_rows.clear();
    m_blocks.clear();
    m_blockLeft = 0;
    m_textBytes = 0;
    m_unfetched = 0;
}

}  // namespace outside
