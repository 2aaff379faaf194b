#pragma once
// The rows of nodes the store keeps while they are what the database holds, by GUID: children
// read ahead in one query, with whether each has children of its own, and rows read by GUID.
// Their texts lie end to end in large blocks, so keeping a row allocates nothing of its own.

#include "server/NodeRecord.h"

#include <absl/container/flat_hash_map.h>
#include <absl/hash/hash.h>
#include <absl/strings/string_view.h>

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace outside {

class KeptRows {
public:
    struct Row {
        NodeRow row;  // its texts in the blocks
        bool childless = false;
        bool fetched = false;       // the first fetch took it (TakeFetch)
        bool childrenRead = false;  // the first child list read took it
    };

    // Valid until the next Add or Clear.
    Row* Find(std::string_view guid) {
        const auto found = m_index.find(guid);
        return found == m_index.end() ? nullptr : &m_rows[found->second];
    }
    Row& At(std::size_t index) { return m_rows[index]; }
    // fetched: a fetch took it already (a row read by GUID). The texts are copied. Gives the
    // row's index, for At.
    std::size_t Add(const NodeRow& row, bool childless, bool fetched = false);
    // Whether a fetch took the row before; it has now.
    bool TakeFetch(Row& row) {
        if (row.fetched) return true;
        row.fetched = true;
        --m_unfetched;
        return false;
    }
    std::size_t Unfetched() const { return m_unfetched; }  // rows no fetch took yet
    void Reserve(std::size_t more);  // rows about to be added
    bool Empty() const { return m_rows.empty(); }
    std::size_t Size() const { return m_rows.size(); }
    std::size_t TextBytes() const { return m_textBytes; }  // a row read again keeps its old texts too
    void Clear();

private:
    void Keep(NodeRow& row);  // its texts copied into the blocks, and viewed there
    char* Room(std::size_t bytes);

    // absl here is built without std::string_view as its own, so it would hash a std::string_view
    // through std::hash, at three times the cost of its own string hash.
    struct ViewHash {
        std::size_t operator()(std::string_view text) const {
            return absl::Hash<absl::string_view>{}(absl::string_view(text.data(), text.size()));
        }
    };

    std::vector<Row> m_rows;
    absl::flat_hash_map<std::string_view, std::size_t, ViewHash> m_index;  // keys view the blocks
    std::vector<std::unique_ptr<char[]>> m_blocks;
    std::size_t m_blockLeft = 0;  // unused bytes at the end of the last block
    std::size_t m_textBytes = 0;
    std::size_t m_unfetched = 0;
};

}  // namespace outside
