#pragma once
// The command line of deskhost. Bad arguments fail with error 5 and a text that says what is
// wrong; the usage text lists every option.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace deskhost {

struct HostOptions {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::optional<std::filesystem::path> script;  // nothing: the script comes on standard input
    std::filesystem::path site;                   // imported when the database holds no site yet
    std::filesystem::path database;
    std::filesystem::path settings;
};

HostOptions ParseCommandLine(std::span<const std::string> arguments);  // without the program name
std::string_view UsageText();
std::string VersionText();  // "deskhost 0.1" and a line end

}  // namespace deskhost
