#pragma once
// Variants to Python values and back: Empty is None, Boolean bool, Integer and Long int, Single
// and Double float, Date datetime.datetime, String str, Object a deskclient.Object (None for no
// object); Null and Missing are the module's singletons deskclient.Null and deskclient.Missing.

#include "com/Variant.h"

#include <pybind11/pybind11.h>

namespace pyclient {

struct NullValue {};     // deskclient.Null
struct MissingValue {};  // deskclient.Missing, an optional argument left out

pybind11::object ToPython(const com::Variant& value);
// A Python int beyond 32 bits becomes a Double; a value of another type fails with TypeError.
com::Variant FromPython(const pybind11::handle& value);

}  // namespace pyclient
