#pragma once
// The pageview program's command line: pageview [--caption TEXT] [--help-file NAME] URL

#include <optional>
#include <span>
#include <string>

namespace Pageview {

struct CommandLine {
    std::optional<std::string> caption;  // the window's title; none leaves it empty
    std::string helpFileName;            // the help topic of Help, Contents
    std::string url;

    // The options after the program name; a missing or extra address, an unknown option or an
    // option without its value fails with error 5 saying which.
    static CommandLine Parse(std::span<const std::string> args);
    static constexpr std::string_view Usage = "usage: pageview [--caption TEXT] [--help-file NAME] URL\n";
};

}  // namespace Pageview
