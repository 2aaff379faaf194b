#pragma once
// The pageview program's command line: pageview [--console] [--caption TEXT] [--help-file NAME] URL

#include <optional>
#include <span>
#include <string>

namespace Pageview {

struct CommandLine {
    std::optional<std::string> caption;  // the window's title; none leaves it empty
    std::string helpFileName;            // the help topic of Help, Contents
    std::string url;
    bool console = false;                // the console front end even where windows could be shown

    // The options after the program name; a missing or extra address, an unknown option or an
    // option without its value fails with error 5 saying which.
    static CommandLine Parse(std::span<const std::string> args);
    static constexpr std::string_view Usage = "usage: pageview [--console] [--caption TEXT] [--help-file NAME] URL\n";
};

}  // namespace Pageview
