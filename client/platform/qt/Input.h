#pragma once
// Qt's mouse buttons and keyboard modifiers as the controls number them (button 1 left, 2 right,
// 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt).

#include <QFlags>
#include <Qt>

#include <array>
#include <cstdint>
#include <utility>

namespace qtfront {

inline constexpr std::array kButtons{std::pair{Qt::LeftButton, int16_t{1}}, std::pair{Qt::RightButton, int16_t{2}},
                                     std::pair{Qt::MiddleButton, int16_t{4}}};
inline constexpr std::array kShifts{std::pair{Qt::ShiftModifier, int16_t{1}}, std::pair{Qt::ControlModifier, int16_t{2}},
                                    std::pair{Qt::AltModifier, int16_t{4}}};

template <class Flags, class Table>
int16_t BitsOf(Flags flags, const Table& table) {
    int16_t bits = 0;
    for (const auto& [flag, bit] : table)
        if (flags & flag) bits = static_cast<int16_t>(bits | bit);
    return bits;
}

inline int16_t ButtonsOf(Qt::MouseButtons buttons) { return BitsOf(buttons, kButtons); }
inline int16_t ShiftOf(Qt::KeyboardModifiers modifiers) { return BitsOf(modifiers, kShifts); }

}  // namespace qtfront
