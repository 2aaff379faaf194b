#pragma once
// Sorts texts by their bytes (the order of SQLite's BINARY collation) without reading the texts in
// most compares. The GUIDs of one list share their first bytes (the brace, often a range), so
// the eight bytes after the prefix all of them share, read big-endian, decide nearly every
// compare; only texts equal in those bytes are compared in full.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace outside {

class GuidOrder {
public:
    struct Entry {
        uint64_t key;  // set by Sort
        std::string_view text;
        std::size_t row;  // whatever the caller needs it to carry
    };

    static void Sort(std::vector<Entry>& entries);
};

}  // namespace outside
