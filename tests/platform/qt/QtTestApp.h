#pragma once
// The one QApplication of the GUI tests, made before the first test and gone after the last, and
// small helpers for showing windows and letting queued work run.

#include <QWidget>

namespace qt_test {

// Shows the window and waits until it is on the (offscreen) screen.
void ShowAndWait(QWidget& window);
// A double click as the window system delivers it: press, release, the second press as a double
// click, release.
void DoubleClick(QWidget* widget, QPoint pos);
// Lets queued events run (views follow some control changes through the event loop).
void Settle();

}  // namespace qt_test
