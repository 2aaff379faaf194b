#pragma once
// The session options set, oldest first: the newest kKept of them. Once the log is full a new
// entry overwrites the oldest in place, so fetches that switch an option twice each, all day
// long, log without allocating.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace outside {

class OptionHistory {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;
    static constexpr std::size_t kKept = 2048;

    // Inline: fetches log two switches each.
    void Add(std::string_view name, std::string_view value) {
        m_orderedCurrent = false;
        if (m_ring.size() < kKept) {
            m_ring.emplace_back(name, value);
            return;
        }
        Overwrite(m_ring[m_oldest], name, value);
        m_oldest = (m_oldest + 1) % kKept;
    }
    const Entries& OldestFirst() const;

private:
    // The entry overwritten is mostly the same switch of the same option: equal texts stay.
    static void Overwrite(std::pair<std::string, std::string>& entry, std::string_view name, std::string_view value) {
        if (entry.first != name) entry.first.assign(name);
        if (entry.second != value) entry.second.assign(value);
    }

    Entries m_ring;
    std::size_t m_oldest = 0;  // once full: the entry the next Add overwrites
    mutable Entries m_ordered;  // m_ring from its oldest entry on, made when asked for
    mutable bool m_orderedCurrent = false;
};

}  // namespace outside
