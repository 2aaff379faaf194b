#pragma once
// The object an outside call is made on: an absent one fails with "Object required" (424), as a
// late-bound call on nothing does, instead of crashing. A reference held in a variable gives the
// object itself; a returned reference (a temporary) is given back as a reference that keeps the
// object alive, so no caller holds a reference to an object a temporary let go.

#include "com/Error.h"
#include "com/Ptr.h"

namespace OxCliCmn {

template <class T>
T& Required(const com::Ptr<T>& object) {
    if (!object) throw com::Error::Runtime(com::err::ObjectRequired, "OxCliCmn");
    return *object;
}

template <class T>
com::Ptr<T> Required(com::Ptr<T>&& object) {
    if (!object) throw com::Error::Runtime(com::err::ObjectRequired, "OxCliCmn");
    return std::move(object);
}

}  // namespace OxCliCmn
