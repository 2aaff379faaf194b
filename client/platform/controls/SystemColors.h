#pragma once
// System colours as OLE colours (0x80000000 plus the system colour index), the ones the
// components paint with, and their everyday RGB values for views that draw them.

#include <cstdint>

namespace controls::syscolor {

inline constexpr int32_t ScrollBars = static_cast<int32_t>(0x80000000);
inline constexpr int32_t Window = static_cast<int32_t>(0x80000005);
inline constexpr int32_t WindowText = static_cast<int32_t>(0x80000008);
inline constexpr int32_t Highlight = static_cast<int32_t>(0x8000000D);
inline constexpr int32_t HighlightText = static_cast<int32_t>(0x8000000E);
inline constexpr int32_t ButtonFace = static_cast<int32_t>(0x8000000F);
inline constexpr int32_t GrayText = static_cast<int32_t>(0x80000011);
inline constexpr int32_t ButtonText = static_cast<int32_t>(0x80000012);

bool IsSystemColor(int32_t oleColor);
// The colour as 0x00BBGGRR: a system colour by its usual value, any other unchanged.
int32_t ToRgb(int32_t oleColor);

}  // namespace controls::syscolor
