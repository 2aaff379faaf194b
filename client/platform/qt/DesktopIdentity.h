#pragma once
// A program's identity for the desktop shell: application name, desktop file name (so the shell
// matches the program's windows to its .desktop file) and window icon. The icon comes from the
// icon theme, or else from the SVG in share/icons/hicolor beside the program's bin folder, where
// both the build tree and an installation put it.

#include <QString>

namespace qtfront {

void SetDesktopIdentity(const QString& name);  // after the application object exists

}  // namespace qtfront
