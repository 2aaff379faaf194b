#pragma once
// Where a window kept from an earlier run may open now. A monitor unplugged or a smaller desktop
// can leave the kept place where no screen shows the window's title bar; such a window moves onto
// the screen nearest to it, shrunk to that screen where it is larger.

#include <QRect>

namespace qtfront {

// The frame rectangle (position and size, in pixels) to open a window at instead of `wanted`:
// `wanted` itself while a screen shows enough of its top edge to take hold of it.
QRect OnScreen(const QRect& wanted);

}  // namespace qtfront
