#pragma once
// A window's place on the screen in twips (left, top, client width and height) and its text in a
// settings store, "left,top,width,height". Text that is not four whole numbers within reach (a
// corner within 2^20 pixels of the desktop's origin, a size of at least one pixel) is no place.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace controls {

struct WindowPlace {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

std::optional<WindowPlace> ParseWindowPlace(std::string_view text);
std::string TextOf(const WindowPlace& place);

}  // namespace controls
