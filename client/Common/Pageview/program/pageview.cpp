// pageview [--console] [--caption TEXT] [--help-file NAME] URL: shows the report at URL in a viewer
// window of its own, as a host would through Pageview.CWebHosting, and ends when the window is
// closed and nothing references the viewer's objects. Built with the Qt front end and given a
// display (or a Qt platform such as QT_QPA_PLATFORM=offscreen), it shows real windows; otherwise,
// or with --console, it prints what it shows and reads the person's actions from standard input
// (see ConsoleFrontEnd and ConsoleUserDriver).
//
// pageview --serve: how the session bus starts the program for a host (its .service file names
// this command); the host's calls reach the viewer's objects through the bus (ViewerServer).
// pageview --serve --console serves without windows and takes the person's actions on the
// viewer's windows from standard input meanwhile.

#include "CommandLine.h"
#include "ConsoleFrontEnd.h"
#include "ConsoleUserDriver.h"
#include "ViewerServer.h"

#if PAGEVIEW_QT_FRONT_END
#include "QtFrontEnd.h"
#endif

#include "com/Dispatch.h"
#include "com/Registry.h"

#include <filesystem>
#include <iostream>
#include <vector>

namespace {
// A path to an existing file becomes its file: address, the way a person gives a saved report.
std::string ReportAddress(const std::string& text) {
    std::error_code ec;
    if (text.find(':') != std::string::npos || !std::filesystem::is_regular_file(text, ec)) return text;
    return "file://" + std::filesystem::absolute(text).lexically_normal().string();
}

// The viewer is driven as any host drives it: created by ProgID, called late-bound, released
// once shown; the open window keeps what it needs.
void ShowReport(const Pageview::CommandLine& line) {
    const com::Ptr<com::Unknown> viewer = com::Registry::Instance().CreateObject("Pageview.CWebHosting");
    com::CallMethod(viewer, "Init",
                    {com::Variant(), com::Variant(), com::Variant(), com::Variant(line.helpFileName),
                     com::Variant(ReportAddress(line.url)), com::Variant(int32_t{0})});
    if (line.caption) com::LetProperty(viewer, "CaptionString", com::Variant(*line.caption));
    com::CallMethod(viewer, "ShowURL");
}

int RunConsole(const Pageview::CommandLine& line) {
    Pageview::ConsoleUserDriver driver(std::cin, std::cout);
    const controls::ScopedUserDriver installed(driver);
    ShowReport(line);
    return Pageview::ConsoleFrontEnd(driver, std::cout).Run();
}

int Serve([[maybe_unused]] char* programName, const Pageview::CommandLine& line) {
    Pageview::ViewerServer server;
#if PAGEVIEW_QT_FRONT_END
    if (!line.console && Pageview::QtFrontEnd::CanShowWindows()) return Pageview::QtFrontEnd::Serve(programName, server);
#endif
    return line.console ? server.RunConsole(std::cout) : server.RunHeadless();
}

// The program's own name goes to Qt, none of its options: they are the viewer's, not Qt's.
int Run([[maybe_unused]] char* programName, const Pageview::CommandLine& line) {
    if (line.serve) return Serve(programName, line);
#if PAGEVIEW_QT_FRONT_END
    if (!line.console && Pageview::QtFrontEnd::CanShowWindows())
        return Pageview::QtFrontEnd::Run(programName, [&line] { ShowReport(line); });
#endif
    return RunConsole(line);
}
}  // namespace

int main(int argc, char** argv) {
    Pageview::CommandLine line;
    try {
        line = Pageview::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const com::Error& error) {
        std::cerr << "pageview: " << error.Description() << "\n" << Pageview::CommandLine::Usage;
        return 2;
    }
    // This program makes the viewer's objects itself, for hosts and for its own window alike.
    com::Registry::Instance().ServeInThisProcess("Pageview");
    try {
        return Run(argv[0], line);
    } catch (const std::exception& failure) {
        std::cerr << "pageview: " << com::Error::From(failure).Description() << "\n";
        return 1;
    }
}
