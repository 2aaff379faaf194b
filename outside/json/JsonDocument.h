#pragma once
// A small JSON file read whole. Every failure, of the syntax or of a field, is raised with the
// document's error number and names the file, the place (a JSON pointer, or the line and column
// of a syntax error) and what is wrong. Objects and arrays nest at most MaxDepth levels; large
// files are read with Stream instead.

#include "json/JsonField.h"
#include "json/JsonReporter.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace outside::json {

class Document {
public:
    static constexpr int MaxDepth = 64;

    // Reads a regular file of at most `maxBytes` (a folder, pipe or device fails at once).
    static Document Load(const std::filesystem::path& file, std::uintmax_t maxBytes, int32_t errorNumber,
                         std::string source);
    static Document Parse(std::string_view text, std::string name, int32_t errorNumber, std::string source);

    Field Root() const { return Field(*this, m_root); }
    const std::string& Name() const { return m_reporter.Name(); }
    [[noreturn]] void Fail(const std::string& place, const std::string& what) const { m_reporter.Fail(place, what); }

private:
    explicit Document(Reporter reporter) : m_reporter(std::move(reporter)) {}
    void ParseFrom(std::streambuf& stream);

    Reporter m_reporter;
    nlohmann::json m_root;
};

}  // namespace outside::json
