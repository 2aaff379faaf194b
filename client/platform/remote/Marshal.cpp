#include "Marshal.h"

#include "com/Error.h"

namespace remote {

namespace {
using com::VarType;

sdbus::Variant Payload(const com::Variant& value, ObjectCodec& objects) {
    switch (value.Type()) {
    case VarType::Boolean: return sdbus::Variant(value.ToBool());
    case VarType::Integer: return sdbus::Variant(value.ToInteger());
    case VarType::Long: return sdbus::Variant(value.ToLong());
    case VarType::Single: return sdbus::Variant(static_cast<double>(value.ToSingle()));  // exact as a double
    case VarType::Double: return sdbus::Variant(value.ToDouble());
    case VarType::Date: return sdbus::Variant(value.ToDate().Serial());
    case VarType::String: return sdbus::Variant(Bytes(value.StringValue()));
    case VarType::Object: return sdbus::Variant(objects.Lend(value.ToObject()));
    default: return sdbus::Variant(uint8_t{0});  // Empty, Null and Missing carry nothing
    }
}
}  // namespace

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
std::string Text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

WireValue ToWire(const com::Variant& value, ObjectCodec& objects) {
    return WireValue(static_cast<uint8_t>(value.Type()), Payload(value, objects));
}

com::Variant FromWire(const WireValue& wire, ObjectCodec& objects) {
    const sdbus::Variant& payload = std::get<1>(wire);
    switch (static_cast<VarType>(std::get<0>(wire))) {
    case VarType::Empty: return {};
    case VarType::Null: return com::Variant::Null();
    case VarType::Missing: return com::Variant::Missing();
    case VarType::Boolean: return com::Variant(payload.get<bool>());
    case VarType::Integer: return com::Variant(payload.get<int16_t>());
    case VarType::Long: return com::Variant(payload.get<int32_t>());
    case VarType::Single: return com::Variant(static_cast<float>(payload.get<double>()));
    case VarType::Double: return com::Variant(payload.get<double>());
    case VarType::Date: return com::Variant(com::Date(payload.get<double>()));
    case VarType::String: return com::Variant(Text(payload.get<std::vector<uint8_t>>()));
    case VarType::Object: return com::Variant(objects.Take(payload.get<WireRef>()));
    }
    throw com::Error::Runtime(com::err::TypeMismatch, "DeskRemote", "unknown variant kind on the bus");
}

bool SameValue(const com::Variant& a, const com::Variant& b) {
    if (a.Type() != b.Type()) return false;
    switch (a.Type()) {
    case VarType::Boolean: return a.ToBool() == b.ToBool();
    case VarType::Integer: return a.ToInteger() == b.ToInteger();
    case VarType::Long: return a.ToLong() == b.ToLong();
    case VarType::Single: return a.ToSingle() == b.ToSingle();
    case VarType::Double: return a.ToDouble() == b.ToDouble();
    case VarType::Date: return a.ToDate() == b.ToDate();
    case VarType::String: return a.StringValue() == b.StringValue();
    case VarType::Object: return a.ToObject().SameObject(b.ToObject());
    default: return true;
    }
}

}  // namespace remote
