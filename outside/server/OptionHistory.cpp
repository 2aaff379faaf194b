#include "server/OptionHistory.h"

namespace outside {

void OptionHistory::Add(std::string_view name, std::string_view value) {
    m_orderedCurrent = false;
    if (m_ring.size() < kKept) {
        m_ring.emplace_back(name, value);
        return;
    }
    // The entry overwritten is mostly the same switch of the same option: equal texts stay.
    auto& entry = m_ring[m_oldest];
    if (entry.first != name) entry.first.assign(name);
    if (entry.second != value) entry.second.assign(value);
    m_oldest = (m_oldest + 1) % kKept;
}

const OptionHistory::Entries& OptionHistory::OldestFirst() const {
    if (m_oldest == 0) return m_ring;
    if (!m_orderedCurrent) {
        m_ordered.assign(m_ring.begin() + static_cast<std::ptrdiff_t>(m_oldest), m_ring.end());
        m_ordered.insert(m_ordered.end(), m_ring.begin(), m_ring.begin() + static_cast<std::ptrdiff_t>(m_oldest));
        m_orderedCurrent = true;
    }
    return m_ordered;
}

}  // namespace outside
