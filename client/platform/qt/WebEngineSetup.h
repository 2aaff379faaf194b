#pragma once
// What a program does before it makes its QApplication when it may show a browser view: Qt
// WebEngine wants shared OpenGL contexts, and as root its sandbox cannot start, so only then is
// it switched off (QTWEBENGINE_DISABLE_SANDBOX=1); other users keep it.

namespace qtfront {

void PrepareWebEngine();

}  // namespace qtfront
