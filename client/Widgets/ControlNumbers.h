#pragma once
// Numbers the widgets give their child controls: mouse buttons as the mouse events number them (a
// button state adds them up), the manual drop mode that makes a control raise drop events, the
// z-order positions and the borderless text box of the empty message.

#include <cstdint>

namespace Panelkit {

inline constexpr int16_t kLeftButton = 1;
inline constexpr int16_t kRightButton = 2;
inline constexpr int16_t kManualDrop = 1;
inline constexpr int16_t kFront = 0;
inline constexpr int16_t kBack = 1;
inline constexpr int16_t kNoBorder = 0;

}  // namespace Panelkit
