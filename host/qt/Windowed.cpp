#include "host/qt/Windowed.h"

#include "host/DelayedProgress.h"
#include "host/qt/DeskWindow.h"

#include "remote/Bus.h"

#include "qt/BusPump.h"
#include "qt/DesktopIdentity.h"
#include "qt/FormWindows.h"
#include "qt/QtUserDriver.h"
#include "qt/WebEngineSetup.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTextBrowser>

#include <iostream>
#include <memory>

namespace deskhost {

namespace {
// The report viewer runs in a process of its own and calls back into the host's objects (error
// records, the server) whenever its window is used: the host's event loop serves those calls.
// Without a session bus there is no viewer to serve; Report then shows why it cannot open one.
std::unique_ptr<qtfront::BusPump> ServeViewerCalls() {
    try {
        remote::Bus& bus = remote::Bus::Instance();
        const auto serve = [&bus] {
            bus.ProcessPending();
            return bus.Connected();
        };
        return std::make_unique<qtfront::BusPump>(bus.Fd(), serve, [&bus] { return bus.PollTimeoutMs(); });
    } catch (const com::Error&) {
        return nullptr;
    }
}

// A long import shows its progress in a window of its own before the main window opens; a quick
// one opens none.
outside::ContentServer::ImportProgress ImportProgressBar() {
    auto window = std::make_shared<std::unique_ptr<QProgressDialog>>();
    auto delayed = std::make_shared<DelayedProgress>([window](int percent) {
        if (!*window) {
            *window = std::make_unique<QProgressDialog>(QObject::tr("Importing the site..."), QString(), 0, 100);
            (*window)->setWindowTitle(QApplication::applicationName());
            (*window)->setCancelButton(nullptr);
            (*window)->setWindowModality(Qt::ApplicationModal);
            (*window)->setMinimumDuration(0);
        }
        (*window)->setValue(percent);  // modal: shows the window and paints it
        if (percent == 100) window->reset();
    });
    return [delayed](int percent) { (*delayed)(percent); };
}
// A person who started the program from a menu sees no standard error: the reason it cannot start
// (a bad --site, an unusable database) is shown in a message box as well.
void ShowStartupFailure(const std::exception& failure) {
    const std::string text = com::Error::From(failure).Description();
    std::cerr << "deskhost: " << text << '\n';
    QMessageBox::critical(nullptr, QApplication::applicationName(),
                          QObject::tr("deskhost cannot start:") + "\n\n" + QString::fromStdString(text));
}
}  // namespace

int RunWindowed(const HostOptions& options, int argc, char** argv) {
    qtfront::PrepareWebEngine();  // the report viewer shows a browser
    QApplication application(argc, argv);
    qtfront::SetDesktopIdentity("deskhost");
    qtfront::QtUserDriver driver;
    const controls::ScopedUserDriver installed(driver);
    const qtfront::FormWindows formWindows;  // the viewer and any other form a component opens
    const std::unique_ptr<qtfront::BusPump> viewerCalls = ServeViewerCalls();
    std::unique_ptr<DeskHost> host;
    try {
        host = std::make_unique<DeskHost>(options, ImportProgressBar());
    } catch (const std::exception& failure) {
        ShowStartupFailure(failure);
        return 2;
    }
    host->MainWindow()->Frame().ObserveBusy([&driver](bool busy) { driver.Cursor().SetBusy(busy); });
    DeskWindow window(*host);
    // Whenever the event loop waits for the person; the window's going ends it before the host's.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &window,
                     [&host] { host->Idle(); });
    window.show();
    return QApplication::exec();
}

}  // namespace deskhost
