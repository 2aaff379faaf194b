#pragma once
// A JSON file read piece by piece (SAX), for files too large to hold as a document: a reader
// derived from Stream hears each container open and close and each plain value, and keeps only
// what it needs. The place of a value (a JSON pointer) is kept as a stack of member names and
// element numbers and turned into text only when a fault is reported. Nothing here recurses, so
// the depth of a file is bounded only by what the reader accepts; a container the reader does not
// want is skipped with a counter.

#include "json/JsonInput.h"
#include "json/JsonReporter.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace outside::json {

// A plain value: what kind it is and its value.
struct Scalar {
    enum class Kind { Null, Boolean, Integer, Unsigned, Float, String };
    Kind kind = Kind::Null;
    bool boolean = false;
    int64_t integer = 0;
    uint64_t unsignedInteger = 0;
    double real = 0;
    const std::string* text = nullptr;  // the parser's own buffer, kept by it for the next text

    const char* KindName() const;  // "null", "boolean", "number" or "string", as faults name them
};

class Stream {
public:
    static constexpr int Skip = -1;  // the tag that skips a container and everything in it

    // Reads the whole text of `stream` (`total` bytes); the first fault is raised through the
    // reporter.
    void Read(std::streambuf& stream, std::uintmax_t total);
    void ReadText(std::string_view text);
    // Reads a regular file of at most `maxBytes` (a folder, pipe or device fails at once).
    void ReadFile(const std::filesystem::path& file, std::uintmax_t maxBytes);

    // The parser's calls.
    bool null();
    bool boolean(bool value);
    bool number_integer(int64_t value);
    bool number_unsigned(uint64_t value);
    bool number_float(double value, const std::string& text);
    bool string(std::string& value);
    template <typename Binary>
    bool binary(Binary&) { return Plain(Scalar{}); }  // JSON text has no binary values
    bool start_object(std::size_t);
    bool key(std::string& name);
    bool end_object();
    bool start_array(std::size_t);
    bool end_array();
    template <typename Exception>
    bool parse_error(std::size_t offset, const std::string& token, const Exception& error);

protected:
    explicit Stream(Reporter reporter) : m_reporter(std::move(reporter)) {}
    virtual ~Stream() = default;

    // A container opens as a value of the current container (at its Key() or Index()): the reader
    // answers with the tag the container is known by from now on, or Skip. `Tag()` is still the
    // enclosing container's (the top has the tag 0 as its parent).
    virtual int Open(bool array) = 0;
    virtual void Value(Scalar& value) = 0;  // a plain value in the current container
    virtual void Close() = 0;               // the current container ends; Tag() is its own

    int Tag() const { return m_frames.empty() ? 0 : m_frames.back().tag; }
    const std::string& Key() const;  // the member being read in the current object
    std::size_t Index() const;       // the element being read in the current array
    std::size_t Depth() const { return m_frames.size(); }
    std::uintmax_t Offset() const;  // bytes read so far
    std::uintmax_t Total() const { return m_total; }  // bytes in all

    [[noreturn]] void Fail(const std::string& what) const;  // at the value being read
    [[noreturn]] void FailContainer(const std::string& what) const;  // at the current container
    [[noreturn]] void FailMember(std::string_view key, const std::string& what) const;
    [[noreturn]] void Expected(const char* kind, const char* found) const;  // "expected K, found F"
    const Reporter& Errors() const { return m_reporter; }

private:
    struct Frame {
        int tag;
        bool array;
        std::size_t index = 0;  // the element being read
        std::string key;        // the member being read
    };

    bool Plain(Scalar value);
    bool OpenContainer(bool array);
    bool CloseContainer();
    std::string Place(std::size_t frames) const;
    [[noreturn]] void SyntaxError(std::size_t offset, const std::string& token, const char* message, int id) const;

    Reporter m_reporter;
    Input* m_input = nullptr;
    std::uintmax_t m_total = 0;
    std::vector<Frame> m_frames;
    std::size_t m_skipped = 0;  // the depth inside a skipped container
};

template <typename Exception>
bool Stream::parse_error(std::size_t offset, const std::string& token, const Exception& error) {
    SyntaxError(offset, token, error.what(), error.id);
    return false;  // not reached: the fault is raised
}

}  // namespace outside::json
