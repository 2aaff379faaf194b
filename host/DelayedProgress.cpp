/*
 * Drops progress reports until one arrives at or after the due time, then passes on that one and
 * the rest.
 */
#include "host/DelayedProgress.h"

namespace deskhost {

// m_due calls the member m_clock, as the parameter is already moved from, so m_clock must stay
// declared before it.
DelayedProgress::DelayedProgress(Sink sink, std::chrono::milliseconds delay, Clock clock)
    : m_sink(std::move(sink)), m_clock(std::move(clock)), m_due(m_clock() + delay) {}

void DelayedProgress::operator()(int percent) {
    if (!m_shown && m_clock() < m_due) return;
    m_shown = true;
    m_sink(percent);
}

}  // namespace deskhost
