#pragma once
// Variants to and from their form on the bus: (y kind, x integer, d real, ay text, (st) object),
// the one field of the kind filled, texts as bytes, objects as references that the ObjectCodec
// lends out or takes in. A fixed structure, not a D-Bus variant: a variant costs a message of its
// own to build and to read.

#include "com/Variant.h"

#include <sdbus-c++/sdbus-c++.h>

#include <cstdint>
#include <string>

namespace remote {

using WireRef = sdbus::Struct<std::string, uint64_t>;  // owner's unique bus name, id there
using WireValue = sdbus::Struct<uint8_t, int64_t, double, std::vector<uint8_t>, WireRef>;

class ObjectCodec {
public:
    virtual WireRef Lend(const com::Ptr<com::Unknown>& object) = 0;  // a null object gives {"", 0}
    virtual com::Ptr<com::Unknown> Take(const WireRef& ref) = 0;
protected:
    ~ObjectCodec() = default;
};

WireValue ToWire(const com::Variant& value, ObjectCodec& objects);
com::Variant FromWire(const WireValue& wire, ObjectCodec& objects);  // an unknown kind fails with 13

std::vector<uint8_t> Bytes(const std::string& text);
std::string Text(const std::vector<uint8_t>& bytes);

// Same kind and same value (objects: the same object); what decides which arguments go back.
bool SameValue(const com::Variant& a, const com::Variant& b);

}  // namespace remote
