/*
 * Sets up a Qt application and runs the viewer in its event loop. Run and Serve differ in what
 * feeds the loop: Run opens a report through show, while Serve pumps the bus so that hosts can
 * open viewers. Both end in RunViewer, which needs the application to exist already and checks
 * before each wait of the loop whether the program may end.
 */
#include "QtFrontEnd.h"

#include "QtViewerWindows.h"
#include "ViewerLifetime.h"
#include "ViewerServer.h"

#include "qt/BusPump.h"
#include "qt/DesktopIdentity.h"
#include "qt/QtUserDriver.h"
#include "qt/WebEngineSetup.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <array>

namespace Pageview::QtFrontEnd {

namespace {
constexpr std::array<const char*, 3> kWindowPlaces{"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
}  // namespace

// A variable that is set but empty counts as not set.
bool CanShowWindows() {
    return std::ranges::any_of(kWindowPlaces, [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
}

int Run(char* programName, const std::function<void()>& show) {
    qtfront::PrepareWebEngine();
    // QApplication keeps references to argc and argv, so both must outlive it; as locals declared
    // before it they do.
    int argc = 1;
    char* argv[] = {programName, nullptr};
    QApplication application(argc, argv);
    qtfront::SetDesktopIdentity("pageview");
    return RunViewer(show);
}

int Serve(char* programName, ViewerServer& server) {
    qtfront::PrepareWebEngine();
    int argc = 1;
    char* argv[] = {programName, nullptr};
    QApplication application(argc, argv);
    qtfront::SetDesktopIdentity("pageview");
    remote::Bus& bus = server.Bus();
    const auto serve = [&bus] {
        bus.ProcessPending();
        return bus.Connected();
    };
    qtfront::BusPump pump(bus.Fd(), serve, [&bus] { return bus.PollTimeoutMs(); });
    // It has no handler: its timeout wakes the loop each second, so the end check runs again and
    // can notice that the time allowed for a first call has passed.
    QTimer firstCallWait;  // ends a server no host asked anything of
    firstCallWait.start(1000);
    return RunViewer([] {}, [&server] { return server.MayEnd(); });
}

int RunViewer(const std::function<void()>& show, const std::function<bool()>& mayEnd) {
    qtfront::QtUserDriver driver;
    const controls::ScopedUserDriver installed(driver);
    // The viewer decides when the program ends: its windows and the references to its objects.
    QApplication::setQuitOnLastWindowClosed(false);
    QtViewerWindows windows;
    show();
    windows.Sync();
    // This is connected after the handler made by windows, and Qt calls handlers in connection
    // order, so the windows are brought up to date before the end check.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &windows, [&mayEnd] {
        if (mayEnd ? mayEnd() : ViewerIsIdle()) QCoreApplication::exit(0);
    });
    return QCoreApplication::exec();
}

}  // namespace Pageview::QtFrontEnd
