/*
 * Puts process-wide settings for Qt WebEngine in place; the effective user id decides about the
 * sandbox.
 */
#include "qt/WebEngineSetup.h"

#include <QCoreApplication>

#include <unistd.h>

namespace qtfront {

void PrepareWebEngine() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

}  // namespace qtfront
