#pragma once
// Qt's mouse buttons, keyboard modifiers and keys as the controls number them (button 1 left, 2
// right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt; the key codes of controls/KeyCodes.h).

#include "controls/KeyCodes.h"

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

namespace key = controls::key;
// The keys the controls act on themselves. F2 is not among them: the views open their editor on it.
inline constexpr std::array kKeys{
    std::pair{Qt::Key_Up, key::Up},         std::pair{Qt::Key_Down, key::Down},
    std::pair{Qt::Key_Left, key::Left},     std::pair{Qt::Key_Right, key::Right},
    std::pair{Qt::Key_Home, key::Home},     std::pair{Qt::Key_End, key::End},
    std::pair{Qt::Key_PageUp, key::PageUp}, std::pair{Qt::Key_PageDown, key::PageDown},
    std::pair{Qt::Key_Return, key::Return}, std::pair{Qt::Key_Enter, key::Return},
    std::pair{Qt::Key_Asterisk, key::Multiply}, std::pair{Qt::Key_Menu, key::Apps},
    std::pair{Qt::Key_F10, key::F10},       std::pair{Qt::Key_Delete, key::Delete},
    std::pair{Qt::Key_F5, key::F5},
};

// 0 for a key the controls leave to the view.
inline int16_t KeyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers) {
    if (qtKey == Qt::Key_Space && (modifiers & Qt::ControlModifier)) return key::Space;
    for (const auto& [qt, code] : kKeys)
        if (qt == qtKey) return code;
    return 0;
}

inline int16_t ButtonsOf(Qt::MouseButtons buttons) { return BitsOf(buttons, kButtons); }
inline int16_t ShiftOf(Qt::KeyboardModifiers modifiers) { return BitsOf(modifiers, kShifts); }

}  // namespace qtfront
