// The programs' identity for the desktop shell: names matching their .desktop files and the icon
// drawn from the SVG beside the programs.
#include "QtTestApp.h"

#include "qt/DesktopIdentity.h"

#include <QApplication>
#include <QIcon>

#include <gtest/gtest.h>

namespace {
TEST(DesktopIdentity, each_program_names_its_desktop_file_and_shows_its_icon) {
    const QString oldName = QApplication::applicationName();
    const QIcon oldIcon = QApplication::windowIcon();
    for (const char* program : {"deskhost", "pageview"}) {
        qtfront::SetDesktopIdentity(program);
        EXPECT_EQ(QApplication::applicationName(), program);
        EXPECT_EQ(QGuiApplication::desktopFileName(), program);
        EXPECT_FALSE(QApplication::windowIcon().pixmap(32, 32).isNull()) << program;
    }
    QApplication::setApplicationName(oldName);
    QGuiApplication::setDesktopFileName({});
    QApplication::setWindowIcon(oldIcon);
}
}  // namespace
