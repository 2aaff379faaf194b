/*
 * Converts values for the bus in both directions, with ToWire and FromWire switching on the same
 * kinds. Strings pass IsBusText, which decides between plain text and hexadecimal, and objects go
 * through the codec the caller hands in. FromWire is also where a callee's failure, packed by
 * FailureToWire, is thrown again as an Error.
 */
#include "Marshal.h"

#include <bit>
#include <cstring>

namespace remote {

namespace {
using com::VarType;

// FromWire tests this kind and kFailure before its switch, so no VarType may take either value.
constexpr uint8_t kHexText = 0x80 | static_cast<uint8_t>(VarType::String);  // a String in hexadecimal
constexpr uint8_t kFailure = 0xFE;
constexpr char kDigits[] = "0123456789abcdef";

std::string Hex(std::string_view bytes) {
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        // Goes through unsigned char because a negative char would shift to a negative index; byte
        // 0xC3 gives "c3".
        hex += kDigits[static_cast<unsigned char>(byte) >> 4];
        hex += kDigits[static_cast<unsigned char>(byte) & 0xF];
    }
    return hex;
}

com::Error MalformedText() { return com::Error::Runtime(com::err::TypeMismatch, "DeskRemote", "a malformed text on the bus"); }

int DigitValue(char digit) {
    const char* found = std::strchr(kDigits, digit);
    // strchr also finds the terminating NUL, so without the first test a NUL would count as digit
    // 16. Capital letters are refused, as Hex writes only small ones.
    return digit != '\0' && found ? static_cast<int>(found - kDigits) : -1;
}

std::string Unhex(std::string_view hex) {
    if (hex.size() % 2 != 0) throw MalformedText();
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = DigitValue(hex[i]), low = DigitValue(hex[i + 1]);
        if (high < 0 || low < 0) throw MalformedText();
        bytes += static_cast<char>(high << 4 | low);
    }
    return bytes;
}

[[noreturn]] void RaiseFailure(const WireValue& wire) {
    const std::string_view texts = std::get<2>(wire);
    const std::size_t colon = texts.find(':');
    if (colon == std::string_view::npos) throw MalformedText();
    throw com::Error(static_cast<int32_t>(std::get<1>(wire)), Unhex(texts.substr(0, colon)), Unhex(texts.substr(colon + 1)));
}

// The length of the UTF-8 sequence a lead byte opens; 0 for a byte no valid sequence starts with.
int SequenceLength(unsigned char lead) {
    if (lead >= 0x01 && lead < 0x80) return 1;
    // 0xC0 and 0xC1 could open only overlong forms, and lead bytes above 0xF4 only codes beyond
    // 0x10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool IsBusCharacter(char32_t code, int length) {
    // Indexed by sequence length; the first two entries are padding, since IsBusText asks only
    // about sequences of two bytes or more.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};  // shorter forms are overlong
    // The last test catches the two final codes of every plane: 0x1FFFF & 0xFFFE is 0xFFFE.
    return code >= kLeast[length] && code < 0x110000 && (code < 0xD800 || code > 0xDFFF) &&
           (code < 0xFDD0 || code > 0xFDEF) && (code & 0xFFFE) != 0xFFFE;
}

int64_t BitsOf(double real) { return std::bit_cast<int64_t>(real); }
double RealOf(int64_t bits) { return std::bit_cast<double>(bits); }
}  // namespace

bool IsBusText(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const int length = SequenceLength(static_cast<unsigned char>(text[i]));
        // Comes before the continuation bytes are read, so a sequence cut off at the end is
        // refused without reading past the text.
        if (length == 0 || i + length > text.size()) return false;
        // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07
        // for four. For C3 A9 that leaves 3, and the loop makes (3 << 6) | 0x29 = 0xE9.
        char32_t code = static_cast<unsigned char>(text[i]) & (0x7F >> (length == 1 ? 0 : length));
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (length > 1 && !IsBusCharacter(code, length)) return false;
        i += length;
    }
    return true;
}

WireValue ToWire(const com::Variant& value, ObjectCodec& objects) {
    WireValue wire(static_cast<uint8_t>(value.Type()), int64_t{0}, std::string());
    switch (value.Type()) {
    case VarType::Boolean: std::get<1>(wire) = value.ToBool() ? 1 : 0; break;
    case VarType::Integer: std::get<1>(wire) = value.ToInteger(); break;
    case VarType::Long: std::get<1>(wire) = value.ToLong(); break;
    case VarType::Single: std::get<1>(wire) = BitsOf(value.ToSingle()); break;  // exact as a double
    case VarType::Double: std::get<1>(wire) = BitsOf(value.ToDouble()); break;
    case VarType::Date: std::get<1>(wire) = BitsOf(value.ToDate().Serial()); break;
    case VarType::String:
        if (IsBusText(value.StringValue())) {
            std::get<2>(wire) = value.StringValue();
        } else {
            std::get<0>(wire) = kHexText;
            std::get<2>(wire) = Hex(value.StringValue());
        }
        break;
    case VarType::Object: {
        // With Bus::Codec, lending one of this process's own objects counts a reference for the
        // peer, so converting the same value twice counts two.
        const WireRef ref = objects.Lend(value.ToObject());
        // The id's 64 bits pass through the signed field and are cast back in FromWire, so they
        // arrive unchanged.
        std::get<1>(wire) = static_cast<int64_t>(std::get<1>(ref));
        std::get<2>(wire) = std::get<0>(ref);
        break;
    }
    default: break;  // Empty, Null and Missing carry nothing
    }
    return wire;
}

com::Variant FromWire(const WireValue& wire, ObjectCodec& objects) {
    const int64_t number = std::get<1>(wire);
    if (std::get<0>(wire) == kHexText) return com::Variant(Unhex(std::get<2>(wire)));
    if (std::get<0>(wire) == kFailure) RaiseFailure(wire);
    switch (static_cast<VarType>(std::get<0>(wire))) {
    case VarType::Empty: return {};
    case VarType::Null: return com::Variant::Null();
    case VarType::Missing: return com::Variant::Missing();
    case VarType::Boolean: return com::Variant(number != 0);
    case VarType::Integer: return com::Variant(static_cast<int16_t>(number));
    case VarType::Long: return com::Variant(static_cast<int32_t>(number));
    // Narrowing loses nothing here, because ToWire widened a float to get these bits.
    case VarType::Single: return com::Variant(static_cast<float>(RealOf(number)));
    case VarType::Double: return com::Variant(RealOf(number));
    case VarType::Date: return com::Variant(com::Date(RealOf(number)));
    case VarType::String: return com::Variant(std::get<2>(wire));
    // A null object comes as an empty owner with id 0, which Bus::Take turns back into a null
    // pointer.
    case VarType::Object: return com::Variant(objects.Take(WireRef(std::get<2>(wire), static_cast<uint64_t>(number))));
    }
    throw com::Error::Runtime(com::err::TypeMismatch, "DeskRemote", "unknown variant kind on the bus");
}

WireValue FailureToWire(const com::Error& error) {
    // Hexadecimal contains no colon, so the first one is the separator whatever the two texts
    // hold: source "A" and description "B" give "41:42".
    return WireValue(kFailure, int64_t{error.Number()}, Hex(error.Source()) + ":" + Hex(error.Description()));
}

bool SameValue(const com::Variant& a, const com::Variant& b) {
    // Kinds are compared before values, so an Integer 1 and a Long 1 differ.
    if (a.Type() != b.Type()) return false;
    switch (a.Type()) {
    case VarType::Boolean: return a.ToBool() == b.ToBool();
    case VarType::Integer: return a.ToInteger() == b.ToInteger();
    case VarType::Long: return a.ToLong() == b.ToLong();
    case VarType::Single: return a.ToSingle() == b.ToSingle();
    // A NaN is unequal to itself, so it counts as a changed value, for Single as well.
    case VarType::Double: return a.ToDouble() == b.ToDouble();
    case VarType::Date: return a.ToDate() == b.ToDate();
    case VarType::String: return a.StringValue() == b.StringValue();
    case VarType::Object: return a.ToObject().SameObject(b.ToObject());
    // Empty, Null and Missing have no value to compare, so the same kind is enough.
    default: return true;
    }
}

}  // namespace remote
