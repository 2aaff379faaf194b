#include "host/qt/Windowed.h"

#include "host/qt/DeskWindow.h"

#include "qt/FormWindows.h"
#include "qt/QtUserDriver.h"
#include "qt/WebEngineSetup.h"

#include <QApplication>
#include <QTextBrowser>

namespace deskhost {

int RunWindowed(const HostOptions& options, int argc, char** argv) {
    qtfront::PrepareWebEngine();  // the report viewer shows a browser
    QApplication application(argc, argv);
    QApplication::setApplicationName("deskhost");
    qtfront::QtUserDriver driver;
    const controls::ScopedUserDriver installed(driver);
    const qtfront::FormWindows formWindows;  // the viewer and any other form a component opens
    DeskHost host(options);
    host.MainWindow()->Frame().ObserveBusy([&driver](bool busy) { driver.Cursor().SetBusy(busy); });
    DeskWindow window(host);
    window.show();
    return QApplication::exec();
}

}  // namespace deskhost
