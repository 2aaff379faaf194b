// deskhost: the sample host application. Windowed on the Qt front end; headless on a script of
// user actions, with screenshots where the Qt front end is built.

#include "host/CommandLine.h"
#include "host/Headless.h"

#include "controls/RegularFile.h"

#ifdef DESKHOST_WITH_QT
#include "host/qt/Screenshots.h"
#include "host/qt/Windowed.h"
#endif

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The host is passed in by the caller, so main can hand this function over without having a host
// itself. In a build without Qt it returns an empty callback.
deskhost::ScriptRunner::Screenshot ScreenshotsOf([[maybe_unused]] deskhost::DeskHost& host) {
#ifdef DESKHOST_WITH_QT
    return deskhost::OffscreenScreenshots(host);
#else
    return {};
#endif
}

int RunHeadless(const deskhost::HostOptions& options) {
    // With no script file named, the user actions are read from standard input.
    if (!options.script) return deskhost::RunHeadless(options, std::cin, std::cout, &ScreenshotsOf);
    // 16 << 20 is 16,777,216 bytes, or 16 MiB.
    constexpr std::uintmax_t kMaxScriptBytes = 16 << 20;
    auto file = controls::RegularFile::Open(*options.script, kMaxScriptBytes, 53, "deskhost");
    // The stream borrows the file's buffer, so file must be declared first and outlive it.
    std::istream script(&file.Stream());
    return deskhost::RunHeadless(options, script, std::cout, &ScreenshotsOf);
}

// A variable that is set but empty counts as unset: DISPLAY="" alone gives false.
[[maybe_unused]] bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

int OpenWindow([[maybe_unused]] const deskhost::HostOptions& options, [[maybe_unused]] int argc,
                [[maybe_unused]] char** argv) {
#ifdef DESKHOST_WITH_QT
    // Asked before any QApplication exists, because Qt aborts the process when it cannot connect
    // to a display.
    if (HasDisplay()) return deskhost::RunWindowed(options, argc, argv);
    std::cerr << "deskhost: no display to open a window on; run it with --headless\n";
#else
    std::cerr << "deskhost: this build has no Qt front end; run it with --headless\n";
#endif
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const deskhost::HostOptions options = deskhost::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        // Help wins when both are asked for.
        if (options.help || options.version) {
            std::cout << (options.help ? std::string(deskhost::UsageText()) : deskhost::VersionText());
            return 0;
        }
        return options.headless ? RunHeadless(options) : OpenWindow(options, argc, argv);
    } catch (const std::exception& failure) {
        // Failures of parsing and of either mode end here as one line on standard error and exit
        // code 2.
        std::cerr << "deskhost: " << com::Error::From(failure).Description() << '\n';
        return 2;
    }
}
