#pragma once
// A widget's geometry is its layout frame's: set in the order top, height, left, width, and read
// back as whole twips (halves go to the even neighbour).

#include "controls/Control.h"

#include "com/Variant.h"

#include <cstdint>

namespace Panelkit {

inline void ApplyGeometry(controls::Control& frame, int32_t nTop, int32_t nHeight, int32_t nLeft, int32_t nWidth) {
    frame.SetTop(static_cast<float>(nTop));
    frame.SetHeight(static_cast<float>(nHeight));
    frame.SetLeft(static_cast<float>(nLeft));
    frame.SetWidth(static_cast<float>(nWidth));
}

inline void ReadGeometry(const controls::Control& frame, int32_t& nTop, int32_t& nHeight, int32_t& nLeft,
                         int32_t& nWidth) {
    nTop = com::Variant(frame.Top()).ToLong();
    nHeight = com::Variant(frame.Height()).ToLong();
    nLeft = com::Variant(frame.Left()).ToLong();
    nWidth = com::Variant(frame.Width()).ToLong();
}

}  // namespace Panelkit
