#pragma once
// Dispatch ids of the outside gallery controls' members, called late-bound. The initialising
// members take six arguments: session, server, node, sub-object, main window, read-only flag.

#include "com/Dispatch.h"

namespace ox {

namespace resource_gallery {
inline constexpr com::DispId Prepare = 0x60030000;  // called once before the first Init
inline constexpr com::DispId Init = 0x60030001;
inline constexpr com::DispId UnInit = 0x60030002;
}  // namespace resource_gallery

namespace control_gallery {
inline constexpr com::DispId Init = 0x60030000;
inline constexpr com::DispId UnInit = 0x60030001;
}  // namespace control_gallery

}  // namespace ox
