/*
 * Gives the running program one name for its windows, its desktop file and the icon lookup.
 */
#include "qt/DesktopIdentity.h"

#include <QApplication>
#include <QIcon>

namespace qtfront {

void SetDesktopIdentity(const QString& name) {
    QApplication::setApplicationName(name);
    QGuiApplication::setDesktopFileName(name);
    // The path starts from the executable's folder, not the working directory.
    const QString beside =
        QCoreApplication::applicationDirPath() + "/../share/icons/hicolor/scalable/apps/" + name + ".svg";
    QApplication::setWindowIcon(QIcon::fromTheme(name, QIcon(beside)));
}

}  // namespace qtfront
