#pragma once
// BusInput: the person's action lines on a file descriptor (standard input) for a viewer that
// serves hosts at the same time: while it waits for the next line it serves the bus, so a host's
// calls (and the answers to the viewer's own calls) are not held up by a person who is thinking.
// Reading ends when the input ends or when `stop` says the viewer may end.

#include "remote/Bus.h"

#include <array>
#include <functional>
#include <streambuf>

namespace Pageview {

class BusInput final : public std::streambuf {
public:
    BusInput(int fd, remote::Bus& bus, std::function<bool()> stop) : m_fd(fd), m_bus(bus), m_stop(std::move(stop)) {}

protected:
    int_type underflow() override;

private:
    bool WaitForInput();  // false when reading is to end

    int m_fd;
    remote::Bus& m_bus;
    std::function<bool()> m_stop;
    std::array<char, 4096> m_buffer{};
};

}  // namespace Pageview
