#pragma once
// The session options set, oldest first: the newest kKept of them. Once the log is full a new
// entry overwrites the oldest in place, so fetches that switch an option twice each, all day
// long, log without allocating.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace outside {

class OptionHistory {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;
    static constexpr std::size_t kKept = 2048;

    // sameName: the name is the one the Add before this one logged (the caller has compared them
    // already). Inline: fetches log two switches each.
    void Add(std::string_view name, std::string_view value, bool sameName) {
        m_orderedCurrent = false;
        if (!sameName) ++m_run;
        if (m_ring.size() < kKept) {
            m_ring.emplace_back(name, value);
            m_runs.push_back(m_run);
            return;
        }
        Overwrite(m_oldest, name, value);
        m_oldest = (m_oldest + 1) % kKept;
    }
    const Entries& OldestFirst() const;

private:
    // The entry overwritten is mostly the same switch of the same option: equal texts stay. An
    // entry logged in the current run of one name has that name already.
    void Overwrite(std::size_t at, std::string_view name, std::string_view value) {
        auto& [entryName, entryValue] = m_ring[at];
        if (m_runs[at] != m_run) {
            if (entryName != name) entryName.assign(name);
            m_runs[at] = m_run;
        }
        if (entryValue != value) entryValue.assign(value);
    }

    Entries m_ring;
    std::vector<uint64_t> m_runs;  // for each entry, the run of Adds of one name it was logged in
    uint64_t m_run = 0;
    std::size_t m_oldest = 0;  // once full: the entry the next Add overwrites
    mutable Entries m_ordered;  // m_ring from its oldest entry on, made when asked for
    mutable bool m_orderedCurrent = false;
};

}  // namespace outside
