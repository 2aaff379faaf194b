#pragma once
// The enumerations published with the widget contracts; the item-selection control uses them.

#include <cstdint>

namespace Panelkit {

enum eSIZE_MODE : int32_t {
    eSIZING_MODE_CAPTION = 1,
    eSIZING_MODE_SELECTED_ITEM = 2,
    eSIZING_MODE_BROWSE = 3,
};

enum eTYPE_MODE : int32_t {
    eSIZING_MODE_WIDTH = 1,
    eSIZING_MODE_LEFT = 2,
};

enum eDIALOG_TYPE : int32_t {
    FileOpen = 0,
    FileSave = 1,
    QuorvaneSelect = 2,
};

}  // namespace Panelkit
