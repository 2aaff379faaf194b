#pragma once
// The rows of children read ahead in one query, by GUID, with whether each has children of its
// own. The store keeps them only while they are what the database holds.

#include "server/NodeRecord.h"

#include <absl/container/flat_hash_map.h>

#include <cstddef>
#include <deque>
#include <string_view>

namespace outside {

class KeptRows {
public:
    struct Row {
        NodeRecord record;
        bool childless = false;
        bool fetched = false;       // the first fetch took it
        bool childrenRead = false;  // the first child list read took it
    };

    Row* Find(std::string_view guid) {
        const auto found = m_index.find(guid);
        return found == m_index.end() ? nullptr : found->second;
    }
    // fetched: a fetch took it already (a row read by GUID).
    void Add(NodeRecord record, bool childless, bool fetched = false);
    bool Empty() const { return m_rows.empty(); }
    std::size_t Size() const { return m_rows.size(); }
    void Clear() {
        m_index.clear();
        m_rows.clear();
    }

private:
    std::deque<Row> m_rows;  // never moves a row, so the index may point into them
    absl::flat_hash_map<std::string_view, Row*> m_index;
};

}  // namespace outside
