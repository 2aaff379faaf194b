/*
 * Parses the arguments in one pass from left to right: a table lookup recognises the options that
 * take a value, and what remains must be exactly one address. Any violation throws a com::Error
 * that names the offending argument.
 */
#include "CommandLine.h"

#include "com/Error.h"

#include <array>

namespace Pageview {

namespace {
[[noreturn]] void Fail(const std::string& detail) {
    throw com::Error::Runtime(com::err::InvalidArgument, "pageview", detail);
}

struct Option {
    std::string_view name;
    void (*store)(CommandLine&, std::string);
};
constexpr std::array<Option, 2> kOptions{{
    {"--caption", [](CommandLine& line, std::string value) { line.caption = std::move(value); }},
    {"--help-file", [](CommandLine& line, std::string value) { line.helpFileName = std::move(value); }},
}};

const Option* FindOption(std::string_view name) {
    for (const Option& option : kOptions)
        if (option.name == name) return &option;
    return nullptr;
}
}  // namespace

CommandLine CommandLine::Parse(std::span<const std::string> args) {
    CommandLine line;
    // A separate flag, so an empty argument also counts as the address.
    bool haveUrl = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (const Option* option = FindOption(arg)) {
            if (i + 1 == args.size()) Fail("'" + arg + "' needs a value");
            // The value is taken unchecked: "--caption --help-file x" gives the caption
            // "--help-file" and the address "x". A repeated option overwrites the earlier value.
            option->store(line, args[++i]);
        } else if (arg.starts_with("--")) {
            Fail("unknown option '" + arg + "'");
        } else if (haveUrl) {
            Fail("more than one address: '" + arg + "'");
        } else {
            line.url = arg;
            haveUrl = true;
        }
    }
    if (!haveUrl) Fail("no address given");
    return line;
}

}  // namespace Pageview
