#pragma once
// Sorts texts by their bytes (the order of SQLite's BINARY collation) mostly without reading the
// texts. The GUIDs of one list share their first bytes (the brace, often a range), so the eight
// bytes after the prefix all of them share, read big-endian, order nearly all of them: a radix
// sort on that number, then only texts alike in those bytes are compared in full.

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
