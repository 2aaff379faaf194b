#include "BusInput.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace Pageview {

namespace {
constexpr int kStopCheckMs = 500;  // how often the wait looks whether the viewer may end
}  // namespace

bool BusInput::WaitForInput() {
    for (;;) {
        m_bus.ProcessPending();
        if (m_stop() || !m_bus.Connected()) return false;
        const int due = m_bus.PollTimeoutMs();
        pollfd waits[2] = {{m_fd, POLLIN, 0}, {m_bus.Fd(), POLLIN, 0}};
        const int ready = ::poll(waits, 2, due < 0 ? kStopCheckMs : std::min(due, kStopCheckMs));
        if (ready < 0 && errno != EINTR) return false;
        if (ready > 0 && waits[0].revents) return true;  // a line, the end of input or an error: read says which
    }
}

BusInput::int_type BusInput::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (!WaitForInput()) return traits_type::eof();
    ssize_t got = 0;
    do got = ::read(m_fd, m_buffer.data(), m_buffer.size());
    while (got < 0 && errno == EINTR);
    if (got <= 0) return traits_type::eof();
    setg(m_buffer.data(), m_buffer.data(), m_buffer.data() + got);
    return traits_type::to_int_type(*gptr());
}

}  // namespace Pageview
