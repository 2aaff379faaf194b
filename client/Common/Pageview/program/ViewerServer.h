#pragma once
// ViewerServer: the pageview program started by the session bus for a host. It takes the
// viewer's bus name; the host's objects given to the viewer answer their outside faces here.
// It may end once the viewer is idle, after serving its first call (or when none came in time).

#include "remote/Bus.h"

#include <chrono>
#include <iosfwd>

namespace Pageview {

class ViewerServer {
public:
    ViewerServer();

    remote::Bus& Bus() { return m_bus; }
    bool MayEnd() const;
    // Without windowing there is no person to look at a window: once no host holds a viewer
    // object (released, or the host left the bus), its windows close.
    void CloseWindowsNoHostHolds();
    int RunHeadless();  // serves until it may end; returns 0
    // Serves while a person acts on the viewer by the lines of standard input (as the console
    // viewer takes them), then, once the input ends, as RunHeadless.
    int RunConsole(std::ostream& out);

private:
    static constexpr std::chrono::seconds kFirstCallWait{10};
    remote::Bus& m_bus;
    std::chrono::steady_clock::time_point m_started = std::chrono::steady_clock::now();
};

}  // namespace Pageview
