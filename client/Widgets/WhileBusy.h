#pragma once
// Runs a long operation with the host's busy indication on, and ends it on every exit: after the
// body, or before a failure of the body goes on to the caller.

#include "WidgetErrors.h"
#include "interfaces/MainWindow.h"

#include <utility>

namespace Panelkit {

template <class Body>
void WhileBusy(const com::Ptr<ox::MainWindow>& mainWindow, Body&& body) {
    // Held: the body may make the widget let go of the main window (UnInit).
    const com::Ptr<ox::MainWindow> window = mainWindow;
    Required(window, "the main window (Init)");
    window->ShowBusy(true);
    try {
        std::forward<Body>(body)();
    } catch (...) {
        window->ShowBusy(false);
        throw;
    }
    window->ShowBusy(false);
}

}  // namespace Panelkit
