#pragma once
// MessageBox: the system message box, shown through the user driver; the result is the button
// pressed (mb::Ok, mb::Cancel, ...). No user driver: error NoUserDriver at once.

#include "controls/UserDriver.h"

namespace controls {

class MessageBox {
public:
    static int32_t Show(const std::string& text, int32_t style = mb::OkOnly, const std::string& title = {});
};

}  // namespace controls
