#pragma once
// Where the faults of one JSON file go: every one is raised as a com::Error with the file's own
// error number and source, naming the file, the place and what is wrong.

#include <cstdint>
#include <string>

namespace outside::json {

class Reporter {
public:
    Reporter(std::string name, int32_t errorNumber, std::string source)
        : m_name(std::move(name)), m_errorNumber(errorNumber), m_source(std::move(source)) {}

    // `place` is a JSON pointer ("" for the top) or the line and column of a syntax error.
    [[noreturn]] void Fail(const std::string& place, const std::string& what) const;
    const std::string& Name() const { return m_name; }
    int32_t ErrorNumber() const { return m_errorNumber; }
    const std::string& Source() const { return m_source; }

private:
    std::string m_name;
    int32_t m_errorNumber;
    std::string m_source;
};

}  // namespace outside::json
