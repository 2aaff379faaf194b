/*
 * Turns the program's arguments into a CommandLine in one pass from left to right. A table gives
 * each option's name, whether it takes a value and how it is stored, so a new option needs only a
 * new row there. Whatever is neither an option nor starts with two dashes is the address. Rules
 * that join options to the address are checked after the pass, since the order of arguments is
 * free.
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
    bool takesValue;
    void (*store)(CommandLine&, std::string);
};
constexpr std::array<Option, 4> kOptions{{
    {"--caption", true, [](CommandLine& line, std::string value) { line.caption = std::move(value); }},
    {"--help-file", true, [](CommandLine& line, std::string value) { line.helpFileName = std::move(value); }},
    {"--console", false, [](CommandLine& line, std::string) { line.console = true; }},
    {"--serve", false, [](CommandLine& line, std::string) { line.serve = true; }},
}};

const Option* FindOption(std::string_view name) {
    for (const Option& option : kOptions)
        if (option.name == name) return &option;
    return nullptr;
}
}  // namespace

CommandLine CommandLine::Parse(std::span<const std::string> args) {
    CommandLine line;
    bool haveUrl = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (const Option* option = FindOption(arg)) {
            if (option->takesValue && i + 1 == args.size()) Fail("'" + arg + "' needs a value");
            // The increment consumes the value, so the loop never reads it as an option or
            // address: with "--caption", "Q1", "a.htm", index 0 takes "Q1" and the loop goes on at
            // index 2.
            option->store(line, option->takesValue ? args[++i] : std::string());
        } else if (arg.starts_with("--")) {
            Fail("unknown option '" + arg + "'");
        } else if (haveUrl) {
            Fail("more than one address: '" + arg + "'");
        } else {
            line.url = arg;
            haveUrl = true;
        }
    }
    if (line.serve && haveUrl) Fail("--serve takes no address");
    if (!haveUrl && !line.serve) Fail("no address given");
    return line;
}

}  // namespace Pageview
