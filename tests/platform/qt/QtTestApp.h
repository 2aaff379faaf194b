#pragma once
// The one QApplication of the GUI tests, made before the first test and gone after the last, and
// small helpers for showing windows and letting queued work run.

#include <QWidget>

#include <functional>

namespace qt_test {

// Shows the window and waits until it is on the (offscreen) screen.
void ShowAndWait(QWidget& window);
// A double click as the window system delivers it: press, release, the second press as a double
// click, release.
void DoubleClick(QWidget* widget, QPoint pos);
// Acts on the next modal window once it is up (a dialog's own event loop is running then).
void WhenModal(std::function<void(QWidget*)> act);
// Lets queued events run (views follow some control changes through the event loop).
void Settle();

}  // namespace qt_test
