#include "server/KeptRows.h"

#include <utility>

namespace outside {

// A row read again replaces the one kept; what its earlier reads took stays taken.
void KeptRows::Add(NodeRecord record, bool childless, bool fetched) {
    if (const auto found = m_index.find(record.guid); found != m_index.end()) {
        Row* kept = found->second;
        m_index.erase(found);  // its key views the text about to be replaced
        kept->record = std::move(record);
        kept->childless = childless;
        m_index.emplace(kept->record.guid, kept);
        return;
    }
    Row& row = m_rows.emplace_back(Row{std::move(record), childless, fetched});
    m_index.emplace(row.record.guid, &row);
}

}  // namespace outside
