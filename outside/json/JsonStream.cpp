/*
 * Turns the parser's events into the calls Open, Value and Close on a derived reader, while a
 * stack of frames records where in the file the reading stands. Containers the reader wants get a
 * frame with its tag; an unwanted one only raises m_skipped, and while that is above zero nothing
 * reaches the reader. A frame's key or index names the value being read, and the fault methods
 * build their places from it. The order of calls around pushing, popping and counting decides what
 * Tag(), Key() and Index() answer inside the reader's methods.
 */
#include "json/JsonStream.h"

#include "controls/RegularFile.h"

#include <nlohmann/json.hpp>

#include <istream>

namespace outside::json {

// The default covers Integer, Unsigned and Float, which faults don't tell apart.
const char* Scalar::KindName() const {
    switch (kind) {
        case Kind::Null: return "null";
        case Kind::Boolean: return "boolean";
        case Kind::String: return "string";
        default: return "number";
    }
}

void Stream::Read(std::streambuf& stream, std::uintmax_t total) {
    Input input(stream, m_reporter);
    // m_input points at a local of this call, so the destructor resets it on a throw as well as on
    // a normal return; Offset() answers 0 from then on.
    struct Reading {  // the input is only known while it is being read
        Input*& input;
        ~Reading() { input = nullptr; }
    } reading{m_input};
    m_input = &input;
    m_total = total;
    // A fault leaves frames and the skip count as they were when it was thrown, so both are reset
    // before the next read.
    m_frames.clear();
    m_skipped = 0;
    std::istream characters(&input);
    // The result needs no check: a parse error throws from SyntaxError instead of making this
    // return false.
    nlohmann::json::sax_parse(characters, this);
}

void Stream::ReadText(std::string_view text) {
    TextStream stream(text);
    Read(stream, text.size());
}

void Stream::ReadFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    auto opened = controls::RegularFile::Open(file, maxBytes, m_reporter.ErrorNumber(), m_reporter.Source());
    Read(opened.Stream(), opened.Size());
}

bool Stream::null() { return Plain(Scalar{}); }
bool Stream::boolean(bool value) { return Plain(Scalar{.kind = Scalar::Kind::Boolean, .boolean = value}); }
bool Stream::number_integer(int64_t value) { return Plain(Scalar{.kind = Scalar::Kind::Integer, .integer = value}); }
bool Stream::number_unsigned(uint64_t value) {
    return Plain(Scalar{.kind = Scalar::Kind::Unsigned, .unsignedInteger = value});
}
bool Stream::number_float(double value, const std::string&) { return Plain(Scalar{.kind = Scalar::Kind::Float, .real = value}); }
// The scalar carries a pointer to the parser's buffer, so a reader that wants the text later has
// to copy or take it during Value.
bool Stream::string(std::string& value) { return Plain(Scalar{.kind = Scalar::Kind::String, .text = &value}); }

// A value inside a skipped container isn't counted, as the container counts as one element when it
// closes. Otherwise the index rises after Value returns, so the reader sees the number of the
// element it is given.
bool Stream::Plain(Scalar value) {
    if (m_skipped > 0) return true;
    if (m_frames.empty()) Expected("an object", value.KindName());
    Value(value);
    ++m_frames.back().index;
    return true;
}

bool Stream::start_object(std::size_t) { return OpenContainer(false); }
bool Stream::start_array(std::size_t) { return OpenContainer(true); }
bool Stream::end_object() { return CloseContainer(); }
bool Stream::end_array() { return CloseContainer(); }

bool Stream::key(std::string& name) {
    // Swapping avoids a copy and hands the old key's buffer back to the parser. Keys inside a
    // skipped container are ignored, which keeps the key of the enclosing frame intact.
    if (m_skipped == 0) std::swap(m_frames.back().key, name);
    return true;
}

bool Stream::OpenContainer(bool array) {
    if (m_skipped > 0) {
        ++m_skipped;
        return true;
    }
    // Open is asked before the frame is pushed, so Tag(), Key() and Index() still describe the
    // parent.
    const int tag = Open(array);
    if (tag == Skip) m_skipped = 1;
    else m_frames.push_back(Frame{tag, array});
    return true;
}

// For a skipped [[1],2] the counter goes 1, 2, 1, 0, and at 0 the parent moves on by one element.
// There is no parent to move when the outermost container was the one skipped.
bool Stream::CloseContainer() {
    if (m_skipped > 0) {
        if (--m_skipped == 0 && !m_frames.empty()) ++m_frames.back().index;
        return true;
    }
    // Close runs before the pop so that Tag() is the closing container's own.
    Close();
    m_frames.pop_back();
    if (!m_frames.empty()) ++m_frames.back().index;
    return true;
}

std::uintmax_t Stream::Offset() const { return m_input ? m_input->Offset() : 0; }

const std::string& Stream::Key() const { return m_frames.back().key; }
std::size_t Stream::Index() const { return m_frames.back().index; }

std::string Stream::Place(std::size_t frames) const {
    std::string place;
    for (std::size_t i = 0; i < frames; ++i)
        place += "/" + (m_frames[i].array ? std::to_string(m_frames[i].index) : m_frames[i].key);
    return place;
}

void Stream::Fail(const std::string& what) const { m_reporter.Fail(Place(m_frames.size()), what); }

// The last frame's key or index names a value inside the container, so leaving that frame out
// gives the place of the container itself.
void Stream::FailContainer(const std::string& what) const {
    m_reporter.Fail(Place(m_frames.empty() ? 0 : m_frames.size() - 1), what);
}

void Stream::FailMember(std::string_view key, const std::string& what) const {
    m_reporter.Fail(Place(m_frames.empty() ? 0 : m_frames.size() - 1) + "/" + std::string(key), what);
}

void Stream::Expected(const char* kind, const char* found) const {
    Fail(std::string("expected ") + kind + ", found " + found);
}

void Stream::SyntaxError(std::size_t offset, const std::string& token, const char* message, int id) const {
    std::string what = message;
    // A number too large for a double is placed at its first character; a syntax error at the
    // last character read.
    constexpr int kNumberOverflow = 406;
    // With an overflowing token of 5 characters ending at offset 12, the place is offset 7. The
    // min keeps the unsigned subtraction from wrapping.
    const std::size_t at = id == kNumberOverflow ? offset - std::min(offset, token.size()) : (offset == 0 ? 0 : offset - 1);
    if (const auto cut = what.find("syntax error"); cut != std::string::npos) what = what.substr(cut);
    else if (const auto cut2 = what.find("] "); cut2 != std::string::npos) what.erase(0, cut2 + 2);
    m_reporter.Fail(m_input ? m_input->LineAndColumn(at) : std::string(), what);
}

}  // namespace outside::json
