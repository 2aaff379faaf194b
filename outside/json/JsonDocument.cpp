/*
 * Builds a JSON tree from a file or from a text in memory, both by way of ParseFrom, which puts an
 * Input between the source and the parser and keeps the result in m_root. The parser's syntax and
 * number exceptions are caught there and raised again through the Reporter, with a place worked
 * out from byte offsets. The Input is declared outside the try block so that the handlers can
 * still ask it for lines and columns. Fields point into m_root, so the document has to outlive
 * them.
 */
#include "json/JsonDocument.h"

#include "json/JsonInput.h"

#include "controls/RegularFile.h"

#include <istream>

namespace outside::json {

Document Document::Load(const std::filesystem::path& file, std::uintmax_t maxBytes, int32_t errorNumber,
                        std::string source) {
    // Open takes source before the next line moves it away, so these two lines can't change
    // places.
    auto opened = controls::RegularFile::Open(file, maxBytes, errorNumber, source);
    Document doc(Reporter(file.string(), errorNumber, std::move(source)));
    doc.ParseFrom(opened.Stream());
    return doc;
}

Document Document::Parse(std::string_view text, std::string name, int32_t errorNumber, std::string source) {
    Document doc(Reporter(std::move(name), errorNumber, std::move(source)));
    TextStream stream(text);
    doc.ParseFrom(stream);
    return doc;
}

void Document::ParseFrom(std::streambuf& stream) {
    Input input(stream, m_reporter);
    std::size_t read = 0;  // where the parser was when it last reported, for a number too large
    const auto limit = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        // The outermost container has depth 0, so depths 0 to 63 make up the 64 levels and the
        // 65th opening bracket fails. Offset() is just past that bracket, hence the - 1.
        if (depth >= MaxDepth && (event == nlohmann::json::parse_event_t::object_start ||
                                 event == nlohmann::json::parse_event_t::array_start))
            Fail(input.LineAndColumn(input.Offset() - 1), "objects and arrays nest deeper than " +
                                                              std::to_string(MaxDepth) + " levels");
        read = input.Offset();
        return true;
    };
    try {
        std::istream characters(&input);
        m_root = nlohmann::json::parse(characters, limit);
    } catch (const nlohmann::json::parse_error& e) {
        std::string what = e.what();
        if (const auto cut = what.find("syntax error"); cut != std::string::npos) what = what.substr(cut);
        // The parser counts bytes from 1, so byte 5 is offset 4; a 0 is kept as it is because the
        // subtraction would wrap.
        Fail(input.LineAndColumn(e.byte == 0 ? 0 : e.byte - 1), what);
    } catch (const nlohmann::json::out_of_range& e) {
        // A number too large for a double: the message gives no place; it follows the last value.
        std::string what = e.what();
        what.erase(0, what.find("] ") + 2);
        Fail(input.LineAndColumn(read), what);
    }
}

}  // namespace outside::json
