#pragma once
// The object errors the widgets and the geometry store raise themselves.

#include "com/Error.h"

#include <string>

namespace Panelkit {

inline constexpr int32_t kInitWithoutUnInit = com::err::ObjectErrorBase + 100;
inline constexpr int32_t kNotInitialized = com::err::ObjectErrorBase + 400;

inline com::Error InitWithoutUnInit(std::string source) {
    return com::Error(kInitWithoutUnInit, std::move(source), "ERROR: Init called without UnInit.");
}
inline com::Error NotInitialized(std::string source) {
    return com::Error(kNotInitialized, std::move(source), "ERROR: Object not initialized.");
}

}  // namespace Panelkit
