#pragma once
// A JSON file read whole. Every failure, of the syntax or of a field, is raised with the
// document's error number and names the file, the place (a JSON pointer, or the line and column
// of a syntax error) and what is wrong.

#include "json/JsonField.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace outside::json {

class Document {
public:
    static Document Load(const std::filesystem::path& file, int32_t errorNumber, std::string source);
    static Document Parse(std::string_view text, std::string name, int32_t errorNumber, std::string source);

    Field Root() const { return Field(*this, m_root, ""); }
    const std::string& Name() const { return m_name; }
    [[noreturn]] void Fail(const std::string& place, const std::string& what) const;

private:
    Document(std::string name, int32_t errorNumber, std::string source);

    std::string m_name;
    int32_t m_errorNumber;
    std::string m_source;
    nlohmann::json m_root;
};

}  // namespace outside::json
