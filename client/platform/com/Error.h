#pragma once
// The one exception every failure travels as: a classic error number, the source that raised it
// and a description, exactly what crosses a late-bound call and what the error dialog shows.

#include <cstdint>
#include <exception>
#include <string>

namespace com {

namespace err {
constexpr int32_t InvalidArgument = 5;        // "Invalid procedure call or argument"
constexpr int32_t Overflow = 6;
constexpr int32_t OutOfMemory = 7;
constexpr int32_t SubscriptOutOfRange = 9;
constexpr int32_t TypeMismatch = 13;
constexpr int32_t InternalError = 51;         // any other failure of the standard library
constexpr int32_t InvalidUseOfNull = 94;
constexpr int32_t CannotCreateObject = 429;
constexpr int32_t ObjectRequired = 424;
constexpr int32_t NotSupported = 438;         // "Object doesn't support this property or method"
constexpr int32_t ArgumentNotOptional = 449;
constexpr int32_t WrongArgumentCount = 450;
constexpr int32_t DuplicateKey = 457;
constexpr int32_t ElementNotFound = 35601;
constexpr int32_t KeyNotUnique = 35602;
constexpr int32_t ObjectErrorBase = -2147221504;  // object errors are this plus an offset
}  // namespace err

class Error : public std::exception {
public:
    Error(int32_t number, std::string source, std::string description);

    // A runtime error with its classic description, e.g. Runtime(err::TypeMismatch).
    static Error Runtime(int32_t number, std::string source = {});
    // A runtime error with its classic description followed by ": " and a detail.
    static Error Runtime(int32_t number, std::string source, const std::string& detail);
    static std::string ClassicDescription(int32_t number);
    // Any failure as the error it stands for at a boundary: an Error as it is, exhausted memory as
    // OutOfMemory, any other standard exception (a file system error, ...) as InternalError with
    // the exception's own text.
    static Error From(const std::exception& failure);

    int32_t Number() const { return m_number; }
    const std::string& Source() const { return m_source; }
    const std::string& Description() const { return m_description; }
    const char* what() const noexcept override { return m_description.c_str(); }

    // The same number and description, raised again from another source.
    Error WithSource(std::string source) const;

private:
    int32_t m_number = 0;
    std::string m_source;
    std::string m_description;
};

// Raises the failure again, as Error::From gives it, with the given source.
[[noreturn]] void RaiseAgain(const std::exception& failure, std::string source);

}  // namespace com
