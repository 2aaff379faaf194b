#include "Marshal.h"

#include "com/Error.h"

namespace remote {

namespace {
using com::VarType;
}  // namespace

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
std::string Text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

WireValue ToWire(const com::Variant& value, ObjectCodec& objects) {
    WireValue wire(static_cast<uint8_t>(value.Type()), int64_t{0}, 0.0, std::vector<uint8_t>(),
                   WireRef(std::string(), uint64_t{0}));
    switch (value.Type()) {
    case VarType::Boolean: std::get<1>(wire) = value.ToBool() ? 1 : 0; break;
    case VarType::Integer: std::get<1>(wire) = value.ToInteger(); break;
    case VarType::Long: std::get<1>(wire) = value.ToLong(); break;
    case VarType::Single: std::get<2>(wire) = value.ToSingle(); break;  // exact as a double
    case VarType::Double: std::get<2>(wire) = value.ToDouble(); break;
    case VarType::Date: std::get<2>(wire) = value.ToDate().Serial(); break;
    case VarType::String: std::get<3>(wire) = Bytes(value.StringValue()); break;
    case VarType::Object: std::get<4>(wire) = objects.Lend(value.ToObject()); break;
    default: break;  // Empty, Null and Missing carry nothing
    }
    return wire;
}

com::Variant FromWire(const WireValue& wire, ObjectCodec& objects) {
    const int64_t integer = std::get<1>(wire);
    const double real = std::get<2>(wire);
    switch (static_cast<VarType>(std::get<0>(wire))) {
    case VarType::Empty: return {};
    case VarType::Null: return com::Variant::Null();
    case VarType::Missing: return com::Variant::Missing();
    case VarType::Boolean: return com::Variant(integer != 0);
    case VarType::Integer: return com::Variant(static_cast<int16_t>(integer));
    case VarType::Long: return com::Variant(static_cast<int32_t>(integer));
    case VarType::Single: return com::Variant(static_cast<float>(real));
    case VarType::Double: return com::Variant(real);
    case VarType::Date: return com::Variant(com::Date(real));
    case VarType::String: return com::Variant(Text(std::get<3>(wire)));
    case VarType::Object: return com::Variant(objects.Take(std::get<4>(wire)));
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
