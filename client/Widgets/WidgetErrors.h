#pragma once
// The errors the widgets and the geometry store raise themselves.

#include "com/Error.h"
#include "com/Ptr.h"

#include <string>
#include <string_view>

namespace Panelkit {

inline constexpr int32_t kInitWithoutUnInit = com::err::ObjectErrorBase + 100;
inline constexpr int32_t kNotInitialized = com::err::ObjectErrorBase + 400;

inline com::Error InitWithoutUnInit(std::string source) {
    return com::Error(kInitWithoutUnInit, std::move(source), "ERROR: Init called without UnInit.");
}
inline com::Error NotInitialized(std::string source) {
    return com::Error(kNotInitialized, std::move(source), "ERROR: Object not initialized.");
}

// An object the host was to set (a provider, display object, binder) or that Init gives: one that
// is missing fails with "Object required" naming it, instead of crashing.
template <class T>
T& Required(const com::Ptr<T>& object, std::string_view what) {
    if (!object) throw com::Error::Runtime(com::err::ObjectRequired, "Panelkit", std::string(what) + " is not set");
    return *object;
}

// A held reference (com::Hold) is given back as one, so the callee lives through its call.
template <class T>
com::Ptr<T> Required(com::Ptr<T>&& object, std::string_view what) {
    Required(static_cast<const com::Ptr<T>&>(object), what);
    return std::move(object);
}

}  // namespace Panelkit
