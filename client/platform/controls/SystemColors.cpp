/*
 * Turns OLE colours into plain RGB numbers through a small table of system colours.
 */
#include "controls/SystemColors.h"

#include <array>

namespace controls::syscolor {

namespace {
struct Entry {
    int32_t color;
    int32_t rgb;  // 0x00BBGGRR
};
// The bytes run blue, green, red: Highlight, 0xD77800, is blue 0xD7, green 0x78, red 0.
constexpr std::array kColors{
    Entry{ScrollBars, 0xC8C8C8}, Entry{Window, 0xFFFFFF},        Entry{WindowText, 0x000000},
    Entry{Highlight, 0xD77800},  Entry{HighlightText, 0xFFFFFF}, Entry{ButtonFace, 0xF0F0F0},
    Entry{GrayText, 0x6D6D6D},   Entry{ButtonText, 0x000000},
};
}  // namespace

bool IsSystemColor(int32_t oleColor) { return (static_cast<uint32_t>(oleColor) & 0x80000000u) != 0; }

int32_t ToRgb(int32_t oleColor) {
    for (const Entry& entry : kColors)
        if (entry.color == oleColor) return entry.rgb;
    // A system colour without a table entry comes out black; 0x0000FF passes through as it is.
    return IsSystemColor(oleColor) ? 0 : oleColor;
}

}  // namespace controls::syscolor
