#pragma once
// The characters of a JSON file as the parser reads them, from a stream, so a file is never held
// whole: a stream buffer the parser takes its characters from one by one, as cheaply as from
// memory, refilled a chunk at a time. It refuses a NUL byte (the parser would take it for the end
// of the text and ignore the rest), and finds the line and column of a place read lately only
// when a fault asks for them, from the chunks it still holds.

#include "json/JsonReporter.h"

#include <cstddef>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace outside::json {

class Input final : public std::streambuf {
public:
    Input(std::streambuf& stream, const Reporter& reporter);
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // "line L, column C" of the byte at `offset` (counted from the start), for an offset in the
    // chunk being read or the one before it (an earlier one is placed at that chunk's start).
    std::string LineAndColumn(std::size_t offset) const;
    std::size_t Offset() const { return m_chunks[m_current].start + static_cast<std::size_t>(gptr() - eback()); }

protected:
    int_type underflow() override;

private:
    static constexpr std::size_t kChunkBytes = std::size_t{1} << 16;
    struct Chunk {
        char* bytes = nullptr;
        std::size_t start = 0;             // the offset of its first byte
        std::size_t size = 0;              // bytes in it
        std::size_t linesBefore = 0;       // line breaks before it
        std::size_t lineStartBefore = 0;   // where the line running into it starts
    };

    [[noreturn]] void FailNul() const;

    std::streambuf* m_stream;
    const Reporter* m_reporter;
    std::vector<char> m_room;  // the two chunks
    Chunk m_chunks[2];
    int m_current = 0;
    bool m_nul = false;  // the current chunk ends where a NUL byte is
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
