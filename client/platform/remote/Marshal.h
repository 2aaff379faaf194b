#pragma once
// Variants to and from their form on the bus: (y kind, x number, s text). A number is an
// integer, the bits of a real (Single, Double, Date: exact) or an object's id; the text is a
// String, or the owner of an object. A String that D-Bus would refuse as a string (a NUL, bytes
// that are not UTF-8) travels in hexadecimal under a kind of its own, so every text crosses
// unchanged. Objects are references that the ObjectCodec lends out or takes in. A fixed
// structure, not a D-Bus variant (a variant costs a message of its own to build and to read) nor
// an array of bytes (sdbus-c++ reads and writes those a byte at a time).
//
// An answer's value may be a failure instead: the Error raised in the callee, its number in the
// number, its source and description in the text (in hexadecimal: they cross unchanged too).

#include "com/Error.h"
#include "com/Variant.h"

#include <sdbus-c++/sdbus-c++.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace remote {

using WireRef = sdbus::Struct<std::string, uint64_t>;  // owner's unique bus name, id there
using WireValue = sdbus::Struct<uint8_t, int64_t, std::string>;

class ObjectCodec {
public:
    virtual WireRef Lend(const com::Ptr<com::Unknown>& object) = 0;  // a null object gives {"", 0}
    virtual com::Ptr<com::Unknown> Take(const WireRef& ref) = 0;
protected:
    ~ObjectCodec() = default;
};

WireValue ToWire(const com::Variant& value, ObjectCodec& objects);
// A failure raises the callee's Error; an unknown kind or a malformed text fails with 13.
com::Variant FromWire(const WireValue& wire, ObjectCodec& objects);
WireValue FailureToWire(const com::Error& error);

// Whether D-Bus carries the text as a string: UTF-8 as sd-bus checks it (no NUL, no overlong
// forms, surrogates or noncharacters).
bool IsBusText(std::string_view text);

// Same kind and same value (objects: the same object); what decides which arguments go back.
bool SameValue(const com::Variant& a, const com::Variant& b);

}  // namespace remote
