#include "server/KeptRows.h"

#include <cstring>

namespace outside {

namespace {
constexpr std::size_t kBlockBytes = 64 * 1024;
}  // namespace

char* KeptRows::Room(std::size_t bytes) {
    if (bytes > kBlockBytes / 4) {
        // A long row gets a block of its own, placed before the last so that block's rest stays usable.
        auto own = std::make_unique<char[]>(bytes);
        char* at = own.get();
        m_blocks.insert(m_blocks.empty() ? m_blocks.end() : m_blocks.end() - 1, std::move(own));
        return at;
    }
    if (bytes > m_blockLeft) {
        m_blocks.push_back(std::make_unique<char[]>(kBlockBytes));
        m_blockLeft = kBlockBytes;
    }
    char* at = m_blocks.back().get() + (kBlockBytes - m_blockLeft);
    m_blockLeft -= bytes;
    return at;
}

// The row's texts go end to end into one place: one look for room per row, not one per text.
void KeptRows::Keep(NodeRow& row) {
    std::string_view* const texts[] = {&row.guid, &row.parent, &row.name, &row.scope, &row.mimeType, &row.target};
    std::size_t bytes = 0;
    for (const std::string_view* text : texts) bytes += text->size();
    if (bytes == 0) return;
    m_textBytes += bytes;
    char* at = Room(bytes);
    for (std::string_view* text : texts) {
        if (text->empty()) continue;
        std::memcpy(at, text->data(), text->size());
        *text = {at, text->size()};
        at += text->size();
    }
}

// A row read again replaces the one kept; what its earlier reads took stays taken.
std::size_t KeptRows::Add(const NodeRow& row, bool childless, bool fetched) {
    NodeRow kept = row;
    Keep(kept);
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
