#include "json/JsonInput.h"

namespace outside::json {

bool Input::Refill() {
    const auto got = m_stream->sgetn(m_chunk.data(), static_cast<std::streamsize>(m_chunk.size()));
    m_next = m_chunk.data();
    m_end = m_chunk.data() + (got > 0 ? got : 0);
    return m_next != m_end;
}

void Input::FailNul() const { m_reporter->Fail(LineAndColumn(m_read), "a NUL byte is not allowed in the file"); }

void Input::NewLine() {
    ++m_line;
    m_previousLineStart = m_lineStart;
    m_lineStart = m_read + 1;
}

std::string Input::LineAndColumn(std::size_t offset) const {
    std::size_t line = m_line, start = m_lineStart;
    if (offset < m_lineStart && m_line > 1) {
        --line;
        start = m_previousLineStart;
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - std::min(offset, start) + 1);
}

}  // namespace outside::json
