#pragma once
// Key codes of the KeyDown events, as the common controls number them, and the shift bits that
// go with them (1 Shift, 2 Ctrl, 4 Alt).

#include <cstdint>

namespace controls::key {

inline constexpr int16_t Return = 13;
inline constexpr int16_t Escape = 27;
inline constexpr int16_t Space = 32;
inline constexpr int16_t PageUp = 33;
inline constexpr int16_t PageDown = 34;
inline constexpr int16_t End = 35;
inline constexpr int16_t Home = 36;
inline constexpr int16_t Left = 37;
inline constexpr int16_t Up = 38;
inline constexpr int16_t Right = 39;
inline constexpr int16_t Down = 40;
inline constexpr int16_t Delete = 46;
inline constexpr int16_t Apps = 93;  // the context-menu key
inline constexpr int16_t Multiply = 106;  // '*' on the number pad
inline constexpr int16_t F2 = 113;
inline constexpr int16_t F5 = 116;
inline constexpr int16_t F10 = 121;

inline constexpr int16_t ShiftMask = 1;
inline constexpr int16_t CtrlMask = 2;
inline constexpr int16_t AltMask = 4;

}  // namespace controls::key
