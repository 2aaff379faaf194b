/*
 * Converts a window's place to and from its settings text. A place within the limits survives the
 * round trip unchanged, and other text yields nothing rather than a partly filled place.
 */
#include "controls/WindowPlace.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace controls {

namespace {
// 15 twips a pixel times 2^20 pixels, 15728640 twips.
constexpr int32_t kFarthest = 15 << 20;  // twips from the desktop's origin; farther is no place
constexpr int32_t kSmallest = 15;        // a window at least a pixel wide and high
}  // namespace

std::optional<WindowPlace> ParseWindowPlace(std::string_view text) {
    std::array<int32_t, 4> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The last part takes all the remaining text, so "1,2,300,400,5" fails: parsing "400,5"
        // stops at the comma, short of the end.
        const std::size_t comma = i + 1 < values.size() ? text.find(',') : text.size();
        if (comma == std::string_view::npos) return std::nullopt;
        const std::string_view part = text.substr(0, comma);
        const auto [end, failure] = std::from_chars(part.data(), part.data() + part.size(), values[i]);
        if (failure != std::errc() || end != part.data() + part.size()) return std::nullopt;
        if (values[i] < (i < 2 ? -kFarthest : kSmallest) || values[i] > kFarthest) return std::nullopt;
        // After the last part comma + 1 is one past the end, which remove_prefix does not allow.
        text.remove_prefix(std::min(text.size(), comma + 1));
    }
    return WindowPlace{values[0], values[1], values[2], values[3]};
}

std::string TextOf(const WindowPlace& place) {
    return std::to_string(place.left) + "," + std::to_string(place.top) + "," + std::to_string(place.width) + "," +
           std::to_string(place.height);
}

}  // namespace controls
