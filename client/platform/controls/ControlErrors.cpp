/*
 * Builds a com::Error from a number, taking the description from a short table and passing a
 * number without a row there on to com::Error::Runtime.
 */
#include "controls/ControlErrors.h"

#include <array>
#include <string_view>

namespace controls::err {

namespace {
struct Text {
    int32_t number;
    std::string_view description;
};
constexpr std::array kTexts{
    Text{IndexOutOfBounds, "Index out of bounds"},
    Text{InvalidKey, "Invalid key"},
    Text{ImageListNotSet, "ImageList must be initialized before it can be used"},
    Text{Cancelled, "Cancel was selected."},
};
}  // namespace

com::Error Raise(int32_t number, std::string source) {
    for (const Text& text : kTexts)
        if (text.number == number) return com::Error(number, std::move(source), std::string(text.description));
    // ElementNotFound and KeyNotUnique have no row above and end up here.
    return com::Error::Runtime(number, std::move(source));
}

}  // namespace controls::err
