#pragma once
// The children of a node in server order, each its GUID and type. The GUIDs lie end to end in
// one text, so a list of thousands is a few allocations, not one per child.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace outside {

class ChildList {
public:
    void Add(std::string_view guid, int32_t type) {
        m_entries.push_back({m_texts.size(), guid.size(), type});
        m_texts.append(guid);
    }
    std::size_t Size() const { return m_entries.size(); }
    // Valid while the list is not added to.
    std::string_view Guid(std::size_t index) const {
        const Entry& entry = m_entries[index];
        return std::string_view(m_texts).substr(entry.offset, entry.length);
    }
    int32_t Type(std::size_t index) const { return m_entries[index].type; }

private:
    struct Entry {
        std::size_t offset;
        std::size_t length;
        int32_t type;
    };
    std::string m_texts;
    std::vector<Entry> m_entries;
};

}  // namespace outside
