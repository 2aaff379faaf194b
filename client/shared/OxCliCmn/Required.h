#pragma once
// The object an outside call is made on: an absent one fails with "Object required" (424), as a
// late-bound call on nothing does, instead of crashing.

#include "com/Error.h"
#include "com/Ptr.h"

namespace OxCliCmn {

template <class T>
T& Required(const com::Ptr<T>& object) {
    if (!object) throw com::Error::Runtime(com::err::ObjectRequired, "OxCliCmn");
    return *object;
}

}  // namespace OxCliCmn
