#pragma once
// The characters of a JSON file as the parser reads them, from a stream, so a file is never held
// whole. It keeps the line and column of what was read, for syntax errors, and refuses a NUL byte
// (the parser would take it for the end of the text and ignore the rest).

#include "json/JsonReporter.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <streambuf>
#include <string>
#include <string_view>

namespace outside::json {

class Input {
public:
    Input(std::streambuf& stream, const Reporter& reporter) : m_stream(&stream), m_reporter(&reporter) {}
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // What the parser walks: an input iterator over the characters, and the end.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = char;
        using difference_type = std::ptrdiff_t;
        using pointer = const char*;
        using reference = char;

        Iterator() = default;
        explicit Iterator(Input& input) : m_input(&input) {}
        char operator*() const { return m_input->Peek(); }
        Iterator& operator++() {
            m_input->Advance();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            m_input->Advance();
            return before;
        }
        bool operator==(const Iterator& other) const { return AtEnd() == other.AtEnd(); }

    private:
        bool AtEnd() const { return !m_input || m_input->AtEnd(); }
        Input* m_input = nullptr;
    };

    Iterator begin() { return Iterator(*this); }
    static Iterator end() { return Iterator(); }

    // "line L, column C" of the byte at `offset` (counted from the start), for an offset on the
    // line being read or the one before it.
    std::string LineAndColumn(std::size_t offset) const;
    std::size_t Offset() const { return m_read; }  // bytes read so far

private:
    // The characters go through a buffer of its own, so each costs a compare and an increment.
    char Peek() const {
        if (*m_next == 0) FailNul();
        return *m_next;
    }
    void Advance() {
        if (*m_next++ == '\n') NewLine();
        ++m_read;
    }
    bool AtEnd() { return m_next == m_end && !Refill(); }
    bool Refill();
    [[noreturn]] void FailNul() const;
    void NewLine();

    std::streambuf* m_stream;
    std::array<char, 1 << 16> m_chunk{};
    const char* m_next = m_chunk.data();
    const char* m_end = m_chunk.data();
    const Reporter* m_reporter;
    std::size_t m_read = 0;       // bytes read so far
    std::size_t m_line = 1;       // the line being read
    std::size_t m_lineStart = 0;  // the offset where it starts
    std::size_t m_previousLineStart = 0;
};

// A stream over text held in memory, for reading a text as if it were a file.
class TextStream final : public std::streambuf {
public:
    explicit TextStream(std::string_view text) {
        char* begin = const_cast<char*>(text.data());  // only read: the get area never writes
        setg(begin, begin, begin + text.size());
    }
};

}  // namespace outside::json
