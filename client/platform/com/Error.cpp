/*
 * Builds the errors that the rest of the layer throws and turns foreign exceptions into them. A
 * number is looked up in a fixed table for its text, an optional detail is appended, and the
 * result is an immutable value. At a boundary, From classifies a caught exception and RaiseAgain
 * throws that result under a new source.
 */
#include "Error.h"

#include <array>
#include <new>
#include <utility>

namespace com {

namespace {
struct ClassicText {
    int32_t number;
    const char* text;
};

constexpr std::array kClassicTexts{
    ClassicText{err::InvalidArgument, "Invalid procedure call or argument"},
    ClassicText{err::Overflow, "Overflow"},
    ClassicText{err::OutOfMemory, "Out of memory"},
    ClassicText{err::SubscriptOutOfRange, "Subscript out of range"},
    ClassicText{err::TypeMismatch, "Type mismatch"},
    ClassicText{err::InternalError, "Internal error"},
    ClassicText{err::InvalidUseOfNull, "Invalid use of Null"},
    ClassicText{err::ObjectRequired, "Object required"},
    ClassicText{err::CannotCreateObject, "ActiveX component can't create object"},
    ClassicText{err::NotSupported, "Object doesn't support this property or method"},
    ClassicText{err::ArgumentNotOptional, "Argument not optional"},
    ClassicText{err::WrongArgumentCount, "Wrong number of arguments or invalid property assignment"},
    ClassicText{err::DuplicateKey, "This key is already associated with an element of this collection"},
    ClassicText{err::ElementNotFound, "Element not found"},
    ClassicText{err::KeyNotUnique, "Key is not unique in collection"},
};
}  // namespace

Error::Error(int32_t number, std::string source, std::string description)
    : m_number(number), m_source(std::move(source)), m_description(std::move(description)) {}

// Scans the table from the top. A number without an entry, such as one built on ObjectErrorBase,
// gets the general text instead of failing.
std::string Error::ClassicDescription(int32_t number) {
    for (const auto& entry : kClassicTexts)
        if (entry.number == number) return entry.text;
    return "Application-defined or object-defined error";
}

Error Error::Runtime(int32_t number, std::string source) {
    return Error(number, std::move(source), ClassicDescription(number));
}

Error Error::Runtime(int32_t number, std::string source, const std::string& detail) {
    // With TypeMismatch and the detail "no interface 'X'", the description reads "Type mismatch:
    // no interface 'X'".
    return Error(number, std::move(source), ClassicDescription(number) + ": " + detail);
}

Error Error::WithSource(std::string source) const {
    return Error(m_number, std::move(source), m_description);
}

Error Error::From(const std::exception& failure) {
    // This test comes first because an Error is itself a std::exception: falling through to the
    // last line would replace its number with InternalError and drop its source.
    if (const auto* error = dynamic_cast<const Error*>(&failure)) return *error;
    if (dynamic_cast<const std::bad_alloc*>(&failure)) return Runtime(err::OutOfMemory);
    return Error(err::InternalError, {}, failure.what());
}

void RaiseAgain(const std::exception& failure, std::string source) {
    throw Error::From(failure).WithSource(std::move(source));
}

}  // namespace com
