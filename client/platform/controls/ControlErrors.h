#pragma once
// Error numbers the common controls raise, beyond the runtime's own (com/Error.h).

#include "com/Error.h"

namespace controls::err {
using com::err::ElementNotFound;  // 35601 "Element not found"
using com::err::KeyNotUnique;     // 35602 "Key is not unique in collection"
inline constexpr int32_t IndexOutOfBounds = 35600;   // "Index out of bounds"
inline constexpr int32_t InvalidKey = 35603;         // "Invalid key"
inline constexpr int32_t ImageListNotSet = 35613;    // "ImageList must be initialized before it can be used"
inline constexpr int32_t Cancelled = 32755;          // "Cancel was selected."

// The error with its description, raised from source.
com::Error Raise(int32_t number, std::string source);
}  // namespace controls::err
