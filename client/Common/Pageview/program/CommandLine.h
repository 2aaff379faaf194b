#pragma once
// The pageview program's command line: pageview [--console] [--caption TEXT] [--help-file NAME] URL,
// or pageview --serve [--console]: started by the session bus to serve hosts (no address); with
// --console a person acts on the viewer by the lines of standard input meanwhile.

#include <optional>
#include <span>
#include <string>

namespace Pageview {

struct CommandLine {
    std::optional<std::string> caption;  // the window's title; none leaves it empty
    std::string helpFileName;            // the help topic of Help, Contents
    std::string url;
    bool console = false;                // the console front end even where windows could be shown
    bool serve = false;                  // serve the viewer's classes to hosts on the session bus

    // The options after the program name; a missing or extra address, an unknown option or an
    // option without its value fails with error 5 saying which.
    static CommandLine Parse(std::span<const std::string> args);
    static constexpr std::string_view Usage = "usage: pageview [--console] [--caption TEXT] [--help-file NAME] URL\n"
                                          "       pageview --serve [--console]\n";
};

}  // namespace Pageview
