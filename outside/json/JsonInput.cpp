#include "json/JsonInput.h"

namespace outside::json {

char Input::Peek() const {
    const auto c = m_stream->sgetc();
    if (c == 0) m_reporter->Fail(LineAndColumn(m_read), "a NUL byte is not allowed in the file");
    return std::streambuf::traits_type::to_char_type(c);
}

void Input::Advance() {
    if (m_stream->sbumpc() == '\n') {
        ++m_line;
        m_previousLineStart = m_lineStart;
        m_lineStart = m_read + 1;
    }
    ++m_read;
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
