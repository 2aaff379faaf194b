#include "json/JsonInput.h"

#include <algorithm>
#include <cstring>

namespace outside::json {

namespace {
std::size_t Breaks(const char* begin, const char* end) { return static_cast<std::size_t>(std::count(begin, end, '\n')); }

// Where the line running on at `end` starts: after the last line break in [begin, end), a chunk's
// bytes from the offset `start` on; `before` when there is none.
std::size_t LineStart(const char* begin, const char* end, std::size_t start, std::size_t before) {
    const void* last = end > begin ? ::memrchr(begin, '\n', static_cast<std::size_t>(end - begin)) : nullptr;
    return last ? start + static_cast<std::size_t>(static_cast<const char*>(last) - begin) + 1 : before;
}
}  // namespace

Input::Input(std::streambuf& stream, const Reporter& reporter)
    : m_stream(&stream), m_reporter(&reporter), m_room(2 * kChunkBytes) {
    m_chunks[0].bytes = m_room.data();
    m_chunks[1].bytes = m_room.data() + kChunkBytes;
    setg(m_chunks[0].bytes, m_chunks[0].bytes, m_chunks[0].bytes);
}

Input::int_type Input::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (m_nul) FailNul();
    const Chunk& done = m_chunks[m_current];
    Chunk& next = m_chunks[1 - m_current];
    const auto got = m_stream->sgetn(next.bytes, static_cast<std::streamsize>(kChunkBytes));
    if (got <= 0) return traits_type::eof();  // the chunk read last stays, for the places of faults
    const char* doneEnd = done.bytes + done.size;
    next.start = done.start + done.size;
    next.size = static_cast<std::size_t>(got);
    next.linesBefore = done.linesBefore + Breaks(done.bytes, doneEnd);
    next.lineStartBefore = LineStart(done.bytes, doneEnd, done.start, done.lineStartBefore);
    m_current = 1 - m_current;
    // The parser is handed the bytes up to a NUL; asking for the NUL fails.
    char* end = static_cast<char*>(std::memchr(next.bytes, '\0', next.size));
    m_nul = end != nullptr;
    setg(next.bytes, next.bytes, m_nul ? end : next.bytes + next.size);
    if (gptr() == egptr()) FailNul();
    return traits_type::to_int_type(*gptr());
}

void Input::FailNul() const { m_reporter->Fail(LineAndColumn(Offset()), "a NUL byte is not allowed in the file"); }

std::string Input::LineAndColumn(std::size_t offset) const {
    const Chunk& current = m_chunks[m_current];
    const Chunk& chunk = offset >= current.start ? current : m_chunks[1 - m_current];
    offset = std::max(offset, chunk.start);
    const char* end = chunk.bytes + std::min(offset - chunk.start, chunk.size);
    const std::size_t line = chunk.linesBefore + Breaks(chunk.bytes, end) + 1;
    const std::size_t lineStart = LineStart(chunk.bytes, end, chunk.start, chunk.lineStartBefore);
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

}  // namespace outside::json
