// deskhost: the sample host application. Windowed on the Qt front end when it is built and a
// display is there to show it; headless on a script otherwise.

#include "host/CommandLine.h"
#include "host/Headless.h"

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

int RunHeadless(const deskhost::HostOptions& options) {
    if (!options.script) return deskhost::RunHeadless(options, std::cin, std::cout, {});
    std::ifstream script(*options.script);
    if (!script) throw com::Error(53, "deskhost", "cannot read the script '" + options.script->string() + "'");
    return deskhost::RunHeadless(options, script, std::cout, {});
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const deskhost::HostOptions options = deskhost::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help) {
            std::cout << deskhost::UsageText();
            return 0;
        }
        if (options.headless) return RunHeadless(options);
        std::cerr << "deskhost: this build has no Qt front end; run it with --headless\n";
        return 2;
    } catch (const com::Error& error) {
        std::cerr << "deskhost: " << error.Description() << '\n';
        return 2;
    }
}
