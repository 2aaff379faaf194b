#pragma once
// Shows the hourglass pointer while it lives: the pointer is back to the default on every exit,
// failures included.

#include "controls/Screen.h"

namespace Panelkit {

class HourglassPointer {
public:
    HourglassPointer() { controls::Screen::Instance().SetMousePointer(controls::pointer::Hourglass); }
    ~HourglassPointer() { controls::Screen::Instance().SetMousePointer(controls::pointer::Default); }
    HourglassPointer(const HourglassPointer&) = delete;
    HourglassPointer& operator=(const HourglassPointer&) = delete;
};

}  // namespace Panelkit
