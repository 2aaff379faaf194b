/*
 * Puts the ring of logged options in order on request and keeps that copy until the next Add.
 */
#include "server/OptionHistory.h"

namespace outside {

const OptionHistory::Entries& OptionHistory::OldestFirst() const {
    if (m_oldest == 0) return m_ring;
    if (!m_orderedCurrent) {
        // With m_oldest at 3, entries 3 to 2047 come first, then 0 to 2.
        m_ordered.assign(m_ring.begin() + static_cast<std::ptrdiff_t>(m_oldest), m_ring.end());
        m_ordered.insert(m_ordered.end(), m_ring.begin(), m_ring.begin() + static_cast<std::ptrdiff_t>(m_oldest));
        m_orderedCurrent = true;
    }
    return m_ordered;
}

}  // namespace outside
