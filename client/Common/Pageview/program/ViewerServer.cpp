#include "ViewerServer.h"

#include "BusInput.h"
#include "ConsoleFrontEnd.h"
#include "ViewerLifetime.h"
#include "frmPageview.h"

#include "RemoteFaces/RegisterOutsideFaces.h"
#include "remote/Protocol.h"

#include <istream>
#include <ostream>
#include <unistd.h>

namespace Pageview {

namespace {
constexpr int kIdleCheckMs = 500;  // how often a headless server looks whether it may end
}  // namespace

ViewerServer::ViewerServer() : m_bus(remote::Bus::Instance()) {
    RemoteFaces::RegisterOutsideFaces();
    m_bus.Serve(remote::BusNameOf("Pageview"));
}

bool ViewerServer::MayEnd() const {
    if (!m_bus.Connected()) return true;  // no host can reach it any more
    if (!ViewerIsIdle()) return false;
    return m_bus.HasServedCalls() || std::chrono::steady_clock::now() - m_started > kFirstCallWait;
}

void ViewerServer::CloseWindowsNoHostHolds() {
    if (!m_bus.LendsNothing()) return;
    for (const com::Ptr<frmPageview>& window : frmPageview::OpenWindows()) window->Form()->UserClose();
}

int ViewerServer::RunHeadless() {
    while (!MayEnd() && m_bus.Connected()) {
        m_bus.WaitAndProcess(kIdleCheckMs);
        CloseWindowsNoHostHolds();
    }
    return 0;
}

int ViewerServer::RunConsole(std::ostream& out) {
    const auto mayEnd = [this] { return MayEnd(); };
    BusInput input(STDIN_FILENO, m_bus, mayEnd);
    std::istream script(&input);
    script.tie(&out);  // what the viewer shows is out before it waits for the person
    ConsoleUserDriver driver(script, out);
    const controls::ScopedUserDriver installed(driver);
    ConsoleFrontEnd(driver, out, mayEnd).Run();
    return RunHeadless();
}

}  // namespace Pageview
