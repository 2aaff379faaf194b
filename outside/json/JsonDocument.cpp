#include "json/JsonDocument.h"

#include "com/Error.h"

#include <fstream>
#include <sstream>

namespace outside::json {

namespace {
std::string LineAndColumn(std::string_view text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}
}  // namespace

Document::Document(std::string name, int32_t errorNumber, std::string source)
    : m_name(std::move(name)), m_errorNumber(errorNumber), m_source(std::move(source)) {}

Document Document::Load(const std::filesystem::path& file, int32_t errorNumber, std::string source) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw com::Error(errorNumber, source, file.string() + ": the file cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string(), errorNumber, std::move(source));
}

Document Document::Parse(std::string_view text, std::string name, int32_t errorNumber, std::string source) {
    Document doc(std::move(name), errorNumber, std::move(source));
    try {
        doc.m_root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        std::string what = e.what();
        if (const auto cut = what.find("syntax error"); cut != std::string::npos) what = what.substr(cut);
        doc.Fail(LineAndColumn(text, e.byte == 0 ? 0 : e.byte - 1), what);
    } catch (const nlohmann::json::out_of_range& e) {
        // A number too large for a double: the message quotes the number but gives no place.
        std::string what = e.what();
        what.erase(0, what.find("] ") + 2);
        const std::size_t quote = what.find('\'');
        const std::string number = what.substr(quote + 1, what.size() - quote - 2);
        doc.Fail(LineAndColumn(text, text.find(number)), what);
    }
    return doc;
}

void Document::Fail(const std::string& place, const std::string& what) const {
    throw com::Error(m_errorNumber, m_source, m_name + ": at " + (place.empty() ? "the top" : place) + ": " + what);
}

}  // namespace outside::json
